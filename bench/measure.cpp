/*
 * Measures work in two clocks and reads memory figures. Stopwatch records the monotonic wall clock
 * and the process CPU clock when it is built, and elapsed() subtracts those starts from fresh
 * readings. timeCommand times a child process and takes the child's processor time from what wait4
 * reports. statusKilobytes and resetPeakMemory read and reset figures in /proc/self. Every time
 * comes back in milliseconds.
 */
#include "measure.h"

#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

namespace {
// Converts seconds and nanoseconds to milliseconds: 2 s and 500000 ns give 2000 + 0.5 = 2000.5.
double clockMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Does the same for the microsecond form that rusage uses: 1 s and 250 us give 1000.25.
double ms(const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }
} // namespace

Stopwatch::Stopwatch() : wall_(clockMs(CLOCK_MONOTONIC)), cpu_(clockMs(CLOCK_PROCESS_CPUTIME_ID)) {}

Cost Stopwatch::elapsed() const
{
    return {clockMs(CLOCK_MONOTONIC) - wall_, clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu_};
}

Cost timeCommand(const QString& program, const QStringList& arguments)
{
    // words owns the strings and argv points into their buffers, so words must stay unchanged
    // until the spawn is done.
    std::vector<std::string> words{program.toStdString()};
    for (const QString& a : arguments)
        words.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout is discarded; stderr stays the caller's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The start is taken before the spawn, so the wall time includes starting the process.
    const double start = clockMs(CLOCK_MONOTONIC);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {-1, -1};
    int status = 0;
    rusage usage{};
    // wait4 blocks until the child ends and fills usage with its user and system time. A wait
    // error, a death by signal or a nonzero exit each give {-1, -1}, which valid() rejects.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {-1, -1};
    return {clockMs(CLOCK_MONOTONIC) - start, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// Finds the line that begins with "field:" and takes the first word after it: "VmHWM:    1234 kB"
// gives 1234. A file that won't open, an absent field or a word that isn't a number each give 0.
long statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // The colon keeps a field name from matching a longer name that begins the same way.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

bool resetPeakMemory()
{
    // Writing 5 to clear_refs resets VmHWM to the current RSS (Linux 4.0+).
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Returns true only when the file opened and its single byte was written.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace bench
