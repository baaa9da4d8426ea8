#pragma once
// Text in a metafile is in the code page of its font's character set.
#include <QByteArrayView>
#include <QString>
#include <QVector>

namespace platform::wmf {

// Decodes bytes written for a font of the given character set. byteOfChar
// gets, for each UTF-16 unit of the result, the index of the first byte of
// the character it belongs to.
QString decodeText(QByteArrayView bytes, int charset, QVector<int>* byteOfChar = nullptr);

} // namespace platform::wmf
