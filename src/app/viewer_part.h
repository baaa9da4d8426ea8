#pragma once
// The full-screen viewer and the slide show, made from the program's parts,
// with their commands bound.
#include "viewer/launcher.h"

namespace app {

class Program;

struct ViewerPart {
    // Builds the launcher, binds Full screen and Slide show and the
    // double-clicks and Enter of the list and the preview box, and tells the
    // main window which viewer stands in for it.
    explicit ViewerPart(Program& program);

    viewer::ViewerLauncher launcher;
};

} // namespace app
