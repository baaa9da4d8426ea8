#pragma once
// The rules for the names the rename and folder commands make, and the
// steps that apply them on disk. No window here.
#include "platform/file_rename.h"

#include <QString>
#include <QStringList>

namespace fileops {

// What the user can type in a name box.
inline constexpr int kMaxTypedName = 30;

inline constexpr char16_t kInvalidFileName[] = u"Invalid file name !";
inline constexpr char16_t kFileExists[] = u"File already exists !";
inline constexpr char16_t kSomeFilesExist[] = u"Some files already exist !";
inline constexpr char16_t kInvalidFolderName[] = u"Invalid folder name !";
inline constexpr char16_t kFolderExists[] = u"Folder already exists !";
inline constexpr char16_t kDeleteFolderQuestion[] = u"Delete folder and all its content ?";

struct NameParts {
    QString base;
    QString extension; // with its dot, letter case kept
};
// Splits a name for renaming: a dot fourth from the end gives a
// three-letter extension, a dot fifth from the end a four-letter one (the
// kinds of file the list shows). Any other name keeps what follows its last
// dot as its extension (nothing when it has no dot), so no character of it
// is ever lost or changed.
NameParts splitName(const QString& name);

// The name of the k-th file (from 1) of a series: template, "_", k, the
// file's own extension.
QString seriesName(const QString& pattern, int k, const QString& originalName);

// Typed names must stay inside their folder (isBareName, the rule the file
// clipboard's names follow); others are refused like names the file system
// refuses.

// Renames folder/oldName to folder/newName, never replacing anything.
platform::RenameResult renameInFolder(const QString& folder, const QString& oldName, const QString& newName);

// A series rename that ran as far as it could.
struct SeriesRun {
    int renamed = 0;                                      // files renamed, from the first
    platform::RenameResult stop = platform::RenameResult::Done; // why it stopped (Done: all renamed)
    QStringList names;                                    // the names on disk afterwards, in order
};
// Renames the files of a series one at a time, in order, stopping at the
// first that cannot be renamed; the earlier ones keep their new names.
SeriesRun renameSeries(const QString& folder, const QStringList& names, const QString& pattern);

// The parent of a folder ("/" for a folder of the root) and its last name.
QString parentFolder(const QString& folder);

} // namespace fileops
