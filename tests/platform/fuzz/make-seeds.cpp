// Writes seed files for the picture fuzzers, one folder per extension: every
// bitmap header, depth, compression and mask kind, GIFs plain, interlaced,
// animated and framed, JPEGs baseline and progressive, icons and cursors of
// bitmaps and PNGs; PNG, WebP and TIFF from Qt's writers, SVG, and HEIC,
// AVIF and JPEG XL from Debian's encoders, plain and turned; animated WebP
// and AVIF; a TIFF named .dng and DNGs with an uncompressed and a JPEG
// preview for the camera RAW path. Built and run by run-fuzz.sh.
#include "../modern_picture_files.h"
#include "../picture_files.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

using namespace picturefiles;

namespace {
QString root;
int counter = 0;
void save(const char* extension, const QByteArray& bytes)
{
    QDir().mkpath(root + "/" + extension);
    QFile f(QStringLiteral("%1/%2/%3.%2").arg(root, extension).arg(++counter));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
QByteArray le16s(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (quint16 v : values)
        out.append(char(v & 0xff)).append(char(v >> 8));
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    root = argc > 1 ? argv[1] : ".";
    const Indexed p = blocks(13, 7, 16), two = blocks(13, 7, 2);
    for (int bits : {1, 4, 8, 24, 32})
        for (BmpHeader h : {BmpHeader::Info, BmpHeader::V4, BmpHeader::V5})
            save("bmp", bmpFile(bits == 1 ? two : p, {bits, h, bits == 24}));
    for (int bits : {1, 4, 8, 24})
        save("bmp", bmpFile(bits == 1 ? two : p, {bits, BmpHeader::Core}));
    save("bmp", bmpFile(p, {8, BmpHeader::Info, false, BmpRle::Rle8}));
    save("bmp", bmpFile(p, {4, BmpHeader::Info, false, BmpRle::Rle4}));
    const QList<QRgb> pal = testPalette(4);
    save("bmp", rawBmpFile({40, 8, 4, 8, 1, {}, testPalette(16), -1,
                            QByteArray("\x03\x01\x00\x02\x02\x00\x03\x02\x00\x00\x00\x01", 12)}));
    save("bmp", rawBmpFile({40, 4, 1, 16, 3, {0xf800, 0x07e0, 0x001f}, {}, -1, le16s({0xffff, 0x07e0, 0x20, 0x8000})}));
    save("bmp", rawBmpFile({40, 2, 1, 16, 6, {0x0f00, 0x00f0, 0x000f, 0xf000}, {}, -1, le16s({0xff00, 0x8123})}));
    save("bmp", rawBmpFile({124, 2, 1, 32, 3, {0xff0000, 0xff00, 0xff, 0xff000000}, {}, -1, le16s({0, 0x80ff, 0x3456, 0xff12})}));
    save("bmp", rawBmpFile({40, 2, 1, 64, 0, {}, {}, -1, le16s({0, 8192, 4096, 8192, 0xff9c, 10000, 0, 4096})}));
    save("bmp", rawBmpFile({40, 5, 1, 2, 0, {}, pal, -1, QByteArray("\x1b\x40\0\0", 4)}));
    save("bmp", rawBmpFile({64, 2, 1, 8, 0, {}, pal, 300, QByteArray("\x02\0\0\0", 4)}));
    save("bmp", rawBmpFile({16, 2, 1, 24, 0, {}, {}, -1, QByteArray("\1\2\3\4\5\6\0\0", 8)}));
    save("gif", gifFile({{p}}));
    save("gif", gifFile({{p}, true}));
    save("gif", gifFile({{p, blocks(13, 7, 16, 3)}}));
    save("gif", gifFile({{two}, false, 20, QSize(30, 20), QPoint(4, 5)}));
    save("jpg", jpegFile(p.toImage(), 80));
    save("jpg", jpegFile(p.toImage(), 80, true));
    save("jpg", jpegFile(p.toImage().convertToFormat(QImage::Format_Grayscale8), 80));
    // Photos turned by their Exif orientation: a quarter turn and a transposition.
    save("jpg", withExifOrientation(jpegFile(p.toImage(), 80), 6));
    save("jpg", withExifOrientation(jpegFile(p.toImage(), 80, true), 5));
    for (const char* extension : {"ico", "cur"}) {
        const bool cursor = extension[0] == 'c';
        save(extension, iconFile({{blocks(16, 16, 16), 32, false, 4}}, cursor));
        save(extension, iconFile({{blocks(16, 16, 16), 4, false, 0}}, cursor));
        save(extension, iconFile({{blocks(16, 16, 16), 24, false, 2}}, cursor));
        save(extension, iconFile({{blocks(16, 16, 256), 8, false, 1}}, cursor));
        save(extension, iconFile({{blocks(20, 20, 16), 32, true, 3}}, cursor));
    }
    const QImage small = p.toImage();
    save("png", qtFile(small, "png"));
    save("png", qtFile(small.convertToFormat(QImage::Format_Indexed8), "png"));
    save("webp", qtFile(small, "webp"));
    save("tif", qtFile(small, "tiff"));
    save("tif", qtFile(small, "tiff", QImageIOHandler::TransformationRotate90));
    save("dng", qtFile(small, "tiff"));
    // DNGs as cameras write them, the preview uncompressed or a JPEG (libraw
    // takes no sensor narrower or lower than 22 pixels).
    save("dng", dngFile(small, {64, 48}, 1, "Canon", "EOS 5D"));
    save("dng", dngFile(small, {64, 48}, 6, "Canon", "EOS R5", DngPreview::Jpeg, 80));
    save("svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                "width=\"13\" height=\"7\" viewBox=\"0 0 26 14\"><rect width=\"13\" height=\"7\" fill=\"red\"/>"
                "<circle cx=\"20\" cy=\"7\" r=\"5\" fill=\"url(#g)\"/><linearGradient id=\"g\"><stop offset=\"0\" "
                "stop-color=\"blue\"/></linearGradient><image width=\"4\" height=\"4\" xlink:href=\"x.png\"/></svg>");
    save("heic", encodedBy("heif-enc", small, "heic", {"-q", "50"}));
    save("heic", heicTurnedInContainer(small, 6));
    save("avif", encodedBy("avifenc", small, "avif"));
    save("avif", encodedBy("avifenc", small, "avif", {"--irot", "1", "--imir", "0"}));
    const QList<QImage> frames{small, small.mirrored(true, false), small.mirrored(false, true)};
    save("avif", animatedAvif(frames, 40));
    save("webp", animatedWebp(frames, 40));
    save("jxl", encodedBy("cjxl", small, "jxl", {"-d", "0"}));
    save("jxl", encodedFrom("cjxl", withExifOrientation(jpegFile(small, 80), 6), "jpg", "jxl"));
    return 0;
}
