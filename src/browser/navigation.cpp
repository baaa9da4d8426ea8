#include "browser/navigation.h"

#include "app/command_table.h"
#include "app/main_window.h"
#include "browser/list_builder.h"
#include "model/listing.h"
#include "platform/places.h"
#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

#include <QAction>
#include <QMenu>

namespace browser {

bool openFolder(app::MainWindow& form, const QString& folder)
{
    if (!form.folderTree->setFolder(folder, form.driveList->drive().root))
        return false;
    form.listing->setFolder(form.folderTree->folder());
    return true;
}

bool openDriveFolder(app::MainWindow& form)
{
    const platform::Places& places = form.services().places;
    const platform::Place place = form.driveList->drive();
    if (!places.isReady(place))
        return false;
    return openFolder(form, places.currentFolder(place));
}

void setFolderCommands(app::MainWindow& form)
{
    form.apply(model::events::FolderOpened{platform::isPlaceRoot(form.services().places, form.folderTree->folder())});
}

void driveChange(app::MainWindow& form)
{
    form.closeDetailedProperties();
    // A place that is not ready leaves the tree and the list where they were.
    openDriveFolder(form);
    setFolderCommands(form);
}

void folderClick(app::MainWindow& form, const QString& folder)
{
    form.closeDetailedProperties();
    form.mediaRelease()();
    // A folder deleted meanwhile, or on a volume that went away, leaves the
    // tree and the list where they were.
    openFolder(form, folder);
    setFolderCommands(form);
}

void folderTreeMenu(app::MainWindow& form, const QPoint& globalPos)
{
    form.closeDetailedProperties();
    form.folderTreeMenu->setDefaultAction(form.action(model::CommandId::FolderTreeNewFolderItem));
    form.folderTreeMenu->popup(globalPos);
}

void fileListPress(app::MainWindow& form, Qt::MouseButton button, const QPoint& globalPos)
{
    form.closeDetailedProperties();
    if (button != Qt::RightButton)
        return;
    if (form.fileList->selectedCount() > 0) {
        form.fileListMenu->setDefaultAction(form.action(model::CommandId::FileListDetailedPropertiesItem));
        form.fileListMenu->popup(globalPos);
    } else if (form.fileList->count() == 0 && form.commands().isEnabled(model::CommandId::FileListPasteItem)) {
        form.fileListMenu->setDefaultAction(form.action(model::CommandId::FileListPasteItem));
        form.fileListMenu->popup(globalPos);
    }
}

void refresh(app::MainWindow& form)
{
    form.closeDetailedProperties();
    rebuildListing(form);
}

void wireNavigation(app::MainWindow& form)
{
    QObject::connect(form.driveList, &ui::DriveList::driveChanged, &form, [&form] { driveChange(form); });
    QObject::connect(form.folderTree, &ui::FolderTree::folderClicked, &form,
                     [&form](const QString& path) { folderClick(form, path); });
    QObject::connect(form.folderTree, &ui::FolderTree::rightPressed, &form,
                     [&form](const QPoint& at) { folderTreeMenu(form, at); });
    QObject::connect(form.folderTree, &ui::FolderTree::otherButtonPressed, &form,
                     [&form] { form.closeDetailedProperties(); });
    QObject::connect(form.fileList, &ui::FileListBox::buttonPressed, &form,
                     [&form](Qt::MouseButton b, const QPoint& at) { fileListPress(form, b, at); });
    QObject::connect(form.fileList, &ui::FileListBox::menuKeyPressed, &form,
                     [&form](const QPoint& at) { fileListPress(form, Qt::RightButton, at); });
    QObject::connect(form.listing, &model::Listing::folderChanged, &form, [&form] { rebuildListing(form); });
    form.setCommand(model::Action::Refresh, [&form](model::Origin) { refresh(form); });
}

} // namespace browser
