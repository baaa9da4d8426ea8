#pragma once
// What the settings dialogs change while the program runs and the other
// parts read when they act.
#include "core/start_settings.h"

#include <QObject>

namespace model {

class Preferences : public QObject {
    Q_OBJECT
public:
    explicit Preferences(QObject* parent = nullptr) : QObject(parent) {}

    // Both start off; start-up sets them from the settings file.
    bool askBeforeDelete() const { return askBeforeDelete_; }
    void setAskBeforeDelete(bool ask);
    bool showStartupScreen() const { return showStartupScreen_; }
    void setShowStartupScreen(bool show);
    const core::SlideShowSettings& slideShow() const { return slideShow_; }
    void setSlideShow(const core::SlideShowSettings& settings);

signals:
    void changed();

private:
    bool askBeforeDelete_ = false;
    bool showStartupScreen_ = false;
    core::SlideShowSettings slideShow_;
};

} // namespace model
