/*
 * Groups the switchable commands into sets that change state together, and keeps each command's
 * enabled state as the program's events arrive. CommandStates starts from the enabled flags of the
 * three menu tables and of the main window's controls. Each apply overload then rewrites only the
 * commands its event touches, mostly a whole group at a time through groupMembers. isGroupMember
 * tells which commands an event can ever change, so a caller can refresh just those.
 */
#include "shell/command_groups.h"

#include "shell/command_table.h"
#include "shell/main_window_layout.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {
using C = Cmd;
// Commands that need at least one selected file: menu items, their right-click twins and buttons.
// The group also holds the Edit menu title and Detailed properties. Switching the group off
// therefore disables the Edit menu, and the list-build handler has to put Detailed properties back
// afterwards.
constexpr std::array kSelection{
    C::menu_edition, C::menu_couper, C::menu_copier, C::menu_effacer, C::menu_copier_vers,
    C::menu_deplacer_vers, C::menu_renommer, C::menu_deselectionner_tout,
    C::menu_souris_couper, C::menu_souris_copier, C::menu_souris_effacer,
    C::menu_souris_copier_vers, C::menu_souris_deplacer_vers, C::menu_souris_renommer,
    C::menu_souris_deselectionner_tout, C::menu_souris_proprietes_detaillees,
    C::Command2, C::Command3, C::Command5, C::Command6, C::Command7, C::Command9,
};
constexpr std::array kSeries{C::menu_renommer_serie, C::menu_souris_renommer_serie};
constexpr std::array kSelectAll{C::menu_selectionner_tout, C::menu_souris_selectionner_tout};
constexpr std::array kPrint{C::menu_imprimer, C::menu_souris_imprimer};
constexpr std::array kWallpaper{C::menu_papier_peint, C::menu_souris_papier_peint};
constexpr std::array kPicture{C::menu_plein_ecran, C::Command10, C::Command11};
constexpr std::array kView{C::menu_diapositives, C::menu_liste};
constexpr std::array kSlideShow{C::menu_utilitaires, C::menu_diaporama};
constexpr std::array kFolder{
    C::menu_renommer_dossier, C::menu_supprimer_dossier,
    C::menu_souris_renommer_dossier, C::menu_souris_supprimer_dossier,
};
constexpr std::array kPaste{C::menu_coller, C::menu_souris_coller, C::Command4};
} // namespace

// Returns a view of a static array, valid for the whole program. A value outside the listed groups
// falls through to an empty span.
std::span<const Cmd> groupMembers(Group group)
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
    return {};
}

// Searches the ten groups in turn and stops at the first that lists the command. A command listed
// in no group returns false only after all ten have been checked.
bool isGroupMember(Cmd id)
{
    for (Group g : {Group::Selection, Group::Series, Group::SelectAll, Group::Print, Group::Wallpaper, Group::Picture,
                    Group::View, Group::SlideShow, Group::Folder, Group::Paste}) {
        const std::span<const Cmd> members = groupMembers(g);
        if (std::find(members.begin(), members.end(), id) != members.end())
            return true;
    }
    return false;
}

// Separator rows are skipped because they are not commands. A control whose cmd is Cmd::Count has
// no command and is skipped too.
CommandStates::CommandStates()
{
    for (auto rows : {menuBarRows(), fileListMenuRows(), folderTreeMenuRows()}) {
        for (const MenuRow& r : rows) {
            if (!r.isSeparator())
                set(r.id, r.enabled);
        }
    }
    for (const ControlSpec& c : mainWindowControls()) {
        if (c.cmd != Cmd::Count)
            set(c.cmd, c.enabled);
    }
}

void CommandStates::set(Group group, bool on)
{
    for (Cmd id : groupMembers(group))
        set(id, on);
}

void CommandStates::apply(const events::ListBuilt& e)
{
    // The build forgets the selection: every command that needs one goes off
    // ("Detailed properties" waits for the next selection change).
    const bool details = isEnabled(C::menu_souris_proprietes_detaillees);
    set(Group::Selection, false);
    set(C::menu_souris_proprietes_detaillees, details);
    set(Group::Series, false);
    set(Group::Print, false);
    set(C::menu_souris_selectionner_tout, false);

    // Example: a list of 5 rows with 1 picture enables Select all and the Picture group but not
    // the slide show, which needs at least 2 pictures. Only the view not currently showing is
    // offered: with thumbnails showing, Sorted list is on and Thumbnails is off.
    const bool pictures = e.pictures > 0;
    set(C::menu_selectionner_tout, e.rows > 0);
    set(Group::Picture, pictures);
    set(C::menu_liste, pictures && e.thumbnailsShowing);
    set(C::menu_diapositives, pictures && !e.thumbnailsShowing);
    set(Group::SlideShow, e.pictures > 1);
    // The Edit menu stays reachable while it holds an enabled Paste.
    if (isEnabled(C::menu_coller))
        set(C::menu_edition, true);
}

void CommandStates::apply(const events::SelectionChanged& e)
{
    // A video turns Full screen and Command10 on; nothing in this handler turns them off for other
    // kinds.
    if (e.shown == FileKind::Video) {
        set(C::Command10, true);
        set(C::menu_plein_ecran, true);
    }
    // Kinds other than video, sound and picture leave Print and Wallpaper unchanged. Example: 3 of
    // 3 rows selected with a picture shown enables Print, Selection and Series, but disables
    // Wallpaper (more than one selected) and Select all (nothing is left to add).
    if (e.shown == FileKind::Video || e.shown == FileKind::Sound) {
        set(Group::Print, false);
        set(Group::Wallpaper, false);
    } else if (e.shown == FileKind::Picture) {
        set(Group::Print, true);
        set(Group::Wallpaper, e.selected == 1);
    }
    set(Group::Selection, e.selected > 0);
    set(Group::Series, e.selected > 1);
    set(Group::SelectAll, e.selected != e.rows);
}

// The root folder keeps rename and delete off.
void CommandStates::apply(const events::FolderOpened& e)
{
    set(Group::Folder, !e.isRoot);
}

void CommandStates::apply(const events::ViewSwitched& e)
{
    set(C::menu_liste, e.thumbnails);
    set(C::menu_diapositives, !e.thumbnails);
}

void CommandStates::apply(const events::ClipboardFilled& e)
{
    // Cut or Copy from a button enables only Command4. From a menu, the whole Paste group and the
    // Edit menu title come on.
    if (e.origin == Origin::Button) {
        set(C::Command4, true);
        return;
    }
    set(Group::Paste, true);
    set(C::menu_edition, true);
}

// Back in the list view, only Thumbnails is offered as the way to the other view.
void CommandStates::apply(const events::ListViewReturned&)
{
    set(C::menu_liste, false);
    set(C::menu_diapositives, true);
}

} // namespace shell
