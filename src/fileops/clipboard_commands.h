#pragma once
// Cut, Copy, Paste and Delete of the main window, and the helpers the Copy
// to and Move to dialogs share with them.
#include "shell/commands.h"

#include <QStringList>

namespace shell {
class Form1;
}

namespace fileops {

// The bare names of the files of the selected rows, in row order.
QStringList selectedFileNames(shell::Form1& form);
// Re-reads the folder and rebuilds the list, the preview cleared.
void rebuildList(shell::Form1& form);

void copyCommand(shell::Form1& form, shell::Origin origin);
void cutCommand(shell::Form1& form, shell::Origin origin);
void pasteCommand(shell::Form1& form);
void deleteCommand(shell::Form1& form);

// Registers the four commands with the main window.
void wireFileClipboard(shell::Form1& form);

} // namespace fileops
