#pragma once
namespace shell {
class MainWindow;
}

namespace tools {

// Wallpaper, Print, Keyboard shortcuts and About: the commands of the
// desktop tools and the help windows.
void wireTools(shell::MainWindow& form);

} // namespace tools
