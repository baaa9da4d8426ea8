#pragma once
// The text of the keyboard shortcuts window, kept as one table of lines.
#include <QString>

namespace tools {

// Key names are padded with spaces to ten characters, so that every
// description starts in column 11 under a fixed-width font. Lines are joined
// with CR LF; the last line has no line break after it.
QString shortcutsText();

} // namespace tools
