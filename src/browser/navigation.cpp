/*
 * Keeps the drive list, the folder tree and the listing in step, and answers the program's
 * folder-browser questions from the tree and the drive list. A folder change goes to the tree
 * first, with the chosen place's root. Only a folder the tree accepts reaches the listing, taken
 * as the tree now holds it. Each handler of the drive list, the tree and the file list, and
 * Refresh, first closes every Detailed Properties window; folder changes end by switching the
 * folder commands.
 */
#include "browser/navigation.h"

#include "browser/list_builder.h"
#include "model/command_states.h"
#include "model/detailed_properties.h"
#include "model/listing.h"
#include "model/popup_menus.h"
#include "model/preview.h"
#include "platform/media_player.h"
#include "platform/places.h"
#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

namespace browser {

Navigation::Navigation(const NavigationParts& parts) : parts_(parts)
{
    connect(&parts_.driveList, &ui::DriveList::driveChanged, this, &Navigation::driveChanged);
    connect(&parts_.folderTree, &ui::FolderTree::folderClicked, this, &Navigation::folderClicked);
    connect(&parts_.folderTree, &ui::FolderTree::rightPressed, this, &Navigation::folderTreePressed);
    connect(&parts_.folderTree, &ui::FolderTree::otherButtonPressed, this, [this] { parts_.properties.closeAll(); });
    connect(&parts_.fileList, &ui::FileListBox::buttonPressed, this, &Navigation::fileListPressed);
    connect(&parts_.fileList, &ui::FileListBox::menuKeyPressed, this,
            [this](const QPoint& at) { fileListPressed(Qt::RightButton, at); });
}

void Navigation::rebuildListing()
{
    parts_.listBuilder.rebuildListing();
}

// Unlike refresh(), this asks the listing to refresh and empties the list box and the preview
// before building the rows again.
void Navigation::reloadListing()
{
    parts_.listing.refresh();
    parts_.fileList.clear();
    parts_.preview.clear();
    parts_.listBuilder.rebuildListing();
}

bool Navigation::openFolder(const QString& folder)
{
    if (!parts_.folderTree.setFolder(folder, parts_.driveList.drive().root))
        return false;
    // The tree's folder, not the argument, goes to the listing, so both hold the same path.
    parts_.listing.setFolder(parts_.folderTree.folder());
    return true;
}

bool Navigation::openPlaceFolder()
{
    const platform::Place place = parts_.driveList.drive();
    if (!parts_.places.isReady(place))
        return false;
    return openFolder(parts_.places.currentFolder(place));
}

void Navigation::updateFolderCommands()
{
    parts_.commands.apply(model::events::FolderOpened{platform::isPlaceRoot(parts_.places, parts_.folderTree.folder())});
}

QString Navigation::currentFolder() const
{
    return parts_.folderTree.folder();
}

platform::Place Navigation::currentPlace() const
{
    return parts_.driveList.drive();
}

void Navigation::refreshFolderTree()
{
    parts_.folderTree.setFolder(parts_.folderTree.folder(), parts_.driveList.drive().root);
}

void Navigation::driveChanged()
{
    parts_.properties.closeAll();
    // A place that is not ready leaves the tree and the list where they were.
    openPlaceFolder();
    // The folder commands are switched even when the place was not ready, matching whatever folder
    // the tree still shows.
    updateFolderCommands();
}

void Navigation::folderClicked(const QString& folder)
{
    parts_.properties.closeAll();
    // Media is released before any folder is opened.
    parts_.releaseMedia();
    // A folder deleted meanwhile, or on a volume that went away, leaves the
    // tree and the list where they were.
    openFolder(folder);
    updateFolderCommands();
}

void Navigation::folderTreePressed(const QPoint& globalPos)
{
    parts_.properties.closeAll();
    parts_.popupMenus.popupFolderTreeMenu(globalPos);
}

void Navigation::fileListPressed(Qt::MouseButton button, const QPoint& globalPos)
{
    parts_.properties.closeAll();
    if (button != Qt::RightButton)
        return;
    // A selection gets the menu on Detailed Properties. An empty list gets it on Paste only when
    // Paste is enabled. A list with rows but nothing selected gets no menu.
    if (parts_.fileList.selectedCount() > 0) {
        parts_.popupMenus.popupFileListMenu(globalPos, model::CommandId::FileListDetailedPropertiesItem);
    } else if (parts_.fileList.count() == 0 && parts_.commands.isEnabled(model::CommandId::FileListPasteItem)) {
        parts_.popupMenus.popupFileListMenu(globalPos, model::CommandId::FileListPasteItem);
    }
}

void Navigation::refresh()
{
    parts_.properties.closeAll();
    parts_.listBuilder.rebuildListing();
}

} // namespace browser
