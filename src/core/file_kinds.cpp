#include "core/file_kinds.h"

#include "core/pattern_groups.h"

namespace core {

QString extensionOf(const QString& name)
{
    QString tail = name.right(4);
    if (tail.startsWith(u'.'))
        tail.remove(0, 1);
    return tail.toLower();
}

std::optional<FileKind> kindOfExtension(const QString& extension)
{
    // The kinds are those of the groups the file list can show.
    for (const PatternGroup& group : kPatternGroups) {
        for (std::string_view known : group.extensions) {
            if (!known.empty() && extension == QLatin1String(known.data(), qsizetype(known.size())))
                return group.kind;
        }
    }
    return std::nullopt;
}

} // namespace core
