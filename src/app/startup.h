#pragma once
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

// On a first start nobody has made the program folder yet: creates it, its
// two work folders and the placeholder sound when they are missing. True
// when all of them exist afterwards.
bool prepareProgramFolder(platform::FileSystem& fs, const core::ProgramFolder& folder);

// The start-up sequence of the main window. A step that cannot open a
// folder leaves the program on the home place; any failed step is skipped.
// A first path (a file or folder named on the command line) opens in place
// of the last folder; when it cannot be opened, the last folder opens and a
// message says so.
std::vector<StepReport> runStartup(Program& program, const QString& firstPath = {});

} // namespace app
