/*
 * Turns libVLC's asynchronous parsing into a blocking call and reads entries and tags from a
 * parsed media. parseNow attaches parseFinished to the parsed-changed event, starts a local parse
 * and waits on a ParseWait shared with libVLC's thread. The done flag is set under the mutex, so
 * the wait ignores spurious wake-ups and still sees a notify that came before it began.
 */
#include "platform/media/vlc_media.h"

#include "platform/media_player.h"

#include <QFileInfo>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vlc/vlc.h>

namespace platform::media {

namespace {

// A local file parses in milliseconds; this only bounds a stuck parser.
constexpr int kParseTimeoutMs = 5000;

struct ParseWait {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
};

// Runs on libVLC's parser thread: only wakes the waiting UI thread.
void parseFinished(const libvlc_event_t*, void* data)
{
    auto* wait = static_cast<ParseWait*>(data);
    {
        std::lock_guard lock(wait->mutex);
        wait->done = true;
    }
    wait->changed.notify_one();
}

bool waitFor(ParseWait& wait, std::chrono::milliseconds limit)
{
    std::unique_lock lock(wait.mutex);
    return wait.changed.wait_for(lock, limit, [&wait] { return wait.done; });
}

QString text(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

} // namespace

bool parseNow(libvlc_media_t* media)
{
    ParseWait wait;
    libvlc_event_manager_t* events = libvlc_media_event_manager(media);
    libvlc_event_attach(events, libvlc_MediaParsedChanged, parseFinished, &wait);
    // Waiting happens only when the parse actually started. The first wait allows one second more
    // than libVLC's own timeout. If that runs out too, the parse is stopped and given one more
    // second, so the call blocks for at most about seven seconds.
    if (libvlc_media_parse_with_options(media, libvlc_media_parse_local, kParseTimeoutMs) == 0
        && !waitFor(wait, std::chrono::milliseconds(kParseTimeoutMs + 1000))) {
        libvlc_media_parse_stop(media);
        waitFor(wait, std::chrono::milliseconds(1000));
    }
    // Detaching waits for a callback still running, so `wait` outlives it.
    libvlc_event_detach(events, libvlc_MediaParsedChanged, parseFinished, &wait);
    // The answer comes from the media's status, not from the wait, so a parse that failed or timed
    // out returns false even after a wake-up.
    return libvlc_media_get_parsed_status(media) == libvlc_media_parsed_status_done;
}

std::vector<libvlc_media_t*> playlistEntries(libvlc_media_t* media)
{
    std::vector<libvlc_media_t*> entries;
    libvlc_media_list_t* list = libvlc_media_subitems(media);
    if (!list)
        return entries;
    libvlc_media_list_lock(list);
    const int count = libvlc_media_list_count(list);
    for (int i = 0; i < count; ++i) {
        if (libvlc_media_t* entry = libvlc_media_list_item_at_index(list, i))
            entries.push_back(entry);
    }
    libvlc_media_list_unlock(list);
    libvlc_media_list_release(list);
    return entries;
}

QString informationOf(libvlc_media_t* media, int kind)
{
    if (!media)
        return {};
    if (kind == MediaPlayer::Author) {
        char* author = libvlc_media_get_meta(media, libvlc_meta_Artist);
        const QString value = text(author);
        libvlc_free(author);
        return value;
    }
    if (kind != MediaPlayer::Title)
        return {};
    char* title = libvlc_media_get_meta(media, libvlc_meta_Title);
    char* mrl = libvlc_media_get_mrl(media);
    const QString value = text(title);
    const QString fileName = QFileInfo(QUrl(text(mrl)).toLocalFile()).fileName();
    libvlc_free(title);
    libvlc_free(mrl);
    // Example: /music/song.mp3 without a title tag gets "song.mp3" as its title, which equals the
    // file name taken from its MRL, so an empty title is returned.
    return value == fileName ? QString() : value;
}

} // namespace platform::media
