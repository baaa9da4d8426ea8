/*
 * Builds the shortcuts text from a table of rows. A row with a description has its key padded to
 * kKeyWidth and the description appended. A row without one is taken whole, and the rows are
 * joined in table order.
 */
#include "tools/shortcuts_text.h"

#include <QStringList>

namespace tools {

namespace {
struct ShortcutLine {
    const char* key;         // a whole line when there is no description
    const char* description; // nullptr: the line is the key text alone
};

constexpr int kKeyWidth = 10;

// A row with an empty key and no description becomes an empty line, which separates the two
// sections.
constexpr ShortcutLine kLines[] = {
    {"Keyboard shortcuts :", nullptr},
    {"-------------------", nullptr},
    {"F1", "Show this window"},
    {"F2", "Rename a file"},
    {"F5", "Refresh main window"},
    {"F6", "Full screen mode"},
    {"F11", "Thumbnail mode"},
    {"F12", "Sorted list mode"},
    {"Suppr", "Delete a file"},
    {"CTRL+A", "Select all files"},
    {"CTRL+C", "Copy a file"},
    {"CTRL+D", "Deselect all files"},
    {"CTRL+N", "Create a new sub-folder"},
    {"CTRL+Q", "Quit program"},
    {"CTRL+V", "Paste a file"},
    {"CTRL+W", "Set desktop wallpaper with selected file"},
    {"CTRL+X", "Cut a file"},
    {"CTRL+Z", "Launch full screen slide show in current folder"},
    {"+ et -", "Increase, decrease volume"},
    {"", nullptr},
    {"Informations :", nullptr},
    {"-------------", nullptr},
    {"GIF animated files are only visible in full screen mode.", nullptr},
    {"AUDIO and VIDEO files appear in full screen mode and slide show if necessary.", nullptr},
};
} // namespace

QString shortcutsText()
{
    QStringList lines;
    for (const ShortcutLine& line : kLines) {
        QString text = QString::fromUtf8(line.key);
        // leftJustified pads without cutting, so "F1" gets 8 spaces before "Show this window". A
        // key of 10 or more characters would run straight into its description.
        if (line.description)
            text = text.leftJustified(kKeyWidth, u' ') + QString::fromUtf8(line.description);
        lines.append(text);
    }
    // join puts CR LF only between rows, so there is none after the last row.
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace tools
