#pragma once
// Start-up, quit and closing run as ordered steps: a step that fails is
// skipped and the next one runs, whatever went wrong.
#include <functional>
#include <span>
#include <vector>

namespace shell {

enum class StepOutcome {
    Done,
    FolderUnavailable, // a folder is missing or its volume is not ready
    Failed,
};

struct Step {
    const char* name;
    std::function<StepOutcome()> run;
};

struct StepReport {
    const char* name;
    StepOutcome outcome;
};

// Runs every step in order. After a step reports FolderUnavailable,
// onFolderUnavailable runs (start-up falls back to the home place there).
// A step that throws counts as failed.
std::vector<StepReport> runSteps(std::span<const Step> steps,
                                 const std::function<void()>& onFolderUnavailable = {});

// For steps that only do something: Done when it worked, Failed otherwise.
inline StepOutcome doneIf(bool ok) { return ok ? StepOutcome::Done : StepOutcome::Failed; }

} // namespace shell
