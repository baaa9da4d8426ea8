#include "platform/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#if __has_include("platform/wmf/metafile.h")
#include "platform/wmf/metafile.h"
#define VIEWER_HAS_WMF 1
#endif

namespace platform {

namespace {
// A picture file is read into memory once; a larger file is refused rather
// than risking the memory of the whole program.
constexpr qint64 kLargestFile = qint64(512) << 20;
// Pixels a picture may have at its natural size (Qt's reader separately
// refuses allocations above its own limit).
constexpr qint64 kMostPixels = qint64(1) << 30;

QByteArray formatFor(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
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

quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
qint32 le32s(const QByteArray& b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
} // namespace

struct Picture::Source {
    QByteArray bytes;
    QByteArray format;
#ifdef VIEWER_HAS_WMF
    std::optional<wmf::Metafile> metafile;
#endif
};

bool bitmapDataComplete(const QByteArray& b)
{
    if (b.size() < 26 || !b.startsWith("BM"))
        return false;
    const quint32 offset = le32(b, 10);
    const quint32 infoSize = le32(b, 14);
    if (infoSize == 12) { // OS/2 core header: 16-bit sizes, never compressed
        const quint64 rowBytes = ((quint64(le16(b, 18)) * le16(b, 24) + 31) / 32) * 4;
        return quint64(offset) + rowBytes * le16(b, 20) <= quint64(b.size());
    }
    if (b.size() < 54 || infoSize < 40)
        return false;
    const qint64 width = le32s(b, 18);
    const qint64 height = std::abs(qint64(le32s(b, 22)));
    const quint32 bitCount = le16(b, 28);
    const quint32 compression = le32(b, 30);
    const quint32 imageSize = le32(b, 34);
    if (width <= 0 || height <= 0 || width * height > kMostPixels || bitCount == 0 || bitCount > 64
        || offset >= quint64(b.size()))
        return false;
    if (compression == 1 || compression == 2) {
        // Run-length data ends with an end-of-bitmap mark; its declared
        // size, when given, must be present.
        return quint64(offset) + imageSize <= quint64(b.size());
    }
    const quint64 rowBytes = ((quint64(width) * bitCount + 31) / 32) * 4;
    return quint64(offset) + rowBytes * quint64(height) <= quint64(b.size());
}

std::optional<Picture> loadPicture(const QString& path)
{
    const QByteArray format = formatFor(path);
    QFile file(path);
    if (format.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kLargestFile)
        return std::nullopt;
    auto source = std::make_shared<Picture::Source>();
    source->bytes = file.readAll();
    source->format = format;
    Picture picture;

    if (format == "wmf") {
#ifdef VIEWER_HAS_WMF
        source->metafile = wmf::Metafile::parse(source->bytes);
        if (!source->metafile)
            return std::nullopt;
        picture.natural_ = source->metafile->naturalSize();
#else
        return std::nullopt;
#endif
    } else {
        if (format == "bmp" && !bitmapDataComplete(source->bytes))
            return std::nullopt;
        QBuffer buffer(&source->bytes);
        QImageReader reader(&buffer, format);
        reader.setDecideFormatFromContent(false);
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMostPixels)
            return std::nullopt;
        picture.natural_ = size;
    }
    picture.natural_ = picture.natural_.expandedTo(QSize(1, 1));
    picture.source_ = std::move(source);
    return picture;
}

std::optional<QImage> Picture::render(const QSize& size) const
{
    if (!source_ || size.isEmpty())
        return std::nullopt;
#ifdef VIEWER_HAS_WMF
    if (source_->metafile) {
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        source_->metafile->render(p, QRectF(QPointF(0, 0), QSizeF(size)));
        return out;
    }
#endif
    QByteArray bytes = source_->bytes; // shared, not copied
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, source_->format);
    reader.setDecideFormatFromContent(false);
    // JPEG scales while decoding (libjpeg's DCT scaling): a photo much
    // larger than the box is never decoded at full size.
    if (source_->format == "jpeg" && size.width() < natural_.width() && size.height() < natural_.height())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace platform
