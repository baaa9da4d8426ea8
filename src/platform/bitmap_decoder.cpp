#include "platform/bitmap_decoder.h"

#include "platform/byte_reading.h"
#include "platform/picture_checks.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

using namespace bytes;

namespace {

constexpr qint64 kFileHeader = 14;

enum class Coding { Plain, Fields, Rle8, Rle4 };

// One colour channel of a bit-fields pixel: where it sits and how to widen it.
struct Channel {
    quint32 mask = 0;
    int shift = 0;   // of the mask's lowest bit
    int width = 0;   // bits in the mask
};

// Everything the decoder needs, read and checked from the headers.
struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    Coding coding = Coding::Plain;
    std::array<Channel, 4> channels{}; // red, green, blue, alpha
    std::array<QRgb, 256> palette{};
    qint64 offset = 0;                 // of the pixel data
    qint64 stride = 0;                 // bytes per stored row (uncompressed)
};

// A mask is usable when its bits are one contiguous run.
std::optional<Channel> channelOf(quint32 mask)
{
    Channel c;
    c.mask = mask;
    if (mask == 0)
        return c;
    c.shift = std::countr_zero(mask);
    c.width = std::popcount(mask);
    if ((mask >> c.shift) != (quint64(1) << c.width) - 1)
        return std::nullopt;
    return c;
}

// Widens a value of `width` bits to 8 by repeating its bits: all ones stays
// all ones, zero stays zero, and the steps in between stay even. Wider
// values keep their top 8 bits.
quint8 widen(quint32 value, int width)
{
    if (width >= 8)
        return quint8(value >> (width - 8));
    quint32 out = 0;
    int filled = 0;
    while (filled < 8) {
        out = (out << width) | value;
        filled += width;
    }
    return quint8(out >> (filled - 8));
}

// The whole table of one channel's widened values, indexed by the masked
// value shifted down (and cut to its top 8 bits when wider).
std::array<quint8, 256> widenTable(const Channel& c)
{
    std::array<quint8, 256> table{};
    const int width = std::min(c.width, 8);
    for (quint32 v = 0; v < (1u << width); ++v)
        table[v] = width == 0 ? 0 : widen(v, width);
    return table;
}

// Reads the headers (OS/2 1.x core, OS/2 2.x, Windows info and V2 to V5),
// the masks and the palette, and checks them against the file.
std::optional<Layout> readLayout(const QByteArray& b)
{
    const qint64 size = b.size();
    if (size < kFileHeader + 12 || !b.startsWith("BM"))
        return std::nullopt;
    Layout l;
    l.offset = le32(b, 10);
    const qint64 headerSize = le32(b, kFileHeader);
    const qint64 h = kFileHeader;
    if (headerSize < 12 || h + headerSize > size)
        return std::nullopt;
    qint64 compression = 0, coloursUsed = 0;
    qint64 width = 0, height = 0;
    int paletteEntry = 4;
    qint64 paletteAt = h + headerSize;
    if (headerSize == 12) { // OS/2 1.x: 16-bit sizes, three-byte palette entries
        width = le16(b, h + 4);
        height = le16(b, h + 6);
        l.bits = le16(b, h + 10);
        paletteEntry = 3;
    } else if (headerSize < 16) {
        return std::nullopt;
    } else {
        width = le32s(b, h + 4);
        height = le32s(b, h + 8);
        l.bits = le16(b, h + 14);
        compression = headerSize >= 20 ? le32(b, h + 16) : 0;
        coloursUsed = headerSize >= 36 ? le32(b, h + 32) : 0;
        // OS/2 2.x headers are 16 to 64 bytes; Windows' are 40, 52, 56, 108
        // and 124. Their compression numbers differ from 3 on.
        const bool os2 = headerSize < 40 || headerSize == 64;
        if (os2 && compression > 2)
            return std::nullopt; // Huffman 1D and RLE24 are not read
        if (!os2 && (compression == 3 || compression == 6)) {
            std::array<quint32, 4> masks{};
            const int count = compression == 6 ? 4 : 3;
            if (headerSize >= 52) {
                // The masks are part of V2 and later headers (alpha from V3).
                for (int i = 0; i < 4 && (i < 3 || headerSize >= 56); ++i)
                    masks[size_t(i)] = le32(b, h + 40 + 4 * i);
                if (compression == 3 && headerSize < 56)
                    masks[3] = 0;
            } else {
                if (paletteAt + 4 * count > size)
                    return std::nullopt;
                for (int i = 0; i < count; ++i)
                    masks[size_t(i)] = le32(b, paletteAt + 4 * i);
                paletteAt += 4 * count;
            }
            if (l.bits != 16 && l.bits != 32)
                return std::nullopt;
            quint32 used = 0;
            for (size_t i = 0; i < 4; ++i) {
                const auto c = channelOf(masks[i]);
                if (!c || (used & masks[i]) || (l.bits == 16 && masks[i] > 0xffff))
                    return std::nullopt;
                used |= masks[i];
                l.channels[i] = *c;
            }
            l.coding = Coding::Fields;
        } else if (compression == 1) {
            l.coding = Coding::Rle8;
        } else if (compression == 2) {
            l.coding = Coding::Rle4;
        } else if (compression != 0) {
            return std::nullopt; // embedded JPEG or PNG, or unknown
        }
    }
    if (height < 0) {
        if (headerSize == 12 || l.coding == Coding::Rle4 || l.coding == Coding::Rle8)
            return std::nullopt; // run-length data is only ever bottom-up
        l.topDown = true;
        height = -height;
    }
    if (width <= 0 || height <= 0 || width * height > kMostPicturePixels)
        return std::nullopt;
    l.width = int(width);
    l.height = int(height);
    switch (l.bits) {
    case 1: case 2: case 4: case 8: case 24: break;
    case 16: case 32: case 64: if (headerSize != 12) break; return std::nullopt;
    default: return std::nullopt;
    }
    if ((l.coding == Coding::Rle8 && l.bits != 8) || (l.coding == Coding::Rle4 && l.bits != 4))
        return std::nullopt;
    if (l.coding == Coding::Plain && (l.bits == 16 || l.bits == 32)) {
        // Without masks: 5-5-5 and 8-8-8, the top bits unused.
        const bool sixteen = l.bits == 16;
        l.channels = {*channelOf(sixteen ? 0x7c00 : 0xff0000), *channelOf(sixteen ? 0x03e0 : 0xff00),
                      *channelOf(sixteen ? 0x001f : 0xff), Channel{}};
        l.coding = Coding::Fields;
    }

    // The palette: as many entries as it claims, up to what the depth can
    // index and what the file holds; indices past it get the first colour.
    if (l.bits <= 8) {
        const qint64 most = qint64(1) << l.bits;
        qint64 count = coloursUsed > 0 && coloursUsed < most ? coloursUsed : most;
        // The palette ends where the pixel data starts (or with the file).
        const qint64 paletteEnd = l.offset > paletteAt ? std::min<qint64>(l.offset, size) : size;
        count = std::min(count, (paletteEnd - paletteAt) / paletteEntry);
        for (qint64 i = 0; i < std::max<qint64>(count, 0); ++i) {
            const qint64 p = paletteAt + i * paletteEntry;
            l.palette[size_t(i)] = qRgb(at8(b, p + 2), at8(b, p + 1), at8(b, p));
        }
        for (qint64 i = std::max<qint64>(count, 0); i < most; ++i)
            l.palette[size_t(i)] = count > 0 ? l.palette[0] : qRgb(0, 0, 0);
    }

    // The pixel data: after the headers, and all of it in the file.
    if (l.offset < kFileHeader + headerSize || l.offset >= size)
        return std::nullopt;
    if (l.coding == Coding::Rle4 || l.coding == Coding::Rle8) {
        const qint64 declared = headerSize >= 24 ? le32(b, h + 20) : 0;
        if (l.offset + declared > size)
            return std::nullopt;
    } else {
        l.stride = ((width * l.bits + 31) / 32) * 4;
        if (l.offset + l.stride * height > size)
            return std::nullopt;
    }
    return l;
}

// Decodes run-length data onto a transparent image. A stream cut short is
// refused: it reaches neither its end mark nor the last row.
bool decodeRunLength(const QByteArray& b, const Layout& l, QImage& image)
{
    const bool four = l.coding == Coding::Rle4;
    const auto* data = reinterpret_cast<const quint8*>(b.constData());
    const qint64 size = b.size();
    qint64 at = l.offset;
    int x = 0, row = 0; // row 0 is the bottom one
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(l.height - 1));
    auto moveToRow = [&](int r) {
        row = r;
        if (row < l.height)
            line = reinterpret_cast<QRgb*>(image.scanLine(l.height - 1 - row));
    };
    while (at + 2 <= size) {
        const int count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0) { // a run of one index (two alternating ones in RLE4)
            if (row < l.height) {
                const QRgb first = l.palette[four ? code >> 4 : code];
                const QRgb second = l.palette[four ? code & 15 : code];
                const int end = std::min(x + count, l.width);
                for (int i = 0; x + i < end; ++i)
                    line[x + i] = (i & 1) ? second : first;
            }
            x += count;
            continue;
        }
        switch (code) {
        case 0: // end of the line
            x = 0;
            moveToRow(row + 1);
            break;
        case 1: // end of the picture: the rest stays transparent
            return true;
        case 2: // move right and up; the pixels passed over stay transparent
            if (at + 2 > size)
                return false;
            x += data[at];
            moveToRow(row + data[at + 1]);
            at += 2;
            break;
        default: { // a literal run of `code` indices, padded to a word
            const qint64 bytes = four ? (code + 1) / 2 : code;
            if (at + bytes > size)
                return false;
            if (row < l.height) {
                for (int i = 0; i < code; ++i) {
                    if (x + i >= l.width)
                        break;
                    const quint8 v = four ? quint8((data[at + i / 2] >> ((i & 1) ? 0 : 4)) & 15) : data[at + i];
                    line[x + i] = l.palette[v];
                }
            }
            x += code;
            at += bytes + (bytes & 1);
        }
        }
        if (row >= l.height)
            return true; // past the top: nothing more can show
    }
    return false;
}

// 64-bit pixels hold linear light in 2.13 fixed point (8192 is full scale);
// the screen wants sRGB.
const std::array<quint8, 8193>& linearToSrgb()
{
    static const std::array<quint8, 8193> table = [] {
        std::array<quint8, 8193> t{};
        for (int i = 0; i <= 8192; ++i) {
            const double v = i / 8192.0;
            const double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
            t[size_t(i)] = quint8(std::lround(std::clamp(s, 0.0, 1.0) * 255));
        }
        return t;
    }();
    return table;
}

void decodeRows(const QByteArray& b, const Layout& l, QImage& image)
{
    const auto* data = reinterpret_cast<const quint8*>(b.constData());
    std::array<std::array<quint8, 256>, 4> widened{};
    std::vector<QRgb> sixteen;
    if (l.coding == Coding::Fields) {
        for (size_t i = 0; i < 4; ++i)
            widened[i] = widenTable(l.channels[i]);
    }
    auto fieldsPixel = [&](quint32 v) {
        QRgb out = 0;
        for (size_t i = 0; i < 4; ++i) {
            const Channel& c = l.channels[i];
            quint32 value = (v & c.mask) >> c.shift;
            if (c.width > 8)
                value >>= c.width - 8;
            out |= quint32(widened[i][value]) << (i == 3 ? 24 : 16 - 8 * i);
        }
        return l.channels[3].mask ? out : out | 0xff000000u;
    };
    if (l.bits == 16) { // every 16-bit value once, then a table look-up
        sixteen.resize(65536);
        for (quint32 v = 0; v < 65536; ++v)
            sixteen[v] = fieldsPixel(v);
    }
    const bool plain32 = l.bits == 32 && l.channels[0].mask == 0xff0000 && l.channels[1].mask == 0xff00
        && l.channels[2].mask == 0xff && l.channels[3].mask == 0;
    const auto& srgb = linearToSrgb();

    for (int r = 0; r < l.height; ++r) {
        const quint8* in = data + l.offset + qint64(r) * l.stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(l.topDown ? r : l.height - 1 - r));
        const int w = l.width;
        switch (l.bits) {
        case 1:
        case 2:
        case 4: {
            const int perByte = 8 / l.bits, mask = (1 << l.bits) - 1;
            for (int x = 0; x < w; ++x) {
                const int shift = 8 - l.bits * (x % perByte + 1);
                out[x] = l.palette[size_t((in[x / perByte] >> shift) & mask)];
            }
            break;
        }
        case 8:
            for (int x = 0; x < w; ++x)
                out[x] = l.palette[in[x]];
            break;
        case 16:
            for (int x = 0; x < w; ++x)
                out[x] = sixteen[size_t(in[2 * x] | in[2 * x + 1] << 8)];
            break;
        case 24:
            for (int x = 0; x < w; ++x, in += 3)
                out[x] = 0xff000000u | quint32(in[2]) << 16 | quint32(in[1]) << 8 | in[0];
            break;
        case 32:
            if (plain32) {
                for (int x = 0; x < w; ++x, in += 4)
                    out[x] = 0xff000000u | quint32(in[2]) << 16 | quint32(in[1]) << 8 | in[0];
            } else {
                for (int x = 0; x < w; ++x, in += 4)
                    out[x] = fieldsPixel(qFromLittleEndian<quint32>(in));
            }
            break;
        case 64:
            for (int x = 0; x < w; ++x, in += 8) {
                auto channel = [&](int i) {
                    const qint16 v = qFromLittleEndian<qint16>(in + 2 * i);
                    return std::clamp<int>(v, 0, 8192);
                };
                out[x] = qRgba(srgb[size_t(channel(2))], srgb[size_t(channel(1))], srgb[size_t(channel(0))],
                               (channel(3) * 255 + 4096) / 8192);
            }
            break;
        }
    }
}

// True when the picture can carry transparency: alpha bit fields, or 64 bits.
bool hasAlpha(const Layout& l) { return l.bits == 64 || (l.coding == Coding::Fields && l.channels[3].mask); }

// An alpha channel that is zero everywhere was never meant (writers that
// leave it unset): the picture is shown opaque rather than not at all.
void ignoreEmptyAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xff000000u;
    }
}

// Walks run-length data without drawing: true when it ends properly.
bool runLengthEnds(const QByteArray& b, const Layout& l)
{
    const auto* data = reinterpret_cast<const quint8*>(b.constData());
    qint64 at = l.offset;
    const qint64 size = b.size();
    qint64 row = 0;
    while (at + 2 <= size) {
        const int count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0)
            continue;
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (at + 2 > size)
                return false;
            row += data[at + 1];
            at += 2;
        } else {
            const qint64 bytes = l.coding == Coding::Rle4 ? (code + 1) / 2 : code;
            if (at + bytes > size)
                return false;
            at += bytes + (bytes & 1);
        }
        if (row >= l.height)
            return true;
    }
    return false;
}

} // namespace

std::optional<QSize> bitmapSize(const QByteArray& bytes)
{
    const auto l = readLayout(bytes);
    if (!l)
        return std::nullopt;
    if ((l->coding == Coding::Rle4 || l->coding == Coding::Rle8) && !runLengthEnds(bytes, *l))
        return std::nullopt;
    return QSize(l->width, l->height);
}

std::optional<QImage> decodeBitmap(const QByteArray& bytes, std::optional<QRgb> canvasFill)
{
    const auto l = readLayout(bytes);
    if (!l)
        return std::nullopt;
    const bool runLength = l->coding == Coding::Rle4 || l->coding == Coding::Rle8;
    // Run-length pictures hold only opaque and fully transparent pixels, for
    // which premultiplied is the same and the faster to scale.
    const QImage::Format format = runLength ? QImage::Format_ARGB32_Premultiplied
        : hasAlpha(*l)                      ? QImage::Format_ARGB32
                                            : QImage::Format_RGB32;
    QImage image(l->width, l->height, format);
    if (image.isNull())
        return std::nullopt;
    if (canvasFill)
        image.fill(*canvasFill);
    if (runLength) {
        image.fill(Qt::transparent);
        if (!decodeRunLength(bytes, *l, image))
            return std::nullopt;
    } else {
        decodeRows(bytes, *l, image);
        if (hasAlpha(*l))
            ignoreEmptyAlpha(image);
    }
    return image;
}

} // namespace platform
