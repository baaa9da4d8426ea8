#pragma once

namespace shell {
class Form1;
// Builds the controls, the drawn lines, the menu bar and the two right-click
// menus from the layout and menu tables.
void buildForm1(Form1& form);
} // namespace shell
