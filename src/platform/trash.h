#pragma once
// Moving files and folders to the desktop's Trash (the freedesktop.org
// trash layout that QFile::moveToTrash writes and file managers read), so
// that the file manager can put them back. Items on the home's volume go to the home
// trash ($XDG_DATA_HOME/Trash); items on another volume go to that volume's
// trash ($topdir/.Trash/$UID, else $topdir/.Trash-$UID, made when missing).
// Each trashed item gets its ".trashinfo" (the original path and the date of
// deletion). Nothing is ever deleted for good here: when an item cannot go
// to a trash it stays where it is, and the caller decides what to ask.
// A folder with another file system mounted somewhere inside it is never
// moved: the mount would travel with it, and emptying the trash would then
// reach into that other file system.
#include <QString>

namespace platform {

struct TrashResult {
    enum class Outcome {
        Trashed,       // moved; trashedPath is where it now lies
        NoUsableTrash, // its volume has no trash this user can move it into
        Vanished,      // nothing of that name was there any more
        Failed,        // a trash was there, yet the move failed: see error
    };
    Outcome outcome = Outcome::Failed;
    QString trashedPath;
    QString error; // the system's words, for Failed
};

// Moves a file or a folder with its content (a symbolic link: the link
// itself, never its target) to the trash of its volume. The item is never
// deleted: on any outcome but Trashed it is left as it was. A link whose
// target is gone is refused by Qt's trash: Failed.
TrashResult moveToTrash(const QString& path);

// Whether the item at path could be moved to a trash, asked before any
// change: the trash of its volume exists and is writable, or could be made
// (the folders it needs can be created by this user), and lies on the same
// volume as the item (a trash is filled by renaming, never by copying).
// False for a path that does not exist, and for a folder that holds a mount.
bool hasUsableTrash(const QString& path);

// The trash as the commands reach it, so that they are handed it like the
// file system and the message boxes.
class Trash {
public:
    virtual ~Trash() = default;
    virtual bool hasUsableTrash(const QString& path) const = 0;
    virtual TrashResult moveToTrash(const QString& path) = 0;
};

// The desktop's trash, through the two functions above.
class DesktopTrash final : public Trash {
public:
    bool hasUsableTrash(const QString& path) const override { return platform::hasUsableTrash(path); }
    TrashResult moveToTrash(const QString& path) override { return platform::moveToTrash(path); }
};

} // namespace platform
