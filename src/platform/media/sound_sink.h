#pragma once
// Where the player's sound can go instead of the sound card: the decoded
// samples, 16-bit signed in the machine's byte order, channels interleaved.
// The player's volume is not applied (libVLC leaves it to the sound card).
// Called on libVLC's audio threads, never on the UI thread.
#include <QtGlobal>

namespace platform::media {

class SoundSink {
public:
    virtual ~SoundSink() = default;
    // A clip, or the next entry of a playlist, starts sounding in this format.
    virtual void begin(int sampleRate, int channels) = 0;
    // The next frames (one sample per channel each) of the clip begun last.
    virtual void write(const qint16* samples, int frames) = 0;
};

} // namespace platform::media
