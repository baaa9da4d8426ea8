#pragma once
namespace app {
class MainWindow;
}

namespace tools {

// Wallpaper, Print, Keyboard shortcuts and About: the commands of the
// desktop tools and the help windows.
void wireTools(app::MainWindow& form);

} // namespace tools
