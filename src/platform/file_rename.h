#pragma once
// Renaming and creating entries without ever replacing what is already
// there. Linux rename() silently replaces an existing file of the new name;
// the commands that rename must instead report the name as taken.
#include <QString>

namespace platform {

enum class RenameResult {
    Done,          // renamed (or the new name is the old one and it exists)
    AlreadyExists, // something of the new name is in the way: nothing changed
    Refused,       // any other refusal (source gone, name refused, no right...)
};

// Renames a file, a link or a folder within its file system, never
// replacing an entry of the new name. Uses renameat2(RENAME_NOREPLACE);
// where the file system lacks it, a file is linked under the new name, then
// its old name unlinked (a taken name makes the link fail); a folder, or a
// file system without hard links, is checked then renamed.
RenameResult renameNoReplace(const QString& from, const QString& to);
// The fallback alone, for file systems without RENAME_NOREPLACE (public so
// that it can be checked on any file system).
RenameResult renameByLinkNoReplace(const QString& from, const QString& to);

enum class FolderCreation { Done, AlreadyExists, Refused };
// Creates one folder (its parent must exist). Anything of that name already
// there, folder, file or link, counts as AlreadyExists.
FolderCreation createFolder(const QString& path);

} // namespace platform
