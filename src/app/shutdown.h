#pragma once
// The quit command and the closing of the main window. Every step ignores
// its own failure and the next one runs.
#include "app/step_sequence.h"

#include <QString>

namespace platform {
class FileSystem;
}

namespace core {
class ProgramFolder;
}

namespace app {

class Program;

// Deletes the plain files of a folder (read-only ones too); sub-folders and
// what they hold are left alone. True when none is left behind.
bool deleteFilesIn(platform::FileSystem& fs, const QString& folder);

// Deletes the work copies named in the file clipboard: each line of
// "filecopy.brk" is a quoted bare file name inside the work folder. A line
// that names anything but a plain name (a path, "..") is skipped, so the
// list can never reach outside the work folder. The list file is created
// empty when missing.
bool deleteClipboardCopies(platform::FileSystem& fs, const core::ProgramFolder& folder);

// The quit command: closes the Detailed Properties windows, stores the
// folder, deletes the clipboard's work copies, then closes the main window
// (which runs the closing below).
std::vector<StepReport> runQuit(Program& program);

// The main window closing: empties both work folders, stores the folder,
// unloads the other windows.
std::vector<StepReport> runMainWindowClosing(Program& program);

} // namespace app
