#pragma once
// The fonts of the window layout. The Windows families named there are used
// when installed; otherwise metric-compatible or similar free fonts stand in.
#include "shell/main_window_layout.h"

#include <QFont>

namespace shell {

// Registers the stand-ins (fontFor does it on first use).
void installFontSubstitutes();
QFont fontFor(FontRole role);

} // namespace shell
