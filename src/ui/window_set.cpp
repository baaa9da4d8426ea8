#include "ui/window_set.h"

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

void WindowSet::add(WindowHolder* holder)
{
    holders_.push_back(holder);
}

void WindowSet::remove(WindowHolder* holder)
{
    std::erase(holders_, holder);
}

} // namespace ui
