#include "ui/window_set.h"

#include <QWidget>

#include <algorithm>

namespace ui {

void WindowSet::closeAll()
{
    // A window's closing may make or drop a holder: walk a copy, and skip a
    // holder that left meanwhile.
    const std::vector<WindowHolder*> holders = holders_;
    for (WindowHolder* holder : holders) {
        if (std::find(holders_.cbegin(), holders_.cend(), holder) != holders_.cend())
            holder->close();
    }
}

bool WindowSet::holds(const QObject* window) const
{
    return window && std::any_of(holders_.cbegin(), holders_.cend(), [window](const WindowHolder* holder) {
        return static_cast<const QObject*>(holder->heldWindow()) == window;
    });
}

void WindowSet::add(WindowHolder* holder)
{
    holders_.push_back(holder);
}

void WindowSet::remove(WindowHolder* holder)
{
    std::erase(holders_, holder);
}

} // namespace ui
