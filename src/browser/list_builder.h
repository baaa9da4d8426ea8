#pragma once

namespace app {
class Program;
}

namespace browser {

// Rebuilds everything that depends on the current folder: the rows, the
// count line, the preview of the first picture and the commands that
// follow the folder's content.
void rebuildListing(app::Program& program);

} // namespace browser
