#pragma once
// Start-up, quit and closing run as ordered steps: a step that fails is
// skipped and the next one runs, whatever went wrong. What went wrong is
// written to the sequence's logging category.
#include <QLoggingCategory>
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace app {

Q_DECLARE_LOGGING_CATEGORY(startupLog)
Q_DECLARE_LOGGING_CATEGORY(quitLog)
Q_DECLARE_LOGGING_CATEGORY(closingLog)

enum class StepOutcome {
    Done,
    FolderUnavailable, // a folder is missing or its volume is not ready
    Failed,
};

struct Step {
    const char* name = nullptr;
    std::function<StepOutcome()> run;
};

struct StepReport {
    const char* name;
    StepOutcome outcome;
    QString detail; // what a step that threw said
};

// Runs every step in order and writes each one that does not end Done to
// log. After a step reports FolderUnavailable, fallBack runs as a step of
// its own, reported after it (start-up falls back to the home place there).
// A step that throws counts as failed.
std::vector<StepReport> runSteps(std::span<const Step> steps, const QLoggingCategory& log,
                                 const Step& fallBack = {});

// For steps that only do something: Done when it worked, Failed otherwise.
inline StepOutcome doneIf(bool ok) { return ok ? StepOutcome::Done : StepOutcome::Failed; }

} // namespace app
