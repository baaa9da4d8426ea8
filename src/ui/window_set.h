#pragma once
// The program's secondary windows, closed in one sweep when it ends.
#include <vector>

class QObject;
class QWidget;

namespace ui {

// What the set closes: each holder of a secondary window.
class WindowHolder {
public:
    virtual void close() = 0;
    // The window held; nullptr when none is open.
    virtual QWidget* heldWindow() const = 0;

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
    // True when window is the open window of one of the holders.
    bool holds(const QObject* window) const;

    // Holders join when they are made and leave when they go.
    void add(WindowHolder* holder);
    void remove(WindowHolder* holder);

private:
    std::vector<WindowHolder*> holders_;
};

} // namespace ui
