#pragma once
// Selection in the thumbnail grid (clicks, Ctrl, the right button, Enter
// and double-click), and Select all / Deselect all in both views. The grid
// has no selection of its own: it sets and reads the sorted list's flags.
#include <QPoint>
#include <Qt>

namespace shell {
class Form1;
}

namespace thumbnails {

// A click at a point of the grid's drawing area.
void gridClick(shell::Form1& form, QPoint at);
// A mouse button pressed in the grid; globalPos places the menu.
void gridButtonPressed(shell::Form1& form, Qt::MouseButton button, QPoint globalPos);
void gridKeyDown(shell::Form1& form, int key);
void gridKeyUp(shell::Form1& form, int key);
void selectAll(shell::Form1& form);
void deselectAll(shell::Form1& form);

// Routes the grid's mouse and key events to the handlers above.
void wireGridInput(shell::Form1& form);

} // namespace thumbnails
