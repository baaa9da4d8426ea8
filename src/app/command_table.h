#pragma once
// The menu bar and the two right-click menus as data: one row per item, in
// the order they appear. Windows build their menus by walking these rows.
#include "model/commands.h"

#include <bitset>
#include <span>

namespace app {

struct MenuRow {
    const char* name;      // object name: "cutItem", ...; empty for a separator
    model::CommandId id;   // CommandId::Count for a separator
    model::CommandId menu; // the menu the row belongs to; the row is a menu title when menu == id
    const char* caption;   // with "&" before the access letter
    const char* shortcut;
    bool enabled;          // initial state
    model::Action action;

    bool isSeparator() const { return id == model::CommandId::Count; }
    bool isMenuTitle() const { return id == menu; }
};

std::span<const MenuRow> menuBarRows();
std::span<const MenuRow> fileListMenuRows();   // the file list's right-click menu
std::span<const MenuRow> folderTreeMenuRows(); // the folder tree's right-click menu

// The row of a menu item, a menu title or a right-click item; nullptr for buttons.
const MenuRow* menuRow(model::CommandId id);
// The object name of any command, buttons included.
const char* commandName(model::CommandId id);

// The states the window starts with, before start-up touches any group: the
// menu rows' and the buttons' initial states.
std::bitset<model::kCommandCount> initialCommandStates();

} // namespace app
