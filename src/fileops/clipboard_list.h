#pragma once
// The file clipboard's list file ("filecopy.brk"): one line per file, the
// bare name between double quotes, ended by CR LF, in UTF-8 like the other
// settings files. A name is only ever used as a bare name, so a tampered
// list cannot reach outside the folder it is read against.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {
class ProgramFolder;
}
namespace platform {
class FileSystem;
}

namespace fileops {

// The most of the list file that is read. A name takes at most 255 bytes
// and a line 259, so this holds a cut of about 250 000 files; a smaller
// limit would leave the end of a large cut unpasted and its work copies
// behind at quit.
inline constexpr qint64 kClipboardListLimit = qint64(64) << 20;

// A name with no "/" or NUL that is not "." or "..".
bool isBareName(const QString& name);
// A bare name that fits on one line of the list file.
bool canBeListed(const QString& name);
// The list file's bytes for these names (every one must pass canBeListed).
QByteArray clipboardListContent(const QStringList& names);
// The names a list file holds: each line without its first and last
// character; lines that do not give a bare name are left out.
QStringList clipboardListNames(const QByteArray& content);
// The names on the file clipboard, read from the program folder's list file
// (created empty when missing); nothing when the list cannot be read.
std::optional<QStringList> readClipboardList(platform::FileSystem& fs, const core::ProgramFolder& program);

// "Delete selected file ?" for one file, "Delete 5 selected files ?" for more.
QString deleteQuestion(int selected);

} // namespace fileops
