/*
 * Drives a libVLC player as a MediaPlayer. open parses a file and holds its media, turning a
 * playlist into entries that are played one after another. play starts entry 0, and each engine
 * event either moves to the next entry or finishes. Events arrive on libVLC's threads and are
 * posted to the UI thread tagged with attempt_, which haltEngine increments, so handleEngineEvent
 * drops events from playback that was stopped or restarted. engineActive_ marks a started entry,
 * and position, seeking and the current media depend on it.
 */
#include "platform/media/vlc_media_player.h"

#include "platform/media/sound_sink.h"
#include "platform/media/video_surface.h"
#include "platform/media/vlc_instance.h"
#include "platform/media/vlc_media.h"
#include "platform/media/volume_scale.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vlc/vlc.h>

namespace platform::media {

VlcMediaPlayer::VlcMediaPlayer(const QStringList& engineOptions, QObject* parent)
    : MediaPlayer(parent)
    , embedVideo_(videoPlacement() == VideoPlacement::Embedded)
{
    // When the engine cannot start, player_ stays null: open then fails, and the calls that check
    // player_ do nothing.
    vlc_ = startEngine(engineOptions, videoPlacement());
    if (!vlc_)
        return;
    player_ = libvlc_media_player_new(vlc_);
    // Mouse and keys go to Qt, which reports the double-click.
    libvlc_video_set_mouse_input(player_, false);
    libvlc_video_set_key_input(player_, false);
    // What the player reacts to; each is posted to the UI thread.
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_);
    for (libvlc_event_e type : {libvlc_MediaPlayerOpening, libvlc_MediaPlayerPlaying,
                                libvlc_MediaPlayerPaused, libvlc_MediaPlayerStopped,
                                libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError})
        libvlc_event_attach(events, type, &VlcMediaPlayer::onEngineEvent, this);
    applyVolume();
}

VlcMediaPlayer::~VlcMediaPlayer()
{
    if (player_) {
        libvlc_media_player_stop(player_);
        libvlc_media_player_release(std::exchange(player_, nullptr)); // no event after this
    }
    releaseHeld();
    if (vlc_)
        libvlc_release(vlc_);
    // Disconnecting first keeps the surface's aboutToBeDestroyed, emitted from its destructor,
    // from reaching this half-destroyed player.
    if (surface_) {
        surface_->disconnect(this);
        delete surface_;
    }
}

bool VlcMediaPlayer::open(const QString& path)
{
    // The player stops before the media is released, so the engine no longer uses it; listeners
    // also see Stopped here.
    stop();
    releaseHeld();
    const QFileInfo file(path);
    if (!vlc_ || !file.isFile() || !file.isReadable())
        return false;
    libvlc_media_t* media =
        libvlc_media_new_path(vlc_, QFile::encodeName(file.absoluteFilePath()).constData());
    if (!media)
        return false;
    if (!parseNow(media)) {
        libvlc_media_release(media);
        return false;
    }
    held_ = media;
    // libVLC's plain player plays nothing for a playlist: its entries are
    // played here one after the other. (libVLC's own list player was tried:
    // after a failed entry it never reports the end.)
    entries_ = playlistEntries(media);
    // A plain clip becomes a one-entry list. The extra retain balances releaseHeld, which releases
    // every entry and then releases held_ on its own.
    if (entries_.empty()) {
        libvlc_media_retain(media);
        entries_.push_back(media);
    }
    return true;
}

void VlcMediaPlayer::play()
{
    if (state_ == Paused) {
        libvlc_media_player_set_pause(player_, 0);
        return;
    }
    if (state_ != Stopped)
        return;
    // changeState emits synchronously; a listener that calls stop makes haltEngine increment
    // attempt_, and the comparison below detects that.
    const quint64 attempt = attempt_;
    changeState(Waiting);
    if (attempt != attempt_)
        return; // a listener stopped it meanwhile
    if (entries_.empty()) {
        // Nothing playable held: report the stop once the caller is done.
        QMetaObject::invokeMethod(
            this, [this, attempt] { if (attempt == attempt_) finish(); }, Qt::QueuedConnection);
        return;
    }
    startEntry(0);
}

void VlcMediaPlayer::stop()
{
    haltEngine();
    changeState(Stopped);
}

double VlcMediaPlayer::position() const
{
    // A negative engine time, meaning not yet known, also reads as 0.
    if (!engineActive_ || state_ == Stopped)
        return 0;
    const libvlc_time_t ms = libvlc_media_player_get_time(player_);
    return ms > 0 ? ms / 1000.0 : 0;
}

void VlcMediaPlayer::setPosition(double seconds)
{
    // A negative target is clamped, so -3 seconds seeks to the start.
    if (engineActive_ && state_ != Stopped)
        libvlc_media_player_set_time(player_, static_cast<libvlc_time_t>(std::max(0.0, seconds) * 1000));
}

double VlcMediaPlayer::duration() const
{
    // Tries the playing entry's engine length first, then the length kept when a single clip was
    // halted, then the parsed duration of the current media; the result is 0 when none of these is
    // known.
    if (engineActive_) {
        const libvlc_time_t ms = libvlc_media_player_get_length(player_);
        if (ms > 0)
            return ms / 1000.0;
    }
    if (lengthSeen_ > 0)
        return lengthSeen_;
    libvlc_media_t* media = currentMedia();
    const libvlc_time_t ms = media ? libvlc_media_get_duration(media) : -1;
    return ms > 0 ? ms / 1000.0 : 0;
}

int VlcMediaPlayer::displaySize() const
{
    return surface_ && surface_->isFullScreen() ? FullScreen : Normal;
}

void VlcMediaPlayer::setDisplaySize(int size)
{
    if (size == FullScreen)
        static_cast<VideoSurface*>(videoSurface())->enterFullScreen();
    else if (surface_)
        surface_->leaveFullScreen();
}

void VlcMediaPlayer::setVolume(int hundredthsOfDecibel)
{
    volume_ = std::clamp(hundredthsOfDecibel, QuietestVolume, FullVolume);
    applyVolume();
}

// The sink's address is libVLC's opaque pointer, so the sink must outlive playback. The lambdas
// capture nothing, so they convert to plain function pointers. begin asks for 16-bit signed native
// samples and returns 0 to accept the format.
void VlcMediaPlayer::sendSoundTo(SoundSink& sink)
{
    if (!player_)
        return;
    // libVLC's threads call these with the sink as their opaque pointer.
    const auto begin = [](void** sink, char* format, unsigned* rate, unsigned* channels) {
        std::memcpy(format, "S16N", 4);
        static_cast<SoundSink*>(*sink)->begin(static_cast<int>(*rate), static_cast<int>(*channels));
        return 0;
    };
    const auto write = [](void* sink, const void* samples, unsigned frames, int64_t) {
        static_cast<SoundSink*>(sink)->write(static_cast<const qint16*>(samples), static_cast<int>(frames));
    };
    libvlc_audio_set_callbacks(player_, write, nullptr, nullptr, nullptr, nullptr, &sink);
    libvlc_audio_set_format_callbacks(player_, begin, nullptr);
}

QString VlcMediaPlayer::mediaInformation(int kind) const
{
    return informationOf(currentMedia(), kind);
}

QWidget* VlcMediaPlayer::videoSurface()
{
    if (!surface_) {
        surface_ = new VideoSurface;
        connect(surface_, &VideoSurface::doubleClicked, this, &MediaPlayer::videoDoubleClicked);
        // Its box is going: stop drawing into its window now, and report
        // the stop once the deleting code is done.
        connect(surface_, &VideoSurface::aboutToBeDestroyed, this, [this] {
            // There is something to stop only when video is drawn into this surface and an entry
            // is running.
            if (!embedVideo_ || !engineActive_)
                return;
            haltEngine();
            const quint64 attempt = attempt_;
            QMetaObject::invokeMethod(
                this, [this, attempt] { if (attempt == attempt_) finish(); }, Qt::QueuedConnection);
        });
    }
    return surface_;
}

void VlcMediaPlayer::onEngineEvent(const libvlc_event_t* event, void* self)
{
    // libVLC's thread: tag and post, nothing else.
    auto* player = static_cast<VlcMediaPlayer*>(self);
    // Runs off the UI thread, so attempt_ is read atomically; the tag is the attempt that was
    // current when libVLC sent the event.
    const quint64 attempt = player->attempt_.load();
    const int type = event->type;
    QMetaObject::invokeMethod(
        player, [player, attempt, type] { player->handleEngineEvent(attempt, type); },
        Qt::QueuedConnection);
}

void VlcMediaPlayer::handleEngineEvent(quint64 attempt, int type)
{
    if (attempt != attempt_)
        return; // from playback that a stop or a later play has ended
    switch (type) {
    case libvlc_MediaPlayerOpening:
        changeState(Waiting);
        break;
    case libvlc_MediaPlayerPlaying:
        // newStream is emitted once per entry, at its first Playing event and not on resume from
        // pause. Its listeners may stop or restart playback, which the attempt check catches
        // before Playing is reported.
        if (!entryOpened_) {
            entryOpened_ = true;
            applyVolume();
            emit newStream();
            if (attempt != attempt_)
                return;
        }
        changeState(Playing);
        break;
    case libvlc_MediaPlayerPaused:
        changeState(Paused);
        break;
    // Example: with three entries, an error on entry 1 starts entry 2, and the end of entry 2
    // finishes playback.
    default: // the entry ended, failed or was stopped by libVLC itself
        if (entry_ + 1 < entries_.size())
            startEntry(entry_ + 1);
        else
            finish();
    }
}

void VlcMediaPlayer::startEntry(std::size_t index)
{
    haltEngine();
    entry_ = index;
    entryOpened_ = false;
    libvlc_media_player_set_media(player_, entries_[index]);
    // winId creates the surface's native window if it does not have one yet.
    if (embedVideo_)
        libvlc_media_player_set_xwindow(player_, static_cast<uint32_t>(videoSurface()->winId()));
    applyVolume();
    engineActive_ = libvlc_media_player_play(player_) == 0;
    // A start that fails is queued as an error with the current attempt, so it moves to the next
    // entry or finishes just as an engine error would.
    if (!engineActive_) {
        const quint64 attempt = attempt_;
        QMetaObject::invokeMethod(
            this, [this, attempt] { handleEngineEvent(attempt, libvlc_MediaPlayerEncounteredError); },
            Qt::QueuedConnection);
    }
}

void VlcMediaPlayer::finish()
{
    haltEngine(); // closes the clip's file
    changeState(Stopped);
}

void VlcMediaPlayer::haltEngine()
{
    if (player_) {
        // Only for a single clip is the engine's length the length of the whole file. It is kept
        // so duration can still answer after the stop; an unknown, negative length leaves it
        // unchanged.
        if (engineActive_ && entries_.size() == 1)
            lengthSeen_ = std::max(lengthSeen_, libvlc_media_player_get_length(player_) / 1000.0);
        // Synchronous: libVLC's input is gone when this returns, so every
        // event it still sent carries the attempt that ends here.
        libvlc_media_player_stop(player_);
    }
    engineActive_ = false;
    // attempt_ is incremented on every halt, even when nothing ran, so any queued callback holding
    // the old value is ignored.
    ++attempt_;
}

void VlcMediaPlayer::releaseHeld()
{
    if (player_)
        libvlc_media_player_set_media(player_, nullptr);
    for (libvlc_media_t* entry : entries_)
        libvlc_media_release(entry);
    entries_.clear();
    if (held_)
        libvlc_media_release(std::exchange(held_, nullptr));
    entry_ = 0;
    lengthSeen_ = 0;
}

void VlcMediaPlayer::changeState(int state)
{
    const int old = std::exchange(state_, state);
    if (old != state)
        emit playStateChanged(old, state);
}

void VlcMediaPlayer::applyVolume()
{
    if (player_)
        libvlc_audio_set_volume(player_, vlcPercentFor(volume_));
}

libvlc_media_t* VlcMediaPlayer::currentMedia() const
{
    // While an entry runs, that entry's media answers; otherwise held_ does, which for a playlist
    // is the list itself.
    return engineActive_ && entry_ < entries_.size() ? entries_[entry_] : held_;
}

std::unique_ptr<MediaPlayer> makeMediaPlayer(const QStringList& engineOptions)
{
    auto engine = std::make_unique<VlcMediaPlayer>(engineOptions);
    if (engine->isReady())
        return engine;
    return std::make_unique<NoMediaPlayer>();
}

} // namespace platform::media
