#pragma once
// The running desktop and its command-line tools. Tools are always run as a
// program with an argument list, never through a shell, so no file name can
// change what a command does. The scripted stand-in plays a desktop for
// tests: its name, which tools are installed, and what each run answers.
#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>

namespace platform {

struct ToolRun {
    QString program;
    QStringList arguments;
    bool operator==(const ToolRun&) const = default;
};

struct ToolResult {
    bool finished = false; // the program started and ended by itself
    int exitCode = -1;
    QByteArray output;     // what it wrote on its standard output
    bool ok() const { return finished && exitCode == 0; }
};

class DesktopTools {
public:
    virtual ~DesktopTools() = default;
    // The desktop's names, most specific first ("ubuntu", "GNOME").
    virtual QStringList desktopNames() const = 0;
    virtual bool isInstalled(const QString& program) const = 0;
    virtual ToolResult run(const ToolRun& run) = 0;
};

// XDG_CURRENT_DESKTOP names the desktop; programs are looked up in PATH and
// given ten seconds to finish.
class SystemDesktopTools final : public DesktopTools {
public:
    QStringList desktopNames() const override;
    bool isInstalled(const QString& program) const override;
    ToolResult run(const ToolRun& run) override;
};

class ScriptedDesktopTools final : public DesktopTools {
public:
    QStringList names;
    QSet<QString> installed;
    // Answers each run; by default every run succeeds and prints nothing.
    std::function<ToolResult(const ToolRun&)> respond;
    QList<ToolRun> runs;

    QStringList desktopNames() const override { return names; }
    bool isInstalled(const QString& program) const override { return installed.contains(program); }
    ToolResult run(const ToolRun& run) override
    {
        runs.append(run);
        return respond ? respond(run) : ToolResult{true, 0, {}};
    }
};

} // namespace platform
