#pragma once

namespace shell {
class Form1;
}

namespace viewer {

// FULL SCREEN, F6, a double-click on a row or on the preview box, and Enter
// in the list: a video that is loaded goes to the player's full-screen
// display.
void launchFullScreen(shell::Form1& form);
void wireLaunchers(shell::Form1& form);

} // namespace viewer
