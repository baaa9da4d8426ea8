// Writes the fuzzer's seed files: small metafiles that between them use every
// record kind the renderer knows, so fuzzing starts from deep inside it.
// Build and run by hand after adding a record kind:
//   g++ -std=c++20 -fPIC -I.. $(pkg-config --cflags Qt6Gui) make-seeds.cpp \
//     $(pkg-config --libs Qt6Gui) -o /tmp/make-seeds && /tmp/make-seeds seeds
#include "wmf_builder.h"
#include <QColor>
#include <QFile>
using testing::WmfBuilder;
// Set once by main before any save call; every seed is written into this directory.
static QString outDir;
// Writes one seed file; when the file cannot be opened for writing, that seed is skipped without
// any message.
static void save(const char* n, const QByteArray& b)
{
    QFile f(outDir + "/" + n);
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
}
// Builds a DIB in memory as the bitmap records carry it: the info header, then the colour masks,
// the palette and the pixel rows, in that order. Only the first field takes headerSize; the fields
// written always take 40 bytes.
static QByteArray dib(int bits, int compression, int w, int h, QByteArray colors, QByteArray data, int headerSize = 40,
    QByteArray masks = {})
{
    QByteArray d;
    WmfBuilder::put32(d, headerSize);
    WmfBuilder::put32(d, w);
    WmfBuilder::put32(d, h);
    WmfBuilder::put16(d, 1);
    WmfBuilder::put16(d, bits);
    WmfBuilder::put32(d, compression);
    // Five zero fields close the header: image size, both resolutions and both colour counts.
    for (int i = 0; i < 5; ++i)
        WmfBuilder::put32(d, 0);
    d += masks;
    d += colors;
    d += data;
    return d;
}
int main(int argc, char** argv)
{
    // The first argument names the output directory; without one the seeds go to the current
    // directory.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Each seed starts from this: a placeable header for a 100 x 100 box at 96 units an inch, a
    // matching window, and a pen selected as object 0, so the first brush or font each block
    // creates is selected as 1.
    auto page = [] {
        WmfBuilder b;
        b.placeable(0, 0, 100, 100, 96).windowExt(100, 100).pen(0, 2, Qt::black).select(0);
        return b;
    };
    // Writes a StretchDib record. The raster operation is split into its low and high words,
    // followed by colour usage 0, the source's height and width, and a source origin of 0, 0. The
    // destination fills the whole 100 x 100 page.
    auto sd = [](WmfBuilder& b, uint32_t rop, QByteArray d, int w, int h) {
        b.record(0x0F43, { int(rop & 0xFFFF), int(rop >> 16), 0, h, w, 0, 0, 100, 100, 0, 0 }, d);
    };
    {
        // Shapes, among them a Pie and a PolyPolygon of two four-point polygons: a square around
        // the page and a smaller one inside it, which the alternate fill leaves as a hole.
        WmfBuilder b = page();
        b.brush(0, Qt::blue)
            .select(1)
            .record(0x0418, { 90, 90, 10, 10 })
            .record(0x081A, { 0, 50, 50, 100, 100, 100, 0, 0 })
            .record(0x0830, { 0, 50, 50, 100, 100, 100, 0, 0 })
            .record(0x0817, { 0, 50, 50, 100, 100, 100, 0, 0 })
            .record(0x061C, { 20, 20, 90, 90, 10, 10 })
            .record(0x0538, { 2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 25, 25, 75, 25, 75, 75, 25, 75 })
            .record(0x0325, { 3, 0, 0, 50, 90, 100, 0 })
            .record(0x0214, { 5, 5 })
            .record(0x0213, { 90, 90 })
            .record(0x041F, { 255, 0, 50, 50 });
        save("shapes.wmf", b.bytes());
    }
    {
        // A CreateFont record built by hand: five 16-bit words, then eight bytes, then a face name
        // padded with zeros to 32 bytes.
        WmfBuilder b = page();
        QByteArray f;
        for (int v : { -20, 0, 450, 450, 700 })
            WmfBuilder::put16(f, v);
        f += char(1);
        f += char(1);
        f += char(1);
        // Charset byte 204, which the charset test reads as Cyrillic, so the text records below go
        // through that code page.
        f += char(204);
        f += QByteArray(4, '\0');
        f += QByteArray("Arial").leftJustified(32, '\0');
        // TextOut gets six bytes packed two to a 16-bit word. ExtTextOut gets the same six bytes
        // followed by six 16-bit advances. SetTextAlign changes before the last two TextOut
        // records.
        b.record(0x02FB, {}, f)
            .select(1)
            .record(0x0209, { 0, 255 })
            .record(0x012E, { 6 })
            .record(0x0102, { 2 })
            .record(0x0521, { 6, 0xf0cf, 0xe2e8, 0xf2e5, 50, 50 })
            .record(0x0A32, { 20, 10, 6, 6, 0, 0, 100, 100 },
                QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\x0a\x00\x0a\x00\x0a\x00\x0a\x00\x0a\x00\x0a\x00", 18))
            .record(0x012E, { 1 })
            .record(0x0521, { 2, 0x4241, 10, 10 })
            .record(0x0521, { 2, 0x4241, 10, 10 });
        save("text.wmf", b.bytes());
    }
    {
        // Bitmap raster operations over a blue page, in the orders the tests use for see-through
        // masks: srcPaint then srcAnd, and then srcInvert, srcAnd, srcInvert.
        WmfBuilder b = page();
        b.brush(0, Qt::blue).select(1).rectangle(0, 0, 100, 100);
        sd(b, 0x00EE0086,
            WmfBuilder::dib24(4, 4, [](int x, int y) { return (x + y) % 2 ? QColor(Qt::white) : QColor(Qt::black); }),
            4, 4);
        sd(b, 0x008800C6,
            WmfBuilder::dib24(4, 4, [](int x, int) { return x % 2 ? QColor(Qt::red) : QColor(Qt::white); }), 4, 4);
        sd(b, 0x00660046, WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::red); }), 2, 2);
        sd(b, 0x008800C6, WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::black); }), 2, 2);
        sd(b, 0x00660046, WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::red); }), 2, 2);
        save("masks.wmf", b.bytes());
    }
    {
        // Each StretchDib record here takes a different decoding path: 1, 4, 8, 16 and 32 bits a
        // pixel, run-length 4 and 8 (compression 2 and 1), 16 bits with bit-field masks
        // (compression 3), and a core header.
        WmfBuilder b = page();
        QByteArray pal2;
        for (uint32_t c : { 0x000000u, 0xffffffu })
            WmfBuilder::put32(pal2, c);
        // Rows are padded to 4 bytes: 8 pixels at 1 bit take 1 byte, so two rows take 8 bytes.
        sd(b, 0x00CC0020, dib(1, 0, 8, 2, pal2, QByteArray("\xaa\0\0\0\x55\0\0\0", 8)), 8, 2);
        QByteArray pal16;
        // A grey palette: entry i has all three channels equal to 17 * i, from black at 0 to white
        // at 15.
        for (int i = 0; i < 16; ++i)
            WmfBuilder::put32(pal16, i * 0x111111u);
        sd(b, 0x00CC0020, dib(4, 0, 4, 2, pal16, QByteArray("\x01\x23\0\0\x45\x67\0\0", 8)), 4, 2);
        sd(b, 0x00CC0020, dib(4, 2, 4, 2, pal16, QByteArray("\x04\x12\x00\x00\x04\x34\x00\x01", 8)), 4, 2);
        QByteArray pal256;
        // A 256-entry grey palette: entry i has every channel equal to i.
        for (int i = 0; i < 256; ++i)
            WmfBuilder::put32(pal256, i * 0x010101u);
        sd(b, 0x00CC0020,
            dib(8, 1, 4, 2, pal256, QByteArray("\x04\x10\x00\x00\x00\x03\x01\x02\x03\x00\x00\x02\x01\x00\x00\x01", 16)),
            4, 2);
        // No palette at 16 bits: 2 bytes a pixel, so a 2-pixel row is exactly 4 bytes and needs no
        // padding.
        sd(b, 0x00CC0020, dib(16, 0, 2, 2, {}, QByteArray("\x1f\x00\xe0\x03\x00\x7c\xff\x7f", 8)), 2, 2);
        QByteArray m;
        for (uint32_t v : { 0xF800u, 0x07E0u, 0x001Fu })
            WmfBuilder::put32(m, v);
        // The three masks go between the header and the pixels, where the helper places them.
        sd(b, 0x00CC0020, dib(16, 3, 2, 2, {}, QByteArray("\x1f\x00\xe0\x07\x00\xf8\xff\xff", 8), 40, m), 2, 2);
        sd(b, 0x00CC0020, dib(32, 0, 2, 1, {}, QByteArray("\x10\x20\x30\x00\x40\x50\x60\x00", 8)), 2, 1);
        // A 12-byte core header holds the size, then width 2, height 1, planes and bit count as
        // 16-bit words. Its palette entries take 3 bytes each, so two entries and one row padded
        // to 4 bytes make the 10 bytes that follow.
        QByteArray core;
        WmfBuilder::put32(core, 12);
        WmfBuilder::put16(core, 2);
        WmfBuilder::put16(core, 1);
        WmfBuilder::put16(core, 1);
        WmfBuilder::put16(core, 1);
        core += QByteArray("\0\0\0\xff\xff\xff\x80\0\0\0", 10);
        sd(b, 0x00CC0020, core, 2, 1);
        save("dibs.wmf", b.bytes());
    }
    {
        // An old-style monochrome bitmap of 8 x 2 pixels, laid out like the test's mono bitmap,
        // with 2 bytes a row; the first two records below use it as their source.
        WmfBuilder b = page();
        QByteArray bm;
        for (int v : { 0, 8, 2, 2 })
            WmfBuilder::put16(bm, v);
        bm += char(1);
        bm += char(1);
        bm += QByteArray(4, '\0');
        bm += QByteArray("\xaa\x00\x55\x00", 4);
        // StretchBlt comes second. DibStretchBlt uses the XOR operation the tests try alone,
        // DibBitBlt copies a green bitmap, and PatBlt ends the block.
        b.record(0x0922, { 0x20, 0xcc, 0, 0, 2, 8, 10, 10 }, bm)
            .record(0x0B23, { 0x20, 0xcc, 2, 8, 0, 0, 50, 50, 20, 20 }, bm)
            .record(0x0922, { 0x21, 0xf0, 0, 0, 0, 20, 20, 0, 0 })
            .record(0x0B41, { 0x46, 0x66, 2, 2, 0, 0, 40, 40, 0, 0 },
                WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::green); }))
            .record(0x0940, { 0x20, 0xcc, 0, 0, 2, 2, 60, 60 },
                WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::green); }))
            .record(0x0D33, { 0, 2, 0, 0, 0, 2, 2, 70, 70 },
                WmfBuilder::dib24(2, 2, [](int, int) { return QColor(Qt::cyan); }))
            .record(0x01F9, {}, bm + QByteArray(18, '\0'))
            .select(1)
            .rectangle(0, 0, 50, 50)
            .record(0x0142, { 5, 0 },
                WmfBuilder::dib24(8, 8, [](int x, int) { return x % 2 ? QColor(Qt::red) : QColor(Qt::yellow); }))
            .select(2)
            .rectangle(50, 50, 100, 100)
            .record(0x061D, { 0x49, 0x5a, 10, 10, 5, 5 });
        save("blits.wmf", b.bytes());
    }
    {
        WmfBuilder b = page();
        QByteArray r;
        for (int v : { 0, 6, 0, 0, 34, 1, 14 })
            WmfBuilder::put16(r, v);
        for (int v : { 10, 10, 60, 60 })
            WmfBuilder::put16(r, v);
        r += QByteArray(10, '\0');
        // Covers saved state and clipping: SaveDc, then ExcludeClip and IntersectClip, undone by
        // RestoreDc with -1. SetViewportExt and SetViewportOrg move the drawing, SetRop2 is tried
        // with two modes, and the fill mode record sets 2, which is winding.
        b.record(0x06FF, {}, r)
            .record(0x012C, { 1 })
            .brush(0, Qt::red)
            .select(2)
            .rectangle(0, 0, 100, 100)
            .record(0x0228, { 1, 2 })
            .record(0x012B, { 1 })
            .record(0x0429, { 1, 2, 1, 1 })
            .record(0x012C, { 0 })
            .record(0x001E, {})
            .record(0x0415, { 50, 50, 0, 0 })
            .record(0x0416, { 100, 100, 10, 10 })
            .rectangle(0, 0, 100, 100)
            .record(0x0127, { -1 })
            .record(0x00F7, { 0x300, 2, 0xff, 0, 0xff00, 0 })
            .record(0x0234, { 3 })
            .record(0x0037, { 0, 1, 0x00ff, 0 })
            .record(0x0035, {})
            .record(0x0103, { 8 })
            .record(0x020E, { 50, 50 })
            .record(0x020D, { 10, 10 })
            .record(0x0211, { 5, 5 })
            .record(0x020F, { 5, 5 })
            .record(0x0410, { 2, 1, 2, 1 })
            .record(0x0412, { 1, 2, 1, 2 })
            .record(0x0104, { 7 })
            .rectangle(0, 0, 60, 60)
            .record(0x0104, { 1 })
            .rectangle(0, 0, 30, 30)
            .record(0x0106, { 2 })
            .record(0x0107, { 4 })
            .brush(2, Qt::black, 4)
            .select(4)
            .record(0x0201, { 0xff, 0 })
            .rectangle(0, 0, 100, 100)
            .record(0x0103, { 3 })
            .rectangle(0, 0, 1000, 1000)
            .record(0x0626, { 15, 4, 0x4d57, 0x4346, 1, 0 });
        save("state.wmf", b.bytes());
    }
}
