#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <dirent.h>
#include <sys/stat.h>
#include <cstring>
#include <ctime>

namespace platform {

namespace {
QFileInfo uncached(const QString& path)
{
    QFileInfo info(path);
    info.setCaching(false);
    return info;
}

// The local time of a moment, with the offset the local clock had then.
// Qt's own local-time conversion re-reads the time-zone setting each time
// (one more system call per file); localtime_r uses the setting as last
// read, which the caption's clock re-reads four times a second.
QDateTime localTimeOf(const timespec& when)
{
    const qint64 ms = qint64(when.tv_sec) * 1000 + when.tv_nsec / 1000000;
    const time_t seconds = when.tv_sec;
    tm local{};
    if (!localtime_r(&seconds, &local))
        return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, int(local.tm_gmtoff));
}

// The names of a folder's entries of one type, links counting as what they
// lead to (a dangling link as nothing), "." and ".." left out. The type
// the folder itself records answers for most entries, so a folder of
// thousands of files is read without one stat() per file.
QStringList entriesOfType(const QString& folder, mode_t type)
{
    QStringList names;
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = path.isEmpty() ? nullptr : opendir(path.constData());
    if (!dir)
        return names;
    const unsigned char recorded = type == S_IFDIR ? DT_DIR : DT_REG;
    while (const dirent* e = readdir(dir)) {
        if (e->d_type != recorded && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
            continue;
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st;
        if (e->d_type != recorded
            && (fstatat(dirfd(dir), e->d_name, &st, 0) != 0 || (st.st_mode & S_IFMT) != type))
            continue;
        names.append(QFile::decodeName(e->d_name));
    }
    closedir(dir);
    return names;
}
} // namespace

bool RealFileSystem::isFolder(const QString& path) const
{
    return !path.isEmpty() && uncached(path).isDir();
}

bool RealFileSystem::isFile(const QString& path) const
{
    return !path.isEmpty() && uncached(path).isFile();
}

std::optional<qint64> RealFileSystem::fileSize(const QString& path) const
{
    const QFileInfo info = uncached(path);
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

FileFacts RealFileSystem::facts(const QString& path) const
{
    // One stat() answers everything (a link stands for its target): a
    // folder of thousands of files costs one system call per file.
    FileFacts f;
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return f;
    f.exists = true;
    f.size = st.st_size;
    f.modified = localTimeOf(st.st_mtim);
    if (!(st.st_mode & S_IWUSR))
        f.attributes |= ReadOnly;
    if (QStringView(path).mid(path.lastIndexOf(u'/') + 1).startsWith(u'.'))
        f.attributes |= Hidden;
    return f;
}

std::optional<QByteArray> RealFileSystem::readFile(const QString& path, qint64 limit) const
{
    QFile file(path);
    if (!uncached(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(limit);
}

bool RealFileSystem::writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool RealFileSystem::createEmptyIfMissing(const QString& path)
{
    if (uncached(path).exists())
        return isFile(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return isFile(path);
    file.close();
    return true;
}

bool RealFileSystem::makeFolders(const QString& path)
{
    return QDir().mkpath(path) && isFolder(path);
}

QStringList RealFileSystem::fileNames(const QString& folder) const
{
    return entriesOfType(folder, S_IFREG);
}

QStringList RealFileSystem::folderNames(const QString& folder) const
{
    return entriesOfType(folder, S_IFDIR);
}

bool RealFileSystem::deleteFile(const QString& path)
{
    const QFileInfo info = uncached(path);
    if (info.isDir() && !info.isSymLink())
        return false;
    QFile file(path);
    if (file.remove())
        return true;
    // A read-only file in a writable folder can be removed on Linux already;
    // make the file writable anyway in case the platform ties the two.
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    return file.remove();
}

} // namespace platform
