#pragma once
// Cut, Copy, Paste and Delete of the main window, and the helpers the Copy
// to and Move to dialogs share with them.
#include "model/commands.h"

#include <QStringList>

namespace app {
class Program;
}

namespace fileops {

// The bare names of the files of the selected rows, in row order.
QStringList selectedFileNames(app::Program& program);
// Re-reads the folder and rebuilds the list, the preview cleared.
void rebuildList(app::Program& program);

void copyCommand(app::Program& program, model::Origin origin);
void cutCommand(app::Program& program, model::Origin origin);
void pasteCommand(app::Program& program);
void deleteCommand(app::Program& program);

// Registers the four commands with the main window.
void wireFileClipboard(app::Program& program);

} // namespace fileops
