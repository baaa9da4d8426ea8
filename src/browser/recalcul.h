#pragma once

namespace shell {
class Form1;
}

namespace browser {

// Rebuilds everything that depends on the current folder: the rows, the
// count line, the preview of the first picture and the commands that
// follow the folder's content.
void Recalcul(shell::Form1& form);

} // namespace browser
