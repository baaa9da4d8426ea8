#pragma once
// The nine check boxes of the slide show configuration dialog as data: two
// direction boxes that always hold exactly one check, and seven interval
// boxes holding at most one. The codes written to "diapo.brk" come from the
// one table of interval codes that start-up reads with.
#include "core/start_settings.h"

#include <QString>
#include <array>

namespace settings {

class SlideShowChoice {
public:
    // Boxes in the dialog's order: Forward, Reverse, then the seven
    // intervals from 1/10 to 5 seconds.
    static constexpr int kForward = 0;
    static constexpr int kReverse = 1;
    static constexpr int kFirstInterval = 2;
    static constexpr int kBoxCount = kFirstInterval + int(std::size(core::kIntervalCodes));

    // The boxes checked for the value of "diapo.brk": direction "2" checks
    // Reverse and anything else Forward; an interval code checks its box and
    // anything else the one-second box.
    static SlideShowChoice fromValue(const QString& value);

    bool isChecked(int box) const { return checked_.at(std::size_t(box)); }
    // A click that left the box checked (nowChecked) or unchecked.
    void click(int box, bool nowChecked);

    // Each checked box's code, in the boxes' order.
    QString value() const;
    // The direction always; the interval only when a box holds it.
    void applyTo(core::SlideShowSettings& settings) const;

    static QString caption(int box);

private:
    std::array<bool, kBoxCount> checked_{};
};

} // namespace settings
