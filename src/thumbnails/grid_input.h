#pragma once
// Selection in the thumbnail grid (clicks, Ctrl, the right button, Enter
// and double-click), and Select all / Deselect all in both views. The grid
// has no selection of its own: it sets and reads the sorted list's flags.
#include <QPoint>
#include <Qt>

namespace app {
class MainWindow;
}

namespace thumbnails {

// A click at a point of the grid's drawing area.
void gridClick(app::MainWindow& form, QPoint at);
// A mouse button pressed in the grid; globalPos places the menu.
void gridButtonPressed(app::MainWindow& form, Qt::MouseButton button, QPoint globalPos);
void gridKeyDown(app::MainWindow& form, int key);
void gridKeyUp(app::MainWindow& form, int key);
void selectAll(app::MainWindow& form);
void deselectAll(app::MainWindow& form);

// Routes the grid's mouse and key events to the handlers above.
void wireGridInput(app::MainWindow& form);

} // namespace thumbnails
