#pragma once
// The program's secondary windows: fixed in size, laid out in twips, in the
// program's colour, centred on the screen when they open.
#include "ui/look.h"

#include <QColor>
#include <QSize>
#include <QString>

class QWidget;

namespace ui {

struct FixedWindow {
    enum class Kind {
        Dialog, // a title bar with a close box only
        Window, // with the system menu too (the help and print windows)
    };
    const char* objectName;
    QString title;
    QSize sizeTwips;
    QColor background = kWindowColour;
    Kind kind = Kind::Dialog;
};

// Gives a parentless window its flags (a dialog-type window, the type a
// window manager keeps above the window it came from), its name, title,
// fixed size and background, deletes it when it closes, and centres it on
// its screen. Call it first in the window's constructor.
void setUpFixedWindow(QWidget& window, const FixedWindow& spec);
// Keeps a secondary window above the window it was opened from (nothing
// when owner is null or the window itself).
void keepAbove(QWidget* window, QWidget* owner);
// Puts a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);
// Shows a secondary window, new or already open, in front of the others and
// with the keyboard, as a newly opened window is.
void showInFront(QWidget* window);

} // namespace ui
