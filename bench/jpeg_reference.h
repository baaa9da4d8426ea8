#pragma once
// The floor for a JPEG preview: libjpeg-turbo decoding the file straight to
// memory at the DCT scale Qt's JPEG reader picks for the same target size,
// with nothing else around it.
#include <QByteArray>
#include <QSize>
#include <QString>

namespace bench {

struct ScaledDecode {
    int scaleNum = 8; // out of 8
    QSize decoded;    // the size libjpeg produced
    bool ok = false;
};

// The M/8 scale Qt's reader asks libjpeg for when told to read a picture
// of natural size at target: the smallest that is not below the target.
int qtScaleNum(const QSize& natural, const QSize& target);

// Reads the file and decodes it at scaleNum/8 into an RGB buffer.
ScaledDecode decodeScaled(const QString& path, int scaleNum);
// The same for a JPEG already in memory.
ScaledDecode decodeScaled(const QByteArray& bytes, int scaleNum);

} // namespace bench
