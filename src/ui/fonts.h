#pragma once
// The fonts of the window layout. The Windows families named there are used
// when installed; otherwise metric-compatible or similar free fonts stand in.
#include <QFont>

namespace ui {

// Font families as the layout names them; the window maps each to an
// installed font (fontFor below).
enum class FontRole {
    System,      // the toolkit's own
    Button,      // "Arial Black" 6.75
    DeleteSign,  // "Berling Antiqua" 12 bold
    InfoLine,    // "Andale Mono" 8.25 bold
    Header,      // "MS Sans Serif" 8.25 bold
    FileList,    // "Andale Mono" 9, fixed pitch
    Properties,  // "Tahoma" 8.25 bold
    LargeFixed,  // "Andale Mono" 9.75 bold, fixed pitch: the viewers' line, the shortcuts text
};

// Registers the stand-ins (fontFor does it on first use).
void installFontSubstitutes();
QFont fontFor(FontRole role);

} // namespace ui
