#include "platform/wmf/charset.h"

#include <QStringDecoder>

namespace platform::wmf {
namespace {

const char* codePage(int charset)
{
    switch (charset) {
    case 77: return "macintosh";
    case 128: return "Shift_JIS";
    case 129: return "windows-949";
    case 134: return "GBK";
    case 136: return "Big5";
    case 161: return "windows-1253";
    case 162: return "windows-1254";
    case 163: return "windows-1258";
    case 177: return "windows-1255";
    case 178: return "windows-1256";
    case 186: return "windows-1257";
    case 204: return "windows-1251";
    case 222: return "windows-874";
    case 238: return "windows-1250";
    case 255: return "IBM437";
    // ANSI, DEFAULT and the rest: the Western code page, which is what
    // producers mean by them in files that travel.
    default: return "windows-1252";
    }
}

bool multiByte(int charset)
{
    return charset == 128 || charset == 129 || charset == 134 || charset == 136;
}

} // namespace

QString decodeText(QByteArrayView bytes, int charset, QVector<int>* byteOfChar)
{
    // Symbol fonts have no code page; their bytes are taken as they are.
    if (charset == 2) {
        QString s = QString::fromLatin1(bytes);
        if (byteOfChar)
            for (int i = 0; i < s.size(); ++i)
                byteOfChar->append(i);
        return s;
    }
    QStringDecoder decoder(codePage(charset));
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Latin1);
    if (!multiByte(charset)) {
        QString s = decoder.decode(bytes);
        if (byteOfChar) {
            // Single-byte code pages give one unit per byte, except the few
            // characters outside the basic plane, which never occur in them.
            for (int i = 0; i < s.size(); ++i)
                byteOfChar->append(std::min<int>(i, int(bytes.size()) - 1));
        }
        return s;
    }
    // Feed double-byte text a byte at a time to learn where characters start.
    QString s;
    int start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const QString part = decoder.decode(bytes.sliced(i, 1));
        if (part.isEmpty())
            continue;
        s += part;
        if (byteOfChar)
            for (qsizetype k = 0; k < part.size(); ++k)
                byteOfChar->append(start);
        start = int(i) + 1;
    }
    return s;
}

} // namespace platform::wmf
