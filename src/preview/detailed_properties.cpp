/*
 * Builds the texts of the picture and clip property windows as "label : value" lines joined by CR
 * LF. Small tables turn attribute values, extensions and Qt orientation flags into words, each
 * found by exact match. The line helpers share one rule: a missing file or value shows kUnknown.
 * pictureProperties and clipProperties fix the order of the lines. The newer-format lines are
 * added only for a decoded picture whose extension is in the newer-formats pattern group.
 */
#include "preview/detailed_properties.h"

#include "core/file_kinds.h"
#include "core/pattern_groups.h"
#include "preview/media_text.h"
#include "core/date_text.h"

#include <QStringList>
#include <array>

namespace preview {

namespace {
// Shown in place of any value that cannot be read.
constexpr auto kUnknown = "Unable to find information";

struct Words {
    int value;
    const char* text;
};
// Only these exact values have words: 33 reads "readonly / archive", while a value with any other
// bit set, such as 16 or 160, comes out as its number.
constexpr std::array kAttributeWords{
    Words{0, "normal"},
    Words{1, "readonly"},
    Words{2, "hidden"},
    Words{3, "hidden / readonly"},
    Words{4, "system"},
    Words{5, "system / readonly"},
    Words{6, "hidden / system"},
    Words{7, "hidden / system / readonly"},
    Words{32, "archive"},
    Words{33, "readonly / archive"},
    Words{34, "hidden / archive"},
    Words{35, "hidden / readonly / archive"},
    Words{36, "archive / system"},
    Words{37, "archive / system / readonly"},
    Words{38, "hidden / archive / system"},
    Words{39, "hidden / archive / system / readonly"},
};

struct TypeLine {
    const char* extension;
    const char* line;
};
// Extensions are compared exactly, so "jpeg" or "png" gets no type line.
constexpr std::array kImageTypes{
    TypeLine{"bmp", "Image type : standard bitmap image"},
    TypeLine{"jpg", "Image type : standard jpeg image"},
    TypeLine{"ico", "Image type : icon"},
    TypeLine{"wmf", "Image type : wmf image (metafile)"},
    TypeLine{"gif", "Image type : standard gif image"},
};
// How a photo is turned to be shown, by Qt's flags: mirrored left to right
// and upside down first, then turned a quarter clockwise.
struct OrientationWords {
    QImageIOHandler::Transformations orientation;
    const char* words;
};
using Turn = QImageIOHandler::Transformation;
// Matched with ==, so only these whole combinations get words; TransformationNone and any
// combination not listed give none.
const std::array kOrientationWords{
    OrientationWords{Turn::TransformationMirror, "mirrored left to right"},
    OrientationWords{Turn::TransformationFlip, "mirrored top to bottom"},
    OrientationWords{Turn::TransformationRotate180, "turned 180 degrees"},
    OrientationWords{Turn::TransformationRotate90, "turned 90 degrees clockwise"},
    OrientationWords{Turn::TransformationRotate270, "turned 90 degrees anticlockwise"},
    // Mirrored left to right, then turned: a flip followed by a clockwise
    // quarter is a mirror followed by an anticlockwise one.
    OrientationWords{Turn::TransformationMirrorAndRotate90, "mirrored, turned 90 degrees clockwise"},
    OrientationWords{Turn::TransformationFlipAndRotate90, "mirrored, turned 90 degrees anticlockwise"},
};

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

constexpr std::array kMediaTypes{
    TypeLine{"avi", "Media type : standard avi video clip for Windows"},
    TypeLine{"mpg", "Media type : standard mpeg video clip"},
    TypeLine{"mp3", "Media type : standard mp3 title"},
    TypeLine{"wma", "Media type : standard Windows Media Player title"},
    TypeLine{"wav", "Media type : standard sound file"},
    TypeLine{"mid", "Media type : standard midi file"},
};

// Adds the line of each row whose extension equals the file's; each table holds an extension once,
// so this adds one line or none.
template <std::size_t N>
void addTypeLine(QStringList& lines, const std::array<TypeLine, N>& table, const QString& name)
{
    const QString ext = core::extensionOf(name);
    for (const TypeLine& t : table) {
        if (ext == QLatin1String(t.extension))
            lines << QString::fromUtf8(t.line);
    }
}

QString dateLine(const platform::FileFacts& f)
{
    return QStringLiteral("Date and time : ")
        + (f.exists ? core::generalDateText(f.modified) : QString::fromUtf8(kUnknown));
}

QString attributeLine(const platform::FileFacts& f)
{
    return QStringLiteral("Attribute : ") + (f.exists ? attributeWords(f.attributes) : QString::fromUtf8(kUnknown));
}

// A missing file shows "Size : 0 Ko"; 45678 bytes show "Size :  45 Ko", the second space coming
// from thousandsText.
QString sizeLine(const platform::FileFacts& f)
{
    return QStringLiteral("Size : ") + thousandsText(f.exists ? std::optional(f.size) : std::nullopt)
        + QStringLiteral(" Ko");
}

// The newer formats are the row of the file types that keeps its choice in
// a file of its own.
bool isNewerFormat(const QString& name)
{
    const QString ext = core::extensionOf(name);
    for (const core::PatternGroup& group : core::kPatternGroups) {
        if (group.ownFile != core::ProgramFile::NewerFormats)
            continue;
        for (std::string_view known : group.extensions) {
            // Empty entries are skipped, so an empty extension never matches one.
            if (!known.empty() && ext == QLatin1String(known.data(), qsizetype(known.size())))
                return true;
        }
    }
    return false;
}

void addFormatLines(QStringList& lines, const PictureFacts& f)
{
    // Nothing is added for a picture that could not be decoded or is not of the newer formats.
    if (!f.dimensions || !isNewerFormat(f.name))
        return;
    // A depth of 1 reads "1 bit per channel" and 8 reads "8 bits per channel".
    if (f.format.bitsPerChannel > 0)
        lines << QStringLiteral("Bit depth : %1 %2 per channel")
                     .arg(f.format.bitsPerChannel)
                     .arg(f.format.bitsPerChannel == 1 ? QStringLiteral("bit") : QStringLiteral("bits"));
    if (f.format.frames > 1) {
        const QString ext = core::extensionOf(f.name);
        // Only "tif" and "tiff", compared exactly, count as pages; any other several-frame picture
        // reads as frames.
        const bool pages = ext == u"tif" || ext == u"tiff";
        lines << (pages ? QStringLiteral("Pages : ") : QStringLiteral("Frames : ")) + QString::number(f.format.frames);
    }
    if (!f.format.camera.isEmpty())
        lines << QStringLiteral("Camera : ") + f.format.camera;
}

QString orUnknown(const QString& text)
{
    return text.isEmpty() ? QString::fromUtf8(kUnknown) : text;
}
} // namespace

// Exact lookup in kAttributeWords, falling back to the decimal value.
QString attributeWords(int attributes)
{
    for (const Words& w : kAttributeWords) {
        if (w.value == attributes)
            return QString::fromUtf8(w.text);
    }
    return QString::number(attributes);
}

QString thousandsText(std::optional<qint64> bytes)
{
    // Below 1000 bytes, or unknown, gives "0" without the leading space.
    if (!bytes || *bytes < 1000)
        return QStringLiteral("0");
    // Whole thousands, truncated: 1999 bytes give " 1".
    return u' ' + QString::number(*bytes / 1000);
}

QString orientationWords(QImageIOHandler::Transformations orientation)
{
    for (const OrientationWords& o : kOrientationWords) {
        if (o.orientation == orientation)
            return QString::fromUtf8(o.words);
    }
    // An empty result makes pictureProperties leave the orientation line out.
    return {};
}

QString pictureProperties(const PictureFacts& f)
{
    QStringList lines{QStringLiteral("Name : ") + f.name, sizeLine(f.file)};
    lines << QStringLiteral("Dimensions : ") + (f.dimensions ? sizeText(*f.dimensions) : QString::fromUtf8(kUnknown));
    // The stored size is listed only when it differs, as for a photo shown turned a quarter.
    if (f.dimensions && f.storedSize && *f.storedSize != *f.dimensions)
        lines << QStringLiteral("Dimensions as stored : ") + sizeText(*f.storedSize);
    if (const QString turn = orientationWords(f.orientation); !turn.isEmpty())
        lines << QStringLiteral("Orientation : ") + turn;
    addFormatLines(lines, f);
    lines << dateLine(f.file) << attributeLine(f.file);
    addTypeLine(lines, kImageTypes, f.name);
    lines << QStringLiteral("Folder : ") + f.folder;
    // No CR LF follows the last line; the properties window counts the CR LFs plus one to size
    // itself.
    return lines.join(QStringLiteral("\r\n"));
}

QString clipProperties(const ClipFacts& f)
{
    QStringList lines{QStringLiteral("Name : ") + f.name};
    lines << QStringLiteral("Title : ") + orUnknown(f.title) << QStringLiteral("Author : ") + orUnknown(f.author);
    // An unknown duration stays 0 and reads " 0' 0'".
    lines << sizeLine(f.file) << QStringLiteral("Duration : ") + minutesAndSeconds(f.durationSeconds);
    lines << dateLine(f.file) << attributeLine(f.file);
    addTypeLine(lines, kMediaTypes, f.name);
    lines << QStringLiteral("Folder : ") + f.folder;
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace preview
