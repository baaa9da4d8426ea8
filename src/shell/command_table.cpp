#include "shell/command_table.h"

#include "shell/main_window_layout.h"

#include <array>

namespace shell {

namespace {
constexpr Cmd kSep = Cmd::Count;
using A = Action;
using C = Cmd;

// clang-format off
constexpr std::array kMenuBar{
    MenuRow{"menu_fichier",                 C::menu_fichier,                 C::menu_fichier,     "&File",  "", true,  A::None},
    MenuRow{"menu_imprimer",                C::menu_imprimer,                C::menu_fichier,     "&Print", "Ctrl+P", false, A::Print},
    MenuRow{"sep0",                         kSep,                            C::menu_fichier,     "-", "", true, A::None},
    MenuRow{"menu_nouveau_dossier",         C::menu_nouveau_dossier,         C::menu_fichier,     "&New folder", "Ctrl+N", true, A::NewFolder},
    MenuRow{"menu_renommer_dossier",        C::menu_renommer_dossier,        C::menu_fichier,     "&Rename folder", "", false, A::RenameFolder},
    MenuRow{"menu_supprimer_dossier",       C::menu_supprimer_dossier,       C::menu_fichier,     "&Delete folder", "", false, A::DeleteFolder},
    MenuRow{"sep1",                         kSep,                            C::menu_fichier,     "-", "", true, A::None},
    MenuRow{"menu_selectionner_tout",       C::menu_selectionner_tout,       C::menu_fichier,     "&Select all", "Ctrl+A", false, A::SelectAll},
    MenuRow{"sep2",                         kSep,                            C::menu_fichier,     "-", "", true, A::None},
    MenuRow{"menu_deselectionner_tout",     C::menu_deselectionner_tout,     C::menu_fichier,     "D&eselect all", "Ctrl+D", false, A::DeselectAll},
    MenuRow{"sep3",                         kSep,                            C::menu_fichier,     "-", "", true, A::None},
    MenuRow{"menu_quitter",                 C::menu_quitter,                 C::menu_fichier,     "&Quit", "Ctrl+Q", true, A::Quit},

    MenuRow{"menu_edition",                 C::menu_edition,                 C::menu_edition,     "&Edit", "", false, A::None},
    MenuRow{"menu_couper",                  C::menu_couper,                  C::menu_edition,     "&Cut", "Ctrl+X", false, A::Cut},
    MenuRow{"menu_copier",                  C::menu_copier,                  C::menu_edition,     "C&opy", "Ctrl+C", false, A::Copy},
    MenuRow{"menu_coller",                  C::menu_coller,                  C::menu_edition,     "&Paste", "Ctrl+V", false, A::Paste},
    MenuRow{"sep4",                         kSep,                            C::menu_edition,     "-", "", true, A::None},
    MenuRow{"menu_effacer",                 C::menu_effacer,                 C::menu_edition,     "&Delete", "Del", false, A::Delete},
    MenuRow{"menu_copier_vers",             C::menu_copier_vers,             C::menu_edition,     "Co&py to", "", false, A::CopyTo},
    MenuRow{"menu_deplacer_vers",           C::menu_deplacer_vers,           C::menu_edition,     "&Move to", "", false, A::MoveTo},
    MenuRow{"sep5",                         kSep,                            C::menu_edition,     "-", "", true, A::None},
    MenuRow{"menu_renommer",                C::menu_renommer,                C::menu_edition,     "&Rename", "F2", false, A::Rename},
    MenuRow{"menu_renommer_serie",          C::menu_renommer_serie,          C::menu_edition,     "R&ename series", "", false, A::RenameSeries},

    MenuRow{"menu_affichage",               C::menu_affichage,               C::menu_affichage,   "&View", "", true, A::None},
    MenuRow{"menu_rafraichir",              C::menu_rafraichir,              C::menu_affichage,   "&Refresh", "F5", true, A::Refresh},
    MenuRow{"sep7",                         kSep,                            C::menu_affichage,   "-", "", true, A::None},
    MenuRow{"menu_plein_ecran",             C::menu_plein_ecran,             C::menu_affichage,   "&Full screen", "F6", false, A::FullScreen},
    MenuRow{"sep6",                         kSep,                            C::menu_affichage,   "-", "", true, A::None},
    MenuRow{"menu_diapositives",            C::menu_diapositives,            C::menu_affichage,   "&Thumbnails", "F11", false, A::Thumbnails},
    MenuRow{"menu_liste",                   C::menu_liste,                   C::menu_affichage,   "&Sorted list", "F12", false, A::SortedList},

    MenuRow{"menu_utilitaires",             C::menu_utilitaires,             C::menu_utilitaires, "&Tools", "", false, A::None},
    MenuRow{"menu_diaporama",               C::menu_diaporama,               C::menu_utilitaires, "&Slide show", "Ctrl+Z", false, A::SlideShow},
    MenuRow{"sep8",                         kSep,                            C::menu_utilitaires, "-", "", true, A::None},
    MenuRow{"menu_papier_peint",            C::menu_papier_peint,            C::menu_utilitaires, "&Wallpaper", "Ctrl+W", false, A::Wallpaper},

    MenuRow{"menu_options",                 C::menu_options,                 C::menu_options,     "&Options", "", true, A::None},
    MenuRow{"menu_types",                   C::menu_types,                   C::menu_options,     "&File types", "", true, A::FileTypes},
    MenuRow{"sep10",                        kSep,                            C::menu_options,     "-", "", true, A::None},
    MenuRow{"menu_configuration_diaporama", C::menu_configuration_diaporama, C::menu_options,     "&Slide show configuration", "", true, A::SlideShowConfiguration},
    MenuRow{"sep11",                        kSep,                            C::menu_options,     "-", "", true, A::None},
    MenuRow{"menu_reglages_avances",        C::menu_reglages_avances,        C::menu_options,     "&Advanced", "", true, A::AdvancedSettings},

    MenuRow{"menu_aide",                    C::menu_aide,                    C::menu_aide,        "&Help", "", true, A::None},
    MenuRow{"menu_clavier",                 C::menu_clavier,                 C::menu_aide,        "&Keyboard shortcuts and informations", "F1", true, A::KeyboardShortcuts},
    MenuRow{"sep9",                         kSep,                            C::menu_aide,        "-", "", true, A::None},
    MenuRow{"menu_a_propos",                C::menu_a_propos,                C::menu_aide,        "&About", "", true, A::About},
};

constexpr std::array kFileListMenu{
    MenuRow{"menu_souris",                       C::menu_souris,                       C::menu_souris, "Souris", "", true, A::None},
    MenuRow{"menu_souris_imprimer",              C::menu_souris_imprimer,              C::menu_souris, "Print", "", false, A::Print},
    MenuRow{"sep18",                             kSep,                                 C::menu_souris, "-", "", true, A::None},
    MenuRow{"menu_souris_couper",                C::menu_souris_couper,                C::menu_souris, "Cut", "", false, A::Cut},
    MenuRow{"menu_souris_copier",                C::menu_souris_copier,                C::menu_souris, "Copy", "", false, A::Copy},
    MenuRow{"menu_souris_coller",                C::menu_souris_coller,                C::menu_souris, "Paste", "", false, A::Paste},
    MenuRow{"sep12",                             kSep,                                 C::menu_souris, "-", "", true, A::None},
    MenuRow{"menu_souris_effacer",               C::menu_souris_effacer,               C::menu_souris, "Delete", "", false, A::Delete},
    MenuRow{"menu_souris_copier_vers",           C::menu_souris_copier_vers,           C::menu_souris, "Copy to", "", false, A::CopyTo},
    MenuRow{"menu_souris_deplacer_vers",         C::menu_souris_deplacer_vers,         C::menu_souris, "Move to", "", false, A::MoveTo},
    MenuRow{"sep13",                             kSep,                                 C::menu_souris, "-", "", true, A::None},
    MenuRow{"menu_souris_renommer",              C::menu_souris_renommer,              C::menu_souris, "Rename", "", false, A::Rename},
    MenuRow{"menu_souris_renommer_serie",        C::menu_souris_renommer_serie,        C::menu_souris, "Rename series", "", false, A::RenameSeries},
    MenuRow{"sep14",                             kSep,                                 C::menu_souris, "-", "", true, A::None},
    MenuRow{"menu_souris_selectionner_tout",     C::menu_souris_selectionner_tout,     C::menu_souris, "Select all", "", false, A::SelectAll},
    MenuRow{"menu_souris_deselectionner_tout",   C::menu_souris_deselectionner_tout,   C::menu_souris, "Deselect all", "", false, A::DeselectAll},
    MenuRow{"sep15",                             kSep,                                 C::menu_souris, "-", "", true, A::None},
    MenuRow{"menu_souris_papier_peint",          C::menu_souris_papier_peint,          C::menu_souris, "Wallpaper", "", false, A::Wallpaper},
    MenuRow{"sep16",                             kSep,                                 C::menu_souris, "-", "", true, A::None},
    MenuRow{"menu_souris_proprietes_detaillees", C::menu_souris_proprietes_detaillees, C::menu_souris, "Detailed properties", "", false, A::DetailedProperties},
};

constexpr std::array kFolderTreeMenu{
    MenuRow{"menu_souris_dossier",           C::menu_souris_dossier,           C::menu_souris_dossier, "Souris_dossier", "", true, A::None},
    MenuRow{"menu_souris_nouveau_dossier",   C::menu_souris_nouveau_dossier,   C::menu_souris_dossier, "New folder", "", true, A::NewFolder},
    MenuRow{"sep17",                         kSep,                             C::menu_souris_dossier, "-", "", true, A::None},
    MenuRow{"menu_souris_renommer_dossier",  C::menu_souris_renommer_dossier,  C::menu_souris_dossier, "Rename folder", "", false, A::RenameFolder},
    MenuRow{"menu_souris_supprimer_dossier", C::menu_souris_supprimer_dossier, C::menu_souris_dossier, "Delete folder", "", false, A::DeleteFolder},
};
// clang-format on

template <std::size_t N>
const MenuRow* findIn(const std::array<MenuRow, N>& rows, Cmd id)
{
    for (const MenuRow& r : rows) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}
} // namespace

std::span<const MenuRow> menuBarRows() { return kMenuBar; }
std::span<const MenuRow> fileListMenuRows() { return kFileListMenu; }
std::span<const MenuRow> folderTreeMenuRows() { return kFolderTreeMenu; }

const MenuRow* menuRow(Cmd id)
{
    if (id == Cmd::Count)
        return nullptr;
    if (const MenuRow* r = findIn(kMenuBar, id))
        return r;
    if (const MenuRow* r = findIn(kFileListMenu, id))
        return r;
    return findIn(kFolderTreeMenu, id);
}

const char* cmdName(Cmd id)
{
    if (const MenuRow* r = menuRow(id))
        return r->name;
    if (const ControlSpec* c = controlFor(id))
        return c->name;
    return "";
}

} // namespace shell
