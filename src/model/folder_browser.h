#pragma once
// The folder tree, the drive list and the file list built from the current
// folder, as the other parts use them.
#include "platform/places.h"

#include <QString>

namespace model {

class FolderBrowser {
public:
    virtual ~FolderBrowser() = default;
    // Builds the file list again from the listing.
    virtual void rebuildListing() = 0;
    // Re-reads the folder, clears the rows and the preview, and rebuilds.
    virtual void reloadListing() = 0;
    // False when the folder cannot be opened.
    virtual bool openFolder(const QString& folder) = 0;
    // Switches the folder commands for the folder now open.
    virtual void updateFolderCommands() = 0;
    // The folder open in the folder tree.
    virtual QString currentFolder() const = 0;
    // The place chosen in the drive list.
    virtual platform::Place currentPlace() const = 0;
    // Reads the folder tree again after a folder was made, renamed or removed.
    virtual void refreshFolderTree() = 0;
};

} // namespace model
