#pragma once
// The kinds of file the list can show, as groups of wildcard patterns: one
// row per check box of the File types dialog, in the order the list pattern
// is built. The dialog, start-up, the file list and the kinds of file all
// read this one table, so adding a kind of file is adding a row.
#include "core/file_kinds.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string_view>

namespace core {

struct PatternGroup {
    const char* box;   // caption of its check box
    const char* label; // the line that says what it holds
    FileKind kind;
    bool always;       // listed whatever the boxes say; its box has no place in "cases.brk"
    // Extensions in the order the pattern lists them; unused places stay empty.
    std::array<std::string_view, 6> extensions;
};

inline constexpr std::array kPatternGroups{
    PatternGroup{"BMP", "Bitmap images ( BMP, DIB, RLE )", FileKind::Picture, true, {"bmp", "dib", "rle"}},
    PatternGroup{"GIF", "GIF images, animated or not", FileKind::Picture, false, {"gif"}},
    PatternGroup{"JPG", "JPG, JPEG and JPE images", FileKind::Picture, false, {"jpg", "jpeg", "jpe"}},
    PatternGroup{"ICO", "Icons and cursors ( ICO, CUR )", FileKind::Picture, false, {"ico", "cur"}},
    PatternGroup{"WMF", "Extended metafile", FileKind::Picture, false, {"wmf"}},
    PatternGroup{"Activate video support", "AVI, MPEG et IVF ( Indeo ) file types", FileKind::Video, false,
                 {"mpg", "avi", "mpeg", "ivf"}},
    PatternGroup{"Activate audio support", "WMA, WAV, MP3 et M3U, MIDI, ... file types", FileKind::Sound, false,
                 {"wma", "wav", "mp3", "mid", "midi", "m3u"}},
};
inline constexpr std::size_t kGroupCount = kPatternGroups.size();

// Which groups are chosen, by row of the table. Rows that are always listed
// count as chosen whatever their place holds.
using GroupChoice = std::array<bool, kGroupCount>;

inline constexpr QChar kPatternSeparator = u';';

// "*.bmp;*.dib;*.rle": the group's patterns, with no final separator.
QString groupPattern(const PatternGroup& group);
// The list pattern of a choice: every chosen group in the table's order.
QString patternOf(const GroupChoice& choice);
// The parts of a list pattern, trimmed, empty ones left out.
QStringList patternParts(const QString& pattern);

// The row of the group whose patterns list the name.
std::optional<std::size_t> groupOf(const QString& name);

// The pattern the list starts with when "types.brk" names none: the first
// pattern of the first group ("*.bmp").
QString defaultListPattern();
// The pattern of the file list: the default unless the value names one.
QString fileListPattern(const QString& value);

// "cases.brk": one "1" or "0" per optional group in the table's order. A
// place that is missing, or holds anything but "1", is unchecked.
GroupChoice choiceFromBoxesValue(const QString& value);
QString boxesValue(const GroupChoice& choice);

// "SELECT ALL/NOTHING": when every optional picture group is chosen, they are
// all unchosen; otherwise they are all chosen. Sound and video stay as they are.
void selectAllOrNothing(GroupChoice& choice);

} // namespace core
