// PNG, WebP and TIFF through Qt's own image plugins, and the helpers
// several decoders share.
#include "platform/decoders/decoder.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <vector>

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

namespace {

// The most rows and columns one square may average: 257 values of 255 fill
// a 16-bit lane of the band sums.
constexpr int kLargestShrink = 257;

// Sums a band of rows value by value into columns (as many as the rows'
// first `count` bytes): eight bytes at a time, four 16-bit lanes in each of
// two 64-bit words (the even bytes and the odd ones), unpacked once per
// band.
void sumBand(const uchar* first, qsizetype stride, int rows, size_t count, std::vector<quint32>& columns,
             std::vector<quint64>& even, std::vector<quint64>& odd)
{
    constexpr quint64 kLanes = 0x00ff00ff00ff00ffULL;
    const size_t words = count / 8;
    std::fill(even.begin(), even.end(), quint64(0));
    std::fill(odd.begin(), odd.end(), quint64(0));
    std::fill(columns.begin() + qsizetype(words * 8), columns.end(), 0u);
    for (int row = 0; row < rows; ++row) {
        const uchar* in = first + row * stride;
        for (size_t j = 0; j < words; ++j) {
            const quint64 bytes = qFromLittleEndian<quint64>(in + j * 8);
            even[j] += bytes & kLanes;
            odd[j] += (bytes >> 8) & kLanes;
        }
        for (size_t i = words * 8; i < count; ++i)
            columns[i] += in[i];
    }
    for (size_t j = 0; j < words; ++j) {
        for (int lane = 0; lane < 4; ++lane) {
            columns[j * 8 + size_t(lane) * 2] = quint32((even[j] >> (16 * lane)) & 0xffff);
            columns[j * 8 + size_t(lane) * 2 + 1] = quint32((odd[j] >> (16 * lane)) & 0xffff);
        }
    }
}

} // namespace

QImage rgbToQt(const uchar* pixels, int width, int height, qsizetype stride, int shrink)
{
    shrink = std::clamp(shrink, 1, std::min(kLargestShrink, std::max(1, std::min(width, height))));
    const int outWidth = width / shrink, outHeight = height / shrink;
    QImage image(outWidth, outHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    if (shrink == 1) {
        for (int y = 0; y < height; ++y) {
            const uchar* in = pixels + y * stride;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[0], in[1], in[2]);
        }
        return image;
    }
    // Each band of rows is summed column by column first, then each
    // square's columns.
    const size_t rowValues = size_t(outWidth) * size_t(shrink) * 3;
    std::vector<quint32> columns(rowValues);
    std::vector<quint64> even(rowValues / 8), odd(rowValues / 8);
    const quint32 count = quint32(shrink) * quint32(shrink);
    for (int y = 0; y < outHeight; ++y) {
        sumBand(pixels + qsizetype(y) * shrink * stride, stride, shrink, rowValues, columns, even, odd);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const quint32* column = columns.data();
        for (int x = 0; x < outWidth; ++x) {
            quint32 red = 0, green = 0, blue = 0;
            for (int k = 0; k < shrink; ++k, column += 3) {
                red += column[0];
                green += column[1];
                blue += column[2];
            }
            out[x] = qRgb(int(red / count), int(green / count), int(blue / count));
        }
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

// The number of images (a TIFF's pages, an animation's frames), at least 1.
// Counted by a reader of its own: Qt's TIFF reader counts from wherever the
// device stands, and one that has read the size stands past the header.
int imageCount(const QByteArray& bytes, const QByteArray& format)
{
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    return std::max(1, reader.imageCount());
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
    opened.frames = imageCount(bytes, format);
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
