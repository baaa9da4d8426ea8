/*
 * Holds the menu bar and the two right-click menus as constexpr arrays of MenuRow in display
 * order, and answers queries over them. The span accessors hand the arrays out so that menus can
 * be built from them. menuRow finds a row by CommandId with a linear search, and commandName falls
 * back to the main window's control specs for buttons. initialCommandStates merges the rows' and
 * the controls' enabled flags into one bitset indexed by CommandId. Every separator shares the id
 * Count, which each lookup sets aside.
 */
#include "app/command_table.h"

#include "app/main_window_layout.h"

#include <array>

namespace app {

namespace {
// Count is the separators' id, and many rows share it, so it can never find one row. Each menu
// starts with its title row, whose menu equals its id, followed by its items and separators.
constexpr model::CommandId kSep = model::CommandId::Count;
using A = model::Action;
using C = model::CommandId;

// clang-format off
constexpr std::array kMenuBar{
    MenuRow{"fileMenu",                   C::FileMenu,                   C::FileMenu, "&File", "", true, A::None},
    MenuRow{"printItem",                  C::PrintItem,                  C::FileMenu, "&Print", "Ctrl+P", false, A::Print},
    MenuRow{"",                           kSep,                          C::FileMenu, "-", "", true, A::None},
    MenuRow{"newFolderItem",              C::NewFolderItem,              C::FileMenu, "&New folder", "Ctrl+N", true, A::NewFolder},
    MenuRow{"renameFolderItem",           C::RenameFolderItem,           C::FileMenu, "&Rename folder", "", false, A::RenameFolder},
    MenuRow{"deleteFolderItem",           C::DeleteFolderItem,           C::FileMenu, "&Delete folder", "", false, A::RemoveFolder},
    MenuRow{"",                           kSep,                          C::FileMenu, "-", "", true, A::None},
    MenuRow{"selectAllItem",              C::SelectAllItem,              C::FileMenu, "&Select all", "Ctrl+A", false, A::SelectAll},
    MenuRow{"",                           kSep,                          C::FileMenu, "-", "", true, A::None},
    MenuRow{"deselectAllItem",            C::DeselectAllItem,            C::FileMenu, "D&eselect all", "Ctrl+D", false, A::DeselectAll},
    MenuRow{"",                           kSep,                          C::FileMenu, "-", "", true, A::None},
    MenuRow{"quitItem",                   C::QuitItem,                   C::FileMenu, "&Quit", "Ctrl+Q", true, A::Quit},

    MenuRow{"editMenu",                   C::EditMenu,                   C::EditMenu, "&Edit", "", false, A::None},
    MenuRow{"cutItem",                    C::CutItem,                    C::EditMenu, "&Cut", "Ctrl+X", false, A::Cut},
    MenuRow{"copyItem",                   C::CopyItem,                   C::EditMenu, "C&opy", "Ctrl+C", false, A::Copy},
    MenuRow{"pasteItem",                  C::PasteItem,                  C::EditMenu, "&Paste", "Ctrl+V", false, A::Paste},
    MenuRow{"",                           kSep,                          C::EditMenu, "-", "", true, A::None},
    MenuRow{"deleteItem",                 C::DeleteItem,                 C::EditMenu, "&Delete", "Del", false, A::Delete},
    MenuRow{"copyToItem",                 C::CopyToItem,                 C::EditMenu, "Co&py to", "", false, A::CopyTo},
    MenuRow{"moveToItem",                 C::MoveToItem,                 C::EditMenu, "&Move to", "", false, A::MoveTo},
    MenuRow{"",                           kSep,                          C::EditMenu, "-", "", true, A::None},
    MenuRow{"renameItem",                 C::RenameItem,                 C::EditMenu, "&Rename", "F2", false, A::Rename},
    MenuRow{"renameSeriesItem",           C::RenameSeriesItem,           C::EditMenu, "R&ename series", "", false, A::RenameSeries},

    MenuRow{"viewMenu",                   C::ViewMenu,                   C::ViewMenu, "&View", "", true, A::None},
    MenuRow{"refreshItem",                C::RefreshItem,                C::ViewMenu, "&Refresh", "F5", true, A::Refresh},
    MenuRow{"",                           kSep,                          C::ViewMenu, "-", "", true, A::None},
    MenuRow{"fullScreenItem",             C::FullScreenItem,             C::ViewMenu, "&Full screen", "F6", false, A::FullScreen},
    MenuRow{"",                           kSep,                          C::ViewMenu, "-", "", true, A::None},
    MenuRow{"thumbnailsItem",             C::ThumbnailsItem,             C::ViewMenu, "&Thumbnails", "F11", false, A::Thumbnails},
    MenuRow{"sortedListItem",             C::SortedListItem,             C::ViewMenu, "&Sorted list", "F12", false, A::SortedList},

    MenuRow{"toolsMenu",                  C::ToolsMenu,                  C::ToolsMenu, "&Tools", "", false, A::None},
    MenuRow{"slideShowItem",              C::SlideShowItem,              C::ToolsMenu, "&Slide show", "Ctrl+Z", false, A::SlideShow},
    MenuRow{"",                           kSep,                          C::ToolsMenu, "-", "", true, A::None},
    MenuRow{"wallpaperItem",              C::WallpaperItem,              C::ToolsMenu, "&Wallpaper", "Ctrl+W", false, A::Wallpaper},

    MenuRow{"optionsMenu",                C::OptionsMenu,                C::OptionsMenu, "&Options", "", true, A::None},
    MenuRow{"fileTypesItem",              C::FileTypesItem,              C::OptionsMenu, "&File types", "", true, A::FileTypes},
    MenuRow{"",                           kSep,                          C::OptionsMenu, "-", "", true, A::None},
    MenuRow{"slideShowConfigurationItem", C::SlideShowConfigurationItem, C::OptionsMenu, "&Slide show configuration", "", true, A::SlideShowConfiguration},
    MenuRow{"",                           kSep,                          C::OptionsMenu, "-", "", true, A::None},
    MenuRow{"advancedItem",               C::AdvancedItem,               C::OptionsMenu, "&Advanced", "", true, A::AdvancedSettings},

    MenuRow{"helpMenu",                   C::HelpMenu,                   C::HelpMenu, "&Help", "", true, A::None},
    MenuRow{"keyboardShortcutsItem",      C::KeyboardShortcutsItem,      C::HelpMenu, "&Keyboard shortcuts and informations", "F1", true, A::KeyboardShortcuts},
    MenuRow{"",                           kSep,                          C::HelpMenu, "-", "", true, A::None},
    MenuRow{"aboutItem",                  C::AboutItem,                  C::HelpMenu, "&About", "", true, A::About},
};

// Uses the same layout as the menu bar, with a title row first. These captions carry no "&" and no
// shortcut, and every item starts disabled.
constexpr std::array kFileListMenu{
    MenuRow{"fileListMenu",                   C::FileListMenu,                   C::FileListMenu, "Souris", "", true, A::None},
    MenuRow{"fileListPrintItem",              C::FileListPrintItem,              C::FileListMenu, "Print", "", false, A::Print},
    MenuRow{"",                               kSep,                              C::FileListMenu, "-", "", true, A::None},
    MenuRow{"fileListCutItem",                C::FileListCutItem,                C::FileListMenu, "Cut", "", false, A::Cut},
    MenuRow{"fileListCopyItem",               C::FileListCopyItem,               C::FileListMenu, "Copy", "", false, A::Copy},
    MenuRow{"fileListPasteItem",              C::FileListPasteItem,              C::FileListMenu, "Paste", "", false, A::Paste},
    MenuRow{"",                               kSep,                              C::FileListMenu, "-", "", true, A::None},
    MenuRow{"fileListDeleteItem",             C::FileListDeleteItem,             C::FileListMenu, "Delete", "", false, A::Delete},
    MenuRow{"fileListCopyToItem",             C::FileListCopyToItem,             C::FileListMenu, "Copy to", "", false, A::CopyTo},
    MenuRow{"fileListMoveToItem",             C::FileListMoveToItem,             C::FileListMenu, "Move to", "", false, A::MoveTo},
    MenuRow{"",                               kSep,                              C::FileListMenu, "-", "", true, A::None},
    MenuRow{"fileListRenameItem",             C::FileListRenameItem,             C::FileListMenu, "Rename", "", false, A::Rename},
    MenuRow{"fileListRenameSeriesItem",       C::FileListRenameSeriesItem,       C::FileListMenu, "Rename series", "", false, A::RenameSeries},
    MenuRow{"",                               kSep,                              C::FileListMenu, "-", "", true, A::None},
    MenuRow{"fileListSelectAllItem",          C::FileListSelectAllItem,          C::FileListMenu, "Select all", "", false, A::SelectAll},
    MenuRow{"fileListDeselectAllItem",        C::FileListDeselectAllItem,        C::FileListMenu, "Deselect all", "", false, A::DeselectAll},
    MenuRow{"",                               kSep,                              C::FileListMenu, "-", "", true, A::None},
    MenuRow{"fileListWallpaperItem",          C::FileListWallpaperItem,          C::FileListMenu, "Wallpaper", "", false, A::Wallpaper},
    MenuRow{"",                               kSep,                              C::FileListMenu, "-", "", true, A::None},
    MenuRow{"fileListDetailedPropertiesItem", C::FileListDetailedPropertiesItem, C::FileListMenu, "Detailed properties", "", false, A::DetailedProperties},
};

// Of its items, only New folder starts enabled; renaming and deleting a folder start disabled.
constexpr std::array kFolderTreeMenu{
    MenuRow{"folderTreeMenu",             C::FolderTreeMenu,             C::FolderTreeMenu, "Souris_dossier", "", true, A::None},
    MenuRow{"folderTreeNewFolderItem",    C::FolderTreeNewFolderItem,    C::FolderTreeMenu, "New folder", "", true, A::NewFolder},
    MenuRow{"",                           kSep,                          C::FolderTreeMenu, "-", "", true, A::None},
    MenuRow{"folderTreeRenameFolderItem", C::FolderTreeRenameFolderItem, C::FolderTreeMenu, "Rename folder", "", false, A::RenameFolder},
    MenuRow{"folderTreeDeleteFolderItem", C::FolderTreeDeleteFolderItem, C::FolderTreeMenu, "Delete folder", "", false, A::RemoveFolder},
};
// clang-format on

template <std::size_t N>
const MenuRow* findIn(const std::array<MenuRow, N>& rows, model::CommandId id)
{
    // A linear search in which the first matching row wins. Within each array, the items' ids are
    // distinct.
    for (const MenuRow& r : rows) {
        if (r.id == id)
            return &r;
    }
    // Returns nullptr when the id is in none of this array's rows.
    return nullptr;
}
} // namespace

// The spans view static arrays, so they stay valid for the whole run.
std::span<const MenuRow> menuBarRows() { return kMenuBar; }
std::span<const MenuRow> fileListMenuRows() { return kFileListMenu; }
std::span<const MenuRow> folderTreeMenuRows() { return kFolderTreeMenu; }

const MenuRow* menuRow(model::CommandId id)
{
    // Without this check, a search for Count would return the first separator, the third row of
    // the File menu.
    if (id == model::CommandId::Count)
        return nullptr;
    // The order of the searches would matter only if an id appeared in two arrays; the right-click
    // items have ids of their own, such as FileListCutItem beside CutItem.
    if (const MenuRow* r = findIn(kMenuBar, id))
        return r;
    if (const MenuRow* r = findIn(kFileListMenu, id))
        return r;
    return findIn(kFolderTreeMenu, id);
}

const char* commandName(model::CommandId id)
{
    if (const MenuRow* r = menuRow(id))
        return r->name;
    // An id in no menu is looked up among the main window's controls, which is how buttons get
    // their names.
    if (const ControlSpec* c = controlFor(id))
        return c->name;
    // Returns an empty string when neither the menus nor the controls know the id.
    return "";
}

// Builds the starting bitset from the menu rows and then from the controls.
std::bitset<model::kCommandCount> initialCommandStates()
{
    // Every bit starts false, so a command with no row and no control starts disabled.
    std::bitset<model::kCommandCount> enabled;
    for (auto rows : {menuBarRows(), fileListMenuRows(), folderTreeMenuRows()}) {
        // Walks the three arrays in turn, covering menu titles as well as items.
        for (const MenuRow& r : rows) {
            // Separators are skipped because their id names no command.
            if (!r.isSeparator())
                enabled[static_cast<std::size_t>(r.id)] = r.enabled;
        }
    }
    // The controls are applied after the menu rows, so a control that named the same command as a
    // row would decide its state.
    for (const ControlSpec& c : mainWindowControls()) {
        // A control whose cmd is Count runs no command and sets no bit.
        if (c.cmd != model::CommandId::Count)
            enabled[static_cast<std::size_t>(c.cmd)] = c.enabled;
    }
    // In the result, for example, the bit for RefreshItem is set and the bit for PrintItem is
    // clear.
    return enabled;
}

} // namespace app
