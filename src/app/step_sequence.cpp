/*
 * Runs named steps in order, turning each step's returned outcome or thrown exception into a
 * report and logging every report that is not Done.
 */
#include "app/step_sequence.h"

#include <exception>

namespace app {

Q_LOGGING_CATEGORY(startupLog, "brannock.startup")
Q_LOGGING_CATEGORY(quitLog, "brannock.quit")
Q_LOGGING_CATEGORY(closingLog, "brannock.closing")

namespace {
const char* outcomeText(StepOutcome outcome)
{
    // Failed, and any value outside the enum, both give "failed".
    switch (outcome) {
    case StepOutcome::Done:
        return "done";
    case StepOutcome::FolderUnavailable:
        return "folder unavailable";
    case StepOutcome::Failed:
        break;
    }
    return "failed";
}

StepReport runOne(const Step& step, const QLoggingCategory& log)
{
    // The outcome stays Failed unless run returns, so a thrown exception reports Failed with the
    // exception's text as detail.
    StepReport report{step.name, StepOutcome::Failed, {}};
    try {
        report.outcome = step.run();
    } catch (const std::exception& e) {
        report.detail = QString::fromLocal8Bit(e.what());
    } catch (...) {
        report.detail = QStringLiteral("unknown exception");
    }
    if (report.outcome != StepOutcome::Done) {
        if (report.detail.isEmpty())
            qCWarning(log, "step \"%s\": %s", step.name, outcomeText(report.outcome));
        else
            qCWarning(log, "step \"%s\": %s: %s", step.name, outcomeText(report.outcome), qUtf8Printable(report.detail));
    }
    return report;
}
} // namespace

std::vector<StepReport> runSteps(std::span<const Step> steps, const QLoggingCategory& log, const Step& fallBack)
{
    std::vector<StepReport> reports;
    reports.reserve(steps.size());
    for (const Step& step : steps) {
        reports.push_back(runOne(step, log));
        // The fall-back runs only when one is given; its own report is not checked, so it cannot
        // set off another fall-back.
        if (reports.back().outcome == StepOutcome::FolderUnavailable && fallBack.run)
            reports.push_back(runOne(fallBack, log));
    }
    return reports;
}

} // namespace app
