#pragma once
// Moving between places and folders: the drive list, the folder tree and the
// hidden file list follow each other here.
#include <QPoint>
#include <QString>

namespace app {
class Program;
}

namespace browser {

// Opens the current folder of the drive list's place in the folder tree and
// the file list. False when the place is not ready or its folder cannot be
// opened; the tree and the list then stay where they were.
bool openDriveFolder(app::Program& program);
// Opens a folder of the drive list's place in the tree, then in the file
// list. False (nothing changes) when it cannot be opened.
bool openFolder(app::Program& program, const QString& folder);
// Switches the folder commands by the root test on the tree's folder.
void setFolderCommands(app::Program& program);

// Handlers of the drive list and the folder tree.
void driveChange(app::Program& program);
void folderClick(app::Program& program, const QString& folder);
// The right button over the folder tree opens its menu; it acts on the
// current folder, which the press does not change.
void folderTreeMenu(app::Program& program, const QPoint& globalPos);
// Any button over the file list; the right one may open the list's menu.
void fileListPress(app::Program& program, Qt::MouseButton button, const QPoint& globalPos);
// Rebuilds the rows from the entries already read (the folder is not read again).
void refresh(app::Program& program);

// Connects the drive list and the folder tree to the handlers above.
void wireNavigation(app::Program& program);

} // namespace browser
