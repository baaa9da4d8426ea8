#pragma once
// Every menu, menu item and button whose state the program switches, and the
// actions they run. A menu item, its right-click twin and the button of the
// same action share one Action, so they run one command.
#include <cstddef>

namespace shell {

enum class Cmd : int {
    // menu bar
    menu_fichier, menu_imprimer, menu_nouveau_dossier, menu_renommer_dossier,
    menu_supprimer_dossier, menu_selectionner_tout, menu_deselectionner_tout, menu_quitter,
    menu_edition, menu_couper, menu_copier, menu_coller, menu_effacer, menu_copier_vers,
    menu_deplacer_vers, menu_renommer, menu_renommer_serie,
    menu_affichage, menu_rafraichir, menu_plein_ecran, menu_diapositives, menu_liste,
    menu_utilitaires, menu_diaporama, menu_papier_peint,
    menu_options, menu_types, menu_configuration_diaporama, menu_reglages_avances,
    menu_aide, menu_clavier, menu_a_propos,
    // the file list's right-click menu
    menu_souris, menu_souris_imprimer, menu_souris_couper, menu_souris_copier,
    menu_souris_coller, menu_souris_effacer, menu_souris_copier_vers,
    menu_souris_deplacer_vers, menu_souris_renommer, menu_souris_renommer_serie,
    menu_souris_selectionner_tout, menu_souris_deselectionner_tout,
    menu_souris_papier_peint, menu_souris_proprietes_detaillees,
    // the folder tree's right-click menu
    menu_souris_dossier, menu_souris_nouveau_dossier, menu_souris_renommer_dossier,
    menu_souris_supprimer_dossier,
    // buttons
    Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
    Command9, Command10, Command11,
    Count
};
inline constexpr std::size_t kCmdCount = static_cast<std::size_t>(Cmd::Count);

enum class Action {
    None, // a menu title: opens its menu, runs nothing
    Print, NewFolder, RenameFolder, DeleteFolder, SelectAll, DeselectAll, Quit,
    Cut, Copy, Paste, Delete, CopyTo, MoveTo, Rename, RenameSeries,
    Refresh, FullScreen, Thumbnails, SortedList, SlideShow, Wallpaper,
    FileTypes, SlideShowConfiguration, AdvancedSettings, KeyboardShortcuts, About,
    DetailedProperties, Stop, SwitchView,
};

// Where a command was chosen (menu shortcuts count as the menu). Cut and
// Copy differ by it: from a menu they make Paste reachable everywhere, from a
// button only on the PASTE button.
enum class Origin { Menu, Button };

} // namespace shell
