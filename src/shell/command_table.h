#pragma once
// The menu bar and the two right-click menus as data: one row per item, in
// the order they appear. Windows build their menus by walking these rows.
#include "shell/commands.h"

#include <span>

namespace shell {

struct MenuRow {
    const char* name;    // object name: "menu_couper", "sep4", ...
    CommandId id;              // CommandId::Count for a separator
    CommandId menu;            // the menu the row belongs to; the row is a menu title when menu == id
    const char* caption; // with "&" before the access letter
    const char* shortcut;
    bool enabled;        // initial state
    Action action;

    bool isSeparator() const { return id == CommandId::Count; }
    bool isMenuTitle() const { return id == menu; }
};

std::span<const MenuRow> menuBarRows();
std::span<const MenuRow> fileListMenuRows();   // menu_souris
std::span<const MenuRow> folderTreeMenuRows(); // menu_souris_dossier

// The row of a menu item, a menu title or a right-click item; nullptr for buttons.
const MenuRow* menuRow(CommandId id);
// The object name of any command, buttons included.
const char* commandName(CommandId id);

} // namespace shell
