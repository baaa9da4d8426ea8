/*
 * Builds the settings dialogs from the shared state and the interfaces of other features, then
 * binds their three commands.
 */
#include "app/settings_part.h"

#include "app/program.h"

namespace app {

// Takes the folder browser and the detailed properties, so it must be made after the browser and
// preview parts.
SettingsPart::SettingsPart(Program& program)
    : dialogs({.listing = program.listing(),
               .preferences = program.preferences(),
               .viewMode = program.viewMode(),
               .folderBrowser = program.folderBrowser(),
               .properties = program.detailedProperties(),
               .fs = program.services().fs,
               .folder = program.services().folder,
               .boxes = program.services().boxes,
               .releaseMedia = program.mediaRelease(),
               .windowsInFront = program.windowsInFront(),
               .windowSet = program.windowSet()})
{
    using model::Action;
    using model::Origin;
    // Each handler holds this part and ignores the command's origin.
    program.setCommand(Action::FileTypes, [this](Origin) { dialogs.fileTypes(); });
    program.setCommand(Action::AdvancedSettings, [this](Origin) { dialogs.advanced(); });
    program.setCommand(Action::SlideShowConfiguration, [this](Origin) { dialogs.slideShowConfiguration(); });
}

} // namespace app
