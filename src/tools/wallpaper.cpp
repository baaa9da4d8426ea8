#include "tools/wallpaper.h"

#include "app/main_window.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/desktop_wallpaper.h"
#include "platform/message_boxes.h"
#include "tools/messages.h"
#include "tools/wallpaper_file.h"

namespace tools {

void setWallpaper(app::MainWindow& form)
{
    app::Services& s = form.services();
    if (form.listing->currentName().isEmpty())
        return;
    const QString source = core::joinPath(form.listing->folder(), form.listing->currentName());
    const QString target = s.folder.entry(core::ProgramFile::Wallpaper);
    switch (writeWallpaperFile(s.fs, source, target)) {
    case WallpaperFileResult::PictureUnreadable: warn(s.boxes, kPictureUnreadable); return;
    case WallpaperFileResult::NotWritten: warn(s.boxes, kWallpaperNotWritten); return;
    case WallpaperFileResult::Written: break;
    }
    switch (platform::setDesktopWallpaper(s.desktop.tools, target)) {
    case platform::WallpaperResult::Set:
        s.boxes.ask({QString::fromUtf8(kBoxTitle), QStringLiteral("Desktop wallpaper has been updated !"),
                     platform::BoxIcon::Information, platform::BoxButtons::Ok});
        return;
    case platform::WallpaperResult::NoTool: warn(s.boxes, kWallpaperNoTool); return;
    case platform::WallpaperResult::Refused: warn(s.boxes, kWallpaperRefused); return;
    }
}

} // namespace tools
