#pragma once
// Cut, Copy, Paste and Delete of the main window, and the helpers the Copy
// to and Move to dialogs share with them.
#include "model/commands.h"

#include <QStringList>

namespace app {
class MainWindow;
}

namespace fileops {

// The bare names of the files of the selected rows, in row order.
QStringList selectedFileNames(app::MainWindow& form);
// Re-reads the folder and rebuilds the list, the preview cleared.
void rebuildList(app::MainWindow& form);

void copyCommand(app::MainWindow& form, model::Origin origin);
void cutCommand(app::MainWindow& form, model::Origin origin);
void pasteCommand(app::MainWindow& form);
void deleteCommand(app::MainWindow& form);

// Registers the four commands with the main window.
void wireFileClipboard(app::MainWindow& form);

} // namespace fileops
