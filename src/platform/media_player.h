#pragma once
// The media player as the rest of the program sees it: one clip at a time,
// its video drawn into a surface that the windows place, its notifications
// delivered on the UI thread. The engine behind it lives in platform/media/
// (VlcMediaPlayer); the windows never see the engine.
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace platform {

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    // Play states as the windows read them; only Stopped has a meaning for them.
    enum State { Stopped = 0, Paused = 1, Playing = 2, Waiting = 3 };
    enum DisplaySize { Normal = 0, FullScreen = 3 };
    enum Information { Title = 8, Author = 9 };
    // Volume in hundredths of a decibel; the program moves between -2000 and 0.
    static constexpr int QuietestVolume = -10000;
    static constexpr int FullVolume = 0;
    static constexpr int StartVolume = -1000;

    using QObject::QObject;

    // Closes the media held before (its file is no longer in use) and opens
    // this one without starting it. False when it cannot be opened; the
    // previous media is closed all the same, and a later play() then only
    // reports its stop.
    virtual bool open(const QString& path) = 0;
    // Starts the clip held. Before returning it reports the change out of
    // Stopped; the end of the clip, or its failure to play, is reported later
    // from the event loop, never before play() has returned, so a caller can
    // finish its own steps first.
    virtual void play() = 0;
    // Returns with playState() == Stopped and the clip's file closed. When
    // the state was another, playStateChanged(old, Stopped) has already been
    // emitted on the calling thread before stop() returns, and no late
    // notification of the stopped playback arrives afterwards.
    virtual void stop() = 0;
    virtual int playState() const = 0;

    // Seconds. A stopped clip stands at its start: position() is 0 and
    // setPosition() only moves a clip that is playing or paused.
    virtual double position() const = 0;
    virtual void setPosition(double seconds) = 0;
    // Length of the clip held in seconds, 0 while unknown (an MPEG program
    // stream tells its length only once it plays).
    virtual double duration() const = 0;

    // Normal shows the video in the surface where the windows placed it;
    // FullScreen takes the surface out into a full-screen window and back,
    // playback going on. In full screen, Esc or a double-click returns to
    // Normal by itself (that double-click is not reported).
    virtual int displaySize() const = 0;
    virtual void setDisplaySize(int size) = 0;

    // Clamped to QuietestVolume..FullVolume; kept across clips.
    virtual int volume() const = 0;
    virtual void setVolume(int hundredthsOfDecibel) = 0;

    // Title (8) or author (9) of the clip held, or of the entry of a playlist
    // that plays; empty when the clip has none.
    virtual QString mediaInformation(int kind) const = 0;

    // The widget the video is drawn into. It belongs to the player until the
    // windows give it a parent. Deleted with that parent, it takes a playing
    // clip with it (the stop is reported from the event loop); the next clip
    // gets a new surface.
    virtual QWidget* videoSurface() = 0;

signals:
    // Always delivered on the UI thread.
    void playStateChanged(int oldState, int newState);
    // A clip, or the next entry of a playlist, has been opened and plays.
    void newStream();
    // A double-click on the video picture in the normal display.
    void videoDoubleClicked();
};

// For a machine without a media engine: it holds only a name, so releasing
// is always complete, and every clip behaves as one that cannot be played
// (play() reports Waiting, then Stopped from the event loop), so the windows
// return to rest.
class NoMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;
    ~NoMediaPlayer() override;

    bool open(const QString& path) override;
    void play() override;
    void stop() override;
    int playState() const override { return state_; }
    double position() const override { return 0; }
    void setPosition(double) override {}
    double duration() const override { return 0; }
    int displaySize() const override { return Normal; }
    void setDisplaySize(int) override {}
    int volume() const override { return volume_; }
    void setVolume(int hundredthsOfDecibel) override;
    QString mediaInformation(int) const override { return {}; }
    QWidget* videoSurface() override;

    const QString& held() const { return held_; }

private:
    void changeState(int state);

    QString held_;
    int state_ = Stopped;
    int volume_ = StartVolume;
    unsigned attempt_ = 0; // a stop cancels the pending report of a play
    QPointer<QWidget> surface_;
};

// Stops the player and gives it the placeholder sound, so that no user file
// stays open in it. Runs before anything that could find a clip in use. The
// program makes one and hands it to every part that releases the media.
class MediaRelease {
public:
    MediaRelease(MediaPlayer& player, QString placeholderSound)
        : player_(player), placeholderSound_(std::move(placeholderSound))
    {
    }
    void operator()() const
    {
        player_.stop();
        player_.open(placeholderSound_);
    }
    MediaPlayer& player() const { return player_; }

private:
    MediaPlayer& player_;
    QString placeholderSound_;
};

} // namespace platform
