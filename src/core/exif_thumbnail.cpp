/*
 * Finds the thumbnail JPEG that an Exif block stores, from the first bytes of a JPEG file.
 * exifThumbnail walks the segment markers up to the first Exif APP1 segment and hands its TIFF
 * part to thumbnailIn. thumbnailIn follows the first directory's next offset to the second
 * directory and reads the thumbnail's offset and length tags there. TiffView's reads do no checks
 * of their own, so each read is preceded by has() on the same range. Any range that does not fit
 * yields no thumbnail.
 */
#include "core/exif_thumbnail.h"

#include <QtEndian>

namespace core {

namespace {
// A TIFF structure inside the Exif block, in its own byte order.
class TiffView {
public:
    TiffView(const char* data, qsizetype size, bool littleEndian) : data_(data), size_(size), little_(littleEndian) {}
    // The check cannot overflow: n is compared with the room left after at, never added to it.
    bool has(qint64 at, qint64 n) const { return at >= 0 && n >= 0 && at <= size_ && n <= size_ - at; }
    quint16 u16(qint64 at) const
    {
        return little_ ? qFromLittleEndian<quint16>(data_ + at) : qFromBigEndian<quint16>(data_ + at);
    }
    quint32 u32(qint64 at) const
    {
        return little_ ? qFromLittleEndian<quint32>(data_ + at) : qFromBigEndian<quint32>(data_ + at);
    }
    qsizetype size() const { return size_; }
    const char* data() const { return data_; }

private:
    const char* data_;
    qsizetype size_;
    bool little_;
};

// The offset of the directory after the one at ifd; nothing when it does
// not fit.
std::optional<quint32> nextDirectory(const TiffView& tiff, quint32 ifd)
{
    if (!tiff.has(ifd, 2))
        return std::nullopt;
    // A directory is a 2-byte count, 12-byte entries and a 4-byte next offset: one at 8 with 3
    // entries has its next offset at 8+2+36 = 46.
    const qint64 end = qint64(ifd) + 2 + 12 * qint64(tiff.u16(ifd));
    if (!tiff.has(end, 4))
        return std::nullopt;
    return tiff.u32(end);
}

std::optional<QByteArray> thumbnailIn(const TiffView& tiff)
{
    if (!tiff.has(0, 8))
        return std::nullopt;
    const std::optional<quint32> second = nextDirectory(tiff, tiff.u32(4));
    if (!second || *second == 0 || !tiff.has(*second, 2))
        return std::nullopt;
    const quint16 count = tiff.u16(*second);
    qint64 offset = -1, length = -1;
    for (quint16 i = 0; i < count; ++i) {
        const qint64 entry = qint64(*second) + 2 + 12 * qint64(i);
        if (!tiff.has(entry, 12))
            return std::nullopt;
        const quint16 tag = tiff.u16(entry);
        // Tags 0x0201 and 0x0202 hold the thumbnail's offset and length; a repeated tag keeps its
        // last value.
        if (tag == 0x0201)
            offset = tiff.u32(entry + 8);
        else if (tag == 0x0202)
            length = tiff.u32(entry + 8);
    }
    if (offset < 0 || length < 4 || !tiff.has(offset, length))
        return std::nullopt;
    const QByteArray bytes(tiff.data() + offset, qsizetype(length));
    if (quint8(bytes[0]) != 0xff || quint8(bytes[1]) != 0xd8)
        return std::nullopt;
    return bytes;
}
} // namespace

std::optional<QByteArray> exifThumbnail(const QByteArray& head)
{
    if (head.size() < 4 || quint8(head[0]) != 0xff || quint8(head[1]) != 0xd8)
        return std::nullopt;
    qsizetype at = 2;
    // The markers before the picture's data: each FF xx with a big-endian
    // length that counts itself.
    while (at + 4 <= head.size() && quint8(head[at]) == 0xff) {
        const quint8 marker = quint8(head[at + 1]);
        if (marker == 0xda || marker == 0xd9) // start of scan, end of image
            return std::nullopt;
        const qsizetype length = qFromBigEndian<quint16>(head.constData() + at + 2);
        if (length < 2 || at + 2 + length > head.size())
            return std::nullopt;
        const char* body = head.constData() + at + 4;
        const qsizetype bodySize = length - 2;
        // Six id bytes plus the 8-byte TIFF header make the 14, so the byte-order mark and the
        // header lie inside the segment.
        if (marker == 0xe1 && bodySize >= 14 && QByteArray::fromRawData(body, 6) == QByteArray("Exif\0\0", 6)) {
            const char* tiff = body + 6;
            const bool little = tiff[0] == 'I' && tiff[1] == 'I';
            const bool big = tiff[0] == 'M' && tiff[1] == 'M';
            if (little || big)
                return thumbnailIn(TiffView(tiff, bodySize - 6, little));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace core
