#pragma once
namespace shell {
class Form1;
}

namespace tools {

// Opens the keyboard shortcuts window, or brings the open one forward.
void showKeyboardShortcuts(shell::Form1& form);
// Opens the About window, or brings the open one forward. The
// notification-area menu uses it too, leaving the main window as it is.
void showAbout(shell::Form1& form);

} // namespace tools
