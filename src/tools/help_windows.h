#pragma once
namespace app {
class Program;
}

namespace tools {

// Opens the keyboard shortcuts window, or brings the open one forward.
void showKeyboardShortcuts(app::Program& program);
// Opens the About window, or brings the open one forward. The
// notification-area menu uses it too, leaving the main window as it is.
void showAbout(app::Program& program);

} // namespace tools
