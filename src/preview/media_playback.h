#pragma once
// Playing the current clip in the main window: the video in the preview
// box (or a sound with its animation), the time line, STOP and the volume,
// and the return to rest when the player stops.
#include "core/file_kinds.h"

namespace app {
class Program;
}

namespace preview {

// Starts the current file of the file list as a video or a sound clip.
void mediaStart(app::Program& program, core::FileKind kind);
// Puts the player's controls back to rest (the player reported a stop).
void mediaReset(app::Program& program);
// The player's volume for a position of the volume slider (0..10).
int volumeForSlider(int position);

// Connects STOP, the slider, the time line timer and the player's
// notifications.
void wireMediaPlayback(app::Program& program);

} // namespace preview
