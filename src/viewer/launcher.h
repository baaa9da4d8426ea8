#pragma once

namespace shell {
class MainWindow;
}

namespace viewer {

// FULL SCREEN, F6, a double-click on a row or on the preview box, Enter in
// the list or in the thumbnail grid: a video that is loaded goes to the
// player's full-screen display; otherwise the main window gives way to the
// full-screen viewer on the current file.
void launchFullScreen(shell::MainWindow& form);
// Tools > Slide show: the main window gives way to the slide show.
void launchSlideShow(shell::MainWindow& form);
void wireLaunchers(shell::MainWindow& form);

} // namespace viewer
