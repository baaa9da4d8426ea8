#pragma once
// The keys that open a control's right-click menu from the keyboard.
#include <QKeyEvent>

namespace ui {

inline bool isMenuKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Menu
        || (event.key() == Qt::Key_F10 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
}

} // namespace ui
