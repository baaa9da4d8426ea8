// PNG, WebP and TIFF through Qt's own image plugins, and the helpers
// several decoders share.
#include "platform/decoders/decoder.h"

#include <QBuffer>

namespace platform::decoders {

QImage readWithQt(const QByteArray& bytes, const QByteArray& format, QSize scaledSize)
{
    QByteArray shared = bytes; // shared, not copied
    QBuffer buffer(&shared);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false); // turned by the facility, once
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

QImage rgbToQt(const uchar* pixels, int width, int height, qsizetype stride)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y) {
        const uchar* in = pixels + y * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[0], in[1], in[2]);
    }
    return image;
}

QImageIOHandler::Transformations exifOrientation(int value)
{
    using T = QImageIOHandler::Transformation;
    static constexpr T kByValue[] = {T::TransformationNone,        T::TransformationNone,
                                     T::TransformationMirror,      T::TransformationRotate180,
                                     T::TransformationFlip,        T::TransformationFlipAndRotate90,
                                     T::TransformationRotate90,    T::TransformationMirrorAndRotate90,
                                     T::TransformationRotate270};
    return value >= 1 && value <= 8 ? kByValue[value] : T::TransformationNone;
}

namespace {

int bitsPerChannel(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
        return 16;
    default:
        return 8;
    }
}

// The first image (a TIFF's first page, an animation's first frame), read
// whole when opened after its size is known to fit the budget, so that a
// cut-short or broken file is refused now rather than shown half blank.
// The orientation is whatever Qt's reader reports for the format (a TIFF's
// orientation tag).
std::optional<Opened> openWithQt(const QByteArray& bytes, const QByteArray& format)
{
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isEmpty() || !fitsBudget(size.width(), size.height()))
        return std::nullopt;
    Opened opened;
    opened.stored = size;
    opened.orientation = reader.transformation() & QImageIOHandler::Transformations(7);
    opened.frames = std::max(1, reader.imageCount());
    buffer.seek(0);
    const QImage image = readWithQt(bytes, format);
    if (image.isNull() || image.size() != size)
        return std::nullopt;
    opened.bitsPerChannel = bitsPerChannel(image);
    opened.render = [image](const QSize&) { return image; };
    return opened;
}

} // namespace

std::optional<Opened> openPng(const QByteArray& bytes) { return openWithQt(bytes, "png"); }
std::optional<Opened> openWebp(const QByteArray& bytes) { return openWithQt(bytes, "webp"); }
std::optional<Opened> openTiff(const QByteArray& bytes) { return openWithQt(bytes, "tiff"); }

} // namespace platform::decoders
