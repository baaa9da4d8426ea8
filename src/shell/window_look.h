#pragma once
class QWidget;

namespace shell {
// Puts a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);
} // namespace shell
