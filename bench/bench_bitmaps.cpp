// Our bitmap reader against Qt's on the same files, in one run: a
// 4000 x 3000 24-bit BMP and an RLE8 of the same size, decoded at full size
// and at the preview's size (decoded, then shrunk with smooth filtering, as
// the picture facility does for both), each ready to paint (32-bit pixels).
// Prints the best processor time of
// several runs of each and the ratio ours / Qt's; the target is 1.1 or less.
//   bench_bitmaps [runs]
#include "measure.h"
#include "platform/bitmap_decoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QtEndian>

#include <cstdio>
#include <functional>

namespace {

void le16(QByteArray& out, quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); }
void le32(QByteArray& out, quint32 v) { le16(out, quint16(v & 0xffff)), le16(out, quint16(v >> 16)); }

// A photo-like picture: smooth gradients with a little noise, as a scan or
// a photo saved as a bitmap; in eight-bit form, bands of 256 grey levels
// with short runs, as an RLE8 of a real picture has.
QByteArray bitmap(int width, int height, bool rle)
{
    QByteArray pixels;
    quint32 seed = 12345;
    const auto noise = [&] { return int((seed = seed * 1103515245 + 12345) >> 28); };
    if (!rle) {
        const int stride = (width * 3 + 3) / 4 * 4;
        pixels.reserve(qsizetype(stride) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.append(char((x / 16 + noise()) & 0xff));
                pixels.append(char((y / 12 + noise()) & 0xff));
                pixels.append(char(((x + y) / 28) & 0xff));
            }
            pixels.append(QByteArray(stride - width * 3, '\0'));
        }
    } else {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width;) {
                const int run = std::min(width - x, 2 + noise());
                pixels.append(char(run)).append(char(((x + y) / 28 + noise()) & 0xff));
                x += run;
            }
            pixels.append('\0').append('\0');
        }
        pixels.append('\0').append('\1');
    }
    QByteArray info;
    le32(info, 40);
    le32(info, quint32(width));
    le32(info, quint32(height));
    le16(info, 1);
    le16(info, rle ? 8 : 24);
    le32(info, rle ? 1 : 0);
    le32(info, quint32(pixels.size()));
    le32(info, 2835);
    le32(info, 2835);
    le32(info, rle ? 256 : 0);
    le32(info, 0);
    if (rle)
        for (int i = 0; i < 256; ++i)
            le32(info, quint32(i * 0x010101));
    QByteArray file("BM");
    le32(file, quint32(14 + info.size() + pixels.size()));
    le32(file, 0);
    le32(file, quint32(14 + info.size()));
    return file + info + pixels;
}

QImage qtRead(const QByteArray& bytes)
{
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

bench::Cost best(int runs, const std::function<QImage()>& work)
{
    bench::Cost cost;
    for (int i = 0; i < runs; ++i) {
        const bench::Stopwatch watch;
        const QImage image = work();
        if (image.isNull())
            return {};
        cost.keepBest(watch.elapsed());
    }
    return cost;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QImageReader::setAllocationLimit(1024);
    const QSize preview(351, 263);
    std::printf("%-28s %10s %10s %7s\n", "decoding", "ours ms", "Qt ms", "ratio");
    for (const bool rle : {false, true}) {
        const QByteArray file = bitmap(4000, 3000, rle);
        for (const bool small : {false, true}) {
            const auto shrink = [&](QImage image) {
                return small ? image.scaled(preview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image;
            };
            const bench::Cost ours = best(runs, [&] { return shrink(platform::decodeBitmap(file).value_or(QImage())); });
            // Qt gives an RLE8 as 8-bit indices, which must become 32-bit
            // pixels before they are painted (or shrunk): the same work ours
            // does while decoding, counted for both.
            const QImage::Format painted = platform::decodeBitmap(file)->format();
            const bench::Cost qt = best(runs, [&] { return shrink(qtRead(file).convertToFormat(painted)); });
            const QString name = QStringLiteral("%1 at %2").arg(rle ? "RLE8" : "24-bit", small ? "preview size" : "full size");
            std::printf("%-28s %10.1f %10.1f %7.2f\n", qPrintable(name), ours.cpu, qt.cpu, ours.cpu / qt.cpu);
        }
    }
    return 0;
}
