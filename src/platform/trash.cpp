#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::optional<struct stat> statOf(const QString& path, bool followLinks)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if ((followLinks ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0)
        return std::nullopt;
    return st;
}

bool exists(const QString& path) { return statOf(path, false).has_value(); }

// A trash folder (its "files" and "info" sub-folders included) this user can
// fill on the given device: it is there as a real folder, writable, or the
// nearest folder above it that exists is writable, so it can be made. A
// link, or a file standing in the way, makes it unusable.
bool usableTrashFolder(const QString& trash, dev_t device)
{
    QString path = QDir::cleanPath(trash);
    for (;;) {
        const auto st = statOf(path, false);
        if (st) {
            if (!S_ISDIR(st->st_mode) || st->st_dev != device)
                return false;
            return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
        }
        if (errno != ENOENT)
            return false;
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return false;
        path = parent;
    }
}

// Whether the sub-folders an existing trash needs are real folders (or may
// still be made inside it).
bool trashInsidesUsable(const QString& trash, dev_t device)
{
    for (const char* inside : {"files", "info"}) {
        const QString path = trash + u'/' + QLatin1String(inside);
        if (exists(path) && !usableTrashFolder(path, device))
            return false;
    }
    return usableTrashFolder(trash, device);
}

// The mount points of the system, from the kernel's own table; a space,
// tab, newline or backslash in a path is written there as an octal escape.
// Nothing when the table cannot be read.
std::optional<QStringList> mountPoints()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList points;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QByteArray& escaped = fields[4];
        QByteArray point;
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '\\' && i + 3 < escaped.size()) {
                point += char(escaped.mid(i + 1, 3).toInt(nullptr, 8));
                i += 3;
            } else {
                point += escaped[i];
            }
        }
        points.append(QFile::decodeName(point));
    }
    return points;
}

// Whether something is mounted below the folder (the folder itself being a
// mount is the rename's own refusal); true when the mounts are not known.
bool holdsMount(const QString& absolute)
{
    const auto st = statOf(absolute, false);
    if (!st || !S_ISDIR(st->st_mode))
        return false;
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QString inside = canonical.endsWith(u'/') ? canonical : canonical + u'/';
    const std::optional<QStringList> points = mountPoints();
    if (!points)
        return true;
    for (const QString& point : *points) {
        if (point.startsWith(inside))
            return true;
    }
    return false;
}

QString homeTrash()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

// The trash the item would go to, in the order desktops look for one (the
// order QFile::moveToTrash follows), or nothing.
QString trashFor(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The entry lives in its folder: that folder's volume is the one that counts.
    const auto folder = statOf(QFileInfo(absolute).path(), true);
    if (!folder || !exists(absolute) || holdsMount(absolute))
        return {};
    const dev_t device = folder->st_dev;
    const QStorageInfo volume(QFileInfo(absolute).path());
    if (volume.isValid() && volume != QStorageInfo(QDir::home())) {
        const QString top = volume.rootPath();
        const QString uid = QString::number(::getuid());
        // An administrator's shared trash: a real folder with the sticky bit.
        const QString shared = top + QStringLiteral("/.Trash");
        const auto sharedStat = statOf(shared, false);
        if (sharedStat && S_ISDIR(sharedStat->st_mode) && (sharedStat->st_mode & S_ISVTX)
            && trashInsidesUsable(shared + u'/' + uid, device))
            return shared + u'/' + uid;
        const QString own = top + QStringLiteral("/.Trash-") + uid;
        if (trashInsidesUsable(own, device))
            return own;
    }
    const QString home = homeTrash();
    return trashInsidesUsable(home, device) ? home : QString();
}

// Makes the trash and its two folders, readable by their owner only, when
// they are missing. QFile::moveToTrash never makes the folders above a
// trash, and when it finds no trash it fills "files" and "info" folders of
// the current folder instead: it is only called with the trash in place.
bool makeTrash(const QString& trash)
{
    const bool existed = QFileInfo(trash).isDir();
    if (!QDir().mkpath(trash + QStringLiteral("/files")) || !QDir().mkpath(trash + QStringLiteral("/info")))
        return false;
    if (!existed)
        QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(trash + QStringLiteral("/files")).isDir() && QFileInfo(trash + QStringLiteral("/info")).isDir();
}

} // namespace

bool hasUsableTrash(const QString& path) { return !trashFor(path).isEmpty(); }

TrashResult moveToTrash(const QString& path)
{
    TrashResult result;
    if (!exists(path)) {
        result.outcome = TrashResult::Outcome::Vanished;
        return result;
    }
    const QString trash = trashFor(path);
    if (trash.isEmpty() || !makeTrash(trash)) {
        result.outcome = TrashResult::Outcome::NoUsableTrash;
        return result;
    }
    QFile item(path);
    if (item.moveToTrash()) {
        result.outcome = TrashResult::Outcome::Trashed;
        result.trashedPath = item.fileName(); // where it went
        return result;
    }
    if (!exists(path)) {
        // Gone between the check and the move; a failed move never removes it.
        result.outcome = TrashResult::Outcome::Vanished;
    } else {
        result.outcome = TrashResult::Outcome::Failed;
        result.error = item.errorString();
    }
    return result;
}

} // namespace platform
