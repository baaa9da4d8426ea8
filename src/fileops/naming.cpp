/*
 * Name rules and disk steps shared by the rename and folder commands: splitting a name into base
 * and extension, building series names, renaming within one folder without replacing, and finding
 * a folder's parent. renameSeries builds on renameInFolder, which builds on seriesName and
 * splitName.
 */
#include "fileops/naming.h"

#include "fileops/clipboard_list.h"

#include "core/program_folder.h"

namespace fileops {

NameParts splitName(const QString& name)
{
    const qsizetype n = name.size();
    qsizetype dot = -1;
    // The fixed positions win over the last dot: "a.b.c" has a dot fourth from the end, so its
    // extension is ".b.c" and its base "a".
    if (n >= 4 && name[n - 4] == u'.')
        dot = n - 4;
    else if (n >= 5 && name[n - 5] == u'.')
        dot = n - 5;
    else
        dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

QString seriesName(const QString& pattern, int k, const QString& originalName)
{
    // For pattern "trip", k = 3 and "IMG.JPG" this gives "trip_3.JPG".
    return pattern + u'_' + QString::number(k) + splitName(originalName).extension;
}

platform::RenameResult renameInFolder(const QString& folder, const QString& oldName, const QString& newName)
{
    // Names that are not bare are refused before the disk is touched, with the same result as a
    // refusal by the file system.
    if (!isBareName(oldName) || !isBareName(newName))
        return platform::RenameResult::Refused;
    return platform::renameNoReplace(core::joinPath(folder, oldName), core::joinPath(folder, newName));
}

SeriesRun renameSeries(const QString& folder, const QStringList& names, const QString& pattern)
{
    // With no names the run returns at once as Done with nothing renamed.
    SeriesRun run;
    run.names = names;
    for (int i = 0; i < names.size(); ++i) {
        const QString newName = seriesName(pattern, i + 1, names[i]);
        run.stop = renameInFolder(folder, names[i], newName);
        if (run.stop != platform::RenameResult::Done)
            return run;
        run.names[i] = newName;
        ++run.renamed;
    }
    return run;
}

QString parentFolder(const QString& folder)
{
    QString clean = folder;
    // Trailing slashes go first, but a lone "/" is kept; "/a/b/" becomes "/a/b", whose parent is
    // "/a".
    while (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    const qsizetype slash = clean.lastIndexOf(u'/');
    // A slash at index 0 ("/a") or no slash at all both give "/".
    if (slash <= 0)
        return QStringLiteral("/");
    return clean.left(slash);
}

} // namespace fileops
