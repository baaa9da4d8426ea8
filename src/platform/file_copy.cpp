#include "platform/file_copy.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    explicit operator bool() const { return fd >= 0; }
};

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Makes a rename in a folder durable before anything relies on it (a move
// deletes its source right after).
void syncFolder(const QByteArray& folder)
{
    const Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir)
        ::fsync(dir.fd);
}

CopyResult writeFailure(int error)
{
    return error == ENOSPC || error == EDQUOT ? CopyResult::NoSpace : CopyResult::WriteFailed;
}

bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// What is at the destination name, and whether it may be replaced.
CopyResult checkTarget(const QByteArray& target)
{
    struct stat st;
    if (::stat(target.constData(), &st) != 0)
        return CopyResult::Done; // nothing there (or a dangling link, which is replaced)
    if (S_ISDIR(st.st_mode))
        return CopyResult::TargetIsFolder;
    if (!S_ISREG(st.st_mode))
        return CopyResult::TargetNotFile;
    // Root may write anything; the read-only mark is the user's wish all
    // the same, and a read-only file keeps its content.
    if ((st.st_mode & S_IWUSR) == 0)
        return CopyResult::TargetReadOnly;
    return CopyResult::Done;
}

// Copies the open source into the open temporary file, checks the copy is
// complete and on the disk, and gives it the source's mode and dates.
CopyResult fillCopy(int in, const struct stat& before, int out)
{
    std::vector<char> buffer(256 * 1024);
    qint64 copied = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return CopyResult::SourceUnreadable;
        }
        if (n == 0)
            break;
        if (!writeAll(out, buffer.data(), n))
            return writeFailure(errno);
        copied += n;
    }
    struct stat after, written;
    if (::fstat(in, &after) != 0 || after.st_size != copied || before.st_size != copied
        || after.st_mtim.tv_sec != before.st_mtim.tv_sec || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
        return CopyResult::SourceChanged;
    if (::fsync(out) != 0)
        return writeFailure(errno);
    if (::fstat(out, &written) != 0 || written.st_size != copied)
        return CopyResult::WriteFailed;
    ::fchmod(out, before.st_mode & 0777);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ::futimens(out, times);
    return CopyResult::Done;
}

} // namespace

CopyResult copyFileReplacing(const QString& source, const QString& target, const BeforeReplacing& beforeReplacing)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    // Non-blocking, so that a pipe put in place of a file cannot hang the
    // program; it is refused just below.
    const Fd in(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!in)
        return errno == ENOENT || errno == ENOTDIR ? CopyResult::SourceMissing : CopyResult::SourceUnreadable;
    struct stat before;
    if (::fstat(in.fd, &before) != 0)
        return CopyResult::SourceUnreadable;
    if (!S_ISREG(before.st_mode))
        return CopyResult::SourceNotFile;
    struct stat existing;
    if (::stat(to.constData(), &existing) == 0 && existing.st_dev == before.st_dev && existing.st_ino == before.st_ino)
        return CopyResult::Done; // a file copied onto itself is already there
    const int flags = ::fcntl(in.fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK);

    const CopyResult target_state = checkTarget(to);
    if (target_state != CopyResult::Done)
        return target_state;

    // The temporary name is short and hidden, so that it fits beside a
    // long name and the file list does not show it.
    const QByteArray folder = folderOf(to);
    QByteArray temp = folder + (folder.endsWith('/') ? "" : "/") + ".brannock-copy-XXXXXX";
    const Fd out(::mkostemp(temp.data(), O_CLOEXEC));
    if (!out)
        return writeFailure(errno);
    CopyResult result = fillCopy(in.fd, before, out.fd);
    struct stat held;
    if (result == CopyResult::Done && beforeReplacing && ::lstat(to.constData(), &held) == 0
        && !beforeReplacing(target))
        result = CopyResult::TargetKept;
    if (result == CopyResult::Done && ::rename(temp.constData(), to.constData()) != 0)
        result = errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST ? CopyResult::TargetIsFolder
                                                                          : writeFailure(errno);
    if (result != CopyResult::Done) {
        ::unlink(temp.constData());
        return result;
    }
    syncFolder(folder);
    return CopyResult::Done;
}

MoveOutcome moveFile(const QString& source, const QString& target, const BeforeReplacing& beforeReplacing)
{
    if (sameEntry(source, target))
        return {MoveResult::SameFile, CopyResult::Done};
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    struct stat st;
    if (::lstat(from.constData(), &st) != 0)
        return {MoveResult::NotCopied, CopyResult::SourceMissing};
    struct stat followed;
    const bool readOnly = ::stat(from.constData(), &followed) == 0 && (followed.st_mode & S_IWUSR) == 0;

    // A plain file that may go is renamed when nothing holds the name; the
    // rename never replaces anything, so it cannot lose a file.
    if (S_ISREG(st.st_mode) && !readOnly
        && ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        syncFolder(folderOf(to));
        return {MoveResult::Moved, CopyResult::Done};
    }
    const CopyResult copied = copyFileReplacing(source, target, beforeReplacing);
    if (copied != CopyResult::Done)
        return {MoveResult::NotCopied, copied};
    if (readOnly)
        return {MoveResult::CopiedKeptSource, CopyResult::Done};
    return {removeFile(source) == RemoveResult::Failed ? MoveResult::CopiedNotDeleted : MoveResult::Moved,
            CopyResult::Done};
}

RemoveResult removeFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? RemoveResult::Missing : RemoveResult::Failed;
    if (S_ISDIR(st.st_mode))
        return RemoveResult::Failed;
    if (::unlink(name.constData()) == 0)
        return RemoveResult::Removed;
    return errno == ENOENT ? RemoveResult::Missing : RemoveResult::Failed;
}

bool sameEntry(const QString& a, const QString& b)
{
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString reasonText(CopyResult result)
{
    switch (result) {
    case CopyResult::Done: return {};
    case CopyResult::SourceMissing: return QStringLiteral("not found");
    case CopyResult::SourceNotFile: return QStringLiteral("not a plain file");
    case CopyResult::SourceUnreadable: return QStringLiteral("cannot be read");
    case CopyResult::SourceChanged: return QStringLiteral("changed while being copied");
    case CopyResult::TargetIsFolder: return QStringLiteral("a folder has that name");
    case CopyResult::TargetNotFile: return QStringLiteral("a special file has that name");
    case CopyResult::TargetReadOnly: return QStringLiteral("the file there is read-only");
    case CopyResult::NoSpace: return QStringLiteral("the disk is full");
    case CopyResult::WriteFailed: return QStringLiteral("cannot be written");
    case CopyResult::TargetKept: return QStringLiteral("the file there cannot be moved to the Trash");
    }
    return {};
}

} // namespace platform
