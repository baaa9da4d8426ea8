#pragma once

namespace shell {
class MainWindow;
}

namespace browser {

// Rebuilds everything that depends on the current folder: the rows, the
// count line, the preview of the first picture and the commands that
// follow the folder's content.
void rebuildListing(shell::MainWindow& form);

} // namespace browser
