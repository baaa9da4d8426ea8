#pragma once
class QWidget;

namespace ui {
// Puts a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);
// Shows a secondary window, new or already open, in front of the others and
// with the keyboard, as a newly opened window is.
void showInFront(QWidget* window);
} // namespace ui
