#pragma once
// Slide show configuration: the slide show's direction and the time
// each slide stays on screen. There is no OK button: closing the window
// hands the choice over once, to be saved in "diapo.brk" and given to the
// slide show at once.
#include "settings/slide_show_choice.h"

#include <QWidget>
#include <array>

class QCheckBox;

namespace settings {

class SlideShowConfigurationDialog : public QWidget {
    Q_OBJECT
public:
    // Opens showing the choice read from "diapo.brk".
    explicit SlideShowConfigurationDialog(const SlideShowChoice& shown);

signals:
    // The first closing, by the close box or the end of the program; the
    // dialog is already out of sight.
    void closed(const settings::SlideShowChoice& choice);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showChoice();

    // Forward, Reverse, then the intervals 1/10 .. 5 seconds.
    std::array<QCheckBox*, SlideShowChoice::kBoxCount> checks_{};
    SlideShowChoice choice_;
    bool closed_ = false;
};

} // namespace settings
