#pragma once
// A private D-Bus session for tests that listen to what assistive tools
// hear: Qt's AT-SPI bridge only sends its events once it is connected to an
// accessibility bus, which the session bus starts on demand. The bus and
// what it started end with the test.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace testing {

class AccessibilityBus {
public:
    AccessibilityBus()
    {
        // The accessibility bus puts its socket in the runtime folder: a
        // short one of its own, as a socket's path is limited to 107 bytes.
        if (!runtime_.isValid())
            return;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (!out)
            return;
        char address[512] = {};
        char pid[32] = {};
        const bool read = fgets(address, sizeof address, out) && fgets(pid, sizeof pid, out);
        pclose(out);
        if (!read)
            return;
        pid_ = std::atoi(pid);
        QByteArray value(address);
        qputenv("DBUS_SESSION_BUS_ADDRESS", value.trimmed());
        // A desktop session starts the accessibility bus; Qt only looks for
        // it. Asking for its address starts it.
        if (std::system("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                        "org.a11y.Bus.GetAddress >/dev/null 2>&1")
            != 0)
            return;
        // The bridge connects even when no screen reader has asked for it.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        busReady_ = true;
    }
    ~AccessibilityBus()
    {
        if (pid_ > 0)
            kill(pid_, SIGTERM);
    }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;
    bool started() const { return busReady_; }

private:
    QTemporaryDir runtime_{QDir::tempPath() + QStringLiteral("/a11y-XXXXXX")};
    int pid_ = -1;
    bool busReady_ = false;
};

} // namespace testing
