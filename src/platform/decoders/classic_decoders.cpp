// The classic formats: Windows bitmaps (the program's own reader), GIF,
// JPEG, icons and cursors (Qt's readers after the program's own checks),
// and Windows metafiles (the program's own renderer).
#include "platform/decoders/decoder.h"

#include "platform/bitmap_decoder.h"
#include "platform/picture_checks.h"

#include <QBuffer>
#include <QPainter>

#include <memory>

#if __has_include("platform/wmf/metafile.h")
#include "platform/wmf/metafile.h"
#define VIEWER_HAS_WMF 1
#endif

namespace platform::decoders {

namespace {

// A picture decoded when opened, so that a picture that opens always
// renders: it is kept and serves every size.
Opened keptWhole(const QImage& image)
{
    Opened opened;
    opened.stored = image.size();
    opened.render = [image](const QSize&) { return image; };
    return opened;
}

// An icon's or cursor's first image, at the size its own header gives.
std::optional<Opened> openIconOf(const QByteArray& bytes, const QByteArray& format)
{
    const auto size = iconImageSize(bytes);
    if (!size || !iconDataComplete(bytes) || !fitsBudget(size->width(), size->height()))
        return std::nullopt;
    QImage image = readWithQt(bytes, format);
    if (image.isNull() || image.size() != *size)
        return std::nullopt;
    applyIconMask(image, bytes);
    return keptWhole(image);
}

} // namespace

std::optional<Opened> openBitmap(const QByteArray& bytes)
{
    const auto size = bitmapSize(bytes);
    if (!size || !fitsBudget(size->width(), size->height()))
        return std::nullopt;
    Opened opened;
    opened.stored = *size;
    opened.render = [bytes](const QSize&) { return decodeBitmap(bytes).value_or(QImage()); };
    return opened;
}

// A GIF's first frame on its whole screen; the pixels it does not set are
// transparent whatever the file claims for its background.
std::optional<Opened> openGif(const QByteArray& bytes)
{
    const auto first = gifFirstFrame(bytes);
    if (!first || first->screen.isEmpty() || !fitsBudget(first->screen.width(), first->screen.height()))
        return std::nullopt;
    QImage image = readWithQt(bytes, "gif");
    if (image.isNull() || image.size() != first->screen)
        return std::nullopt;
    clearGifUnsetPixels(image, *first);
    return keptWhole(image);
}

// A JPEG that can be decoded within the budget: at an eighth of its size at
// the least for a sequential one, while a progressive one keeps every
// coefficient of the whole picture whatever the scale. The orientation
// comes from Qt's reader, which takes a missing or damaged Exif block, or a
// value outside 1 to 8, for "as stored". The picture is decoded when opened
// at `kept` (no larger than the picture; an eighth of it when empty) and that
// decode serves every rendering no larger than it (previews and thumbnails
// of photos); a larger one decodes again, scaling while decoding (libjpeg's
// DCT scaling), so a photo much larger than the box is never decoded whole.
std::optional<Opened> openJpegKeeping(const QByteArray& bytes, QSize kept)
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
    kept = kept.isEmpty() ? QSize((size.width() + 7) / 8, (size.height() + 7) / 8) : kept.boundedTo(size);
    if (!fitsBudget(kept.width(), kept.height()))
        return std::nullopt;
    const QImage first = readWithQt(bytes, "jpeg", kept == size ? QSize() : kept);
    if (first.isNull())
        return std::nullopt;
    Opened opened;
    opened.stored = size;
    opened.orientation = reader.transformation() & QImageIOHandler::Transformations(7);
    opened.render = [bytes, first, size](const QSize& wanted) {
        if (first.width() >= wanted.width() && first.height() >= wanted.height())
            return first;
        const bool smaller = wanted.width() < size.width() && wanted.height() < size.height();
        return readWithQt(bytes, "jpeg", smaller ? wanted : QSize());
    };
    return opened;
}

std::optional<Opened> openJpeg(const QByteArray& bytes) { return openJpegKeeping(bytes, {}); }

std::optional<Opened> openIcon(const QByteArray& bytes) { return openIconOf(bytes, "ico"); }
std::optional<Opened> openCursor(const QByteArray& bytes) { return openIconOf(bytes, "cur"); }

std::optional<Opened> openMetafile([[maybe_unused]] const QByteArray& bytes)
{
#ifdef VIEWER_HAS_WMF
    auto metafile = wmf::Metafile::parse(bytes);
    if (!metafile)
        return std::nullopt;
    Opened opened;
    opened.stored = metafile->naturalSize();
    auto shared = std::make_shared<const wmf::Metafile>(std::move(*metafile));
    // Drawn afresh at each size: a metafile is lines and text, not pixels.
    opened.render = [shared](const QSize& size) {
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        if (out.isNull())
            return out;
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        shared->render(p, QRectF(QPointF(0, 0), QSizeF(size)));
        return out;
    };
    return opened;
#else
    return std::nullopt;
#endif
}

} // namespace platform::decoders
