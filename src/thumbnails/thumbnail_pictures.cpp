/*
 * Makes the images a thumbnail cache file holds and turns them into bitmap bytes. fittedPicture
 * loads a picture and places it with fitThumbnail. It prefers a matching embedded Exif thumbnail,
 * otherwise renders at the fitted size, then draws the result on a black square. stockThumbnail
 * paints the fixed squares for non-pictures and undecodable files from the text table. bitmapBytes
 * encodes any image as an uncompressed 24-bit bitmap.
 */
#include "thumbnails/thumbnail_pictures.h"

#include "core/exif_thumbnail.h"
#include "core/file_kinds.h"
#include "platform/pictures.h"
#include "thumbnails/thumbnail_layout.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <QtEndian>

#include <cstdlib>

namespace thumbnails {

namespace {
struct StockText {
    Stock which;
    const char* first;
    const char* second;
};
// One row per Stock value; stockThumbnail draws only the row whose which matches.
constexpr StockText kStockTexts[] = {
    {Stock::Audio, "Séquence", "- AUDIO -"},
    {Stock::Video, "Séquence", "- VIDEO -"},
    {Stock::Broken, "Picture", "- UNREADABLE -"},
    {Stock::Unknown, "File", "- OTHER -"},
};

QImage blackSquare()
{
    QImage square(kSide, kSide, QImage::Format_RGB32);
    square.fill(Qt::black);
    return square;
}

// The longest side an embedded thumbnail may declare: camera thumbnails
// are 160 x 120 or a little more, and nothing larger is decoded from a
// 64 KiB block.
constexpr int kLongestEmbedded = 1024;

// Each set flag is applied in turn, mirror then flip then the quarter turn, so an orientation
// naming several steps, such as a half turn, gets all of them.
QImage turned(QImage image, QImageIOHandler::Transformations how)
{
    if (how & QImageIOHandler::TransformationMirror)
        image = image.mirrored(true, false);
    if (how & QImageIOHandler::TransformationFlip)
        image = image.mirrored(false, true);
    if (how & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

// A JPEG's own Exif thumbnail at the fitted size, when it is large enough
// (its long side at least the thumbnail's) and of the picture's shape, so
// that scaling it leaves no black bars; nothing otherwise.
std::optional<QImage> embeddedThumbnail(const QString& path, const platform::Picture& picture, QSize fitted)
{
    // Only these extensions, as core::extensionOf returns them, are tried; other files go straight
    // to rendering.
    static const QStringList kJpegExtensions{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe")};
    if (!kJpegExtensions.contains(core::extensionOf(path)))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the head of the file is read, and exifThumbnail looks for the embedded JPEG bytes in
    // it.
    std::optional<QByteArray> bytes = core::exifThumbnail(file.read(core::kExifHeadBytes));
    if (!bytes)
        return std::nullopt;
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer, "jpeg");
    // The orientation is applied once below from the main picture's own orientation, so the reader
    // must not turn the image itself.
    reader.setAutoTransform(false);
    const QSize stored = reader.size();
    const int longSide = std::max(stored.width(), stored.height());
    // A long side under kSide would need enlarging, and one past kLongestEmbedded is refused
    // before any decoding, since size() reads only the header.
    if (longSide < kSide || longSide > kLongestEmbedded || std::min(stored.width(), stored.height()) < 1)
        return std::nullopt;
    QImage image;
    // A decode that fails or disagrees with the declared size is not used.
    if (!reader.read(&image) || image.size() != stored)
        return std::nullopt;
    image = turned(std::move(image), picture.orientation());
    const QSize shape = fitThumbnail(image.size()).size();
    // Both shapes are fitted and compared within a pixel per side. A 4000 x 3000 picture fits to
    // 150 x 112; a 160 x 120 thumbnail also fits to 150 x 112 and is used, while a 160 x 90 one
    // fits to 150 x 84 and is refused.
    if (std::abs(shape.width() - fitThumbnail(picture.naturalSize()).width()) > 1
        || std::abs(shape.height() - fitThumbnail(picture.naturalSize()).height()) > 1)
        return std::nullopt;
    // Ignoring the aspect is harmless because the shapes already match, and it absorbs the
    // one-pixel differences allowed above.
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Little-endian writers for the bitmap header fields.
void put16(char* at, quint16 v) { qToLittleEndian(v, at); }
void put32(char* at, quint32 v) { qToLittleEndian(v, at); }
} // namespace

QImage stockThumbnail(Stock which)
{
    QImage square = blackSquare();
    QPainter p(&square);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (which == Stock::Broken) {
        // A crossed frame says "picture missing" without reading the text.
        p.setPen(QPen(QColor(96, 96, 96), 2));
        // The frame and its diagonals keep a 20-pixel margin inside the square.
        p.drawRect(QRect(20, 20, kSide - 40, kSide - 40));
        p.drawLine(20, 20, kSide - 20, kSide - 20);
        p.drawLine(kSide - 20, 20, 20, kSide - 20);
    }
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(17);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const StockText& t : kStockTexts) {
        if (t.which != which)
            continue;
        // The first line is bottom-aligned in the top half and the second top-aligned 4 pixels
        // below the middle, leaving a gap between them.
        p.drawText(QRect(0, 0, kSide, kSide / 2), Qt::AlignHCenter | Qt::AlignBottom, QString::fromUtf8(t.first));
        p.drawText(QRect(0, kSide / 2 + 4, kSide, kSide / 2 - 4), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(t.second));
    }
    return square;
}

QImage placeholderThumbnail()
{
    QImage square(kSide, kSide, QImage::Format_RGB32);
    square.fill(kPlaceholderGrey);
    return square;
}

std::optional<FittedPicture> fittedPicture(const QString& path)
{
    // A load failure gives nothing here, which prepareEntry turns into the Broken square.
    const std::optional<platform::Picture> picture = platform::loadPicture(path);
    if (!picture)
        return std::nullopt;
    const QRect place = fitThumbnail(picture->naturalSize());
    // The embedded thumbnail is tried first and rendering is the fallback; only both failing gives
    // nothing.
    std::optional<QImage> fitted = embeddedThumbnail(path, *picture, place.size());
    if (!fitted)
        fitted = picture->render(place.size());
    if (!fitted)
        return std::nullopt;
    FittedPicture out{blackSquare(), place};
    QPainter p(&out.square);
    // The image is drawn at the centring offsets from fitThumbnail, leaving the rest of the square
    // black.
    p.drawImage(place.topLeft(), *fitted);
    return out;
}

QByteArray bitmapBytes(const QImage& image)
{
    // RGB888 gives 3 bytes per pixel in R, G, B order, which the loop below reverses.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    // Rows are padded to a multiple of 4 bytes: a 150-pixel row needs 450 and is stored in 452.
    const int stride = (w * 3 + 3) & ~3;
    constexpr int kHeader = 14 + 40;
    // The 14-byte file header and the 40-byte info header come first; a 150 x 150 image takes 54 +
    // 452 x 150 = 67854 bytes, with the padding left zero.
    QByteArray bytes(kHeader + stride * h, '\0');
    char* d = bytes.data();
    d[0] = 'B';
    d[1] = 'M';
    put32(d + 2, quint32(bytes.size()));
    put32(d + 10, kHeader);
    put32(d + 14, 40);
    put32(d + 18, quint32(w));
    put32(d + 22, quint32(h)); // positive: rows bottom-up
    put16(d + 26, 1);
    put16(d + 28, 24);
    put32(d + 30, 0); // no compression
    put32(d + 34, quint32(stride * h));
    put32(d + 38, 3780); // 96 dots per inch
    put32(d + 42, 3780);
    for (int y = 0; y < h; ++y) {
        const uchar* from = rgb.constScanLine(y);
        // Image row y goes to stored row h - 1 - y, matching the positive height written above.
        char* to = d + kHeader + stride * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            // Each pixel is stored as B, G, R.
            to[3 * x] = char(from[3 * x + 2]);
            to[3 * x + 1] = char(from[3 * x + 1]);
            to[3 * x + 2] = char(from[3 * x]);
        }
    }
    return bytes;
}

} // namespace thumbnails
