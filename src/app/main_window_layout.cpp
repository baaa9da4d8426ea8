/*
 * Holds the main window's layout as constant tables. Each control row gives its kind, parent,
 * place and size in twips, colours, caption, tooltip, visible and enabled flags, font, accessible
 * name, command id and action. Each line row gives a line and its pen width. The builder reads the
 * control rows in order, so a parent row precedes its children: previewBox comes before
 * soundAnimation and videoSurface, and thumbnailGrid before pageScrollBar. Rows are worked out to
 * fit together. For example, pageScrollBar sits at left 9240 with width 255 inside thumbnailGrid,
 * so it ends at 9495, the grid's own width. previewCaption at top 10600 sits just under the
 * preview box, which ends at 5880 + 4695 = 10575. Only button rows carry a real command and
 * action; the others hold CommandId::Count and Action::None.
 */
#include "app/main_window_layout.h"

#include "thumbnails/thumbnail_layout.h"

#include <array>

namespace app {

namespace {
using K = ControlKind;
using F = ui::FontRole;
using model::Action;
using model::CommandId;
using ui::kCaptionColour;
using ui::kFieldColour;
// A default QColor is invalid. Every row that uses it has hasBackground false, so it is never
// painted.
constexpr QColor kNone{};
// Black is the text colour of most rows and the background of the picture boxes and of the two
// children of the preview box.
constexpr QColor kBlack{0, 0, 0};
// This is the face of the file-operation buttons from CUT to DELETE. The other buttons use their
// own faces, with STOP and VIEW sharing one.
constexpr QColor kOrange{255, 192, 128};

// clang-format off
constexpr std::array kControls{
    ControlSpec{"driveList",         K::DriveList,    "", 120, 120, 2295, 300,    kFieldColour, true, kBlack, "", "", true, true, F::System, "Drive list", CommandId::Count, Action::None},
    ControlSpec{"folderTree",        K::FolderTree,   "", 120, 480, 5295, 5265,   kFieldColour, true, kBlack, "", "", true, true, F::System, "Folder tree", CommandId::Count, Action::None},
    ControlSpec{"previewBox",        K::PictureBox,   "", 120, 5880, 5295, 4695,  kBlack, true, kBlack, "", "", true, true, F::System, "Preview box", CommandId::Count, Action::None},
    ControlSpec{"soundAnimation",    K::Animation,    "previewBox", 360, 120, 4500, 4500, kBlack, true, kBlack, "", "", false, true, F::System, "Sound animation", CommandId::Count, Action::None},
    ControlSpec{"videoSurface",      K::MediaSurface, "previewBox", 0, 0, 30, 30,   kBlack, true, kBlack, "", "", false, false, F::System, "Media player", CommandId::Count, Action::None},
    ControlSpec{"previewCaption",    K::Label,        "", 120, 10600, 5295, 255,  kNone, false, kCaptionColour, "", "", true, true, F::InfoLine, "Preview information", CommandId::Count, Action::None},
    ControlSpec{"volumeSlider",      K::Slider,       "", 2520, 120, 2295, 275,   kNone, false, kBlack, "", "", false, true, F::System, "Volume", CommandId::Count, Action::None},
    ControlSpec{"stopButton",        K::Button,       "", 4920, 120, 495, 285,    {192, 192, 255}, true, kBlack, "STOP", "", false, false, F::Button, "STOP", CommandId::StopButton, Action::Stop},
    ControlSpec{"cutButton",         K::Button,       "", 5640, 120, 735, 285,    kOrange, true, kBlack, "CUT", "Couper", true, false, F::Button, "CUT", CommandId::CutButton, Action::Cut},
    ControlSpec{"moveToButton",      K::Button,       "", 6360, 120, 975, 285,    kOrange, true, kBlack, "MOVE", "Dossier suivant", true, false, F::Button, "MOVE", CommandId::MoveToButton, Action::MoveTo},
    ControlSpec{"copyButton",        K::Button,       "", 7440, 120, 735, 285,    kOrange, true, kBlack, "COPY", "", true, false, F::Button, "COPY", CommandId::CopyButton, Action::Copy},
    ControlSpec{"copyToButton",      K::Button,       "", 8160, 120, 1215, 285,   kOrange, true, kBlack, "COPY TO", "Dossier pr\u00e9c\u00e9dent", true, false, F::Button, "COPY TO", CommandId::CopyToButton, Action::CopyTo},
    ControlSpec{"pasteButton",       K::Button,       "", 9480, 120, 735, 285,    kOrange, true, kBlack, "PASTE", "", true, false, F::Button, "PASTE", CommandId::PasteButton, Action::Paste},
    ControlSpec{"deleteButton",      K::Button,       "", 10320, 120, 375, 285,   kOrange, true, kBlack, "\u00d7", "Supprimer", true, false, F::DeleteSign, "Delete", CommandId::DeleteButton, Action::Delete},
    ControlSpec{"renameButton",      K::Button,       "", 10800, 120, 975, 285,   {255, 128, 0}, true, kBlack, "RENAME", "", true, false, F::Button, "RENAME", CommandId::RenameButton, Action::Rename},
    ControlSpec{"refreshButton",     K::Button,       "", 11880, 120, 1095, 285,  {255, 128, 128}, true, kBlack, "REFRESH", "", true, true, F::Button, "REFRESH", CommandId::RefreshButton, Action::Refresh},
    ControlSpec{"fullScreenButton",  K::Button,       "", 13080, 120, 1215, 285,  {255, 192, 192}, true, kBlack, "FULL SCREEN", "", true, false, F::Button, "FULL SCREEN", CommandId::FullScreenButton, Action::FullScreen},
    ControlSpec{"viewButton",        K::Button,       "", 14400, 120, 615, 285,   {192, 192, 255}, true, kBlack, "VIEW", "Alterner entre une liste et des diapositives", true, false, F::Button, "VIEW", CommandId::ViewButton, Action::SwitchView},
    ControlSpec{"fileHeader",        K::Label,        "", 7320, 600, 735, 255,    kNone, false, kCaptionColour, "File", "", true, true, F::Header, "File column", CommandId::Count, Action::None},
    ControlSpec{"sizeHeader",        K::Label,        "", 9720, 600, 735, 255,    kNone, false, kCaptionColour, "Size", "", true, true, F::Header, "Size column", CommandId::Count, Action::None},
    ControlSpec{"dateHeader",        K::Label,        "", 11040, 600, 1335, 255,  kNone, false, kCaptionColour, "Date and time", "", true, true, F::Header, "Date and time column", CommandId::Count, Action::None},
    ControlSpec{"attributeHeader",   K::Label,        "", 12960, 600, 735, 255,   kNone, false, kCaptionColour, "Attribute", "", true, true, F::Header, "Attribute column", CommandId::Count, Action::None},
    ControlSpec{"extensionHeader",   K::Label,        "", 13920, 600, 975, 255,   kNone, false, kCaptionColour, "Extension", "", true, true, F::Header, "Extension column", CommandId::Count, Action::None},
    ControlSpec{"fileList",          K::ListBox,      "", 5520, 840, 9495, 9690,  kFieldColour, true, kBlack, "", "", true, true, F::FileList, "File list", CommandId::Count, Action::None},
    ControlSpec{"thumbnailGrid",     K::PictureBox,   "", 5520, 480, 9495, 10095, kBlack, true, thumbnails::kFrameColour, "", "", false, true, F::System, "Thumbnails", CommandId::Count, Action::None},
    ControlSpec{"pageScrollBar",     K::ScrollBar,    "thumbnailGrid", 9240, 0, 255, 10095, kNone, false, kBlack, "", "", false, true, F::System, "Thumbnail pages", CommandId::Count, Action::None},
    ControlSpec{"thumbnailProgress", K::ProgressBar,  "", 5520, 10620, 9495, 170, kNone, false, kBlack, "", "", false, true, F::System, "Thumbnail progress", CommandId::Count, Action::None},
    ControlSpec{"countLine",         K::Label,        "", 5520, 10600, 9495, 255, kNone, false, kCaptionColour, "", "", true, true, F::InfoLine, "Folder count", CommandId::Count, Action::None},
};

// The first row is the 5-pixel rule along the top, 15120 twips long. The rest frame the column
// headers in a box from x 5520 to 15000 and y 480 to 840, the band between the top of the
// thumbnail grid and the top of the file list. The box is split at 9600, 10560, 12840 and 13800,
// just left of the Size, Date and time, Attribute and Extension headers at 9720, 11040, 12960 and
// 13920.
constexpr std::array kLines{
    LineSpec{QLine(0, 0, 15120, 0), 5},
    LineSpec{QLine(5520, 480, 15000, 480), 1},
    LineSpec{QLine(5520, 480, 5520, 840), 1},
    LineSpec{QLine(15000, 480, 15000, 840), 1},
    LineSpec{QLine(9600, 480, 9600, 840), 1},
    LineSpec{QLine(10560, 480, 10560, 840), 1},
    LineSpec{QLine(12840, 480, 12840, 840), 1},
    LineSpec{QLine(13800, 480, 13800, 840), 1},
};
// clang-format on
} // namespace

// These are spans over the constant tables, so callers read the rows in place and the rows last as
// long as the program.
std::span<const ControlSpec> mainWindowControls() { return kControls; }
std::span<const LineSpec> mainWindowLines() { return kLines; }

// Returns the first row that follows the given command, or nullptr. CommandId::Count marks rows
// with no command, so asking for it gives nullptr rather than the drive list's row.
const ControlSpec* controlFor(model::CommandId id)
{
    for (const ControlSpec& c : kControls) {
        if (c.cmd == id && id != model::CommandId::Count)
            return &c;
    }
    return nullptr;
}

} // namespace app
