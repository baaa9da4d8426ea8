#include "platform/places.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace platform {

QString cleanFolderPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(path);
}

bool folderIsInside(const QString& folder, const QString& root)
{
    const QString f = cleanFolderPath(folder);
    const QString r = cleanFolderPath(root);
    if (f.isEmpty() || r.isEmpty())
        return false;
    if (f == r || r == QLatin1String("/"))
        return f.startsWith(u'/');
    return f.startsWith(r + u'/');
}

const Place* placeOf(const QList<Place>& places, const QString& folder)
{
    const Place* best = nullptr;
    for (const Place& p : places) {
        if (folderIsInside(folder, p.root) && (!best || p.root.size() > best->root.size()))
            best = &p;
    }
    return best;
}

SystemPlaces::SystemPlaces(QString homePath)
    : homePath_(cleanFolderPath(homePath.isEmpty() ? QDir::homePath() : homePath))
{
}

Place SystemPlaces::home() const
{
    return {QStringLiteral("Home  (%1)").arg(homePath_), homePath_};
}

namespace {
// Volumes of real devices: a device node behind them, not a loop image
// (snap packages) and not a file bind-mounted over another file.
bool isRealVolume(const QStorageInfo& v)
{
    const QByteArray device = v.device();
    if (!v.isValid() || !device.startsWith("/dev/") || device.startsWith("/dev/loop"))
        return false;
    const QByteArray type = v.fileSystemType();
    if (type == "squashfs" || type == "tmpfs" || type == "devtmpfs")
        return false;
    return QFileInfo(v.rootPath()).isDir();
}

QString volumeLabel(const QStorageInfo& v)
{
    QString name = v.displayName();
    if (name.isEmpty() || name == v.rootPath())
        name = QFileInfo(v.rootPath()).fileName();
    return QStringLiteral("%1  (%2)").arg(name, v.rootPath());
}
} // namespace

QList<Place> SystemPlaces::list() const
{
    QList<Place> places{home(), {QStringLiteral("File system  (/)"), QStringLiteral("/")}};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!isRealVolume(v))
            continue;
        const QString root = cleanFolderPath(v.rootPath());
        const bool known = std::any_of(places.cbegin(), places.cend(),
                                       [&](const Place& p) { return p.root == root; });
        if (!known)
            places.append({volumeLabel(v), root});
    }
    return places;
}

bool SystemPlaces::isReady(const Place& place) const
{
    const QFileInfo info(place.root);
    if (!info.isDir() || !info.isReadable())
        return false;
    if (place.root == homePath_ || place.root == QLatin1String("/"))
        return true;
    // A mounted volume is ready while it is still mounted at its root.
    const QStorageInfo volume(place.root);
    return volume.isValid() && volume.isReady() && cleanFolderPath(volume.rootPath()) == place.root;
}

QString SystemPlaces::currentFolder(const Place& place) const
{
    // The working folder belongs to the place with the longest root holding
    // it; other places open on their root.
    const QString cwd = cleanFolderPath(QDir::currentPath());
    const QList<Place> all = list();
    const Place* owner = placeOf(all, cwd);
    if (owner && owner->root == place.root)
        return cwd;
    return place.root;
}

bool isPlaceRoot(const Places& places, const QString& folder)
{
    const QString clean = cleanFolderPath(folder);
    const QList<Place> all = places.list();
    const Place* owner = placeOf(all, clean);
    // A folder outside every place is treated as a root: nothing that cannot
    // be placed is offered for renaming or deleting.
    return !owner || owner->root == clean;
}

} // namespace platform
