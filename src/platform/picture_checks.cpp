#include "platform/picture_checks.h"
#include "platform/byte_reading.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <QList>

namespace platform {

using namespace bytes;

namespace {
quint64 rowBytes(quint64 width, quint64 bits) { return ((width * bits + 31) / 32) * 4; }

} // namespace

// Checks a GIF as far as its first image (the one shown): every block up to
// it present, its data complete, and no more pixels than its data could
// possibly encode (a code stands for 4096 pixels at most, and takes two
// bits at least).
bool gifDataComplete(const QByteArray& b)
{
    const qint64 size = b.size();
    if (size < 13 || !(b.startsWith("GIF87a") || b.startsWith("GIF89a")))
        return false;
    qint64 at = 13;
    if (at8(b, 10) & 0x80)
        at += 3 * (qint64(2) << (at8(b, 10) & 7));
    auto skipBlocks = [&](qint64& pos, qint64* data) {
        while (pos < size) {
            const quint8 n = at8(b, pos++);
            if (n == 0)
                return true;
            pos += n;
            if (data)
                *data += n;
        }
        return false;
    };
    while (at < size) {
        const quint8 kind = at8(b, at);
        if (kind == 0x21) { // extension
            at += 2;
            if (!skipBlocks(at, nullptr))
                return false;
        } else if (kind == 0x2c) { // image
            if (at + 10 > size)
                return false;
            const qint64 width = le16(b, at + 5), height = le16(b, at + 7);
            const quint8 flags = at8(b, at + 9);
            at += 10;
            if (flags & 0x80)
                at += 3 * (qint64(2) << (flags & 7));
            if (at >= size || width == 0 || height == 0)
                return false;
            ++at; // code size
            qint64 data = 0;
            return skipBlocks(at, &data) && width * height <= data * 4 * 4096;
        } else {
            return false; // the trailer before any image, or junk
        }
    }
    return false;
}

namespace {
// Counts the pixels an LZW stream of GIF image data gives, without keeping
// them: the length of each code's string is all that matters. Counting
// stops at the end code, at a code no decoder could know, or at `most`.
qint64 lzwPixelCount(const QByteArray& b, qint64 at, int minimumCodeSize, qint64 most)
{
    if (minimumCodeSize < 1 || minimumCodeSize > 11)
        return 0;
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    std::array<quint16, 4096> length{};
    int next = clear + 2, codeSize = minimumCodeSize + 1, previous = -1;
    quint32 accumulator = 0;
    int bitsHeld = 0;
    qint64 count = 0;
    const qint64 size = b.size();
    while (at < size && count < most) {
        const quint8 blockLength = at8(b, at++);
        if (blockLength == 0)
            break;
        const qint64 blockEnd = std::min(size, at + blockLength);
        for (; at < blockEnd && count < most; ++at) {
            accumulator |= quint32(at8(b, at)) << bitsHeld;
            bitsHeld += 8;
            while (bitsHeld >= codeSize && count < most) {
                const int code = int(accumulator & ((1u << codeSize) - 1));
                accumulator >>= codeSize;
                bitsHeld -= codeSize;
                if (code == clear) {
                    next = clear + 2;
                    codeSize = minimumCodeSize + 1;
                    previous = -1;
                    continue;
                }
                if (code == end)
                    return count;
                int produced;
                if (code < clear)
                    produced = 1;
                else if (code < next && previous >= 0)
                    produced = length[size_t(code)];
                else if (code == next && previous >= 0)
                    produced = length[size_t(previous)] + 1;
                else
                    return count; // a code not yet defined: the data is broken here
                count += produced;
                if (previous >= 0 && next < 4096) {
                    length[size_t(next)] = quint16(length[size_t(previous)] + 1);
                    ++next;
                    if (next == (1 << codeSize) && codeSize < 12)
                        ++codeSize;
                }
                if (code < clear)
                    length[size_t(code)] = 1;
                previous = code;
            }
        }
    }
    return std::min(count, most);
}
} // namespace

std::optional<GifFirstFrame> gifFirstFrame(const QByteArray& b)
{
    const qint64 size = b.size();
    if (!gifDataComplete(b))
        return std::nullopt;
    GifFirstFrame f;
    f.screen = QSize(le16(b, 6), le16(b, 8));
    qint64 at = 13;
    if (at8(b, 10) & 0x80)
        at += 3 * (qint64(2) << (at8(b, 10) & 7));
    while (at < size && at8(b, at) == 0x21) { // extensions, already checked
        at += 2;
        while (at < size && at8(b, at) != 0)
            at += at8(b, at) + 1;
        ++at;
    }
    if (at + 10 > size || at8(b, at) != 0x2c)
        return std::nullopt;
    f.frame = QRect(le16(b, at + 1), le16(b, at + 3), le16(b, at + 5), le16(b, at + 7));
    const quint8 flags = at8(b, at + 9);
    f.interlaced = flags & 0x40;
    at += 10;
    if (flags & 0x80)
        at += 3 * (qint64(2) << (flags & 7));
    if (at >= size)
        return std::nullopt;
    const qint64 pixels = qint64(f.frame.width()) * f.frame.height();
    f.pixelsSet = lzwPixelCount(b, at + 1, at8(b, at), pixels);
    return f;
}

void clearGifUnsetPixels(QImage& image, const GifFirstFrame& f)
{
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // The rows of the frame in the order the data fills them.
    QList<int> order;
    const int rows = f.frame.height();
    if (f.interlaced) {
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < rows; y += step)
                order.append(y);
    } else {
        for (int y = 0; y < rows; ++y)
            order.append(y);
    }
    // Pixels of each frame row that the data reaches.
    QList<int> reached(rows, 0);
    const int width = f.frame.width();
    for (int i = 0; i < rows; ++i) {
        const qint64 before = qint64(i) * width;
        reached[order[i]] = int(std::clamp<qint64>(f.pixelsSet - before, 0, width));
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int row = y - f.frame.top();
        const bool inFrame = row >= 0 && row < rows;
        for (int x = 0; x < image.width(); ++x) {
            const int column = x - f.frame.left();
            if (!inFrame || column < 0 || column >= reached[row])
                line[x] = 0;
        }
    }
}

// Bytes of the coefficient arrays libjpeg keeps for a progressive frame:
// two bytes per coefficient, 64 per block, each component's blocks padded
// to whole sampling units.
qint64 jpegCoefficientBytes(const QByteArray& b)
{
    const qint64 size = b.size();
    qint64 at = 2;
    while (at + 4 <= size) {
        if (at8(b, at) != 0xff) {
            ++at;
            continue;
        }
        const quint8 marker = at8(b, at + 1);
        if (marker == 0xff || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            at += marker == 0xff ? 1 : 2;
            continue;
        }
        if (marker == 0xda || marker == 0xd9)
            return 0; // the scan came before any frame: nothing to keep
        const qint64 length = be16(b, at + 2);
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            const bool progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
            const qint64 body = at + 4;
            if (!progressive || body + 6 > size)
                return 0;
            const qint64 height = be16(b, body + 1), width = be16(b, body + 3);
            const int components = at8(b, body + 5);
            if (body + 6 + 3 * qint64(components) > size)
                return 0;
            int maxH = 1, maxV = 1;
            for (int c = 0; c < components; ++c) {
                const quint8 s = at8(b, body + 6 + 3 * c + 1);
                maxH = std::max(maxH, s >> 4);
                maxV = std::max(maxV, s & 15);
            }
            qint64 bytes = 0;
            for (int c = 0; c < components; ++c) {
                const quint8 s = at8(b, body + 6 + 3 * c + 1);
                const qint64 h = std::max(1, s >> 4), v = std::max(1, s & 15);
                const qint64 across = (width * h + maxH * 8 - 1) / (maxH * 8);
                const qint64 down = (height * v + maxV * 8 - 1) / (maxV * 8);
                bytes += ((across + h - 1) / h * h) * ((down + v - 1) / v * v) * 64 * 2;
            }
            return bytes;
        }
        at += 2 + length;
    }
    return 0;
}

// Checks a JPEG: segments present up to the end-of-image mark, a frame of
// known size, and enough entropy-coded data for it (Huffman coding spends
// at least one bit on each block of the fullest component).
bool jpegDataComplete(const QByteArray& b)
{
    const qint64 size = b.size();
    if (size < 4 || at8(b, 0) != 0xff || at8(b, 1) != 0xd8)
        return false;
    const char* data = b.constData();
    qint64 at = 2, entropyBytes = 0, blocks = -1;
    bool huffman = true;
    for (;;) {
        // The next marker; stray bytes before it are skipped, as libjpeg does.
        const void* ff = at < size ? std::memchr(data + at, 0xff, size_t(size - at)) : nullptr;
        if (!ff)
            return false;
        at = static_cast<const char*>(ff) - data;
        while (at < size && at8(b, at) == 0xff)
            ++at;
        if (at >= size)
            return false;
        const quint8 marker = at8(b, at++);
        if (marker == 0xd9)
            break;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0)
            continue;
        if (at + 2 > size)
            return false;
        const qint64 length = be16(b, at);
        if (length < 2 || at + length > size)
            return false;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 8)
                return false;
            const qint64 height = be16(b, at + 3), width = be16(b, at + 5);
            if (width == 0 || height == 0)
                return false;
            blocks = ((width + 7) / 8) * ((height + 7) / 8);
            huffman = marker < 0xc9;
        }
        at += length;
        if (marker == 0xda) {
            // Entropy-coded data runs to the next marker that is neither a
            // stuffed zero nor a restart.
            const qint64 start = at;
            for (;;) {
                const void* next = std::memchr(data + at, 0xff, size_t(size - at));
                if (!next)
                    return false;
                at = static_cast<const char*>(next) - data;
                if (at + 1 >= size)
                    return false;
                const quint8 code = at8(b, at + 1);
                if (code == 0 || (code >= 0xd0 && code <= 0xd7)) {
                    at += 2;
                    continue;
                }
                break;
            }
            entropyBytes += at - start;
        }
    }
    return blocks > 0 && (!huffman || entropyBytes * 8 >= blocks);
}

namespace {
// The first image of an icon or cursor (the one shown), as the directory
// and the image's own header describe it.
struct IconEntry {
    qint64 offset = 0;
    qint64 width = 0, height = 0; // as decoded: the directory's, 0 for 256
    bool png = false;
    int bits = 0;
    qint64 palette = 0;
    qint64 headerSize = 0;
};

std::optional<IconEntry> firstIcon(const QByteArray& b)
{
    const qint64 size = b.size();
    if (size < 22 || le16(b, 0) != 0 || (le16(b, 2) != 1 && le16(b, 2) != 2) || le16(b, 4) == 0
        || 6 + 16 * qint64(le16(b, 4)) > size)
        return std::nullopt;
    IconEntry e;
    e.offset = le32(b, 6 + 12);
    if (e.offset < 6 || e.offset + 8 > size)
        return std::nullopt;
    e.png = b.mid(qsizetype(e.offset), 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
    if (e.png)
        return e;
    if (e.offset + 40 > size)
        return std::nullopt;
    e.headerSize = le32(b, e.offset);
    const qint64 dibWidth = le32s(b, e.offset + 4), dibHeight = le32s(b, e.offset + 8) / 2;
    e.bits = le16(b, e.offset + 14);
    const qint64 colours = le32(b, e.offset + 32);
    if (e.headerSize < 40 || dibWidth <= 0 || dibHeight <= 0 || dibWidth > 256 || dibHeight > 256
        || !(e.bits == 1 || e.bits == 4 || e.bits == 8 || e.bits == 24 || e.bits == 32))
        return std::nullopt;
    e.width = at8(b, 6) ? at8(b, 6) : dibWidth;
    e.height = at8(b, 7) ? at8(b, 7) : dibHeight;
    e.palette = e.bits <= 8 ? 4 * (colours > 0 && colours <= (1 << e.bits) ? colours : (1 << e.bits)) : 0;
    return e;
}

qint64 iconMaskOffset(const IconEntry& e)
{
    return e.offset + e.headerSize + e.palette + qint64(rowBytes(quint64(e.width), quint64(e.bits))) * e.height;
}

} // namespace

std::optional<QSize> iconImageSize(const QByteArray& b)
{
    const auto e = firstIcon(b);
    if (!e)
        return std::nullopt;
    if (!e->png)
        return QSize(int(e->width), int(e->height));
    // A PNG stream: its IHDR chunk follows the 8-byte signature.
    if (e->offset + 24 > b.size() || b.mid(qsizetype(e->offset + 12), 4) != "IHDR")
        return std::nullopt;
    const qint64 width = qFromBigEndian<quint32>(b.constData() + e->offset + 16);
    const qint64 height = qFromBigEndian<quint32>(b.constData() + e->offset + 20);
    if (width <= 0 || height <= 0 || width > (1 << 20) || height > (1 << 20))
        return std::nullopt;
    return QSize(int(width), int(height));
}

// Checks that the first image of an icon or cursor is all there: colours
// and mask for a bitmap, the whole stream up to its end chunk for a PNG.
bool iconDataComplete(const QByteArray& b)
{
    const auto e = firstIcon(b);
    if (!e)
        return false;
    if (e->png) {
        const qint64 length = le32(b, 6 + 8);
        return e->offset + length <= b.size()
            && b.mid(qsizetype(e->offset), qsizetype(length)).contains(QByteArray("IEND", 4));
    }
    return iconMaskOffset(*e) + qint64(rowBytes(quint64(e->width), 1)) * e->height <= b.size();
}

// Qt's icon reader ignores the transparency mask of 24-bit images, and of
// 32-bit images whose alpha channel is all zero (icons made before alpha
// existed), which it then shows wholly transparent: both are drawn through
// their mask, as the system does.
void applyIconMask(QImage& image, const QByteArray& b)
{
    const auto e = firstIcon(b);
    if (!e || e->png || e->bits < 24 || image.size() != QSize(int(e->width), int(e->height)))
        return;
    const qint64 colours = e->offset + e->headerSize, colourStride = qint64(rowBytes(quint64(e->width), 32));
    if (e->bits == 32) {
        for (qint64 y = 0; y < e->height; ++y)
            for (qint64 x = 0; x < e->width; ++x)
                if (at8(b, colours + y * colourStride + x * 4 + 3) != 0)
                    return; // a real alpha channel
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const qint64 mask = iconMaskOffset(*e), maskStride = qint64(rowBytes(quint64(e->width), 1));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const qint64 row = e->height - 1 - y; // stored bottom-up
        for (int x = 0; x < image.width(); ++x) {
            if (at8(b, mask + row * maskStride + x / 8) & (0x80 >> (x % 8))) {
                line[x] = 0;
            } else if (e->bits == 32) {
                const qint64 p = colours + row * colourStride + x * 4;
                line[x] = qRgb(at8(b, p + 2), at8(b, p + 1), at8(b, p));
            } else {
                line[x] |= 0xff000000u;
            }
        }
    }
}

} // namespace platform
