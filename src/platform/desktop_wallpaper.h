#pragma once
// Makes a picture file the desktop wallpaper of the running desktop, with
// the desktop's own tool, so that the choice is stored for the user and
// every running program of the desktop sees it.
#include <QString>

namespace platform {

class DesktopTools;

enum class WallpaperResult {
    Set,     // the desktop took the file
    NoTool,  // the program knows no way to set this desktop's wallpaper here
    Refused, // the tool ran and failed, or the setting did not stick
};

// The desktop comes from its names (XDG_CURRENT_DESKTOP): GNOME and the
// desktops built on its settings (Ubuntu, Unity, Budgie, Pantheon),
// Cinnamon, MATE, XFCE, KDE Plasma, LXQt and LXDE. Without a known desktop a
// bare window manager is served by feh (which writes its restore script
// ~/.fehbg) or xwallpaper.
WallpaperResult setDesktopWallpaper(DesktopTools& tools, const QString& file);

} // namespace platform
