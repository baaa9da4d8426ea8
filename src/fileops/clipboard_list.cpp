/*
 * Builds and parses the file clipboard's list, letting only bare names in or out: each name is
 * written as one quoted line, and read back by stripping each line's first and last character.
 * readClipboardList reads that list from the program folder through the file system, and
 * deleteQuestion words the delete confirmation.
 */
#include "fileops/clipboard_list.h"

#include "core/program_folder.h"
#include "platform/file_system.h"

namespace fileops {

bool isBareName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/')
        && !name.contains(QChar(0));
}

bool canBeListed(const QString& name)
{
    return isBareName(name) && !name.contains(u'\n') && !name.contains(u'\r');
}

QByteArray clipboardListContent(const QStringList& names)
{
    QByteArray content;
    for (const QString& name : names)
        content += '"' + name.toUtf8() + "\"\r\n";
    return content;
}

QStringList clipboardListNames(const QByteArray& content)
{
    QStringList names;
    // Splitting on LF and then chopping a trailing CR accepts lines ended by CR LF or by LF alone:
    // "\"a.txt\"\r" gives a.txt.
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A line shorter than two characters, such as the empty piece after the final CR LF,
        // cannot hold a name.
        if (line.size() < 2)
            continue;
        const QString name = QString::fromUtf8(line.mid(1, line.size() - 2));
        if (isBareName(name))
            names.append(name);
    }
    return names;
}

std::optional<QStringList> readClipboardList(platform::FileSystem& fs, const core::ProgramFolder& program)
{
    const QString list = program.entry(core::ProgramFile::FileClipboard);
    if (!fs.createEmptyIfMissing(list))
        return std::nullopt;
    const std::optional<QByteArray> content = fs.readFile(list, kClipboardListLimit);
    if (!content)
        return std::nullopt;
    return clipboardListNames(*content);
}

QString deleteQuestion(int selected)
{
    if (selected == 1)
        return QStringLiteral("Delete selected file ?");
    return QStringLiteral("Delete ") + QString::number(selected) + QStringLiteral(" selected files ?");
}

} // namespace fileops
