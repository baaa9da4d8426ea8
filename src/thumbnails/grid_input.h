#pragma once
// Selection in the thumbnail grid (clicks, Ctrl, the right button, Enter
// and double-click), and Select all / Deselect all in both views. The grid
// has no selection of its own: it sets and reads the sorted list's flags.
#include <QPoint>
#include <Qt>

namespace app {
class Program;
}

namespace thumbnails {

// A click at a point of the grid's drawing area.
void gridClick(app::Program& program, QPoint at);
// A mouse button pressed in the grid; globalPos places the menu.
void gridButtonPressed(app::Program& program, Qt::MouseButton button, QPoint globalPos);
void gridKeyDown(app::Program& program, int key);
void gridKeyUp(app::Program& program, int key);
void selectAll(app::Program& program);
void deselectAll(app::Program& program);

// Routes the grid's mouse and key events to the handlers above.
void wireGridInput(app::Program& program);

} // namespace thumbnails
