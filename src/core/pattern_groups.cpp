#include "core/pattern_groups.h"

namespace core {

namespace {
bool isChosen(const GroupChoice& choice, std::size_t row)
{
    return kPatternGroups[row].always || choice[row];
}

bool isOptionalPicture(const PatternGroup& group)
{
    return !group.always && group.kind == FileKind::Picture;
}
} // namespace

QString groupPattern(const PatternGroup& group)
{
    QStringList parts;
    for (std::string_view extension : group.extensions) {
        if (!extension.empty())
            parts.append(QLatin1String("*.") + QLatin1String(extension.data(), qsizetype(extension.size())));
    }
    return parts.join(kPatternSeparator);
}

QString patternOf(const GroupChoice& choice)
{
    QStringList groups;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (isChosen(choice, row))
            groups.append(groupPattern(kPatternGroups[row]));
    }
    return groups.join(kPatternSeparator);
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
            if (!listed.empty() && name.size() > extension.size()
                && name.endsWith(extension, Qt::CaseInsensitive) && name[name.size() - extension.size() - 1] == u'.')
                return row;
        }
    }
    return std::nullopt;
}

QString defaultListPattern()
{
    return patternParts(groupPattern(kPatternGroups.front())).front();
}

QString fileListPattern(const QString& value)
{
    return value.isEmpty() ? defaultListPattern() : value;
}

GroupChoice choiceFromBoxesValue(const QString& value)
{
    GroupChoice choice{};
    qsizetype position = 0;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (kPatternGroups[row].always)
            continue;
        choice[row] = position < value.size() && value[position] == u'1';
        ++position;
    }
    return choice;
}

QString boxesValue(const GroupChoice& choice)
{
    QString value;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (!kPatternGroups[row].always)
            value.append(choice[row] ? u'1' : u'0');
    }
    return value;
}

void selectAllOrNothing(GroupChoice& choice)
{
    bool all = true;
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (isOptionalPicture(kPatternGroups[row]))
            all = all && choice[row];
    }
    for (std::size_t row = 0; row < kGroupCount; ++row) {
        if (isOptionalPicture(kPatternGroups[row]))
            choice[row] = !all;
    }
}

} // namespace core
