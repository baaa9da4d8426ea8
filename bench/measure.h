#pragma once
// Timing and memory figures for the benchmark: wall-clock milliseconds,
// the best of several runs, a spawned command's run time, and the
// process's memory as the kernel counts it.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <limits>

namespace bench {

class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double ms() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// The best of runs calls of run(), which returns the time it measured
// itself (so that each run can prepare outside its timing).
template <class Run>
double bestOf(int runs, Run&& run)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i)
        best = std::min(best, double(run()));
    return best;
}

// Runs a program found on PATH with its output thrown away, and returns
// the milliseconds from the spawn to its end; negative when it failed.
double timeCommand(const QString& program, const QStringList& arguments);

// A line of /proc/self/status in kilobytes ("VmHWM", "VmRSS"), 0 if absent.
long statusKilobytes(const char* field);
// Forgets the peak so far, so that VmHWM measures what follows.
bool resetPeakMemory();

} // namespace bench
