#pragma once
// At most one window of a kind: the holder knows the open one, brings it
// forward, and closes it with the others when the program ends.
#include "ui/fixed_window.h"
#include "ui/window_set.h"

#include <QPointer>
#include <QWidget>

namespace ui {

template <class Window>
class OneOfAKind final : public WindowHolder {
public:
    explicit OneOfAKind(WindowSet& set) : set_(set) { set_.add(this); }
    ~OneOfAKind()
    {
        set_.remove(this);
        // The windows have no parent: none outlives its holder.
        delete window_.data();
    }
    OneOfAKind(const OneOfAKind&) = delete;
    OneOfAKind& operator=(const OneOfAKind&) = delete;

    // The open window; nullptr when none.
    Window* get() const { return window_.data(); }
    QWidget* heldWindow() const override { return window_.data(); }

    // The open window shown in front and given the keyboard; nullptr when
    // none. hiddenIsClosed: a window already hidden is on its way out and
    // counts as closed.
    Window* raiseOpen(bool hiddenIsClosed = false)
    {
        Window* window = window_.data();
        if (!window || (hiddenIsClosed && window->isHidden()))
            return nullptr;
        showInFront(window);
        return window;
    }

    // Takes a new window, kept above owner (the window it is opened from);
    // a window held before, closing, is forgotten.
    Window* adopt(Window* window, QWidget* owner = nullptr)
    {
        window_ = window;
        keepAbove(window, owner);
        return window;
    }

    // Closes the open window, which is deleted once its closing is over.
    void close() override
    {
        Window* window = window_.data();
        window_.clear();
        if (!window)
            return;
        window->close();
        window->deleteLater();
    }

private:
    WindowSet& set_;
    QPointer<Window> window_;
};

} // namespace ui
