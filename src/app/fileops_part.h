#pragma once
// The file operations: the file clipboard's commands, Copy to and Move to,
// the renames and the folder commands, made from the program's parts, with
// their commands bound.
#include "fileops/destination_dialog.h"
#include "fileops/dialogs.h"
#include "fileops/file_commands.h"
#include "fileops/folder_operations.h"
#include "fileops/rename_commands.h"

namespace app {

class Program;

struct FileOpsPart {
    explicit FileOpsPart(Program& program);

    fileops::Dialogs dialogs;
    fileops::FileCommands files;
    fileops::DestinationCommands destinations;
    fileops::RenameCommands renaming;
    fileops::FolderCommands folders;
};

} // namespace app
