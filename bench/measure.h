#pragma once
// Timing and memory figures for the benchmark. Each measurement keeps two
// costs: wall-clock time, what the user waits, and the processor time the
// work itself used, which other programs on a busy machine barely disturb.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace bench {

struct Cost {
    double wall = std::numeric_limits<double>::infinity(); // ms
    double cpu = std::numeric_limits<double>::infinity();  // ms, every thread of the process
    // Keeps the best of each, over several runs.
    void keepBest(const Cost& c)
    {
        wall = std::min(wall, c.wall);
        cpu = std::min(cpu, c.cpu);
    }
    bool valid() const { return wall >= 0 && wall < std::numeric_limits<double>::infinity(); }
};

class Stopwatch {
public:
    Stopwatch();
    Cost elapsed() const;

private:
    double wall_;
    double cpu_;
};

// Runs a program found on PATH with its output thrown away; its cost from
// the spawn to its end (the processor time is the child's). Wall time is
// negative when it could not run or failed.
Cost timeCommand(const QString& program, const QStringList& arguments);

// A line of /proc/self/status in kilobytes ("VmHWM", "VmRSS"), 0 if absent.
long statusKilobytes(const char* field);
// Forgets the peak so far, so that VmHWM measures what follows.
bool resetPeakMemory();

} // namespace bench
