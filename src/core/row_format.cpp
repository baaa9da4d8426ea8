#include "core/row_format.h"

#include "core/file_kinds.h"
#include "core/date_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace core {

namespace {
constexpr int kNameWidth = 38;
constexpr int kSizeWidth = 7;

struct AttributeRow {
    int value;
    const char* text;
};
// Read-only 1, hidden 2, system 4, archive 32.
constexpr std::array kAttributeTexts{
    AttributeRow{0, "    "},  AttributeRow{1, "   R"},  AttributeRow{2, "   H"},  AttributeRow{3, "  RH"},
    AttributeRow{4, "   S"},  AttributeRow{5, "  SR"},  AttributeRow{6, "  SH"},  AttributeRow{7, " SHR"},
    AttributeRow{32, "   A"}, AttributeRow{33, "  RA"}, AttributeRow{34, "  AH"}, AttributeRow{35, " HRA"},
    AttributeRow{36, "  AS"}, AttributeRow{37, " ASR"}, AttributeRow{38, " ASH"}, AttributeRow{39, "SHRA"},
};

// Blank columns standing in for the size, date and attribute of a file
// that vanished or cannot be read since the folder was listed, as wide as
// they would be, so the extension column still lines up.
QString blankFacts()
{
    static const int dateWidth =
        int(core::generalDateText(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59))).size());
    return QString(kSizeWidth + 2 + 2 + dateWidth + 4 + 4, u' ');
}
} // namespace

QString nameColumn(const QString& name)
{
    QString lower = name.toLower();
    // A name may hold a line break or a tab: shown as "?", as ls does, so a
    // row stays one line with its columns in place. The file keeps its name.
    for (QChar& c : lower) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    if (lower.size() <= kNameWidth - 1) {
        lower.resize(kNameWidth, u' ');
        return lower;
    }
    const bool fourLetters = lower.size() >= 5 && lower[lower.size() - 5] == u'.';
    return lower.left(31) + QStringLiteral("...") + lower.right(fourLetters ? 4 : 3) + u' ';
}

QString sizeColumn(qint64 bytes)
{
    // Above 999 bytes the number carries a leading space (the place of a
    // sign), which counts in the width: seven digits or more get no padding.
    char number[24] = {' '};
    char* end = bytes < 1000 ? std::to_chars(number, std::end(number), 0).ptr
                             : std::to_chars(number + 1, std::end(number), bytes / 1000).ptr;
    const qsizetype length = end - number;
    QString column(std::max<qsizetype>(0, kSizeWidth - length), u' ');
    column += QLatin1StringView(number, length);
    column += QLatin1String("Ko");
    return column;
}

QString attributeText(int attributes)
{
    for (const AttributeRow& row : kAttributeTexts) {
        if (row.value == attributes)
            return QString::fromLatin1(row.text);
    }
    return QString::number(attributes);
}

QString formatRow(const QString& name, const platform::FileFacts& facts)
{
    // Appended into one buffer: a large folder builds many thousands of rows.
    QString row = nameColumn(name);
    row.reserve(row.size() + 64);
    if (facts.exists) {
        row += sizeColumn(facts.size);
        row += QLatin1String("  ");
        row += core::generalDateText(facts.modified);
        row += QLatin1String("    ");
        row += attributeText(facts.attributes);
    } else {
        row += blankFacts();
    }
    row += QLatin1String("       ");
    row += extensionOf(name).toUpper();
    return row;
}

QString countLine(int entries, int selected)
{
    if (entries <= 0)
        return {};
    QString line = u' ' + QString::number(entries)
        + (entries == 1 ? QStringLiteral(" object in folder ") : QStringLiteral(" objects in folder "));
    if (selected > 0) {
        line += QStringLiteral("- ") + u' ' + QString::number(selected)
            + (selected == 1 ? QStringLiteral(" object selected") : QStringLiteral(" objects selected"));
    }
    return line;
}

} // namespace core
