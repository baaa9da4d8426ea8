/*
 * Decodes the picture, flattens it onto a black RGB32 bitmap of the same size, and encodes it as
 * BMP in memory. The file system gets the bytes only after encoding succeeds, so an encoding
 * failure leaves the target untouched.
 */
#include "tools/wallpaper_file.h"

#include "platform/file_system.h"
#include "platform/pictures.h"

#include <QBuffer>
#include <QPainter>

namespace tools {

WallpaperFileResult writeWallpaperFile(platform::FileSystem& fs, const QString& picturePath, const QString& target)
{
    const std::optional<platform::Picture> picture = platform::loadPicture(picturePath);
    // A picture that loads but cannot be rendered also counts as unreadable.
    const std::optional<QImage> pixels = picture ? picture->renderNatural() : std::nullopt;
    if (!pixels)
        return WallpaperFileResult::PictureUnreadable;
    QImage bitmap(pixels->size(), QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    {
        QPainter painter(&bitmap);
        painter.drawImage(0, 0, *pixels);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !bitmap.save(&buffer, "BMP"))
        return WallpaperFileResult::NotWritten;
    return fs.writeFile(target, bytes) ? WallpaperFileResult::Written : WallpaperFileResult::NotWritten;
}

} // namespace tools
