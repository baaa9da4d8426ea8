#pragma once
namespace shell {
class Form1;
}

namespace tools {

// Wallpaper, Print, Keyboard shortcuts and About: the commands of the
// desktop tools and the help windows.
void wireTools(shell::Form1& form);

} // namespace tools
