/*
 * Builds the tool commands from the listing, the platform services and the window bookkeeping,
 * then binds Keyboard shortcuts, About, Print and Wallpaper to them; each bound command ignores
 * its origin and captures this part's address.
 */
#include "app/tools_part.h"

#include "app/program.h"

namespace app {

ToolsPart::ToolsPart(Program& program)
    : commands({.listing = program.listing(),
                .fs = program.services().fs,
                .folder = program.services().folder,
                .boxes = program.services().boxes,
                .desktop = program.services().desktop,
                .windowsInFront = program.windowsInFront(),
                .windowSet = program.windowSet()})
{
    using model::Action;
    using model::Origin;
    program.setCommand(Action::KeyboardShortcuts, [this](Origin) { commands.keyboardShortcuts(); });
    program.setCommand(Action::About, [this](Origin) { commands.about(); });
    program.setCommand(Action::Print, [this](Origin) { commands.print(); });
    program.setCommand(Action::Wallpaper, [this](Origin) { commands.wallpaper(); });
}

} // namespace app
