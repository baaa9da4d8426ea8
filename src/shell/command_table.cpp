/*
 * Defines the menu bar, the file list's right-click menu and the folder tree's right-click menu as
 * constant tables of MenuRow, one row per entry in display order, and answers lookups by command.
 * Each menu begins with its title row, whose menu field equals its own id. Separators use kSep as
 * their id, with the caption "-" and a name of their own. Menu-building code gets the tables as
 * spans from three accessors. menuRow finds a command's row by searching the tables in turn, and
 * commandName extends that lookup to the main window's controls so buttons also get their object
 * name.
 */
#include "shell/command_table.h"

#include "shell/main_window_layout.h"

#include <array>

namespace shell {

namespace {
// Separators take the end-of-enum value, which MenuRow::isSeparator tests. Every separator row
// shares this id, so a lookup by id cannot tell them apart, and menuRow refuses it outright
// instead.
constexpr CommandId kSep = CommandId::Count;
using A = Action;
using C = CommandId;

// clang-format off
constexpr std::array kMenuBar{
    MenuRow{"menu_fichier",                 C::FileMenu,                 C::FileMenu,     "&File",  "", true,  A::None},
    MenuRow{"menu_imprimer",                C::PrintItem,                C::FileMenu,     "&Print", "Ctrl+P", false, A::Print},
    MenuRow{"sep0",                         kSep,                            C::FileMenu,     "-", "", true, A::None},
    MenuRow{"menu_nouveau_dossier",         C::NewFolderItem,         C::FileMenu,     "&New folder", "Ctrl+N", true, A::NewFolder},
    MenuRow{"menu_renommer_dossier",        C::RenameFolderItem,        C::FileMenu,     "&Rename folder", "", false, A::RenameFolder},
    MenuRow{"menu_supprimer_dossier",       C::DeleteFolderItem,       C::FileMenu,     "&Delete folder", "", false, A::RemoveFolder},
    MenuRow{"sep1",                         kSep,                            C::FileMenu,     "-", "", true, A::None},
    MenuRow{"menu_selectionner_tout",       C::SelectAllItem,       C::FileMenu,     "&Select all", "Ctrl+A", false, A::SelectAll},
    MenuRow{"sep2",                         kSep,                            C::FileMenu,     "-", "", true, A::None},
    MenuRow{"menu_deselectionner_tout",     C::DeselectAllItem,     C::FileMenu,     "D&eselect all", "Ctrl+D", false, A::DeselectAll},
    MenuRow{"sep3",                         kSep,                            C::FileMenu,     "-", "", true, A::None},
    MenuRow{"menu_quitter",                 C::QuitItem,                 C::FileMenu,     "&Quit", "Ctrl+Q", true, A::Quit},

    MenuRow{"menu_edition",                 C::EditMenu,                 C::EditMenu,     "&Edit", "", false, A::None},
    MenuRow{"menu_couper",                  C::CutItem,                  C::EditMenu,     "&Cut", "Ctrl+X", false, A::Cut},
    MenuRow{"menu_copier",                  C::CopyItem,                  C::EditMenu,     "C&opy", "Ctrl+C", false, A::Copy},
    MenuRow{"menu_coller",                  C::PasteItem,                  C::EditMenu,     "&Paste", "Ctrl+V", false, A::Paste},
    MenuRow{"sep4",                         kSep,                            C::EditMenu,     "-", "", true, A::None},
    MenuRow{"menu_effacer",                 C::DeleteItem,                 C::EditMenu,     "&Delete", "Del", false, A::Delete},
    MenuRow{"menu_copier_vers",             C::CopyToItem,             C::EditMenu,     "Co&py to", "", false, A::CopyTo},
    MenuRow{"menu_deplacer_vers",           C::MoveToItem,           C::EditMenu,     "&Move to", "", false, A::MoveTo},
    MenuRow{"sep5",                         kSep,                            C::EditMenu,     "-", "", true, A::None},
    MenuRow{"menu_renommer",                C::RenameItem,                C::EditMenu,     "&Rename", "F2", false, A::Rename},
    MenuRow{"menu_renommer_serie",          C::RenameSeriesItem,          C::EditMenu,     "R&ename series", "", false, A::RenameSeries},

    MenuRow{"menu_affichage",               C::ViewMenu,               C::ViewMenu,   "&View", "", true, A::None},
    MenuRow{"menu_rafraichir",              C::RefreshItem,              C::ViewMenu,   "&Refresh", "F5", true, A::Refresh},
    MenuRow{"sep7",                         kSep,                            C::ViewMenu,   "-", "", true, A::None},
    MenuRow{"menu_plein_ecran",             C::FullScreenItem,             C::ViewMenu,   "&Full screen", "F6", false, A::FullScreen},
    MenuRow{"sep6",                         kSep,                            C::ViewMenu,   "-", "", true, A::None},
    MenuRow{"menu_diapositives",            C::ThumbnailsItem,            C::ViewMenu,   "&Thumbnails", "F11", false, A::Thumbnails},
    MenuRow{"menu_liste",                   C::SortedListItem,                   C::ViewMenu,   "&Sorted list", "F12", false, A::SortedList},

    MenuRow{"menu_utilitaires",             C::ToolsMenu,             C::ToolsMenu, "&Tools", "", false, A::None},
    MenuRow{"menu_diaporama",               C::SlideShowItem,               C::ToolsMenu, "&Slide show", "Ctrl+Z", false, A::SlideShow},
    MenuRow{"sep8",                         kSep,                            C::ToolsMenu, "-", "", true, A::None},
    MenuRow{"menu_papier_peint",            C::WallpaperItem,            C::ToolsMenu, "&Wallpaper", "Ctrl+W", false, A::Wallpaper},

    MenuRow{"menu_options",                 C::OptionsMenu,                 C::OptionsMenu,     "&Options", "", true, A::None},
    MenuRow{"menu_types",                   C::FileTypesItem,                   C::OptionsMenu,     "&File types", "", true, A::FileTypes},
    MenuRow{"sep10",                        kSep,                            C::OptionsMenu,     "-", "", true, A::None},
    MenuRow{"menu_configuration_diaporama", C::SlideShowConfigurationItem, C::OptionsMenu,     "&Slide show configuration", "", true, A::SlideShowConfiguration},
    MenuRow{"sep11",                        kSep,                            C::OptionsMenu,     "-", "", true, A::None},
    MenuRow{"menu_reglages_avances",        C::AdvancedItem,        C::OptionsMenu,     "&Advanced", "", true, A::AdvancedSettings},

    MenuRow{"menu_aide",                    C::HelpMenu,                    C::HelpMenu,        "&Help", "", true, A::None},
    MenuRow{"menu_clavier",                 C::KeyboardShortcutsItem,                 C::HelpMenu,        "&Keyboard shortcuts and informations", "F1", true, A::KeyboardShortcuts},
    MenuRow{"sep9",                         kSep,                            C::HelpMenu,        "-", "", true, A::None},
    MenuRow{"menu_a_propos",                C::AboutItem,                C::HelpMenu,        "&About", "", true, A::About},
};

// Unlike the menu bar, these rows have no shortcut and no access letter. Every item below the
// title, separators aside, starts disabled, so its state comes only from later changes.
constexpr std::array kFileListMenu{
    MenuRow{"menu_souris",                       C::FileListMenu,                       C::FileListMenu, "Souris", "", true, A::None},
    MenuRow{"menu_souris_imprimer",              C::FileListPrintItem,              C::FileListMenu, "Print", "", false, A::Print},
    MenuRow{"sep18",                             kSep,                                 C::FileListMenu, "-", "", true, A::None},
    MenuRow{"menu_souris_couper",                C::FileListCutItem,                C::FileListMenu, "Cut", "", false, A::Cut},
    MenuRow{"menu_souris_copier",                C::FileListCopyItem,                C::FileListMenu, "Copy", "", false, A::Copy},
    MenuRow{"menu_souris_coller",                C::FileListPasteItem,                C::FileListMenu, "Paste", "", false, A::Paste},
    MenuRow{"sep12",                             kSep,                                 C::FileListMenu, "-", "", true, A::None},
    MenuRow{"menu_souris_effacer",               C::FileListDeleteItem,               C::FileListMenu, "Delete", "", false, A::Delete},
    MenuRow{"menu_souris_copier_vers",           C::FileListCopyToItem,           C::FileListMenu, "Copy to", "", false, A::CopyTo},
    MenuRow{"menu_souris_deplacer_vers",         C::FileListMoveToItem,         C::FileListMenu, "Move to", "", false, A::MoveTo},
    MenuRow{"sep13",                             kSep,                                 C::FileListMenu, "-", "", true, A::None},
    MenuRow{"menu_souris_renommer",              C::FileListRenameItem,              C::FileListMenu, "Rename", "", false, A::Rename},
    MenuRow{"menu_souris_renommer_serie",        C::FileListRenameSeriesItem,        C::FileListMenu, "Rename series", "", false, A::RenameSeries},
    MenuRow{"sep14",                             kSep,                                 C::FileListMenu, "-", "", true, A::None},
    MenuRow{"menu_souris_selectionner_tout",     C::FileListSelectAllItem,     C::FileListMenu, "Select all", "", false, A::SelectAll},
    MenuRow{"menu_souris_deselectionner_tout",   C::FileListDeselectAllItem,   C::FileListMenu, "Deselect all", "", false, A::DeselectAll},
    MenuRow{"sep15",                             kSep,                                 C::FileListMenu, "-", "", true, A::None},
    MenuRow{"menu_souris_papier_peint",          C::FileListWallpaperItem,          C::FileListMenu, "Wallpaper", "", false, A::Wallpaper},
    MenuRow{"sep16",                             kSep,                                 C::FileListMenu, "-", "", true, A::None},
    MenuRow{"menu_souris_proprietes_detaillees", C::FileListDetailedPropertiesItem, C::FileListMenu, "Detailed properties", "", false, A::DetailedProperties},
};

// Only New folder starts enabled here. Rename folder and Delete folder start off, like their
// counterparts in the File menu.
constexpr std::array kFolderTreeMenu{
    MenuRow{"menu_souris_dossier",           C::FolderTreeMenu,           C::FolderTreeMenu, "Souris_dossier", "", true, A::None},
    MenuRow{"menu_souris_nouveau_dossier",   C::FolderTreeNewFolderItem,   C::FolderTreeMenu, "New folder", "", true, A::NewFolder},
    MenuRow{"sep17",                         kSep,                             C::FolderTreeMenu, "-", "", true, A::None},
    MenuRow{"menu_souris_renommer_dossier",  C::FolderTreeRenameFolderItem,  C::FolderTreeMenu, "Rename folder", "", false, A::RenameFolder},
    MenuRow{"menu_souris_supprimer_dossier", C::FolderTreeDeleteFolderItem, C::FolderTreeMenu, "Delete folder", "", false, A::RemoveFolder},
};
// clang-format on

template <std::size_t N>
const MenuRow* findIn(const std::array<MenuRow, N>& rows, CommandId id)
{
    // Linear scan in table order, returning the address of the first row with the id. The row
    // lives in a static table, so the pointer stays valid for the whole program.
    for (const MenuRow& r : rows) {
        if (r.id == id)
            return &r;
    }
    // nullptr means the id is not in this table; menuRow then tries the next table.
    return nullptr;
}
} // namespace

// Each span views a static constexpr array, so it never dangles and callers may keep it.
std::span<const MenuRow> menuBarRows() { return kMenuBar; }
std::span<const MenuRow> fileListMenuRows() { return kFileListMenu; }
std::span<const MenuRow> folderTreeMenuRows() { return kFolderTreeMenu; }

// Searches the menu bar, then the file list menu, then the folder tree menu, and returns the first
// match. An id found in no table, such as a button's, ends with nullptr from the last search.
const MenuRow* menuRow(CommandId id)
{
    // Count is also the id of every separator; without this check the lookup would return the menu
    // bar's first separator row, "sep0".
    if (id == CommandId::Count)
        return nullptr;
    if (const MenuRow* r = findIn(kMenuBar, id))
        return r;
    if (const MenuRow* r = findIn(kFileListMenu, id))
        return r;
    return findIn(kFolderTreeMenu, id);
}

// Menu rows are tried before the control specifications of the main window layout, so a command
// that has both gets the row's name.
const char* commandName(CommandId id)
{
    if (const MenuRow* r = menuRow(id))
        return r->name;
    // controlFor covers the buttons, which have no menu row.
    if (const ControlSpec* c = controlFor(id))
        return c->name;
    // An id with neither a row nor a control gets an empty string; this path never returns
    // nullptr.
    return "";
}

} // namespace shell
