#pragma once
// What every decoder of the picture facility gives when it opens a file, and
// the memory budget they all keep to. Each family of formats has its own
// file here; pictures.cpp chooses one by the file's extension.
#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace platform {
class Animation;
}

namespace platform::decoders {

// Bytes Qt's readers may allocate for one image (QImageReader's limit), the
// budget for every image a decoder makes.
inline qint64 imageBudget()
{
    const int megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? qint64(megabytes) << 20 : std::numeric_limits<qint64>::max();
}

// An image of that many pixels, four bytes each, fits the budget.
inline bool fitsBudget(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width * height <= imageBudget() / 4;
}

// A picture a decoder has opened: everything it could check before the
// picture is shown has been checked, so rendering it gives pixels.
struct Opened {
    QSize stored; // width and height of the pixels as the file stores them
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone;
    // The stored pixels at about the size asked for (a decoder may give more
    // or fewer; the caller scales); a null image when decoding fails.
    std::function<QImage(const QSize& storedSize)> render;
    int bitsPerChannel = 8; // of the stored data; 0 where the format does not say
    int frames = 1;         // frames of an animation, pages of a document
    QString camera;         // make and model, for camera RAW
};

using Open = std::optional<Opened> (*)(const QByteArray& bytes);

// The classic formats: Windows bitmaps, GIF, JPEG, icons, cursors and
// metafiles (classic_decoders.cpp).
std::optional<Opened> openBitmap(const QByteArray& bytes);
std::optional<Opened> openGif(const QByteArray& bytes);
std::optional<Opened> openJpeg(const QByteArray& bytes);
// A JPEG as openJpeg opens it, the decode made when opening being `kept`
// pixels (at most the whole picture) instead of an eighth of it.
std::optional<Opened> openJpegKeeping(const QByteArray& bytes, QSize kept);
std::optional<Opened> openIcon(const QByteArray& bytes);
std::optional<Opened> openCursor(const QByteArray& bytes);
std::optional<Opened> openMetafile(const QByteArray& bytes);
// PNG, WebP and TIFF through Qt's image plugins (qt_plugin_decoders.cpp).
std::optional<Opened> openPng(const QByteArray& bytes);
std::optional<Opened> openWebp(const QByteArray& bytes);
std::optional<Opened> openTiff(const QByteArray& bytes);
// SVG through Qt's plugin, its external references cut (svg_decoder.cpp).
std::optional<Opened> openSvg(const QByteArray& bytes);
// HEIC and HEIF through libheif (heif_decoder.cpp).
std::optional<Opened> openHeif(const QByteArray& bytes);
// AVIF through libavif (avif_decoder.cpp).
std::optional<Opened> openAvif(const QByteArray& bytes);
// An AVIF animation's frames, under the same limits; nothing when the file
// cannot be read.
std::unique_ptr<Animation> openAvifAnimation(const QByteArray& bytes);
// JPEG XL through libjxl (jxl_decoder.cpp).
std::optional<Opened> openJxl(const QByteArray& bytes);
// Camera RAW through libraw, shown by its embedded preview (raw_decoder.cpp).
std::optional<Opened> openRaw(const QByteArray& bytes);

// Shared by several decoders (qt_plugin_decoders.cpp): a whole image read
// by Qt's reader of that format, as stored (no automatic turning), scaled
// while reading when `scaledSize` is valid.
QImage readWithQt(const QByteArray& bytes, const QByteArray& format, QSize scaledSize = {});

// A file name's extension as the program takes it: the last four
// characters of the name, less a leading dot, in lower case (pictures.cpp).
QString pictureExtension(const QString& path);

// Rows of 8-bit RGB (stride bytes apart) copied into Qt's own opaque 32-bit
// pixels, the form Qt scales fastest; shrunk by a whole factor on the way
// (each square of shrink x shrink pixels averaged, the last part rows and
// columns left out) when shrink is above 1; by 257 at most, and never to
// nothing. A null image when it cannot be made.
QImage rgbToQt(const uchar* pixels, int width, int height, qsizetype stride, int shrink = 1);

// The Exif orientations 1 to 8 as Qt's transformation flags; anything else
// is "as stored".
QImageIOHandler::Transformations exifOrientation(int value);

} // namespace platform::decoders
