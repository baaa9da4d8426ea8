/*
 * Runs the steps in order and records each name with its outcome; a std::exception from a step
 * counts as Failed, and one from the fallback after FolderUnavailable is dropped so the later
 * steps still run.
 */
#include "shell/step_sequence.h"

#include <exception>

namespace shell {

std::vector<StepReport> runSteps(std::span<const Step> steps,
                                 const std::function<void()>& onFolderUnavailable)
{
    std::vector<StepReport> reports;
    reports.reserve(steps.size());
    for (const Step& step : steps) {
        // Starts as Failed so a throw inside run leaves that outcome.
        StepOutcome outcome = StepOutcome::Failed;
        try {
            outcome = step.run();
        } catch (const std::exception&) {
            outcome = StepOutcome::Failed;
        }
        // The check skips an empty std::function, whose call would throw.
        if (outcome == StepOutcome::FolderUnavailable && onFolderUnavailable) {
            try {
                onFolderUnavailable();
            } catch (const std::exception&) {
            }
        }
        reports.push_back({step.name, outcome});
    }
    return reports;
}

} // namespace shell
