/*
 * Starts a private Xvfb, and openbox on request, as child processes, then answers questions about
 * windows by opening one short-lived xcb connection per query. The constructor runs startServer
 * first, which reads the display number from a pipe and sets DISPLAY. startOpenbox runs only after
 * that, because it needs that display. started_ is true only when every step that was asked for
 * succeeded. Each query goes through Connection, which interns a property's atom and reads it as a
 * list of 32-bit window ids. The destructor ends openbox before the server, each with SIGTERM
 * followed by a wait.
 */
#include "support/x_server.h"

#include <QDeadlineTimer>
#include <QThread>
#include <xcb/xcb.h>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

namespace {
// This is the timeout of each poll while the display number is read byte by byte, and also the
// whole deadline for openbox to come up.
constexpr int kStartMs = 20000; // generous: the machine may be loaded

// In a child about to run a helper program: it goes with the test even when
// the test crashes, and keeps no copy of the test's output open for CTest to
// wait on.
void becomeQuietHelper()
{
    // The kernel sends SIGTERM to the child when the parent thread that forked it dies, so a
    // crashed test leaves no server running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
}

void endHelper(pid_t pid)
{
    // A pid of -1 marks a helper that never started or was already reaped; passing -1 or 0 to kill
    // would signal many processes, not one.
    if (pid > 0) {
        kill(pid, SIGTERM);
        // Reaping here leaves no zombie and means the helper has exited before the next test
        // starts its own.
        waitpid(pid, nullptr, 0);
    }
}

struct Connection {
    // xcb_connect fills screenNumber from the display string and returns a connection object even
    // on failure; ok() reports the failure.
    explicit Connection(const QByteArray& display) : c(xcb_connect(display.constData(), &screenNumber)) {}
    ~Connection() { xcb_disconnect(c); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    bool ok() const { return !xcb_connection_has_error(c); }
    xcb_window_t root() const
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // The loop advances to the screen named in the display string and stops early if the
        // iterator runs out.
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        return it.data ? it.data->root : XCB_NONE;
    }
    xcb_atom_t atom(const char* name) const
    {
        // only_if_exists is 1, so an atom that no client has created comes back as XCB_NONE
        // instead of being created, and windows() then returns an empty list.
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 1, uint16_t(strlen(name)), name);
        // The reply is allocated by xcb and freed with free; it is null when the request failed.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(c, cookie, nullptr), &free);
        return reply ? reply->atom : XCB_NONE;
    }
    // A window-list property of a window (the root window when none).
    QList<quint32> windows(const char* property, xcb_window_t of = XCB_NONE) const
    {
        QList<quint32> list;
        const xcb_atom_t name = atom(property);
        if (name == XCB_NONE)
            return list;
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(c, 0, of == XCB_NONE ? root() : of, name, XCB_ATOM_WINDOW, 0, 4096);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                         &free);
        // A missing property, or one of another type, carries no 32-bit values.
        if (!reply || reply->format != 32)
            return list;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        // The value length is in bytes; for example, 12 bytes give 3 windows.
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int i = 0; i < count; ++i)
            list.append(ids[i]);
        return list;
    }

    xcb_connection_t* c;
    int screenNumber = 0;
};
} // namespace

XServer::XServer(WindowManager windowManager)
{
    // The && short-circuits, so openbox is tried only on a server that answered.
    started_ = startServer() && (windowManager == WindowManager::None || startOpenbox());
}

XServer::~XServer()
{
    endHelper(windowManager_);
    endHelper(server_);
}

bool XServer::startServer()
{
    // Xvfb writes its display number and a newline to the write end.
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    // The descriptor number is turned into text before fork, so the child can pass it to Xvfb on
    // its command line.
    const QByteArray fd = QByteArray::number(fds[1]);
    server_ = fork();
    if (server_ == 0) {
        close(fds[0]);
        becomeQuietHelper();
        // Xvfb picks a free display and writes its number to the pipe.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // This exit is reached only when exec failed; the write end then closes with the child,
        // and the parent reads end of file.
        _exit(127);
    }
    // The parent must close its own write end, or a failed exec would give no end of file and the
    // read would wait out the whole timeout.
    close(fds[1]);
    QByteArray number;
    pollfd wait{fds[0], POLLIN, 0};
    char c;
    // server_ > 0 skips reading after a failed fork; reading stops on a newline, end of file, an
    // error or a timeout. For example, "1\n" gives "1" and so DISPLAY ":1".
    while (server_ > 0 && poll(&wait, 1, kStartMs) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.isEmpty())
        return false;
    display_ = ":" + number;
    // Setting DISPLAY here means Qt and the openbox child both use this server.
    qputenv("DISPLAY", display_);
    return true;
}

bool XServer::startOpenbox()
{
    windowManager_ = fork();
    if (windowManager_ == 0) {
        becomeQuietHelper();
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (windowManager_ < 0)
        return false;
    // Openbox names its check window on the root once it manages the screen.
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired()) {
        // WNOHANG notices quickly that openbox has exited; setting the pid to -1 keeps the
        // destructor from signalling a pid that was already reaped.
        if (waitpid(windowManager_, nullptr, WNOHANG) == windowManager_) {
            windowManager_ = -1;
            return false; // not installed, or it could not start
        }
        // A new connection is made on each try, so a server that is still starting is simply asked
        // again.
        Connection x(display_);
        if (x.ok() && !x.windows("_NET_SUPPORTING_WM_CHECK").isEmpty())
            return true;
        QThread::msleep(20);
    }
    // On timeout windowManager_ keeps its pid, so the destructor still ends openbox.
    return false;
}

QList<quint32> XServer::stackingOrder() const
{
    Connection x(display_);
    // Without openbox this property has no atom or no value, so the list is empty.
    return x.ok() ? x.windows("_NET_CLIENT_LIST_STACKING") : QList<quint32>();
}

quint32 XServer::transientFor(quint32 window) const
{
    Connection x(display_);
    // value(0) gives 0 when the window has no such property.
    return x.ok() ? x.windows("WM_TRANSIENT_FOR", window).value(0) : 0;
}

bool XServer::isViewable(quint32 window) const
{
    Connection x(display_);
    if (!x.ok())
        return false;
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(x.c, window);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
        xcb_get_window_attributes_reply(x.c, cookie, nullptr), &free);
    // A failed request, such as a window id that does not exist, gives no reply and so false.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace testing
