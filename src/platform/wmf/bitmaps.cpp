/*
 * Decodes the bitmaps a metafile carries into RGB32 images: a DIB's header is read first, then its
 * colour table, then its pixels, which are raw, run-length encoded, bit-masked, or embedded JPEG
 * or PNG handed to Qt's image readers. readHeader is shared by dibSize, dibIsBottomUp and
 * decodeDib, so all three read a header the same way. decodeDib may shrink a bitmap by picking
 * evenly spaced source pixels, and charges the caller's budget before the image is allocated.
 * decodeBitmap16 decodes the old bitmap whole. Rows come out top-down whatever order they are
 * stored in.
 */
#include "platform/wmf/bitmaps.h"

#include "platform/wmf/reader.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace platform::wmf {
namespace {

enum Compression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, Jpeg = 4, Png = 5 };

// Header fields in one form for both header kinds: the height is kept positive with its sign moved
// into bottomUp, and compression stays Rgb for the short header, which has no such field.
struct DibHeader {
    qint64 width = 0, height = 0;
    bool bottomUp = true;
    int bitCount = 0;
    std::uint32_t compression = Rgb;
    std::uint32_t colorsUsed = 0;
    std::uint32_t masks[3] = {0, 0, 0};
    bool core = false; // 12-byte OS/2 header: 3-byte colour entries
};

// Reads a 12-byte short header or a long one of 40 to 1024 bytes. Any other size, a short read, or
// a zero or negative width or height gives nothing. The reader is left just past the header and
// masks, where the colour table starts.
std::optional<DibHeader> readHeader(Reader& in)
{
    DibHeader h;
    const std::uint32_t size = in.u32();
    if (size == 12) {
        h.core = true;
        h.width = in.u16();
        h.height = in.u16();
        in.u16(); // planes
        h.bitCount = in.u16();
    } else if (size >= 40 && size <= 1024) {
        h.width = in.s32();
        const std::int32_t height = in.s32();
        h.bottomUp = height > 0;
        // Widened before abs so that the most negative 32-bit height cannot overflow.
        h.height = std::abs(qint64(height));
        in.u16(); // planes
        h.bitCount = in.u16();
        h.compression = in.u32();
        in.skip(12); // image size and resolution
        h.colorsUsed = in.u32();
        in.u32(); // important colours
        // A 40-byte header with BitFields is followed by three mask words, and headers of 52 bytes
        // or more hold them. The rest of a longer header is skipped: a 124-byte header reads 40 +
        // 12 bytes and skips 72.
        if (size >= 52 || h.compression == BitFields) {
            // Masks follow a plain header, or are part of a larger one.
            for (auto& m : h.masks)
                m = in.u32();
            if (size > 52)
                in.skip(size - 52);
        } else if (size > 40) {
            in.skip(size - 40);
        }
    } else {
        return std::nullopt;
    }
    if (!in.ok() || h.width <= 0 || h.height <= 0)
        return std::nullopt;
    return h;
}

// Counts the zero bits below the lowest set bit, so 0x03E0 gives 5. A zero mask gives 0.
int lowestBit(std::uint32_t m)
{
    int n = 0;
    while (m && !(m & 1)) {
        m >>= 1;
        ++n;
    }
    return n;
}

// A channel under a bit mask, widened to 0..255.
int channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (!mask)
        return 0;
    const int shift = lowestBit(mask);
    const std::uint32_t top = mask >> shift;
    // Scales the masked value to the full range. For mask 0x03E0 the shift is 5 and top is 31, so
    // a value of 31 becomes 255 and 16 becomes 131.
    return int(((pixel & mask) >> shift) * 255 / top);
}

// Expands run-length-encoded rows into one byte per pixel, never writing
// outside width x height and never reading past the data.
QByteArray expandRle(QByteArrayView data, qint64 width, qint64 height, bool four)
{
    // Starts all zero, so pixels that the data skips or never reaches take colour-table index 0.
    QByteArray out(width * height, '\0');
    qint64 x = 0, y = 0;
    qsizetype i = 0;
    // Writes outside the bitmap are dropped but x still advances, so an overlong run is clipped,
    // not wrapped onto the next row.
    auto put = [&](int v) {
        if (x < width && y < height)
            out[y * width + x] = char(v);
        ++x;
    };
    // Each step reads a two-byte pair. A count above zero repeats the value, and a zero count is
    // an escape chosen by the second byte.
    while (i + 1 < data.size() && y < height) {
        const int count = std::uint8_t(data[i]), value = std::uint8_t(data[i + 1]);
        i += 2;
        // In 4-bit data each byte holds two indices, high nibble first, used alternately: count 3
        // with value 0xAB gives A, B, A.
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(four ? (k & 1 ? value & 0x0F : value >> 4) : value);
        } else if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // move
            // A move needs two more bytes: it goes right by the first and down by the second.
            if (i + 1 >= data.size())
                break;
            x += std::uint8_t(data[i]);
            y += std::uint8_t(data[i + 1]);
            i += 2;
        } else { // literal run, padded to a word
            // A 4-bit literal of 5 pixels takes 3 bytes and one pad byte to keep pairs on even
            // offsets, so i advances by 4.
            const qsizetype bytes = four ? (value + 1) / 2 : value;
            if (i + bytes > data.size())
                break;
            for (int k = 0; k < value; ++k) {
                const int b = std::uint8_t(data[i + (four ? k / 2 : k)]);
                put(four ? (k & 1 ? b & 0x0F : b >> 4) : b);
            }
            i += bytes + (bytes & 1);
        }
    }
    return out;
}

// Reads only the embedded image's size first, so an image over largestBitmap pixels is refused
// before it is decoded. The data is copied into a QByteArray because QBuffer works on one.
std::optional<QImage> decodeEmbedded(QByteArrayView data, QSize atMost)
{
    QByteArray copy = data.toByteArray();
    QBuffer buffer(&copy);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > largestBitmap)
        return std::nullopt;
    // Each side is bounded on its own: 400x300 with atMost 100x200 is read at 100x200.
    if (atMost.isValid() && (size.width() > atMost.width() || size.height() > atMost.height()))
        reader.setScaledSize(size.boundedTo(atMost));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::optional<QSize> dibSize(QByteArrayView dib)
{
    Reader in(dib);
    const auto h = readHeader(in);
    // The same side limit decodeDib applies.
    if (!h || h->width > 65535 || h->height > 65535)
        return std::nullopt;
    return QSize(int(h->width), int(h->height));
}

bool dibIsBottomUp(QByteArrayView dib)
{
    Reader in(dib);
    const auto h = readHeader(in);
    // An unreadable header counts as bottom-up.
    return !h || h->bottomUp;
}

std::optional<QImage> decodeDib(QByteArrayView dib, int colorUsage, const Palette& palette, qint64& budget,
                                QSize atMost)
{
    Reader in(dib);
    const auto header = readHeader(in);
    if (!header)
        return std::nullopt;
    const DibHeader& h = *header;
    const qint64 pixels = h.width * h.height;
    if (pixels > largestBitmap || h.width > 65535 || h.height > 65535)
        return std::nullopt;
    // The size made: the whole bitmap, or fewer pixels picked evenly from it.
    const qint64 outWidth = atMost.isValid() ? std::clamp<qint64>(atMost.width(), 1, h.width) : h.width;
    const qint64 outHeight = atMost.isValid() ? std::clamp<qint64>(atMost.height(), 1, h.height) : h.height;
    const bool runLength = h.compression == Rle8 || h.compression == Rle4;
    // Charged before decoding. The cost is every output pixel, plus a quarter of the whole bitmap
    // for run-length data, which is expanded in full, or else a sixty-fourth of the source rows
    // visited. For example, 4000x3000 drawn at 400x300 costs 120000 + 300*4000/64 = 138750.
    budget -= outWidth * outHeight + (runLength ? pixels / 4 : outHeight * h.width / 64);
    if (budget < 0)
        return std::nullopt;
    // Embedded data starts right after the header and has no colour table.
    if (h.compression == Jpeg || h.compression == Png)
        return decodeEmbedded(in.rest(), QSize(int(outWidth), int(outHeight)));

    const int bits = h.bitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;

    // Colour table: entries for indexed bitmaps, skipped for the others.
    QVector<QRgb> colors;
    // A colorsUsed of zero means a full table for indexed bitmaps and none for deeper ones.
    // Indexed tables are capped at 2^bits entries, so 8 bits with colorsUsed 300 reads 256.
    qint64 entries = h.colorsUsed ? h.colorsUsed : (bits <= 8 ? (1 << bits) : 0);
    if (bits <= 8)
        entries = std::min<qint64>(entries, 1 << bits);
    // With colorUsage 1 each entry is a 16-bit palette index. Otherwise entries are blue, green,
    // red bytes, plus a reserved fourth byte except in the short header.
    const int entryBytes = colorUsage == 1 ? 2 : h.core ? 3 : 4;
    if (!in.has(entries * entryBytes))
        return std::nullopt;
    for (qint64 k = 0; k < entries; ++k) {
        if (colorUsage == 1) {
            const int index = in.u16();
            // An index past the palette becomes a grey built from the index.
            colors.append(index < palette.colors.size() ? palette.colors[index] : qRgb(index, index, index));
        } else {
            const int b = in.u8(), g = in.u8(), r = in.u8();
            if (!h.core)
                in.u8();
            colors.append(qRgb(r, g, b));
        }
    }
    // Pixel indices past the table draw black.
    const auto color = [&](int index) { return index < colors.size() ? colors[index] : qRgb(0, 0, 0); };

    QImage image(int(outWidth), int(outHeight), QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    // Output row and column to the bitmap's own (top-down) row and column.
    const auto sourceRow = [&](qint64 y) { return (y * h.height + h.height / 2) / outHeight; };
    // Each output pixel samples the centre of its span: width 10 drawn at 4 picks columns 1, 3, 6
    // and 8.
    const auto sourceColumn = [&](qint64 x) { return (x * h.width + h.width / 2) / outWidth; };
    // Column picks are computed once and reused for every row.
    QVector<qint64> columns(outWidth);
    for (qint64 x = 0; x < outWidth; ++x)
        columns[x] = std::min(sourceColumn(x), h.width - 1);
    // Flips bottom-up data so that output row 0 is always the picture's top.
    const auto storedRow = [&](qint64 y) {
        const qint64 row = std::min(sourceRow(y), h.height - 1);
        return h.bottomUp ? h.height - 1 - row : row;
    };

    if (runLength) {
        // RLE8 is accepted only at 8 bits and RLE4 only at 4.
        if (bits != (h.compression == Rle8 ? 8 : 4))
            return std::nullopt;
        // Expanded at full size, one index byte per pixel, so each output row indexes straight
        // into it.
        const QByteArray indices = expandRle(in.rest(), h.width, h.height, h.compression == Rle4);
        for (qint64 y = 0; y < outHeight; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
            const char* row = indices.constData() + storedRow(y) * h.width;
            for (qint64 x = 0; x < outWidth; ++x)
                line[x] = color(std::uint8_t(row[columns[x]]));
        }
        return image;
    }
    if (h.compression != Rgb && h.compression != BitFields)
        return std::nullopt;

    // Rows are padded to whole 32-bit words: width 5 at 24 bits is 15 bytes, stored in 16.
    const qint64 stride = (h.width * bits + 31) / 32 * 4;
    const QByteArrayView data = in.rest();
    // Every row must be present before any is read, so the pixel reads below stay within the data.
    if (stride * h.height > data.size())
        return std::nullopt;
    std::uint32_t masks[3] = {h.masks[0], h.masks[1], h.masks[2]};
    // Without masks, 16-bit pixels are read as 5-5-5 and 32-bit pixels as 8-8-8, with the top byte
    // ignored.
    if (h.compression == Rgb || !(masks[0] | masks[1] | masks[2])) {
        masks[0] = bits == 16 ? 0x7C00 : 0xFF0000;
        masks[1] = bits == 16 ? 0x03E0 : 0x00FF00;
        masks[2] = bits == 16 ? 0x001F : 0x0000FF;
    }
    for (qint64 y = 0; y < outHeight; ++y) {
        const auto* src = reinterpret_cast<const std::uint8_t*>(data.data() + storedRow(y) * stride);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qint64 o = 0; o < outWidth; ++o) {
            const qint64 x = columns[o];
            switch (bits) {
            // One-bit pixels are packed most significant bit first.
            case 1: line[o] = color((src[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: line[o] = color(x & 1 ? src[x / 2] & 0x0F : src[x / 2] >> 4); break;
            case 8: line[o] = color(src[x]); break;
            case 24: line[o] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            default: {
                // Pixels are little-endian, built from two bytes or four.
                const std::uint32_t p = bits == 16 ? std::uint32_t(src[2 * x] | (src[2 * x + 1] << 8))
                                                   : std::uint32_t(src[4 * x] | (src[4 * x + 1] << 8)
                                                                   | (src[4 * x + 2] << 16) | (std::uint32_t(src[4 * x + 3]) << 24));
                line[o] = qRgb(channel(p, masks[0]), channel(p, masks[1]), channel(p, masks[2]));
            }
            }
        }
    }
    return image;
}

// The old bitmap has a type, width, height, bytes per row, planes, bits per pixel and a stored
// pointer, followed directly by top-down rows. A single plane at 1, 24 or 32 bits is drawn, with
// 1-bit pixels as black or white.
std::optional<QImage> decodeBitmap16(QByteArrayView bitmap, qint64& budget)
{
    Reader in(bitmap);
    in.s16(); // type
    const qint64 width = in.s16(), height = in.s16(), widthBytes = in.s16();
    const int planes = in.u8(), bits = in.u8();
    in.u32(); // a pointer in memory, meaningless in a file
    // The stated row width must hold the row's pixels: 10 pixels at 24 bits need at least 30
    // bytes.
    if (!in.ok() || width <= 0 || height <= 0 || planes != 1 || widthBytes * 8 < width * bits)
        return std::nullopt;
    if (bits != 1 && bits != 24 && bits != 32)
        return std::nullopt;
    // All rows must be in the data before the image is made.
    if (width * height > largestBitmap || widthBytes * height > in.remaining())
        return std::nullopt;
    budget -= width * height; // rare and small: decoded whole, charged whole
    if (budget < 0)
        return std::nullopt;
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    const QByteArrayView data = in.rest();
    for (qint64 y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const std::uint8_t*>(data.data() + y * widthBytes);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x) {
            if (bits == 1)
                line[x] = (src[x / 8] >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            else
                line[x] = qRgb(src[x * (bits / 8) + 2], src[x * (bits / 8) + 1], src[x * (bits / 8)]);
        }
    }
    return image;
}

} // namespace platform::wmf
