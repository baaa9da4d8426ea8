#pragma once

namespace app {
class Program;
}

namespace preview {

// Runs on every change of the sorted list's selection or current row: the
// current file follows the current row and is shown (a picture previewed, a
// clip started), and the commands and the count line follow the selection.
void selectionProcessing(app::Program& program);
// Connects the list and the preview box to the processing.
void wireSelection(app::Program& program);

} // namespace preview
