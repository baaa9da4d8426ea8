#pragma once
// The wallpaper bitmap: the picture at its natural size, written as an
// uncompressed BMP over the one wallpaper file of the program folder.
#include <QString>

namespace platform {
class FileSystem;
}

namespace tools {

enum class WallpaperFileResult { Written, PictureUnreadable, NotWritten };

// A picture that cannot be decoded writes nothing, so the file keeps the
// last wallpaper. Transparent parts come out black, the colour of the box
// the picture is drawn in.
WallpaperFileResult writeWallpaperFile(platform::FileSystem& fs, const QString& picturePath, const QString& target);

} // namespace tools
