/*
 * Parses and writes the one-value settings files. SettingsFiles moves their bytes through a
 * platform::FileSystem. settingsItems splits the bytes into items, settingsValue keeps the last
 * item, and settingsFileContent gives the quoted form that write stores. So a value with no quote
 * or line break reads back unchanged.
 */
#include "core/settings_file.h"

#include "platform/file_system.h"

namespace core {

namespace {
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Moves past one line end (CR LF, CR or LF) at pos, if there is one.
qsizetype pastLineEnd(const QByteArray& s, qsizetype pos)
{
    // CR LF counts as one line end, and so does a lone CR or a lone LF; a blank line therefore
    // never yields an item.
    if (pos < s.size() && s[pos] == '\r')
        ++pos;
    if (pos < s.size() && s[pos] == '\n')
        ++pos;
    return pos;
}
} // namespace

QStringList settingsItems(const QByteArray& content)
{
    QStringList items;
    const qsizetype n = content.size();
    qsizetype pos = 0;
    while (pos < n) {
        // Leading spaces are skipped; trailing spaces of an unquoted item stay in it.
        while (pos < n && content[pos] == ' ')
            ++pos;
        if (pos >= n)
            break;
        if (isLineEnd(content[pos])) { // a blank line holds no item
            pos = pastLineEnd(content, pos);
            continue;
        }
        if (content[pos] == '"') {
            qsizetype close = pos + 1;
            // There is no escaping. An unclosed quote ends at the line end, so "\"ab\r\n" gives
            // "ab".
            while (close < n && content[close] != '"' && !isLineEnd(content[close]))
                ++close;
            items.append(QString::fromUtf8(content.mid(pos + 1, close - pos - 1)));
            // From `"ab"x,c` this gives "ab" and then "c"; the x is dropped.
            pos = close < n && content[close] == '"' ? close + 1 : close;
            // Whatever follows the closing quote up to the delimiter is not part of the item.
            while (pos < n && content[pos] != ',' && !isLineEnd(content[pos]))
                ++pos;
        } else {
            qsizetype end = pos;
            while (end < n && content[end] != ',' && !isLineEnd(content[end]))
                ++end;
            items.append(QString::fromUtf8(content.mid(pos, end - pos)));
            pos = end;
        }
        // A comma starts another item on the same line. "a,b\r\nc" gives a, b, c, and
        // settingsValue returns "c". "a,,b" gives an empty middle item.
        if (pos < n && content[pos] == ',')
            ++pos;
        else
            pos = pastLineEnd(content, pos);
    }
    return items;
}

QString settingsValue(const QByteArray& content)
{
    const QStringList items = settingsItems(content);
    return items.isEmpty() ? QString() : items.last();
}

QByteArray settingsFileContent(const QString& value)
{
    return '"' + value.toUtf8() + "\"\r\n";
}

QString SettingsFiles::read(const QString& path)
{
    // A missing file that cannot be created gives the empty value without reading.
    if (!fs_.createEmptyIfMissing(path))
        return {};
    return readExisting(path);
}

QString SettingsFiles::readExisting(const QString& path) const
{
    // At most kLargestRead bytes are read; a failed read gives the empty value.
    const std::optional<QByteArray> content = fs_.readFile(path, kLargestRead);
    return content ? settingsValue(*content) : QString();
}

bool SettingsFiles::write(const QString& path, const QString& value)
{
    return fs_.writeFile(path, settingsFileContent(value));
}

std::optional<qint64> SettingsFiles::size(const QString& path) const
{
    return fs_.fileSize(path);
}

} // namespace core
