#include "browser/navigation.h"

#include "browser/drive_list.h"
#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "browser/recalcul.h"
#include "browser/folder_tree.h"
#include "platform/media_player.h"
#include "platform/places.h"
#include "shell/command_table.h"
#include "shell/form1.h"

#include <QAction>
#include <QMenu>

namespace browser {

bool isPlaceRoot(const platform::Places& places, const QString& folder)
{
    const QString clean = platform::cleanFolderPath(folder);
    const QList<platform::Place> all = places.list();
    const platform::Place* owner = platform::placeOf(all, clean);
    // A folder outside every place is treated as a root: nothing that cannot
    // be placed is offered for renaming or deleting.
    return !owner || owner->root == clean;
}

bool openFolder(shell::MainWindow& form, const QString& folder)
{
    if (!form.folderTree->setFolder(folder, form.driveList->drive().root))
        return false;
    form.listing->setFolder(form.folderTree->folder());
    return true;
}

bool openDriveFolder(shell::MainWindow& form)
{
    const platform::Places& places = form.services().places;
    const platform::Place place = form.driveList->drive();
    if (!places.isReady(place))
        return false;
    return openFolder(form, places.currentFolder(place));
}

void setFolderCommands(shell::MainWindow& form)
{
    form.apply(shell::events::FolderOpened{isPlaceRoot(form.services().places, form.folderTree->folder())});
}

void driveChange(shell::MainWindow& form)
{
    form.closeDetailedProperties();
    // A place that is not ready leaves the tree and the list where they were.
    openDriveFolder(form);
    setFolderCommands(form);
}

void folderClick(shell::MainWindow& form, const QString& folder)
{
    form.closeDetailedProperties();
    platform::releaseMedia(form.services().media,
                           form.services().folder.entry(core::ProgramFile::PlaceholderSound));
    // A folder deleted meanwhile, or on a volume that went away, leaves the
    // tree and the list where they were.
    openFolder(form, folder);
    setFolderCommands(form);
}

void folderTreeMenu(shell::MainWindow& form, const QPoint& globalPos)
{
    form.closeDetailedProperties();
    form.folderTreeMenu->setDefaultAction(form.action(shell::CommandId::FolderTreeNewFolderItem));
    form.folderTreeMenu->popup(globalPos);
}

void fileListPress(shell::MainWindow& form, Qt::MouseButton button, const QPoint& globalPos)
{
    form.closeDetailedProperties();
    if (button != Qt::RightButton)
        return;
    if (form.fileList->selectedCount() > 0) {
        form.fileListMenu->setDefaultAction(form.action(shell::CommandId::FileListDetailedPropertiesItem));
        form.fileListMenu->popup(globalPos);
    } else if (form.fileList->count() == 0 && form.commands().isEnabled(shell::CommandId::FileListPasteItem)) {
        form.fileListMenu->setDefaultAction(form.action(shell::CommandId::FileListPasteItem));
        form.fileListMenu->popup(globalPos);
    }
}

void refresh(shell::MainWindow& form)
{
    form.closeDetailedProperties();
    rebuildListing(form);
}

void wireNavigation(shell::MainWindow& form)
{
    QObject::connect(form.driveList, &DriveList::driveChanged, &form, [&form] { driveChange(form); });
    QObject::connect(form.folderTree, &FolderTree::folderClicked, &form,
                     [&form](const QString& path) { folderClick(form, path); });
    QObject::connect(form.folderTree, &FolderTree::rightPressed, &form,
                     [&form](const QPoint& at) { folderTreeMenu(form, at); });
    QObject::connect(form.folderTree, &FolderTree::otherButtonPressed, &form,
                     [&form] { form.closeDetailedProperties(); });
    QObject::connect(form.fileList, &FileListBox::buttonPressed, &form,
                     [&form](Qt::MouseButton b, const QPoint& at) { fileListPress(form, b, at); });
    QObject::connect(form.fileList, &FileListBox::menuKeyPressed, &form,
                     [&form](const QPoint& at) { fileListPress(form, Qt::RightButton, at); });
    QObject::connect(form.listing, &Listing::folderChanged, &form, [&form] { rebuildListing(form); });
    form.setCommand(shell::Action::Refresh, [&form](shell::Origin) { refresh(form); });
}

} // namespace browser
