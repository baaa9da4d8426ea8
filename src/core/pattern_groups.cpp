/*
 * Turns the one kPatternGroups table into every file-type pattern and stored value. A GroupChoice
 * holds one flag per row; Always rows count as chosen whatever their flag, BoxesFile rows take one
 * character each of the "cases.brk" value in table order, and OwnFile rows are read from and
 * written to files of their own. A choice is filled by choiceFromBoxesValue followed by
 * readOwnFiles, which replaces the provisional "chosen" the first gives OwnFile rows.
 * storedPattern, boxesValue and ownFileValues then write that choice back, and listPattern builds
 * the list's pattern.
 */
#include "core/pattern_groups.h"

#include <algorithm>

namespace core {

namespace {
// Only the rows kept in files of their own name a file.
constexpr bool filesMatchRows()
{
    // Checked at compile time: a row names an ownFile exactly when it is stored OwnFile.
    // readOwnFiles and ownFileValues go by ownFile, while chosenPatterns goes by stored, so both
    // must pick the same rows.
    for (const PatternGroup& group : kPatternGroups) {
        if (group.ownFile.has_value() != (group.stored == Stored::OwnFile))
            return false;
    }
    return true;
}
static_assert(filesMatchRows());

bool isChosen(const GroupChoice& choice, std::size_t row)
{
    // BMP (row 0, Always) is chosen even when choice[0] is false.
    return kPatternGroups[row].stored == Stored::Always || choice[row];
}

bool isOptionalPicture(const PatternGroup& group)
{
    return group.stored != Stored::Always && group.kind == FileKind::Picture;
}

// The patterns of the chosen groups stored in the way given.
QStringList chosenPatterns(const GroupChoice& choice, std::initializer_list<Stored> ways)
{
    QStringList groups;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        // A row needs both a storage way in the list and a chosen flag; the table's order is kept
        // in the result.
        if (std::find(ways.begin(), ways.end(), kPatternGroups[row].stored) != ways.end() && isChosen(choice, row))
            groups.append(groupPattern(kPatternGroups[row]));
    }
    return groups;
}
} // namespace

QString groupPattern(const PatternGroup& group)
{
    QStringList parts;
    for (std::string_view extension : group.extensions) {
        // The unused places of the 17-slot array are skipped, so the GIF row gives "*.gif" and not
        // a string of separators.
        if (!extension.empty())
            parts.append(QLatin1String("*.") + QLatin1String(extension.data(), qsizetype(extension.size())));
    }
    return parts.join(kPatternSeparator);
}

QString storedPattern(const GroupChoice& choice)
{
    // With only JPG chosen among the boxes this gives "*.bmp;*.dib;*.rle;*.jpg;*.jpeg;*.jpe"; the
    // PNG row never enters it.
    return chosenPatterns(choice, {Stored::Always, Stored::BoxesFile}).join(kPatternSeparator);
}

QStringList patternParts(const QString& pattern)
{
    QStringList parts;
    for (const QString& part : pattern.split(kPatternSeparator, Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

std::optional<std::size_t> groupOf(const QString& name)
{
    // As the list's "*.ext" patterns match: the name ends with the dot and
    // the extension, in any case.
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        for (std::string_view listed : kPatternGroups[row].extensions) {
            const QLatin1String extension(listed.data(), qsizetype(listed.size()));
            // The character before the extension must be a dot, and the name must be longer than
            // the extension. So "x.JPEG" gives row 2, while "xjpeg" and "jpeg" give nothing. The
            // first row that matches wins.
            if (!listed.empty() && name.size() > extension.size()
                && name.endsWith(extension, Qt::CaseInsensitive) && name[name.size() - extension.size() - 1] == u'.')
                return row;
        }
    }
    return std::nullopt;
}

QString defaultListPattern()
{
    // The first part of "*.bmp;*.dib;*.rle" is "*.bmp". front() needs row 0 to list at least one
    // extension.
    return patternParts(groupPattern(kPatternGroups.front())).front();
}

QString fileListPattern(const QString& value)
{
    return value.isEmpty() ? defaultListPattern() : value;
}

QString listPattern(const QString& storedValue, const GroupChoice& choice)
{
    // The stored part always comes first. An empty stored value with PNG chosen gives
    // "*.bmp;*.png;*.webp;…".
    QStringList parts{fileListPattern(storedValue)};
    parts.append(chosenPatterns(choice, {Stored::OwnFile}));
    return parts.join(kPatternSeparator);
}

GroupChoice choiceFromBoxesValue(const QString& value)
{
    GroupChoice choice{};
    qsizetype position = 0;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        switch (kPatternGroups[row].stored) {
        case Stored::Always: break;
        case Stored::BoxesFile:
            // position moves only on BoxesFile rows, so the k-th character belongs to the k-th
            // such row. With "10", GIF is chosen and JPG and every later boxes row are not.
            choice[row] = position < value.size() && value[position] == u'1';
            ++position;
            break;
        // Chosen, as a missing file would say; readOwnFiles overwrites this with the file's real
        // value.
        case Stored::OwnFile: choice[row] = ownFileChosen(QString()); break;
        }
    }
    return choice;
}

QString boxesValue(const GroupChoice& choice)
{
    QString value;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (kPatternGroups[row].stored == Stored::BoxesFile)
            value.append(choice[row] ? u'1' : u'0');
    }
    return value;
}

bool ownFileChosen(const QString& value)
{
    // Only an exact "0" unchooses a row.
    return value != ownFileValue(false);
}

QString ownFileValue(bool chosen)
{
    return chosen ? QStringLiteral("1") : QStringLiteral("0");
}

void readOwnFiles(GroupChoice& choice, const std::function<QString(ProgramFile)>& read)
{
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (const std::optional<ProgramFile> file = kPatternGroups[row].ownFile)
            choice[row] = ownFileChosen(read(*file));
    }
}

QList<OwnFileValue> ownFileValues(const GroupChoice& choice)
{
    QList<OwnFileValue> values;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (const std::optional<ProgramFile> file = kPatternGroups[row].ownFile)
            values.append({*file, ownFileValue(choice[row])});
    }
    return values;
}

void selectAllOrNothing(GroupChoice& choice)
{
    bool all = true;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        // The first pass finds whether every optional picture row is chosen. The second pass gives
        // all of them the opposite value. The kind test keeps sound and video as they are.
        if (isOptionalPicture(kPatternGroups[row]))
            all = all && choice[row];
    }
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (isOptionalPicture(kPatternGroups[row]))
            choice[row] = !all;
    }
}

} // namespace core
