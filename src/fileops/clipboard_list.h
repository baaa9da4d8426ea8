#pragma once
// The file clipboard's list file ("filecopy.brk"): one line per file, the
// bare name between double quotes, ended by CR LF, in UTF-8 like the other
// settings files. A name is only ever used as a bare name, so a tampered
// list cannot reach outside the folder it is read against.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fileops {

// A name with no "/" or NUL that is not "." or "..".
bool isBareName(const QString& name);
// A bare name that fits on one line of the list file.
bool canBeListed(const QString& name);
// The list file's bytes for these names (every one must pass canBeListed).
QByteArray clipboardListContent(const QStringList& names);
// The names a list file holds: each line without its first and last
// character; lines that do not give a bare name are left out.
QStringList clipboardListNames(const QByteArray& content);

// "Delete selected file ?" for one file, "Delete 5 selected files ?" for more.
QString deleteQuestion(int selected);

} // namespace fileops
