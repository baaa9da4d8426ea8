#pragma once
// Deleting a folder with everything inside it, safely: symbolic links are
// removed, never followed, and nothing on another mounted file system is
// touched (a mount point inside the tree is left with its content).
#include <QStringList>

namespace platform {

struct FolderRemoval {
    // Paths of the entries that are still there (the folders that hold
    // them are not listed again); empty when the whole tree is gone.
    QStringList notRemoved;
    bool complete() const { return notRemoved.isEmpty(); }
};

// Removes a folder and its content, read-only entries included. A path
// that is a link to a folder removes the link only. A folder that is itself
// the root of a mount is left as it is and reported.
FolderRemoval removeFolderTree(const QString& path);

} // namespace platform
