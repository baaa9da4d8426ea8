#pragma once
#include "shell/step_sequence.h"

namespace platform {
class FileSystem;
}

namespace core {
class ProgramFolder;
}

namespace shell {

class Form1;

// On a first start nobody has made the program folder yet: creates it, its
// two work folders and the placeholder sound when they are missing. True
// when all of them exist afterwards.
bool prepareProgramFolder(platform::FileSystem& fs, const core::ProgramFolder& folder);

// The start-up sequence of the main window. A step that cannot open a
// folder leaves the program on the home place; any failed step is skipped.
std::vector<StepReport> runStartup(Form1& form);

} // namespace shell
