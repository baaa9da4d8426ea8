#pragma once
// Every menu, menu item and button whose state the program switches, and the
// actions they run. A menu item, its right-click twin and the button of the
// same action share one Action, so they run one command.
#include <cstddef>

namespace model {

enum class CommandId : int {
    // menu bar
    FileMenu, PrintItem, NewFolderItem, RenameFolderItem,
    DeleteFolderItem, SelectAllItem, DeselectAllItem, QuitItem,
    EditMenu, CutItem, CopyItem, PasteItem, DeleteItem, CopyToItem,
    MoveToItem, RenameItem, RenameSeriesItem,
    ViewMenu, RefreshItem, FullScreenItem, ThumbnailsItem, SortedListItem,
    ToolsMenu, SlideShowItem, WallpaperItem,
    OptionsMenu, FileTypesItem, SlideShowConfigurationItem, AdvancedItem,
    HelpMenu, KeyboardShortcutsItem, AboutItem,
    // the file list's right-click menu
    FileListMenu, FileListPrintItem, FileListCutItem, FileListCopyItem,
    FileListPasteItem, FileListDeleteItem, FileListCopyToItem,
    FileListMoveToItem, FileListRenameItem, FileListRenameSeriesItem,
    FileListSelectAllItem, FileListDeselectAllItem,
    FileListWallpaperItem, FileListDetailedPropertiesItem,
    // the folder tree's right-click menu
    FolderTreeMenu, FolderTreeNewFolderItem, FolderTreeRenameFolderItem,
    FolderTreeDeleteFolderItem,
    // buttons
    StopButton, CutButton, CopyButton, PasteButton, DeleteButton, CopyToButton, MoveToButton, RefreshButton,
    RenameButton, FullScreenButton, ViewButton,
    Count
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::Count);

enum class Action {
    None, // a menu title: opens its menu, runs nothing
    Print, NewFolder, RenameFolder, RemoveFolder, SelectAll, DeselectAll, Quit,
    Cut, Copy, Paste, Delete, CopyTo, MoveTo, Rename, RenameSeries,
    Refresh, FullScreen, Thumbnails, SortedList, SlideShow, Wallpaper,
    FileTypes, SlideShowConfiguration, AdvancedSettings, KeyboardShortcuts, About,
    DetailedProperties, Stop, SwitchView,
};

// Where a command was chosen (menu shortcuts count as the menu). Cut and
// Copy differ by it: from a menu they make Paste reachable everywhere, from a
// button only on the PASTE button.
enum class Origin { Menu, Button };

} // namespace model
