#include "browser/navigation.h"

#include "app/command_table.h"
#include "app/main_window.h"
#include "app/program.h"
#include "browser/list_builder.h"
#include "model/listing.h"
#include "platform/places.h"
#include "ui/drive_list.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"


namespace browser {

bool openFolder(app::Program& program, const QString& folder)
{
    if (!program.controls().folderTree->setFolder(folder, program.controls().driveList->drive().root))
        return false;
    program.listing().setFolder(program.controls().folderTree->folder());
    return true;
}

bool openDriveFolder(app::Program& program)
{
    const platform::Places& places = program.services().places;
    const platform::Place place = program.controls().driveList->drive();
    if (!places.isReady(place))
        return false;
    return openFolder(program, places.currentFolder(place));
}

void setFolderCommands(app::Program& program)
{
    program.commands().apply(model::events::FolderOpened{platform::isPlaceRoot(program.services().places, program.controls().folderTree->folder())});
}

void driveChange(app::Program& program)
{
    program.detailedProperties().closeAll();
    // A place that is not ready leaves the tree and the list where they were.
    openDriveFolder(program);
    setFolderCommands(program);
}

void folderClick(app::Program& program, const QString& folder)
{
    program.detailedProperties().closeAll();
    program.mediaRelease()();
    // A folder deleted meanwhile, or on a volume that went away, leaves the
    // tree and the list where they were.
    openFolder(program, folder);
    setFolderCommands(program);
}

void folderTreeMenu(app::Program& program, const QPoint& globalPos)
{
    program.detailedProperties().closeAll();
    program.popupMenus().popupFolderTreeMenu(globalPos);
}

void fileListPress(app::Program& program, Qt::MouseButton button, const QPoint& globalPos)
{
    program.detailedProperties().closeAll();
    if (button != Qt::RightButton)
        return;
    if (program.controls().fileList->selectedCount() > 0) {
        program.popupMenus().popupFileListMenu(globalPos, model::CommandId::FileListDetailedPropertiesItem);
    } else if (program.controls().fileList->count() == 0 && program.commands().isEnabled(model::CommandId::FileListPasteItem)) {
        program.popupMenus().popupFileListMenu(globalPos, model::CommandId::FileListPasteItem);
    }
}

void refresh(app::Program& program)
{
    program.detailedProperties().closeAll();
    rebuildListing(program);
}

void wireNavigation(app::Program& program)
{
    QObject::connect(program.controls().driveList, &ui::DriveList::driveChanged, &program.window(), [&program] { driveChange(program); });
    QObject::connect(program.controls().folderTree, &ui::FolderTree::folderClicked, &program.window(),
                     [&program](const QString& path) { folderClick(program, path); });
    QObject::connect(program.controls().folderTree, &ui::FolderTree::rightPressed, &program.window(),
                     [&program](const QPoint& at) { folderTreeMenu(program, at); });
    QObject::connect(program.controls().folderTree, &ui::FolderTree::otherButtonPressed, &program.window(),
                     [&program] { program.detailedProperties().closeAll(); });
    QObject::connect(program.controls().fileList, &ui::FileListBox::buttonPressed, &program.window(),
                     [&program](Qt::MouseButton b, const QPoint& at) { fileListPress(program, b, at); });
    QObject::connect(program.controls().fileList, &ui::FileListBox::menuKeyPressed, &program.window(),
                     [&program](const QPoint& at) { fileListPress(program, Qt::RightButton, at); });
    QObject::connect(&program.listing(), &model::Listing::folderChanged, &program.window(), [&program] { rebuildListing(program); });
    program.setCommand(model::Action::Refresh, [&program](model::Origin) { refresh(program); });
}

} // namespace browser
