#pragma once
namespace app {
class Program;
}

namespace tools {

// File > Print (Ctrl+P) and the right-click Print: the current picture in
// the print preview, a question, then the print dialog and one page. A
// cancelled dialog prints nothing; no printer, or a failed page, is said.
void printCurrentPicture(app::Program& program);

} // namespace tools
