#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {
QFileInfo uncached(const QString& path)
{
    QFileInfo info(path);
    info.setCaching(false);
    return info;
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
    const QFileInfo info = uncached(path);
    FileFacts f;
    if (!info.exists())
        return f;
    f.exists = true;
    f.size = info.size();
    f.modified = info.lastModified();
    if (!(info.permissions() & QFileDevice::WriteOwner))
        f.attributes |= ReadOnly;
    if (info.fileName().startsWith(u'.'))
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
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
}

QStringList RealFileSystem::folderNames(const QString& folder) const
{
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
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
