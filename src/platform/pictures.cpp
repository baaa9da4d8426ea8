#include "platform/pictures.h"

#include "platform/bitmap_decoder.h"
#include "platform/picture_checks.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <limits>

#if __has_include("platform/wmf/metafile.h")
#include "platform/wmf/metafile.h"
#define VIEWER_HAS_WMF 1
#endif

namespace platform {

namespace {
// A picture file is read into memory once; a larger file is refused rather
// than risking the memory of the whole program.
constexpr qint64 kLargestFile = qint64(512) << 20;

// Bytes Qt's readers may allocate for one image (QImageReader's limit), the
// budget for every image this facility makes.
qint64 imageBudget()
{
    const int megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? qint64(megabytes) << 20 : std::numeric_limits<qint64>::max();
}

bool fitsBudget(qint64 width, qint64 height) { return width * height <= imageBudget() / 4; }

// The decoder follows the extension, found by the program's own rule (the
// one that makes a file a picture in the list): the last four characters of
// the name, less a leading dot, in lower case. Content never overrides it.
QByteArray formatFor(const QString& path)
{
    QString ext = QFileInfo(path).fileName().right(4);
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    ext = ext.toLower();
    // Qt takes ".dib" for a header-less DIB; ours are whole BMP files, as
    // are ".rle" bitmaps.
    if (ext == u"bmp" || ext == u"dib" || ext == u"rle")
        return "bmp";
    if (ext == u"jpg" || ext == u"jpeg" || ext == u"jpe")
        return "jpeg";
    if (ext == u"gif" || ext == u"ico" || ext == u"cur" || ext == u"wmf")
        return ext.toLatin1();
    return {};
}

} // namespace

struct Picture::Source {
    QByteArray bytes;
    QByteArray format;
    // The picture decoded when opened, so that a picture that opens always
    // renders: whole for GIF, icons and cursors; at an eighth of its size for
    // JPEG, which serves every rendering no larger than that (previews and
    // thumbnails of photos).
    QImage decoded;
#ifdef VIEWER_HAS_WMF
    std::optional<wmf::Metafile> metafile;
#endif
};

namespace {

QImage readWithQt(const QByteArray& bytes, const QByteArray& format, QSize scaledSize = {})
{
    QByteArray shared = bytes; // shared, not copied
    QBuffer buffer(&shared);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false); // a photo shows as stored
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

// A GIF's first frame on its whole screen; the pixels it does not set are
// transparent whatever the file claims for its background.
std::optional<QImage> decodeGif(const QByteArray& bytes)
{
    const auto first = gifFirstFrame(bytes);
    if (!first || first->screen.isEmpty() || !fitsBudget(first->screen.width(), first->screen.height()))
        return std::nullopt;
    QImage image = readWithQt(bytes, "gif");
    if (image.isNull() || image.size() != first->screen)
        return std::nullopt;
    clearGifUnsetPixels(image, *first);
    return image;
}

// An icon's or cursor's first image, at the size its own header gives.
std::optional<QImage> decodeIcon(const QByteArray& bytes, const QByteArray& format)
{
    const auto size = iconImageSize(bytes);
    if (!size || !iconDataComplete(bytes) || !fitsBudget(size->width(), size->height()))
        return std::nullopt;
    QImage image = readWithQt(bytes, format);
    if (image.isNull() || image.size() != *size)
        return std::nullopt;
    applyIconMask(image, bytes);
    return image;
}

// A JPEG's stored size and the turn its Exif block asks for.
struct JpegHeader {
    QSize size;
    QImageIOHandler::Transformations orientation;
};

// The header of a JPEG that can be decoded within the budget: at an eighth
// of its size at the least for a sequential one, while a progressive one
// keeps every coefficient of the whole picture whatever the scale. The
// orientation comes from Qt's reader, which takes a missing or damaged Exif
// block, or a value outside 1 to 8, for "as stored".
std::optional<JpegHeader> jpegHeader(const QByteArray& bytes)
{
    if (!jpegDataComplete(bytes))
        return std::nullopt;
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMostPicturePixels
        || !fitsBudget((size.width() + 7) / 8, (size.height() + 7) / 8)
        || jpegCoefficientBytes(bytes) > imageBudget())
        return std::nullopt;
    return JpegHeader{size, reader.transformation()};
}

bool turnsAQuarter(QImageIOHandler::Transformations turn)
{
    return turn.testFlag(QImageIOHandler::TransformationRotate90);
}

QSize displayedSize(const QSize& stored, QImageIOHandler::Transformations turn)
{
    return turnsAQuarter(turn) ? stored.transposed() : stored;
}

// The stored pixels turned the way the file asks: mirrored and flipped
// first, then turned a quarter clockwise (the order of Qt's flags).
QImage turnedToDisplay(const QImage& stored, QImageIOHandler::Transformations turn)
{
    const bool mirror = turn.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = turn.testFlag(QImageIOHandler::TransformationFlip);
    QImage image = mirror || flip ? stored.mirrored(mirror, flip) : stored;
    if (turnsAQuarter(turn) && !image.isNull())
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

std::optional<Picture> loadPicture(const QString& path)
{
    const QByteArray format = formatFor(path);
    // Only a regular file: a pipe would block the opening, a device never end.
    const QFileInfo info(path);
    if (format.isEmpty() || !info.isFile() || info.size() > kLargestFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto source = std::make_shared<Picture::Source>();
    source->bytes = file.readAll();
    source->format = format;
    const QByteArray& bytes = source->bytes;
    Picture picture;

    // Each kind is checked for everything its decoding needs before a
    // picture is given: a picture that opens always renders.
    std::optional<QSize> size; // as stored
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone;
    if (format == "wmf") {
#ifdef VIEWER_HAS_WMF
        source->metafile = wmf::Metafile::parse(bytes);
        if (source->metafile)
            size = source->metafile->naturalSize();
#endif
    } else if (format == "bmp") {
        size = bitmapSize(bytes);
        if (size && !fitsBudget(size->width(), size->height()))
            size.reset();
    } else if (format == "jpeg") {
        const auto header = jpegHeader(bytes);
        if (header) {
            size = header->size;
            orientation = header->orientation & QImageIOHandler::Transformations(7);
            source->decoded = readWithQt(bytes, format, QSize((size->width() + 7) / 8, (size->height() + 7) / 8));
            if (source->decoded.isNull())
                size.reset();
        }
    } else {
        const auto image = format == "gif" ? decodeGif(bytes) : decodeIcon(bytes, format);
        if (image) {
            source->decoded = *image;
            size = image->size();
        }
    }
    if (!size)
        return std::nullopt;
    picture.stored_ = size->expandedTo(QSize(1, 1));
    picture.orientation_ = orientation;
    picture.natural_ = displayedSize(picture.stored_, orientation);
    picture.source_ = std::move(source);
    return picture;
}

std::optional<QImage> Picture::render(const QSize& displayed) const
{
    if (!source_ || displayed.isEmpty() || !fitsBudget(displayed.width(), displayed.height()))
        return std::nullopt;
    // Decoded and scaled as stored, turned last.
    const QSize size = displayedSize(displayed, orientation_);
#ifdef VIEWER_HAS_WMF
    if (source_->metafile) {
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        if (out.isNull())
            return std::nullopt;
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        source_->metafile->render(p, QRectF(QPointF(0, 0), QSizeF(size)));
        return out;
    }
#endif
    QImage image;
    const QImage& kept = source_->decoded;
    if (!kept.isNull()
        && (source_->format != "jpeg" || (kept.width() >= size.width() && kept.height() >= size.height()))) {
        image = kept;
    } else if (source_->format == "bmp") {
        image = decodeBitmap(source_->bytes).value_or(QImage());
    } else {
        // JPEG scales while decoding (libjpeg's DCT scaling): a photo much
        // larger than the box is never decoded at full size.
        const bool smaller = size.width() < stored_.width() && size.height() < stored_.height();
        image = readWithQt(source_->bytes, source_->format, smaller ? size : QSize());
    }
    if (image.isNull())
        return std::nullopt;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (orientation_ != QImageIOHandler::TransformationNone)
        image = turnedToDisplay(image, orientation_);
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace platform
