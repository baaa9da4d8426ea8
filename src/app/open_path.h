#pragma once
// Opening a file or a folder named from outside the window: on the command
// line, or handed over by a second launch of the program.
#include <QString>

namespace app {

class Program;

enum class OpenPathResult {
    Opened,
    NotFound,   // nothing changes
    NotAKind,   // its folder opens, but the program shows no file of its kind
    HiddenFile, // its folder opens, but hidden files are not listed
};

// A folder opens in the tree and the list. A file opens its folder with the
// file's row selected, which previews the picture or plays the clip. When
// the File types setting hides its kind, that kind is switched on first, as
// the File types dialog does. A relative path counts from the program's
// working folder. NotFound when the path is neither a file nor a folder, or
// its folder cannot be opened.
OpenPathResult openPath(Program& program, const QString& path);

// What the user is told about a path that did not open as asked; empty when
// it did.
QString openPathMessage(OpenPathResult result, const QString& path);
// A path handed over by a second launch: opened as above (a message when it
// did not open as asked), and the main window comes to the front. An empty
// path only brings the window to the front.
void openHandedPath(Program& program, const QString& path);

} // namespace app
