#pragma once
// The media player as the rest of the program sees it. Only what the media
// release needs is declared so far; playback arrives with the media engine.
#include <QString>

namespace platform {

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Closes the media held before (its file is no longer in use) and opens
    // this one without starting it. False when it cannot be opened; the
    // previous media is closed all the same.
    virtual bool open(const QString& path) = 0;
    virtual void stop() = 0;
};

// Until the engine is wired in, the program holds no media at all: opening
// only remembers the name, so releasing is always complete.
class NoMediaPlayer final : public MediaPlayer {
public:
    bool open(const QString& path) override { held_ = path; return true; }
    void stop() override {}
    const QString& held() const { return held_; }

private:
    QString held_;
};

// Stops the player and gives it the placeholder sound, so that no user file
// stays open in it. Runs before anything that could find a clip in use.
inline void releaseMedia(MediaPlayer& player, const QString& placeholderSound)
{
    player.stop();
    player.open(placeholderSound);
}

} // namespace platform
