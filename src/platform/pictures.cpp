#include "platform/pictures.h"

#include "platform/picture_checks.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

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
#ifdef VIEWER_HAS_WMF
    std::optional<wmf::Metafile> metafile;
#endif
};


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
        // Qt decodes a cut-short file into a partly blank picture without
        // a word: each format is checked for the data its picture needs.
        const QByteArray& bytes = source->bytes;
        const bool complete = format == "bmp" ? bitmapDataComplete(bytes)
            : format == "gif"                 ? gifDataComplete(bytes)
            : format == "jpeg"                ? jpegDataComplete(bytes)
                                              : iconDataComplete(bytes);
        if (!complete)
            return std::nullopt;
        QBuffer buffer(&source->bytes);
        QImageReader reader(&buffer, format);
        reader.setDecideFormatFromContent(false);
        reader.setAutoTransform(false); // a photo shows as stored
        QSize size = reader.size();
        // Qt gives a top-down bitmap's height negative, as its header has it.
        if (format == "bmp")
            size.setHeight(std::abs(size.height()));
        if (size.isEmpty() || qint64(size.width()) * size.height() > kMostPicturePixels)
            return std::nullopt;
        // Never more than the memory budget allows to decode: JPEG decodes
        // at an eighth of its size at the least, the others at full size.
        const bool fits = format == "jpeg" ? fitsBudget((size.width() + 7) / 8, (size.height() + 7) / 8)
                                           : fitsBudget(size.width(), size.height());
        if (!fits)
            return std::nullopt;
        picture.natural_ = size;
    }
    picture.natural_ = picture.natural_.expandedTo(QSize(1, 1));
    picture.source_ = std::move(source);
    return picture;
}

std::optional<QImage> Picture::render(const QSize& size) const
{
    if (!source_ || size.isEmpty() || !fitsBudget(size.width(), size.height()))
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
    reader.setAutoTransform(false);
    // JPEG scales while decoding (libjpeg's DCT scaling): a photo much
    // larger than the box is never decoded at full size.
    if (source_->format == "jpeg" && size.width() < natural_.width() && size.height() < natural_.height())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (source_->format == "ico" || source_->format == "cur")
        applyIconMask(image, source_->bytes);
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace platform
