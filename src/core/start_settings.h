#pragma once
// What the values of the settings files mean, and how start-up applies them.
#include <QString>
#include <array>
#include <optional>

namespace core {

struct SlideShowSettings {
    bool forward = true;     // the slide show runs forward
    float intervalMs = 1000; // milliseconds between slides
};

// Interval codes of "diapo.brk" (second character) and their milliseconds;
// the slide show configuration dialog offers the same seven.
struct IntervalCode {
    char code;
    float milliseconds;
    const char* caption;
};
inline constexpr IntervalCode kIntervalCodes[] = {
    {'1', 100, "1/10"}, {'2', 500, "1/2"}, {'3', 1000, "1"}, {'4', 2000, "2"},
    {'5', 3000, "3"},   {'6', 4000, "4"},  {'7', 5000, "5"},
};

// Forward and 1000 ms, then what the value says; a character outside the
// codes, or a missing one, keeps what was set before.
SlideShowSettings slideShowFromValue(const QString& value);

struct AdvancedSettings {
    bool showSystemFiles = false;
    bool showHiddenFiles = false;
    bool askBeforeDelete = false; // ask before deleting
    bool showStartupScreen = false;
};

// Applies "reglage.brk": positions 1..4 are the dialog's check boxes, "1"
// meaning checked and anything else (a missing position included) meaning
// unchecked. A file that is empty, or holds no value, gives the defaults:
// confirmations asked and the start-up screen shown.
void applyAdvancedValue(const QString& value, std::optional<qint64> fileSize, AdvancedSettings& settings);

// The four boxes of the Advanced dialog in the order of "reglage.brk":
// system files, hidden files, no confirmation, no start-up screen.
using AdvancedBoxes = std::array<bool, 4>;
// A box is checked when its place holds "1".
AdvancedBoxes advancedBoxesFromValue(const QString& value);
QString advancedValue(const AdvancedBoxes& boxes);

} // namespace core
