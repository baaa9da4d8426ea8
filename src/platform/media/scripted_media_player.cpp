/*
 * Records each control call in calls_ as text before changing any state, and leaves the engine's
 * reports to the test. changeState emits playStateChanged only on a real change, so a second stop
 * reports nothing. play moves only from Stopped to Waiting. Playing comes only from startPlaying,
 * after newStream. Stopped comes from open, stop or reachEnd, and stop and reachEnd also reset the
 * position to zero.
 */
#include "platform/media/scripted_media_player.h"

#include <QWidget>
#include <algorithm>

namespace platform::media {

ScriptedMediaPlayer::~ScriptedMediaPlayer()
{
    // surface_ is a QPointer, so a surface its parent already deleted reads as null here and is
    // not deleted twice.
    delete surface_;
}

bool ScriptedMediaPlayer::open(const QString& path)
{
    calls_ << QStringLiteral("open ") + path;
    changeState(Stopped); // the previous clip is closed first
    position_ = 0;
    held_ = path;
    return true;
}

void ScriptedMediaPlayer::play()
{
    calls_ << QStringLiteral("play");
    if (state_ == Stopped)
        changeState(Waiting);
}

void ScriptedMediaPlayer::stop()
{
    calls_ << QStringLiteral("stop");
    position_ = 0;
    changeState(Stopped);
}

void ScriptedMediaPlayer::setPosition(double seconds)
{
    calls_ << QStringLiteral("setPosition %1").arg(seconds);
    position_ = seconds;
}

void ScriptedMediaPlayer::setDisplaySize(int size)
{
    calls_ << QStringLiteral("setDisplaySize %1").arg(size);
    // Any size other than FullScreen is stored as Normal, so displaySize only ever returns one of
    // those two values.
    displaySize_ = size == FullScreen ? FullScreen : Normal;
}

void ScriptedMediaPlayer::setVolume(int hundredthsOfDecibel)
{
    calls_ << QStringLiteral("setVolume %1").arg(hundredthsOfDecibel);
    volume_ = std::clamp(hundredthsOfDecibel, QuietestVolume, FullVolume);
}

QWidget* ScriptedMediaPlayer::videoSurface()
{
    if (!surface_)
        surface_ = new QWidget;
    return surface_;
}

void ScriptedMediaPlayer::setClip(double durationSeconds, const QString& title, const QString& author)
{
    duration_ = durationSeconds;
    information_ = {{Title, title}, {Author, author}};
}

void ScriptedMediaPlayer::startPlaying()
{
    emit newStream();
    changeState(Playing);
}

void ScriptedMediaPlayer::reachEnd()
{
    position_ = 0;
    changeState(Stopped);
}

void ScriptedMediaPlayer::changeState(int state)
{
    const int old = std::exchange(state_, state);
    if (old != state)
        emit playStateChanged(old, state);
}

} // namespace platform::media
