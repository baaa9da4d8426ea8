/*
 * Writes test picture files byte by byte from an Indexed grid of palette indices, so each pixel's
 * expected colour is known. bmpFile and rawBmpFile build a file header, info header, palette and
 * pixel rows; gifFile feeds indices through lzw and subBlocks; iconFile wraps bitmap blobs (colour
 * rows plus an AND mask) or PNG streams behind a directory of 16-byte entries. The helpers in the
 * anonymous namespace hold no shared state: le16/le32 append little-endian values, rowBytes gives
 * the 4-byte-padded stride, and packedRow and rleRow make one stored row. JPEG output comes from
 * Qt's writer, with an Exif APP1 segment spliced in when an orientation is wanted.
 */
#include "picture_files.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <unordered_map>

namespace picturefiles {

namespace {

void le16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}
void le32(QByteArray& out, quint32 v)
{
    le16(out, quint16(v & 0xffff));
    le16(out, quint16(v >> 16));
}

// Rows pad to a multiple of 32 bits: width 5 at 4 bits is 20 bits, (20 + 31) / 32 = 1 word, 4
// bytes; width 3 at 24 bits is 72 bits, 3 words, 12 bytes.
int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// One row of pixels as the bitmap stores it (palette indices or BGR(A)).
QByteArray packedRow(const Indexed& p, int y, int bits, bool alpha)
{
    QByteArray row(rowBytes(p.width, bits), '\0');
    auto* d = reinterpret_cast<quint8*>(row.data());
    for (int x = 0; x < p.width; ++x) {
        const quint8 i = p.at(x, y);
        switch (bits) {
        // Pixels pack from the high bit: x = 9 lands in byte 1 at bit 6, mask 0x40. At 4 bits even
        // x takes the high nibble.
        case 1: d[x / 8] |= quint8((i & 1) << (7 - x % 8)); break;
        case 4: d[x / 2] |= quint8((i & 15) << (x % 2 ? 0 : 4)); break;
        case 8: d[x] = i; break;
        default: {
            const QRgb c = p.palette[i];
            // 24 and 32 bits store the palette colour itself, blue first; the fourth byte is alpha
            // only when the caller asks, else zero.
            const int n = bits / 8;
            d[x * n] = quint8(qBlue(c));
            d[x * n + 1] = quint8(qGreen(c));
            d[x * n + 2] = quint8(qRed(c));
            if (n == 4)
                d[x * n + 3] = alpha ? quint8(qAlpha(c)) : 0;
        }
        }
    }
    return row;
}

// Run-length data of one row: repeated pixels as encoded runs, varied
// pixels as absolute runs (three or more), word-aligned.
void rleRow(QByteArray& out, const Indexed& p, int y, bool four)
{
    const int w = p.width;
    auto run = [&](int x) {
        int n = 1;
        while (x + n < w && n < 255 && p.at(x + n, y) == p.at(x, y))
            ++n;
        return n;
    };
    int x = 0;
    while (x < w) {
        const int r = run(x);
        // Runs of three or more, and anything in the last two pixels of a row, go out as an
        // encoded run: count, then the index (doubled into both nibbles for RLE4).
        if (r >= 3 || w - x < 3) {
            const int n = std::min(r, w - x);
            out.append(char(n));
            out.append(char(four ? (p.at(x, y) << 4 | p.at(x, y)) : p.at(x, y)));
            x += n;
            continue;
        }
        int end = x;
        // Collects pixels until a run of three or more starts, stepping run by run, capped at 255
        // pixels.
        while (end < w && end - x < 255 && run(end) < 3)
            end += run(end);
        end = std::min(end, x + 255);
        const int n = end - x;
        // An absolute run needs at least three pixels, since 0 followed by 0, 1 or 2 are escape
        // codes; shorter stretches are sent one pixel at a time as runs of one.
        if (n < 3) {
            out.append(char(1));
            out.append(char(four ? p.at(x, y) << 4 : p.at(x, y)));
            x += 1;
            continue;
        }
        out.append('\0');
        out.append(char(n));
        QByteArray lit;
        for (int i = 0; i < n; ++i) {
            if (!four)
                lit.append(char(p.at(x + i, y)));
            else if (i % 2 == 0)
                lit.append(char(p.at(x + i, y) << 4));
            else
                lit[lit.size() - 1] = char(quint8(lit.back()) | p.at(x + i, y));
        }
        // Absolute data must end on a 16-bit boundary, so an odd byte count gets a zero pad byte.
        if (lit.size() % 2)
            lit.append('\0');
        out.append(lit);
        x = end;
    }
}

// Variable-width LZW as GIF uses it, codes packed from the low bit.
QByteArray lzw(const QList<quint8>& indices, int minCodeSize)
{
    QByteArray out;
    quint32 acc = 0;
    int accBits = 0;
    auto put = [&](int code, int size) {
        acc |= quint32(code) << accBits;
        accBits += size;
        while (accBits >= 8) {
            out.append(char(acc & 0xff));
            acc >>= 8;
            accBits -= 8;
        }
    };
    const int clear = 1 << minCodeSize;
    int codeSize = minCodeSize + 1;
    // Codes start past clear and end-of-information: with minCodeSize 2, clear is 4, end is 5, the
    // first table entry is 6 and codes begin 3 bits wide.
    int last = clear + 1;
    std::unordered_map<quint32, int> table;
    put(clear, codeSize);
    int current = -1;
    for (quint8 k : indices) {
        if (current < 0) {
            current = k;
            continue;
        }
        // Keys pair a prefix code (at most 4095) with the next index in the low 8 bits, so each
        // string has a unique key.
        const quint32 key = quint32(current) << 8 | k;
        if (auto it = table.find(key); it != table.end()) {
            current = it->second;
            continue;
        }
        put(current, codeSize);
        table[key] = ++last;
        // The width grows once the newest code no longer fits: with 3-bit codes, entry 8 moves the
        // writer to 4 bits.
        if (last >= (1 << codeSize))
            ++codeSize;
        // At code 4095 the 12-bit table is full, so a clear code resets table, width and next
        // code.
        if (last == 4095) {
            put(clear, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            last = clear + 1;
        }
        current = k;
    }
    if (current >= 0)
        put(current, codeSize);
    // The end-of-information code, then any leftover bits flushed as a final partly filled byte.
    put(clear + 1, codeSize);
    if (accBits > 0)
        out.append(char(acc & 0xff));
    return out;
}

// Splits data into blocks of at most 255 bytes, each led by its length, then a zero block: 600
// bytes become 255, 255 and 90.
void subBlocks(QByteArray& out, const QByteArray& data)
{
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray part = data.mid(at, 255);
        out.append(char(part.size()));
        out.append(part);
    }
    out.append('\0');
}

// Smallest bit count whose power of two holds the colours, never below 1: 5 colours give 3 bits, 1
// or 0 give 1.
int bitsFor(int colours)
{
    int bits = 1;
    while ((1 << bits) < colours)
        ++bits;
    return bits;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

} // namespace

// Expands each index through the palette; the colours are opaque only when the palette's are.
QImage Indexed::toImage() const
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

QList<QRgb> testPalette(int count)
{
    static const QRgb colours[] = {
        qRgb(200, 30, 10),  qRgb(20, 180, 60),  qRgb(40, 70, 220),  qRgb(250, 240, 100),
        qRgb(10, 10, 20),   qRgb(230, 230, 240), qRgb(150, 60, 200), qRgb(90, 200, 210),
        qRgb(120, 80, 30),  qRgb(255, 140, 160), qRgb(60, 120, 100), qRgb(180, 190, 20),
        qRgb(100, 100, 140), qRgb(240, 100, 40), qRgb(30, 50, 90),   qRgb(170, 210, 130),
    };
    QList<QRgb> palette;
    for (int i = 0; i < count; ++i)
        palette.append(i < 16 ? colours[i] : qRgb(i, 255 - i, (i * 7) & 0xff));
    return palette;
}

Indexed blocks(int width, int height, int colours, int shift)
{
    Indexed p{width, height, testPalette(colours), {}};
    p.pixels.resize(qsizetype(width) * height);
    // Indices are limited to the first 16 colours however many the palette holds.
    const int used = std::min(colours, 16);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Below the top row, the cell is the column third (0 to 2) plus 3 for the lower half:
            // width 6, height 4, pixel (4, 3) gives 2 + 3 = 5.
            const int cell = y == 0 ? x : (x * 3 / width) + (y * 2 / height) * 3;
            p.pixels[y * width + x] = quint8((cell + shift) % used);
        }
    return p;
}

Indexed noise(int width, int height, int colours, quint32 seed)
{
    Indexed p{width, height, testPalette(colours), {}};
    p.pixels.resize(qsizetype(width) * height);
    quint32 state = seed;
    for (quint8& i : p.pixels) {
        // A linear congruential step; the high bits are used because the low bits of such a
        // generator repeat quickly.
        state = state * 1664525u + 1013904223u;
        i = quint8((state >> 16) % quint32(colours));
    }
    return p;
}

QByteArray bmpFile(const Indexed& p, const BmpOptions& o)
{
    const bool core = o.header == BmpHeader::Core;
    // Info header sizes: 12 for the OS/2 core, 40 for Windows 3, 108 for V4, 124 for V5.
    const int infoSize = core ? 12 : o.header == BmpHeader::Info ? 40 : o.header == BmpHeader::V4 ? 108 : 124;
    // Only a V4 or V5 header can carry the alpha mask, so only then do 32-bit pixels keep their
    // alpha and the compression becomes bit fields (3).
    const bool masks = o.bits == 32 && infoSize >= 108; // alpha through bit fields
    const int colours = o.bits <= 8 ? (1 << o.bits) : 0;

    QByteArray pixels;
    if (o.rle != BmpRle::None) {
        // RLE rows run bottom-up; each ends with 0, 0 (end of line), except the top row, which
        // ends with 0, 1 (end of bitmap).
        for (int y = p.height - 1; y >= 0; --y) {
            rleRow(pixels, p, y, o.rle == BmpRle::Rle4);
            pixels.append('\0');
            pixels.append(y == 0 ? '\1' : '\0');
        }
    } else {
        for (int i = 0; i < p.height; ++i)
            pixels.append(packedRow(p, o.topDown ? i : p.height - 1 - i, o.bits, masks));
    }

    QByteArray info;
    le32(info, quint32(infoSize));
    if (core) {
        le16(info, quint16(p.width));
        le16(info, quint16(p.height));
        le16(info, 1);
        le16(info, quint16(o.bits));
    } else {
        le32(info, quint32(p.width));
        // A negative height marks top-down rows; the core header has no such field, so there the
        // height is always positive.
        le32(info, quint32(o.topDown ? -p.height : p.height));
        le16(info, 1);
        le16(info, quint16(o.bits));
        le32(info, o.rle == BmpRle::Rle8 ? 1 : o.rle == BmpRle::Rle4 ? 2 : masks ? 3 : 0);
        le32(info, quint32(pixels.size()));
        le32(info, 2835); // 72 dots per inch
        le32(info, 2835);
        le32(info, quint32(colours));
        le32(info, 0);
        if (infoSize >= 108) {
            le32(info, masks ? 0x00ff0000 : 0);
            le32(info, masks ? 0x0000ff00 : 0);
            le32(info, masks ? 0x000000ff : 0);
            le32(info, masks ? 0xff000000 : 0);
            le32(info, 0x73524742); // "sRGB"
            // Zero colour-space end points (36 bytes) and gamma (12 bytes) follow the colour-space
            // tag.
            info.append(QByteArray(36 + 12, '\0')); // end points, gamma
            if (infoSize == 124) {
                le32(info, 4); // rendering intent
                le32(info, 0);
                le32(info, 0);
                le32(info, 0);
            }
        }
    }
    QByteArray palette;
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < p.palette.size() ? p.palette[i] : qRgb(0, 0, 0);
        palette.append(char(qBlue(c)));
        palette.append(char(qGreen(c)));
        palette.append(char(qRed(c)));
        // Core palettes hold 3 bytes per colour, the others 4, the last reserved; indices the
        // picture's palette lacks are written black.
        if (!core)
            palette.append('\0');
    }
    // Pixel data starts after the 14-byte file header, the info header and the palette: 8 bits
    // with a 40-byte header gives 14 + 40 + 1024 = 1078.
    const int offset = 14 + info.size() + palette.size();
    QByteArray file("BM");
    le32(file, quint32(offset + pixels.size()));
    le32(file, 0);
    le32(file, quint32(offset));
    return file + info + palette + pixels;
}

QByteArray rawBmpFile(const RawBmp& r)
{
    QByteArray info;
    le32(info, quint32(r.headerSize));
    if (r.headerSize == 12) {
        le16(info, quint16(r.width));
        le16(info, quint16(r.height));
        le16(info, 1);
        le16(info, quint16(r.bits));
    } else {
        le32(info, quint32(r.width));
        le32(info, quint32(r.height));
        le16(info, 1);
        le16(info, quint16(r.bits));
        le32(info, r.compression);
        le32(info, quint32(r.pixels.size()));
        le32(info, 2835);
        le32(info, 2835);
        // A coloursUsed of -1 writes the palette's length, so a test can also declare a count that
        // differs from the palette written.
        le32(info, quint32(r.coloursUsed >= 0 ? r.coloursUsed : r.palette.size()));
        le32(info, 0);
        if (r.headerSize > 40)
            for (quint32 m : r.masks)
                le32(info, m);
        // Cuts or zero-pads the header to headerSize: 16 keeps size, width, height, planes and
        // bits; 52 holds three masks after the 40 bytes.
        info = info.leftJustified(r.headerSize, '\0', true);
    }
    // With a header of 40 bytes or fewer, masks follow it, ahead of the palette.
    if (r.headerSize <= 40)
        for (quint32 m : r.masks)
            le32(info, m);
    for (QRgb c : r.palette) {
        info.append(char(qBlue(c)));
        info.append(char(qGreen(c)));
        info.append(char(qRed(c)));
        if (r.headerSize != 12)
            info.append('\0');
    }
    QByteArray out("BM");
    le32(out, quint32(14 + info.size() + r.pixels.size()));
    le32(out, 0);
    // Pixel data starts right after the info block, which includes masks and palette.
    le32(out, quint32(14 + info.size()));
    return out + info + r.pixels;
}

QByteArray gifFile(const GifOptions& o)
{
    const Indexed& first = o.frames.front();
    // Only the first frame's palette is written, as the global table shared by every frame.
    const int bits = bitsFor(int(first.palette.size()));
    QByteArray out("GIF89a");
    const QSize screen = o.screen.isValid() ? o.screen : QSize(first.width, first.height);
    le16(out, quint16(screen.width()));
    le16(out, quint16(screen.height()));
    // Global table flag, colour resolution and table size, each as bits minus one: 5 colours give
    // 3 bits and the byte 0xA2, with 8 table entries.
    out.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));
    out.append('\0'); // background index
    out.append('\0'); // aspect
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < first.palette.size() ? first.palette[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (o.frames.size() > 1) {
        // The looping application extension: introducer, label, 11-byte identifier, then a 3-byte
        // sub-block whose id is 1.
        out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
        le16(out, 0); // loop for ever
        out.append('\0');
    }
    for (const Indexed& frame : o.frames) {
        // Disposal method 1 keeps each frame on screen under the next; the two zero bytes after
        // the delay are the transparent index and the block terminator.
        out.append("\x21\xf9\x04\x04", 4); // graphic control: do not dispose
        le16(out, quint16(o.delayCentiseconds));
        out.append('\0');
        out.append('\0');
        out.append('\x2c');
        le16(out, quint16(o.at.x()));
        le16(out, quint16(o.at.y()));
        le16(out, quint16(frame.width));
        le16(out, quint16(frame.height));
        out.append(o.interlaced ? '\x40' : '\0');
        QList<int> order;
        if (o.interlaced) {
            // Interlaced order takes every 8th row from 0, every 8th from 4, every 4th from 2,
            // then every 2nd from 1: height 5 gives 0, 4, 2, 1, 3.
            for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
                for (int y = start; y < frame.height; y += step)
                    order.append(y);
        } else {
            for (int y = 0; y < frame.height; ++y)
                order.append(y);
        }
        QList<quint8> indices;
        for (int y : order)
            for (int x = 0; x < frame.width; ++x)
                indices.append(frame.at(x, y));
        // GIF's minimum code size is at least 2, so 1-bit pictures are coded with 2.
        const int minCode = std::max(2, bits);
        out.append(char(minCode));
        subBlocks(out, lzw(indices, minCode));
    }
    out.append('\x3b');
    return out;
}

QByteArray gifHeaderOnly(int width, int height)
{
    QByteArray out("GIF89a");
    le16(out, quint16(width));
    le16(out, quint16(height));
    // A global table of two entries, black then white, and no aspect ratio.
    out.append("\x80\0\0", 3);
    out.append("\0\0\0\xff\xff\xff", 6);
    out.append('\x2c');
    le16(out, 0);
    le16(out, 0);
    le16(out, quint16(width));
    le16(out, quint16(height));
    out.append('\0');
    out.append('\x02');
    // Only 64 pixels of index 1 follow, whatever the claimed size, so larger images run out of
    // data.
    subBlocks(out, lzw(QList<quint8>(64, 1), 2));
    out.append('\x3b');
    return out;
}

QByteArray iconFile(const QList<IconImage>& images, bool cursor, QPoint hotSpot)
{
    QList<QByteArray> blobs;
    for (const IconImage& icon : images) {
        const Indexed& p = icon.picture;
        if (icon.png) {
            // PNG entries turn the transparent index into fully transparent pixels and go through
            // Qt's PNG writer.
            QImage image = p.toImage();
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x)
                    if (p.at(x, y) == icon.transparentIndex)
                        image.setPixel(x, y, 0);
            blobs.append(pngBytes(image));
            continue;
        }
        const int colours = icon.bits <= 8 ? (1 << icon.bits) : 0;
        QByteArray blob;
        le32(blob, 40);
        le32(blob, quint32(p.width));
        // The stored height is doubled because the colour rows and the AND mask share one bitmap.
        le32(blob, quint32(p.height * 2));
        le16(blob, 1);
        le16(blob, quint16(icon.bits));
        le32(blob, 0);
        le32(blob, quint32((rowBytes(p.width, icon.bits) + rowBytes(p.width, 1)) * p.height));
        le32(blob, 0);
        le32(blob, 0);
        le32(blob, 0);
        le32(blob, 0);
        for (int i = 0; i < colours; ++i) {
            const QRgb c = i < p.palette.size() ? p.palette[i] : 0;
            blob.append(char(qBlue(c)));
            blob.append(char(qGreen(c)));
            blob.append(char(qRed(c)));
            blob.append('\0');
        }
        // The copy maps the transparent index to an extra transparent-black entry; only rows above
        // 8 bits use it, while indexed rows keep their indices and leave transparency to the mask.
        Indexed masked = p;
        if (icon.transparentIndex >= 0) {
            // Masked pixels carry black in the colour data, as icon
            // editors write them, and transparent alpha in 32 bits.
            masked.palette.append(qRgba(0, 0, 0, 0));
            for (quint8& i : masked.pixels)
                if (i == icon.transparentIndex)
                    i = quint8(masked.palette.size() - 1);
        }
        for (int y = p.height - 1; y >= 0; --y) {
            if (icon.bits > 8) {
                blob.append(packedRow(masked, y, icon.bits, icon.alpha));
            } else {
                blob.append(packedRow(p, y, icon.bits, false));
            }
        }
        // The AND mask: one bit per pixel, high bit first, bottom-up, padded to 4 bytes; a set bit
        // marks a transparent pixel.
        for (int y = p.height - 1; y >= 0; --y) {
            QByteArray row(rowBytes(p.width, 1), '\0');
            for (int x = 0; x < p.width; ++x)
                if (p.at(x, y) == icon.transparentIndex)
                    row[x / 8] = char(quint8(row[x / 8]) | (0x80 >> (x % 8)));
            blob.append(row);
        }
        blobs.append(blob);
    }
    QByteArray out;
    le16(out, 0);
    le16(out, cursor ? 2 : 1);
    le16(out, quint16(images.size()));
    // Image data starts after the 6-byte directory header and 16 bytes per entry: two images put
    // the first at 38.
    int offset = 6 + 16 * int(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const IconImage& icon = images[i];
        // Sizes of 256 and above are stored as 0.
        out.append(char(icon.picture.width >= 256 ? 0 : icon.picture.width));
        out.append(char(icon.picture.height >= 256 ? 0 : icon.picture.height));
        out.append(char(!icon.png && icon.bits < 8 ? 1 << icon.bits : 0));
        out.append('\0');
        // Icons store planes and bit count here, cursors the hot spot; PNG entries declare 32
        // bits.
        le16(out, cursor ? quint16(hotSpot.x()) : 1);
        le16(out, cursor ? quint16(hotSpot.y()) : quint16(icon.png ? 32 : icon.bits));
        le32(out, quint32(blobs[i].size()));
        le32(out, quint32(offset));
        offset += int(blobs[i].size());
    }
    for (const QByteArray& blob : blobs)
        out.append(blob);
    return out;
}

QByteArray jpegFile(const QImage& image, int quality, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray tiff("II*\0", 4);
    le32(tiff, 8);      // first directory
    le16(tiff, 1);      // one entry:
    le16(tiff, 0x0112); // orientation,
    le16(tiff, 3);      // a short,
    le32(tiff, 1);      // one of them,
    // The short value sits left-aligned in the 4-byte value field, padded by the zero that
    // follows.
    le16(tiff, quint16(orientation));
    le16(tiff, 0);
    le32(tiff, 0);      // no next directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((body.size() + 2) >> 8));
    segment.append(char((body.size() + 2) & 0xff));
    // The APP1 segment goes right after the 2-byte start-of-image marker; its big-endian length
    // counts itself but not the marker: 32 bytes of body give 34.
    return jpeg.left(2) + segment + body + jpeg.mid(2);
}

int jpegMarker(const QByteArray& bytes, quint8 code)
{
    const char marker[2] = {'\xff', char(code)};
    // Searches the raw bytes rather than walking the segment chain.
    return int(bytes.indexOf(QByteArrayView(marker, 2)));
}

bool isProgressiveJpeg(const QByteArray& bytes) { return jpegMarker(bytes, 0xc2) >= 0; }

// Overwrite in place; the caller must leave enough bytes from `at` for the value.
void putLe16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void putLe32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }
void putBe16(QByteArray& b, int at, quint16 v) { qToBigEndian(v, b.data() + at); }

} // namespace picturefiles
