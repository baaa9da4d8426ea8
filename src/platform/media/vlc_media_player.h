#pragma once
// The media player on libVLC 3. Everything libVLC reports arrives on its
// own threads; each event is posted to the UI thread, tagged with the play
// attempt it belongs to, and dropped there when a stop or a new clip has
// made it stale. The player is never called from inside a libVLC callback
// (libVLC would deadlock).
#include "platform/media_player.h"

#include <QPointer>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;
struct libvlc_event_t;

namespace platform::media {

class SoundSink;
class VideoSurface;

class VlcMediaPlayer final : public MediaPlayer {
    Q_OBJECT
public:
    // engineOptions are passed to libVLC as they are, after the player's
    // own; tests give "--aout=adummy" on machines without a sound card.
    explicit VlcMediaPlayer(const QStringList& engineOptions = {}, QObject* parent = nullptr);
    ~VlcMediaPlayer() override;

    // False when libVLC could not start (plugins missing): the player then
    // behaves as one whose every clip cannot be opened.
    bool isReady() const { return vlc_ != nullptr; }

    // From the next clip on, its sound goes to the sink, which must outlive
    // the player, instead of the sound card.
    void sendSoundTo(SoundSink& sink);

    bool open(const QString& path) override;
    void play() override;
    void stop() override;
    int playState() const override { return state_; }
    double position() const override;
    void setPosition(double seconds) override;
    double duration() const override;
    int displaySize() const override;
    void setDisplaySize(int size) override;
    int volume() const override { return volume_; }
    void setVolume(int hundredthsOfDecibel) override;
    QString mediaInformation(int kind) const override;
    QWidget* videoSurface() override;

private:
    static void onEngineEvent(const libvlc_event_t* event, void* self);
    void handleEngineEvent(quint64 attempt, int type);
    void startEntry(std::size_t index);
    void finish();
    void haltEngine();
    void releaseHeld();
    void changeState(int state);
    void applyVolume();
    libvlc_media_t* currentMedia() const;

    libvlc_instance_t* vlc_ = nullptr;
    libvlc_media_player_t* player_ = nullptr;
    bool embedVideo_ = false; // the windowing system is X11

    // The clip held, and what plays for it: itself, or a playlist's entries.
    libvlc_media_t* held_ = nullptr;
    std::vector<libvlc_media_t*> entries_;
    std::size_t entry_ = 0;
    bool entryOpened_ = false;
    bool engineActive_ = false; // libVLC has an input for entries_[entry_]
    double lengthSeen_ = 0;

    int state_ = Stopped;
    int volume_ = StartVolume;
    // Read by libVLC's threads when they tag an event; changed only on the
    // UI thread, after libVLC has finished the attempt it stops.
    std::atomic<quint64> attempt_{0};
    QPointer<VideoSurface> surface_;
};

// The engine when it starts, otherwise the do-nothing player.
std::unique_ptr<MediaPlayer> makeMediaPlayer(const QStringList& engineOptions = {});

} // namespace platform::media
