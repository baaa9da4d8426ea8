#pragma once
// Cut, Copy, Paste and Delete of the main window, and the helpers the Copy
// to and Move to dialogs share with them.
#include "shell/commands.h"

#include <QStringList>

namespace shell {
class MainWindow;
}

namespace fileops {

// The bare names of the files of the selected rows, in row order.
QStringList selectedFileNames(shell::MainWindow& form);
// Re-reads the folder and rebuilds the list, the preview cleared.
void rebuildList(shell::MainWindow& form);

void copyCommand(shell::MainWindow& form, shell::Origin origin);
void cutCommand(shell::MainWindow& form, shell::Origin origin);
void pasteCommand(shell::MainWindow& form);
void deleteCommand(shell::MainWindow& form);

// Registers the four commands with the main window.
void wireFileClipboard(shell::MainWindow& form);

} // namespace fileops
