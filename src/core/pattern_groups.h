#pragma once
// The kinds of file the list can show, as groups of wildcard patterns: one
// row per check box of the File types dialog, in the order the list pattern
// is built. The dialog, start-up, the file list and the kinds of file all
// read this one table, so adding a kind of file is adding a row.
#include "core/file_kinds.h"
#include "core/program_folder.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace core {

// Where the choice of a row is kept.
enum class Stored {
    Always,    // listed whatever the boxes say: nothing is stored
    BoxesFile, // one place of "cases.brk"; its patterns are part of the pattern stored in "types.brk"
    OwnFile,   // "1" or "0" in a file of its own; its patterns never enter "types.brk", which
               // keeps what older copies of the program can read
};

// The most extensions a group lists.
inline constexpr std::size_t kMostExtensions = 17;

struct PatternGroup {
    const char* box;   // caption of its check box
    const char* label; // the line that says what it holds
    FileKind kind;
    Stored stored;
    // Extensions in the order the pattern lists them; unused places stay empty.
    std::array<std::string_view, kMostExtensions> extensions;
    // The file of the program folder that holds the choice of an OwnFile
    // row; no other row has one.
    std::optional<ProgramFile> ownFile{};
};

inline constexpr std::array kPatternGroups{
    PatternGroup{"BMP", "Bitmap images ( BMP, DIB, RLE )", FileKind::Picture, Stored::Always, {"bmp", "dib", "rle"}},
    PatternGroup{"GIF", "GIF images, animated or not", FileKind::Picture, Stored::BoxesFile, {"gif"}},
    PatternGroup{"JPG", "JPG, JPEG and JPE images", FileKind::Picture, Stored::BoxesFile, {"jpg", "jpeg", "jpe"}},
    PatternGroup{"ICO", "Icons and cursors ( ICO, CUR )", FileKind::Picture, Stored::BoxesFile, {"ico", "cur"}},
    PatternGroup{"WMF", "Extended metafile", FileKind::Picture, Stored::BoxesFile, {"wmf"}},
    PatternGroup{"Activate video support", "AVI, MPEG et IVF ( Indeo ) file types", FileKind::Video,
                 Stored::BoxesFile, {"mpg", "avi", "mpeg", "ivf"}},
    PatternGroup{"Activate audio support", "WMA, WAV, MP3 et M3U, MIDI, ... file types", FileKind::Sound,
                 Stored::BoxesFile, {"wma", "wav", "mp3", "mid", "midi", "m3u"}},
    PatternGroup{"PNG", "PNG, WebP, TIFF, SVG, HEIC, AVIF, JXL and camera RAW images", FileKind::Picture,
                 Stored::OwnFile,
                 {"png", "webp", "tif", "tiff", "svg", "heic", "heif", "avif", "jxl", "cr2", "cr3", "nef", "arw",
                  "dng", "orf", "rw2", "raf"},
                 ProgramFile::NewerFormats},
};
inline constexpr std::size_t kGroupCount = kPatternGroups.size();

// Which groups are chosen, by row of the table. Rows that are always listed
// count as chosen whatever their place holds.
using GroupChoice = std::array<bool, kGroupCount>;

inline constexpr QChar kPatternSeparator = u';';

// "*.bmp;*.dib;*.rle": the group's patterns, with no final separator.
QString groupPattern(const PatternGroup& group);
// The pattern "types.brk" holds for a choice: the groups always listed and
// the chosen groups of "cases.brk", in the table's order.
QString storedPattern(const GroupChoice& choice);
// The parts of a list pattern, trimmed, empty ones left out.
QStringList patternParts(const QString& pattern);

// The row of the group whose patterns list the name.
std::optional<std::size_t> groupOf(const QString& name);

// The pattern the list starts with when "types.brk" names none: the first
// pattern of the first group ("*.bmp").
QString defaultListPattern();
// The stored part of the list pattern: the default unless the value of
// "types.brk" names one.
QString fileListPattern(const QString& value);
// The pattern of the file list: the stored part as above, followed by the
// chosen groups kept in files of their own, in the table's order.
QString listPattern(const QString& storedValue, const GroupChoice& choice);

// "cases.brk": one "1" or "0" per group it holds, in the table's order. A
// place that is missing, or holds anything but "1", is unchecked. Rows kept
// in files of their own are chosen, as their missing files say.
GroupChoice choiceFromBoxesValue(const QString& value);
QString boxesValue(const GroupChoice& choice);

// A file of its own holds "1" (chosen) or "0" (not chosen). A missing or
// empty file, or any other value, means chosen.
bool ownFileChosen(const QString& value);
QString ownFileValue(bool chosen);
// Sets each row kept in a file of its own from the value read gives for
// that file.
void readOwnFiles(GroupChoice& choice, const std::function<QString(ProgramFile)>& read);
// What the files of their own hold for a choice, in the table's order.
struct OwnFileValue {
    ProgramFile file;
    QString value;
};
QList<OwnFileValue> ownFileValues(const GroupChoice& choice);

// "SELECT ALL/NOTHING": when every optional picture group is chosen, they are
// all unchosen; otherwise they are all chosen. Sound and video stay as they are.
void selectAllOrNothing(GroupChoice& choice);

} // namespace core
