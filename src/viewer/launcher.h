#pragma once

namespace app {
class Program;
}

namespace viewer {

// FULL SCREEN, F6, a double-click on a row or on the preview box, Enter in
// the list or in the thumbnail grid: a video that is loaded goes to the
// player's full-screen display; otherwise the main window gives way to the
// full-screen viewer on the current file.
void launchFullScreen(app::Program& program);
// Tools > Slide show: the main window gives way to the slide show.
void launchSlideShow(app::Program& program);
void wireLaunchers(app::Program& program);

} // namespace viewer
