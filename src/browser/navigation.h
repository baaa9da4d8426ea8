#pragma once
// Moving between places and folders: the drive list, the folder tree and the
// listing follow each other here.
#include "model/folder_browser.h"

#include <QObject>
#include <QPoint>
#include <QString>

namespace model {
class CommandStates;
class DetailedProperties;
class Listing;
class PopupMenus;
class Preview;
} // namespace model
namespace platform {
class MediaRelease;
}
namespace ui {
class DriveList;
class FileListBox;
class FolderTree;
} // namespace ui

namespace browser {

class ListBuilder;

struct NavigationParts {
    ui::DriveList& driveList;
    ui::FolderTree& folderTree;
    ui::FileListBox& fileList;
    model::Listing& listing;
    ListBuilder& listBuilder;
    model::Preview& preview;
    model::CommandStates& commands;
    model::DetailedProperties& properties;
    model::PopupMenus& popupMenus;
    const platform::Places& places;
    const platform::MediaRelease& releaseMedia;
};

class Navigation final : public QObject, public model::FolderBrowser {
    Q_OBJECT
public:
    // Connects the drive list, the folder tree and the file list's buttons
    // to the handlers below.
    explicit Navigation(const NavigationParts& parts);

    void rebuildListing() override;
    void reloadListing() override;
    // Opens a folder of the drive list's place in the tree, then in the
    // listing. False (nothing changes) when it cannot be opened.
    bool openFolder(const QString& folder) override;
    // Switches the folder commands by the root test on the tree's folder.
    void updateFolderCommands() override;
    QString currentFolder() const override;
    platform::Place currentPlace() const override;
    void refreshFolderTree() override;

    // Opens the current folder of the drive list's place in the folder tree
    // and the listing. False when the place is not ready or its folder
    // cannot be opened; the tree and the list then stay where they were.
    bool openPlaceFolder();

    // Handlers of the drive list, the folder tree and the file list.
    void driveChanged();
    void folderClicked(const QString& folder);
    // The right button over the folder tree opens its menu; it acts on the
    // current folder, which the press does not change.
    void folderTreePressed(const QPoint& globalPos);
    // Any button over the file list; the right one may open the list's menu.
    void fileListPressed(Qt::MouseButton button, const QPoint& globalPos);
    // The Refresh command: the rows again from the entries already read (the
    // folder is not read again).
    void refresh();

private:
    NavigationParts parts_;
};

} // namespace browser
