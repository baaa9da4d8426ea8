/*
 * Holds the dialog's direction and interval boxes as booleans and converts them to and from the
 * stored slide show text: direction codes, then interval codes. Interval codes come from
 * core::kIntervalCodes, indexed by the box's offset from kFirstInterval. fromValue checks one
 * direction and one interval, and click keeps the direction pair exclusive and the intervals to at
 * most one. applyTo copies the checked boxes into the slide show settings.
 */
#include "settings/slide_show_choice.h"

namespace settings {

namespace {
constexpr char kForwardCode = '1';
constexpr char kReverseCode = '2';
constexpr char kDefaultInterval = '3';

const core::IntervalCode& intervalOf(int box)
{
    // Box 2 maps to entry 0 of the table, box 3 to entry 1, and so on.
    return core::kIntervalCodes[std::size_t(box - SlideShowChoice::kFirstInterval)];
}
} // namespace

SlideShowChoice SlideShowChoice::fromValue(const QString& value)
{
    const auto boxFor = [](QChar code) {
        for (int box = kFirstInterval; box < kBoxCount; ++box) {
            if (code == QLatin1Char(intervalOf(box).code))
                return box;
        }
        // -1 marks a code that no interval box holds.
        return -1;
    };
    SlideShowChoice c;
    // An empty value, or one whose first character is not the reverse code, checks Forward.
    const bool reverse = value.size() >= 1 && value[0] == QLatin1Char(kReverseCode);
    c.checked_[reverse ? kReverse : kForward] = true;
    // A missing or unknown code shows the interval start-up uses for it.
    int box = value.size() >= 2 ? boxFor(value[1]) : -1;
    if (box < 0)
        box = boxFor(QLatin1Char(kDefaultInterval));
    c.checked_[std::size_t(box)] = true;
    return c;
}

void SlideShowChoice::click(int box, bool nowChecked)
{
    if (box < 0 || box >= kBoxCount)
        return;
    checked_[std::size_t(box)] = nowChecked;
    // A direction click sets its partner to the opposite. An interval click that checks a box
    // clears every other interval, while one that unchecks leaves no interval checked.
    if (box == kForward || box == kReverse) {
        // The pair always holds exactly one check.
        checked_[box == kForward ? kReverse : kForward] = !nowChecked;
    } else if (nowChecked) {
        for (int other = kFirstInterval; other < kBoxCount; ++other)
            checked_[std::size_t(other)] = other == box;
    }
}

QString SlideShowChoice::value() const
{
    // For a choice from fromValue and click, this gives one direction code and at most one
    // interval code; Reverse with no interval gives "2".
    QString v;
    if (checked_[kForward])
        v += QLatin1Char(kForwardCode);
    if (checked_[kReverse])
        v += QLatin1Char(kReverseCode);
    for (int box = kFirstInterval; box < kBoxCount; ++box) {
        if (checked_[std::size_t(box)])
            v += QLatin1Char(intervalOf(box).code);
    }
    return v;
}

void SlideShowChoice::applyTo(core::SlideShowSettings& settings) const
{
    // With neither direction checked, forward keeps its earlier value.
    if (checked_[kForward])
        settings.forward = true;
    else if (checked_[kReverse])
        settings.forward = false;
    for (int box = kFirstInterval; box < kBoxCount; ++box) {
        if (checked_[std::size_t(box)])
            settings.intervalMs = intervalOf(box).milliseconds;
    }
}

QString SlideShowChoice::caption(int box)
{
    if (box == kForward)
        return QStringLiteral("Forward");
    if (box == kReverse)
        return QStringLiteral("Reverse");
    return QString::fromUtf8(intervalOf(box).caption);
}

} // namespace settings
