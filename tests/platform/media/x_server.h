#pragma once
// A private X server for tests that need real windows (video drawn by
// libVLC, full screen, clicks through the X server). When no DISPLAY is set
// it starts Xvfb on a free display number and ends it with the test.
#include <QByteArray>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace media_test {

class XServer {
public:
    XServer()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const QByteArray fd = QByteArray::number(fds[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            // Goes with the test even when the test crashes, and keeps no
            // copy of the test's output open for CTest to wait on.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            // Xvfb picks a free display and writes its number to the pipe.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        QByteArray number;
        pollfd wait{fds[0], POLLIN, 0};
        char c;
        while (pid_ > 0 && poll(&wait, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.isEmpty())
            qputenv("DISPLAY", ":" + number);
    }
    ~XServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

private:
    pid_t pid_ = -1;
};

} // namespace media_test
