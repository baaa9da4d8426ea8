#pragma once
namespace app {
class Program;
}

namespace tools {

// Tools > Wallpaper (Ctrl+W) and the right-click Wallpaper: the current
// picture becomes the desktop wallpaper. The notice that it is done comes
// only when it is; otherwise a warning says what failed.
void setWallpaper(app::Program& program);

} // namespace tools
