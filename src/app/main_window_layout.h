#pragma once
// The main window's controls and drawn lines as data, in twips (15 twips to
// a pixel) from the top left of the window's control area.
#include "model/commands.h"
#include "ui/fonts.h"
#include "ui/look.h"

#include <span>

namespace app {

enum class ControlKind {
    DriveList, FolderTree, PictureBox, Animation, MediaSurface, Label, Slider,
    Button, ListBox, ScrollBar, ProgressBar,
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* parent; // "" for the window itself
    int left, top, width, height;
    QColor background;
    bool hasBackground;
    QColor text;
    const char* caption;
    const char* tooltip;
    bool visible;
    bool enabled;
    ui::FontRole font;
    const char* accessibleName;
    model::CommandId cmd; // the command state it follows (CommandId::Count: none)
    model::Action action; // what a click runs (buttons)
};

std::span<const ControlSpec> mainWindowControls();
// A label with no caption of its own shows what the program writes into it
// (the count line, the size caption, the time line).
constexpr bool showsData(const ControlSpec& spec) { return spec.kind == ControlKind::Label && !*spec.caption; }
const ControlSpec* controlFor(model::CommandId id);

struct LineSpec {
    QLine twips;
    int width; // pixels
};
std::span<const LineSpec> mainWindowLines();

// The control area of the main window: every control fits inside it.
inline constexpr int kControlAreaWidth = 15165;
inline constexpr int kControlAreaHeight = 10950;

} // namespace app
