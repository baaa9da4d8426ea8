#pragma once
namespace app {
class Program;
}

namespace tools {

// Wallpaper, Print, Keyboard shortcuts and About: the commands of the
// desktop tools and the help windows.
void wireTools(app::Program& program);

} // namespace tools
