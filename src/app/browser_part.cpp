/*
 * Wires up browsing. The list builder gets the listing, the file list, the count line, the preview
 * and the view mode. Navigation gets the drive list and the folder tree plus a reference to that
 * list builder. The Refresh command is bound to navigation.
 */
#include "app/browser_part.h"

#include "app/main_window.h"
#include "app/program.h"

namespace app {

// listBuilder is declared before navigation in BrowserPart, so it is built first and navigation
// receives a built object. Swapping the two members would hand navigation a reference to an object
// not yet constructed.
BrowserPart::BrowserPart(Program& program)
    : listBuilder({.listing = program.listing(),
                   .fileList = *program.controls().fileList,
                   .countLine = *program.controls().countLine,
                   .preview = program.picturePreview(),
                   .viewMode = program.viewMode(),
                   .commands = program.commands(),
                   .fs = program.services().fs}),
      navigation({.driveList = *program.controls().driveList,
                  .folderTree = *program.controls().folderTree,
                  .fileList = *program.controls().fileList,
                  .listing = program.listing(),
                  .listBuilder = listBuilder,
                  .preview = program.picturePreview(),
                  .commands = program.commands(),
                  .properties = program.detailedProperties(),
                  .popupMenus = program.popupMenus(),
                  .places = program.services().places,
                  .releaseMedia = program.mediaRelease()})
{
    // The handler keeps a pointer to this part and is only usable while the part lives.
    program.setCommand(model::Action::Refresh, [this](model::Origin) { navigation.refresh(); });
}

} // namespace app
