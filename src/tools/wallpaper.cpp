/*
 * Turns the current picture into the desktop wallpaper in two steps: it is written as a bitmap to
 * the program folder's wallpaper entry, then the desktop tools are pointed at that file. Each
 * failing step shows its own warning and stops there.
 */
#include "tools/tool_commands.h"

#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/desktop_wallpaper.h"
#include "tools/messages.h"
#include "tools/wallpaper_file.h"
#include "ui/messages.h"

namespace tools {

void ToolCommands::wallpaper()
{
    const QString source = parts_.listing.currentPath();
    // With no current picture nothing happens, not even a warning.
    if (source.isEmpty())
        return;
    const QString target = parts_.folder.entry(core::ProgramFile::Wallpaper);
    switch (writeWallpaperFile(parts_.fs, source, target)) {
    case WallpaperFileResult::PictureUnreadable: ui::warn(parts_.boxes, kPictureUnreadable); return;
    case WallpaperFileResult::NotWritten: ui::warn(parts_.boxes, kWallpaperNotWritten); return;
    case WallpaperFileResult::Written: break;
    }
    // Reached only after the file was written, so the desktop is never pointed at a file this call
    // failed to write.
    switch (platform::setDesktopWallpaper(parts_.desktop.tools, target)) {
    case platform::WallpaperResult::Set:
        ui::inform(parts_.boxes, u"Desktop wallpaper has been updated !");
        return;
    case platform::WallpaperResult::NoTool: ui::warn(parts_.boxes, kWallpaperNoTool); return;
    case platform::WallpaperResult::Refused: ui::warn(parts_.boxes, kWallpaperRefused); return;
    }
}

} // namespace tools
