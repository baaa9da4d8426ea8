#pragma once
// A stand-in for the media player in tests of the windows' reactions, where
// the real engine would need speakers and a person watching. It keeps the
// engine's promises about ordering (play() reports leaving Stopped at once,
// stop() reports Stopped before returning) and records every call; the test
// plays the engine's part by firing the notifications.
#include "platform/media_player.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

namespace platform::media {

class ScriptedMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;
    ~ScriptedMediaPlayer() override;

    bool open(const QString& path) override;
    void play() override;
    void stop() override;
    int playState() const override { return state_; }
    double position() const override { return position_; }
    void setPosition(double seconds) override;
    double duration() const override { return duration_; }
    int displaySize() const override { return displaySize_; }
    void setDisplaySize(int size) override;
    int volume() const override { return volume_; }
    void setVolume(int hundredthsOfDecibel) override;
    QString mediaInformation(int kind) const override { return information_.value(kind); }
    QWidget* videoSurface() override;

    // Every call in order, as "open /path", "play", "stop", "setPosition 0",
    // "setDisplaySize 3", "setVolume -800".
    const QStringList& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const QString& held() const { return held_; }

    // The script: what the clip tells.
    void setClip(double durationSeconds, const QString& title = {}, const QString& author = {});
    void setElapsed(double seconds) { position_ = seconds; }

    // The engine's part: the clip opens and plays (new stream, Playing),
    // the clip ends or fails (Stopped), the user double-clicks the video.
    void startPlaying();
    void reachEnd();
    void doubleClickVideo() { emit videoDoubleClicked(); }

private:
    void changeState(int state);

    QStringList calls_;
    QString held_;
    int state_ = Stopped;
    double position_ = 0;
    double duration_ = 0;
    int displaySize_ = Normal;
    int volume_ = StartVolume;
    QMap<int, QString> information_;
    QPointer<QWidget> surface_;
};

} // namespace platform::media
