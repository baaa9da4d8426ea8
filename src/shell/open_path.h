#pragma once
// Opening a file or a folder named from outside the window: on the command
// line, or handed over by a second launch of the program.
#include <QString>

namespace shell {

class Form1;

enum class OpenPathResult { Opened, NotFound };

// A folder opens in the tree and the list. A file opens its folder with the
// file's row selected, which previews the picture or plays the clip; a file
// of a kind the list does not show opens its folder with nothing selected.
// A relative path counts from the program's working folder. NotFound (and
// nothing changes) when the path is neither, or its folder cannot be opened.
OpenPathResult openPath(Form1& form, const QString& path);

// The message shown when a path handed to the program cannot be opened.
QString pathNotOpenedText(const QString& path);
// A path handed over by a second launch: opened as above (a message when it
// cannot be), and the main window comes to the front. An empty path only
// brings the window to the front.
void openHandedPath(Form1& form, const QString& path);

} // namespace shell
