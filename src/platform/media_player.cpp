#include "platform/media_player.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace platform {

NoMediaPlayer::~NoMediaPlayer()
{
    delete surface_; // null when the windows' box already took it along
}

bool NoMediaPlayer::open(const QString& path)
{
    stop();
    held_ = path;
    return true;
}

void NoMediaPlayer::play()
{
    if (state_ != Stopped)
        return;
    changeState(Waiting);
    // Reported from the event loop, as an engine reports a clip it could not
    // play, so that the caller's own steps come first.
    const unsigned attempt = ++attempt_;
    QTimer::singleShot(0, this, [this, attempt] {
        if (attempt == attempt_)
            changeState(Stopped);
    });
}

void NoMediaPlayer::stop()
{
    ++attempt_;
    changeState(Stopped);
}

void NoMediaPlayer::setVolume(int hundredthsOfDecibel)
{
    volume_ = std::clamp(hundredthsOfDecibel, QuietestVolume, FullVolume);
}

QWidget* NoMediaPlayer::videoSurface()
{
    if (!surface_)
        surface_ = new QWidget;
    return surface_;
}

void NoMediaPlayer::changeState(int state)
{
    const int old = std::exchange(state_, state);
    if (old != state)
        emit playStateChanged(old, state);
}

} // namespace platform
