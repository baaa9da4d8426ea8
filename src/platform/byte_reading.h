#pragma once
// Reading numbers out of a file's bytes, for the picture readers. The caller
// has checked that the bytes are there.
#include <QByteArray>
#include <QtEndian>

namespace platform::bytes {

inline quint8 at8(const QByteArray& b, qint64 at) { return quint8(b[qsizetype(at)]); }
inline quint16 le16(const QByteArray& b, qint64 at) { return qFromLittleEndian<quint16>(b.constData() + at); }
inline quint32 le32(const QByteArray& b, qint64 at) { return qFromLittleEndian<quint32>(b.constData() + at); }
inline qint32 le32s(const QByteArray& b, qint64 at) { return qFromLittleEndian<qint32>(b.constData() + at); }
inline quint16 be16(const QByteArray& b, qint64 at) { return qFromBigEndian<quint16>(b.constData() + at); }

} // namespace platform::bytes
