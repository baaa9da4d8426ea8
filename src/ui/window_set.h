#pragma once
// The program's secondary windows, closed in one sweep when it ends.
#include <vector>

namespace ui {

// What the set closes: each holder of a secondary window.
class WindowHolder {
public:
    virtual void close() = 0;

protected:
    ~WindowHolder() = default;
};

class WindowSet {
public:
    WindowSet() = default;
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // Closes the window of every holder, in the order the holders were made.
    void closeAll();

    // Holders join when they are made and leave when they go.
    void add(WindowHolder* holder);
    void remove(WindowHolder* holder);

private:
    std::vector<WindowHolder*> holders_;
};

} // namespace ui
