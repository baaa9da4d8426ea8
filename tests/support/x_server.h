#pragma once
// A private X server for tests that need real windows (video drawn by
// libVLC, full screen, clicks through the X server, window stacking). It
// always starts its own Xvfb on a free display number, whatever display the
// caller has, points DISPLAY at it and ends it with the test. On request it
// also starts openbox on it, a real window manager, and waits until openbox
// manages the screen.
#include <QByteArray>
#include <QList>
#include <sys/types.h>

namespace testing {

class XServer {
public:
    enum class WindowManager { None, Openbox };
    explicit XServer(WindowManager windowManager = WindowManager::None);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The server answers (and the window manager, when asked for, manages it).
    bool started() const { return started_; }

    // The client windows as the window manager stacks them, bottom first
    // (its _NET_CLIENT_LIST_STACKING); empty without a window manager.
    QList<quint32> stackingOrder() const;
    // The window is mapped and all its ancestors are: it can be seen.
    bool isViewable(quint32 window) const;
    // The window's WM_TRANSIENT_FOR, the owner the window manager keeps it
    // above; 0 when it has none.
    quint32 transientFor(quint32 window) const;

private:
    bool startServer();
    bool startOpenbox();

    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    QByteArray display_;
    bool started_ = false;
};

} // namespace testing
