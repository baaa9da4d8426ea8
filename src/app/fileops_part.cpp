/*
 * Builds the file operations and binds each file and folder Action to one of them. dialogs comes
 * first, from the window set, because the destination, rename and folder commands take its dialogs
 * by reference. FileOpsPart declares its members in that same order, which is the order they are
 * built in. Copy, Cut and Rename pass the command's origin on; the other handlers ignore it.
 */
#include "app/fileops_part.h"

#include "app/program.h"

namespace app {

namespace {
// Gathers the references that every file operation needs. It is called afresh for each operation,
// so each constructor gets its own bundle.
fileops::FileOpsParts partsOf(Program& program)
{
    return {.listing = program.listing(),
            .selection = program.selection(),
            .commands = program.commands(),
            .preferences = program.preferences(),
            .folderBrowser = program.folderBrowser(),
            .preview = program.picturePreview(),
            .fs = program.services().fs,
            .trash = program.services().trash,
            .folder = program.services().folder,
            .boxes = program.services().boxes,
            .places = program.services().places,
            .releaseMedia = program.mediaRelease(),
            .windowsInFront = program.windowsInFront()};
}
} // namespace

// dialogs is the first member, so copyTo, moveTo and the other dialogs exist before the operations
// below take them.
FileOpsPart::FileOpsPart(Program& program)
    : dialogs(program.windowSet()),
      files(partsOf(program)),
      destinations(partsOf(program), dialogs.copyTo, dialogs.moveTo),
      renaming(partsOf(program), dialogs.renameFile, dialogs.renameSeries),
      folders(partsOf(program), dialogs.newFolder, dialogs.renameFolder)
{
    using model::Action;
    using model::Origin;
    using Kind = fileops::DestinationDialog::Kind;
    // Each handler keeps a pointer to this part and is only usable while the part lives.
    program.setCommand(Action::Copy, [this](Origin origin) { files.copy(origin); });
    program.setCommand(Action::Cut, [this](Origin origin) { files.cut(origin); });
    program.setCommand(Action::Paste, [this](Origin) { files.paste(); });
    program.setCommand(Action::Delete, [this](Origin) { files.deleteSelected(); });
    // Copy to and Move to share one DestinationCommands object; the Kind decides which dialog it
    // opens.
    program.setCommand(Action::CopyTo, [this](Origin) { destinations.open(Kind::CopyTo); });
    program.setCommand(Action::MoveTo, [this](Origin) { destinations.open(Kind::MoveTo); });
    program.setCommand(Action::Rename, [this](Origin origin) { renaming.rename(origin); });
    program.setCommand(Action::RenameSeries, [this](Origin) { renaming.renameSeries(); });
    program.setCommand(Action::NewFolder, [this](Origin) { folders.newFolder(); });
    program.setCommand(Action::RenameFolder, [this](Origin) { folders.renameFolder(); });
    program.setCommand(Action::RemoveFolder, [this](Origin) { folders.deleteFolder(); });
}

} // namespace app
