/*
 * Runs desktop tools found in PATH directly, without a shell, within a ten-second limit, and reads
 * the desktop's names from the environment.
 */
#include "platform/desktop_tools.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
constexpr int kToolTimeoutMs = 10000;
}

QStringList SystemDesktopTools::desktopNames() const
{
    // A value such as "ubuntu:GNOME" gives two names, and empty pieces are dropped.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
}

bool SystemDesktopTools::isInstalled(const QString& program) const
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

ToolResult SystemDesktopTools::run(const ToolRun& run)
{
    const QString path = QStandardPaths::findExecutable(run.program);
    if (path.isEmpty())
        return {};
    QProcess process;
    process.setProgram(path);
    process.setArguments(run.arguments);
    // With empty input, a tool that reads input stops at once instead of waiting until the time
    // limit.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // A tool that overruns is killed and counts as not finished.
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    ToolResult result;
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    return result;
}

} // namespace platform
