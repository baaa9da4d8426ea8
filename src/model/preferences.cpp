/*
 * Holds the run-time settings. Each setter stores and emits changed only when the new value
 * differs.
 */
#include "model/preferences.h"

namespace model {

void Preferences::setAskBeforeDelete(bool ask)
{
    if (ask == askBeforeDelete_)
        return;
    askBeforeDelete_ = ask;
    emit changed();
}

void Preferences::setShowStartupScreen(bool show)
{
    if (show == showStartupScreen_)
        return;
    showStartupScreen_ = show;
    emit changed();
}

void Preferences::setSlideShow(const core::SlideShowSettings& settings)
{
    // Equality is judged on forward and intervalMs alone.
    if (settings.forward == slideShow_.forward && settings.intervalMs == slideShow_.intervalMs)
        return;
    slideShow_ = settings;
    emit changed();
}

} // namespace model
