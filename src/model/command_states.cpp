/*
 * Maps each command group to a fixed table of command ids and turns each event into group switches
 * and single-command switches on one bit set. Each apply overload sets bits in the order written,
 * so for a command in two groups, a later set in the same overload overrides an earlier one.
 * isSwitchedByGroup scans every table to find which commands the events can touch.
 */
#include "model/command_states.h"

#include <algorithm>
#include <array>

namespace model {

namespace {
using C = CommandId;
// EditMenu is in this group, so losing the selection disables the Edit menu unless the same
// overload turns it back on.
constexpr std::array kSelection{
    C::EditMenu, C::CutItem, C::CopyItem, C::DeleteItem, C::CopyToItem,
    C::MoveToItem, C::RenameItem, C::DeselectAllItem,
    C::FileListCutItem, C::FileListCopyItem, C::FileListDeleteItem,
    C::FileListCopyToItem, C::FileListMoveToItem, C::FileListRenameItem,
    C::FileListDeselectAllItem, C::FileListDetailedPropertiesItem,
    C::CutButton, C::CopyButton, C::DeleteButton, C::CopyToButton, C::MoveToButton, C::RenameButton,
};
constexpr std::array kSeries{C::RenameSeriesItem, C::FileListRenameSeriesItem};
constexpr std::array kSelectAll{C::SelectAllItem, C::FileListSelectAllItem};
constexpr std::array kPrint{C::PrintItem, C::FileListPrintItem};
constexpr std::array kWallpaper{C::WallpaperItem, C::FileListWallpaperItem};
constexpr std::array kPicture{C::FullScreenItem, C::FullScreenButton, C::ViewButton};
constexpr std::array kView{C::ThumbnailsItem, C::SortedListItem};
constexpr std::array kSlideShow{C::ToolsMenu, C::SlideShowItem};
constexpr std::array kFolder{
    C::RenameFolderItem, C::DeleteFolderItem,
    C::FolderTreeRenameFolderItem, C::FolderTreeDeleteFolderItem,
};
constexpr std::array kPaste{C::PasteItem, C::FileListPasteItem, C::PasteButton};
} // namespace

std::span<const CommandId> groupMembers(Group group)
{
    switch (group) {
    case Group::Selection: return kSelection;
    case Group::Series: return kSeries;
    case Group::SelectAll: return kSelectAll;
    case Group::Print: return kPrint;
    case Group::Wallpaper: return kWallpaper;
    case Group::Picture: return kPicture;
    case Group::View: return kView;
    case Group::SlideShow: return kSlideShow;
    case Group::Folder: return kFolder;
    case Group::Paste: return kPaste;
    }
    // This is reached only for a value outside the enum. The empty span makes set(Group) do
    // nothing and isSwitchedByGroup skip it.
    return {};
}

bool isSwitchedByGroup(CommandId id)
{
    // This list must name every Group, or the members of a group left out would be reported as
    // switched by no group.
    for (Group g : {Group::Selection, Group::Series, Group::SelectAll, Group::Print, Group::Wallpaper, Group::Picture,
                    Group::View, Group::SlideShow, Group::Folder, Group::Paste}) {
        const std::span<const CommandId> members = groupMembers(g);
        if (std::find(members.begin(), members.end(), id) != members.end())
            return true;
    }
    return false;
}

void CommandSwitches::set(Group group, bool on)
{
    for (CommandId id : groupMembers(group))
        set(id, on);
}

void CommandSwitches::apply(const events::ListBuilt& e)
{
    // The build forgets the selection: every command that needs one goes off
    // ("Detailed properties" waits for the next selection change).
    const bool details = isEnabled(C::FileListDetailedPropertiesItem);
    set(Group::Selection, false);
    set(C::FileListDetailedPropertiesItem, details);
    set(Group::Series, false);
    set(Group::Print, false);
    set(C::FileListSelectAllItem, false);

    // SelectAllItem needs rows, the picture commands need one picture, the View menu offers the
    // view not shown, and the slide show needs two pictures. For example, 10 rows, 1 picture and
    // thumbnails off enable SelectAllItem, the Picture group and ThumbnailsItem, but not
    // SlideShow.
    const bool pictures = e.pictures > 0;
    set(C::SelectAllItem, e.rows > 0);
    set(Group::Picture, pictures);
    set(C::SortedListItem, pictures && e.thumbnailsShowing);
    set(C::ThumbnailsItem, pictures && !e.thumbnailsShowing);
    set(Group::SlideShow, e.pictures > 1);
    // The Edit menu stays reachable while it holds an enabled Paste.
    if (isEnabled(C::PasteItem))
        set(C::EditMenu, true);
}

void CommandSwitches::apply(const events::SelectionChanged& e)
{
    // A shown video turns full screen on; only ListBuilt, through the Picture group, turns it off
    // again.
    if (e.shown == core::FileKind::Video) {
        set(C::FullScreenButton, true);
        set(C::FullScreenItem, true);
    }
    // With no shown file, or another kind, Print and Wallpaper keep their states. Wallpaper needs
    // exactly one selected file.
    if (e.shown == core::FileKind::Video || e.shown == core::FileKind::Sound) {
        set(Group::Print, false);
        set(Group::Wallpaper, false);
    } else if (e.shown == core::FileKind::Picture) {
        set(Group::Print, true);
        set(Group::Wallpaper, e.selected == 1);
    }
    set(Group::Selection, e.selected > 0);
    set(Group::Series, e.selected > 1);
    set(Group::SelectAll, e.selected != e.rows);
}

// The folder commands are off at the root folder.
void CommandSwitches::apply(const events::FolderOpened& e)
{
    set(Group::Folder, !e.isRoot);
}

void CommandSwitches::apply(const events::ViewSwitched& e)
{
    set(C::SortedListItem, e.thumbnails);
    set(C::ThumbnailsItem, !e.thumbnails);
}

void CommandSwitches::apply(const events::ClipboardFilled& e)
{
    // A cut or copy from a button enables only the PASTE button. From a menu it enables the whole
    // Paste group and the Edit menu.
    if (e.origin == Origin::Button) {
        set(C::PasteButton, true);
        return;
    }
    set(Group::Paste, true);
    set(C::EditMenu, true);
}

// Back in the sorted list, the View menu offers the thumbnails.
void CommandSwitches::apply(const events::ListViewReturned&)
{
    set(C::SortedListItem, false);
    set(C::ThumbnailsItem, true);
}

} // namespace model
