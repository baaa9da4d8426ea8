#pragma once

namespace app {
class MainWindow;
// Builds the controls, the drawn lines, the menu bar and the two right-click
// menus from the layout and menu tables.
void buildMainWindow(MainWindow& form);
} // namespace app
