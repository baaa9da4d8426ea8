#pragma once
// Writes real pictures with Qt's own encoders, for tests that need files.
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QtEndian>

namespace testing {

inline bool writePicture(const QString& path, QSize size, QColor colour = Qt::red, const char* format = nullptr)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

// A JPEG of the picture as Qt writes it.
inline QByteArray jpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// An Exif block (marker, length and all) whose second directory points at
// the embedded JPEG, as a camera writes it: little-endian TIFF, a first
// directory with the orientation (1 to 8) when one is given, then
// compression 6, offset and length.
inline QByteArray exifBlock(const QByteArray& embedded, quint16 orientation = 0)
{
    QByteArray tiff("II*\0", 4);
    auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); tiff.append(b, 2); };
    auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); tiff.append(b, 4); };
    const quint32 first = 8, firstEntries = orientation ? 1 : 0;
    const quint32 second = first + 2 + 12 * firstEntries + 4;
    const quint32 data = second + 2 + 3 * 12 + 4;
    put32(first);
    put16(quint16(firstEntries));
    if (orientation) {
        put16(0x0112); put16(3); put32(1); put16(orientation); put16(0);
    }
    put32(second);
    put16(3);
    put16(0x0103); put16(3); put32(1); put16(6); put16(0);
    put16(0x0201); put16(4); put32(1); put32(data);
    put16(0x0202); put16(4); put32(1); put32(quint32(embedded.size()));
    put32(0);
    tiff += embedded;
    QByteArray block("\xff\xe1", 2);
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    char length[2];
    qToBigEndian(quint16(body.size() + 2), length);
    return block + QByteArray(length, 2) + body;
}

// The JPEG with the Exif block put right after its start-of-image marker.
inline QByteArray withExifThumbnail(const QByteArray& jpeg, const QByteArray& embedded, quint16 orientation = 0)
{
    return jpeg.left(2) + exifBlock(embedded, orientation) + jpeg.mid(2);
}

} // namespace testing
