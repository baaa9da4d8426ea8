#include "tools/wallpaper.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/desktop_wallpaper.h"
#include "tools/messages.h"
#include "tools/wallpaper_file.h"
#include "ui/messages.h"

namespace tools {

void setWallpaper(app::Program& program)
{
    app::Services& s = program.services();
    if (program.listing().currentName().isEmpty())
        return;
    const QString source = core::joinPath(program.listing().folder(), program.listing().currentName());
    const QString target = s.folder.entry(core::ProgramFile::Wallpaper);
    switch (writeWallpaperFile(s.fs, source, target)) {
    case WallpaperFileResult::PictureUnreadable: ui::warn(s.boxes, kPictureUnreadable); return;
    case WallpaperFileResult::NotWritten: ui::warn(s.boxes, kWallpaperNotWritten); return;
    case WallpaperFileResult::Written: break;
    }
    switch (platform::setDesktopWallpaper(s.desktop.tools, target)) {
    case platform::WallpaperResult::Set:
        ui::inform(s.boxes, u"Desktop wallpaper has been updated !");
        return;
    case platform::WallpaperResult::NoTool: ui::warn(s.boxes, kWallpaperNoTool); return;
    case platform::WallpaperResult::Refused: ui::warn(s.boxes, kWallpaperRefused); return;
    }
}

} // namespace tools
