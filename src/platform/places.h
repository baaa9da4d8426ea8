#pragma once
// The "drives" of the program on a system without drive letters: places
// where browsing starts. The home folder, the file-system root and each
// mounted volume of a real device.
#include <QList>
#include <QString>

namespace platform {

struct Place {
    QString label; // what the drive list shows, root path included
    QString root;  // absolute path without a trailing "/" except for "/" itself
    bool operator==(const Place&) const = default;
};

class Places {
public:
    virtual ~Places() = default;
    // Home first, then "/", then the mounted volumes in mount order.
    virtual QList<Place> list() const = 0;
    // The place browsing starts from when nothing else is known.
    virtual Place home() const = 0;
    // False when the place's volume went away or cannot be read.
    virtual bool isReady(const Place& place) const = 0;
    // The folder the place opens on: the working folder when it lies inside
    // the place, otherwise the place's root.
    virtual QString currentFolder(const Place& place) const = 0;
};

class SystemPlaces final : public Places {
public:
    // homePath empty: the user's real home folder.
    explicit SystemPlaces(QString homePath = {});
    QList<Place> list() const override;
    Place home() const override;
    bool isReady(const Place& place) const override;
    QString currentFolder(const Place& place) const override;

private:
    QString homePath_;
};

// Pure helpers shared by the real places and the logic.
bool folderIsInside(const QString& folder, const QString& root);
// The place with the longest root that holds the folder, or nothing.
const Place* placeOf(const QList<Place>& places, const QString& folder);
// Removes a trailing "/" (except from "/") and "." / ".." parts.
QString cleanFolderPath(const QString& path);
// A folder is a root when it is the root of the place it belongs to (home,
// "/" or a mount point): such folders can never be renamed or deleted.
bool isPlaceRoot(const Places& places, const QString& folder);

} // namespace platform
