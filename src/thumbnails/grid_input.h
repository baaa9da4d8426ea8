#pragma once
// Selection in the thumbnail grid (clicks, Ctrl, the right button, Enter
// and double-click), and Select all / Deselect all in both views. The grid
// has no selection of its own: it sets and reads the sorted list's flags.
#include <QPoint>
#include <Qt>

namespace shell {
class MainWindow;
}

namespace thumbnails {

// A click at a point of the grid's drawing area.
void gridClick(shell::MainWindow& form, QPoint at);
// A mouse button pressed in the grid; globalPos places the menu.
void gridButtonPressed(shell::MainWindow& form, Qt::MouseButton button, QPoint globalPos);
void gridKeyDown(shell::MainWindow& form, int key);
void gridKeyUp(shell::MainWindow& form, int key);
void selectAll(shell::MainWindow& form);
void deselectAll(shell::MainWindow& form);

// Routes the grid's mouse and key events to the handlers above.
void wireGridInput(shell::MainWindow& form);

} // namespace thumbnails
