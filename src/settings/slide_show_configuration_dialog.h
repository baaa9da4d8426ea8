#pragma once
// Slide show configuration: the slide show's direction and the time
// each slide stays on screen. There is no OK button: closing the window
// saves the choice in "diapo.brk" and hands it to the slide show at once.
#include "settings/slide_show_choice.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;

namespace app {
class Program;
}

namespace settings {

class SlideShowConfigurationDialog : public QWidget {
    Q_OBJECT
public:
    explicit SlideShowConfigurationDialog(app::Program& program);

    QLabel* directionHeading = nullptr;
    QLabel* intervalHeading = nullptr;
    // Forward, Reverse, then the intervals 1/10 .. 5 seconds.
    std::array<QCheckBox*, SlideShowChoice::kBoxCount> checks{};

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showChoice();

    app::Program& program_;
    QString path_; // "diapo.brk"
    SlideShowChoice choice_;
    bool saved_ = false;
};

// Options > Slide show configuration: opens the dialog, or brings it
// forward when it is open.
void openSlideShowConfiguration(app::Program& program);
void wireSlideShowConfiguration(app::Program& program);

} // namespace settings
