#include "platform/folder_removal.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// True when the entry is the root of a mount: another device, or a bind
// mount of the same one (which only statx tells apart).
bool isMountRoot(int parentFd, const char* name, const struct stat& st, dev_t treeDevice)
{
    if (st.st_dev != treeDevice)
        return true;
#ifdef STATX_ATTR_MOUNT_ROOT
    struct statx sx;
    if (::statx(parentFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &sx) == 0
        && (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        return (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#endif
    return false;
}

class TreeRemover {
public:
    explicit TreeRemover(dev_t device) : device_(device) {}
    QStringList notRemoved;

    // Removes the entry `name` of the open folder parentFd; path is its
    // full path for the report. True when it is gone.
    bool remove(int parentFd, const QByteArray& name, const QByteArray& path)
    {
        struct stat st;
        if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT || fail(path);
        if (!S_ISDIR(st.st_mode)) {
            // Files, links, pipes, devices: the entry goes, nothing it
            // points to is touched.
            return ::unlinkat(parentFd, name.constData(), 0) == 0 || errno == ENOENT || fail(path);
        }
        if (isMountRoot(parentFd, name.constData(), st, device_))
            return fail(path);
        // A folder whose owner took away its own rights: give them back, so
        // its content can be listed and removed (it goes anyway).
        if ((st.st_mode & S_IRWXU) != S_IRWXU)
            ::fchmodat(parentFd, name.constData(), st.st_mode | S_IRWXU, 0);
        const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return fail(path);
        const bool emptied = removeContent(fd, path);
        if (!emptied)
            return false; // what is left inside is already reported
        return ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT || fail(path);
    }

private:
    bool fail(const QByteArray& path)
    {
        notRemoved.append(QFile::decodeName(path));
        return false;
    }

    // Removes every entry of an open folder; closes fd. True when all went.
    bool removeContent(int fd, const QByteArray& path)
    {
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return fail(path);
        }
        // Names first, removal after: removing while reading may skip entries.
        QList<QByteArray> names;
        errno = 0;
        while (const dirent* e = ::readdir(dir)) {
            const QByteArray n(e->d_name);
            if (n != "." && n != "..")
                names.append(n);
        }
        const bool listed = errno == 0;
        bool all = listed;
        for (const QByteArray& n : names)
            all = remove(::dirfd(dir), n, path + '/' + n) && all;
        ::closedir(dir);
        if (!listed)
            fail(path);
        return all;
    }

    dev_t device_;
};

} // namespace

FolderRemoval removeFolderTree(const QString& path)
{
    FolderRemoval result;
    QByteArray full = QFile::encodeName(path);
    while (full.size() > 1 && full.endsWith('/'))
        full.chop(1);
    const int slash = full.lastIndexOf('/');
    if (full.isEmpty() || full == "/" || slash < 0) {
        result.notRemoved.append(path);
        return result;
    }
    const QByteArray parent = slash == 0 ? QByteArray("/") : full.left(slash);
    const QByteArray name = full.mid(slash + 1);
    if (name == "." || name == "..") {
        result.notRemoved.append(path);
        return result;
    }
    const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat parentStat;
    if (parentFd < 0 || ::fstat(parentFd, &parentStat) != 0) {
        if (parentFd >= 0)
            ::close(parentFd);
        result.notRemoved.append(path);
        return result;
    }
    // The tree belongs to the file system of the folder that holds it.
    TreeRemover remover(parentStat.st_dev);
    remover.remove(parentFd, name, full);
    ::close(parentFd);
    result.notRemoved = remover.notRemoved;
    return result;
}

} // namespace platform
