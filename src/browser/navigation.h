#pragma once
// Moving between places and folders: the drive list, the folder tree and the
// hidden file list follow each other here.
#include <QPoint>
#include <QString>

namespace platform {
class Places;
}
namespace shell {
class MainWindow;
}

namespace browser {

// A folder is a root when it is the root of the place it belongs to (home,
// "/" or a mount point): such folders can never be renamed or deleted.
bool isPlaceRoot(const platform::Places& places, const QString& folder);

// Opens the current folder of the drive list's place in the folder tree and
// the file list. False when the place is not ready or its folder cannot be
// opened; the tree and the list then stay where they were.
bool openDriveFolder(shell::MainWindow& form);
// Opens a folder of the drive list's place in the tree, then in the file
// list. False (nothing changes) when it cannot be opened.
bool openFolder(shell::MainWindow& form, const QString& folder);
// Switches the folder commands by the root test on the tree's folder.
void setFolderCommands(shell::MainWindow& form);

// Handlers of the drive list and the folder tree.
void driveChange(shell::MainWindow& form);
void folderClick(shell::MainWindow& form, const QString& folder);
// The right button over the folder tree opens its menu; it acts on the
// current folder, which the press does not change.
void folderTreeMenu(shell::MainWindow& form, const QPoint& globalPos);
// Any button over the file list; the right one may open the list's menu.
void fileListPress(shell::MainWindow& form, Qt::MouseButton button, const QPoint& globalPos);
// Rebuilds the rows from the entries already read (the folder is not read again).
void refresh(shell::MainWindow& form);

// Connects the drive list and the folder tree to the handlers above.
void wireNavigation(shell::MainWindow& form);

} // namespace browser
