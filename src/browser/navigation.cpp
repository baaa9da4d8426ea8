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

bool openFolder(shell::Form1& form, const QString& folder)
{
    if (!form.Dir1->setFolder(folder, form.Drive1->drive().root))
        return false;
    form.File1->setFolder(form.Dir1->folder());
    return true;
}

bool openDriveFolder(shell::Form1& form)
{
    const platform::Places& places = form.services().places;
    const platform::Place place = form.Drive1->drive();
    if (!places.isReady(place))
        return false;
    return openFolder(form, places.currentFolder(place));
}

void setFolderCommands(shell::Form1& form)
{
    form.apply(shell::events::FolderOpened{isPlaceRoot(form.services().places, form.Dir1->folder())});
}

void driveChange(shell::Form1& form)
{
    form.closeDetailedProperties();
    // A place that is not ready leaves the tree and the list where they were.
    openDriveFolder(form);
    setFolderCommands(form);
}

void folderClick(shell::Form1& form, const QString& folder)
{
    form.closeDetailedProperties();
    platform::releaseMedia(form.services().media,
                           form.services().folder.entry(core::ProgramFile::PlaceholderSound));
    // A folder deleted meanwhile, or on a volume that went away, leaves the
    // tree and the list where they were.
    openFolder(form, folder);
    setFolderCommands(form);
}

void folderTreeMenu(shell::Form1& form, const QPoint& globalPos)
{
    form.closeDetailedProperties();
    form.menu_souris_dossier->setDefaultAction(form.action(shell::Cmd::menu_souris_nouveau_dossier));
    form.menu_souris_dossier->popup(globalPos);
}

void fileListPress(shell::Form1& form, Qt::MouseButton button, const QPoint& globalPos)
{
    form.closeDetailedProperties();
    if (button != Qt::RightButton)
        return;
    if (form.List1->selectedCount() > 0) {
        form.menu_souris->setDefaultAction(form.action(shell::Cmd::menu_souris_proprietes_detaillees));
        form.menu_souris->popup(globalPos);
    } else if (form.List1->count() == 0 && form.commands().isEnabled(shell::Cmd::menu_souris_coller)) {
        form.menu_souris->setDefaultAction(form.action(shell::Cmd::menu_souris_coller));
        form.menu_souris->popup(globalPos);
    }
}

void refresh(shell::Form1& form)
{
    form.closeDetailedProperties();
    Recalcul(form);
}

void wireNavigation(shell::Form1& form)
{
    QObject::connect(form.Drive1, &DriveList::driveChanged, &form, [&form] { driveChange(form); });
    QObject::connect(form.Dir1, &FolderTree::folderClicked, &form,
                     [&form](const QString& path) { folderClick(form, path); });
    QObject::connect(form.Dir1, &FolderTree::rightPressed, &form,
                     [&form](const QPoint& at) { folderTreeMenu(form, at); });
    QObject::connect(form.Dir1, &FolderTree::otherButtonPressed, &form, [&form] { form.closeDetailedProperties(); });
    QObject::connect(form.List1, &FileListBox::buttonPressed, &form,
                     [&form](Qt::MouseButton b, const QPoint& at) { fileListPress(form, b, at); });
    QObject::connect(form.List1, &FileListBox::menuKeyPressed, &form,
                     [&form](const QPoint& at) { fileListPress(form, Qt::RightButton, at); });
    QObject::connect(form.File1, &FileList::folderChanged, &form, [&form] { Recalcul(form); });
    form.setCommand(shell::Action::Refresh, [&form](shell::Origin) { refresh(form); });
}

} // namespace browser
