#include "platform/file_rename.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {
bool exists(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// The same entry under two names that differ only in letter case, which a
// case-insensitive file system (a FAT stick) reports as taken.
bool isCaseChangeOfSameEntry(const QByteArray& from, const QByteArray& to)
{
    struct stat a, b;
    if (::lstat(from.constData(), &a) != 0 || ::lstat(to.constData(), &b) != 0)
        return false;
    if (a.st_dev != b.st_dev || a.st_ino != b.st_ino)
        return false;
    const QString f = QFile::decodeName(from), t = QFile::decodeName(to);
    return f != t && f.compare(t, Qt::CaseInsensitive) == 0;
}

RenameResult resultOf(int error)
{
    return error == EEXIST || error == ENOTEMPTY ? RenameResult::AlreadyExists : RenameResult::Refused;
}

int renameat2NoReplace(const char* from, const char* to)
{
#ifdef SYS_renameat2
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 1u /* RENAME_NOREPLACE */));
#else
    errno = ENOSYS;
    return -1;
#endif
}

// For file systems without RENAME_NOREPLACE.
RenameResult renameByLink(const QByteArray& from, const QByteArray& to)
{
    struct stat st;
    if (::lstat(from.constData(), &st) != 0)
        return RenameResult::Refused;
    if (!S_ISDIR(st.st_mode)) {
        if (::link(from.constData(), to.constData()) == 0) {
            if (::unlink(from.constData()) == 0)
                return RenameResult::Done;
            // The old name cannot go: take the new one back, so the file
            // keeps exactly one name.
            ::unlink(to.constData());
            return RenameResult::Refused;
        }
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK)
            return resultOf(errno);
    }
    // No hard links here (or a folder): check, then rename. Only another
    // program creating the name in between could still be replaced.
    if (exists(to))
        return RenameResult::AlreadyExists;
    return ::rename(from.constData(), to.constData()) == 0 ? RenameResult::Done : resultOf(errno);
}
} // namespace

RenameResult renameNoReplace(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty())
        return RenameResult::Refused;
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (f == t)
        return exists(f) ? RenameResult::Done : RenameResult::Refused;
    if (renameat2NoReplace(f.constData(), t.constData()) == 0)
        return RenameResult::Done;
    const int error = errno;
    if (error == EEXIST && isCaseChangeOfSameEntry(f, t))
        return ::rename(f.constData(), t.constData()) == 0 ? RenameResult::Done : RenameResult::Refused;
    if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP)
        return renameByLink(f, t);
    return resultOf(error);
}

RenameResult renameByLinkNoReplace(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty())
        return RenameResult::Refused;
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (f == t)
        return exists(f) ? RenameResult::Done : RenameResult::Refused;
    return renameByLink(f, t);
}

FolderCreation createFolder(const QString& path)
{
    if (path.isEmpty())
        return FolderCreation::Refused;
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return FolderCreation::Done;
    return errno == EEXIST ? FolderCreation::AlreadyExists : FolderCreation::Refused;
}

} // namespace platform
