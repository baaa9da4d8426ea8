#pragma once
// Small helpers around libVLC media objects, kept apart from the player's
// state machine.
#include <QString>
#include <vector>

struct libvlc_media_t;

namespace platform::media {

// Reads the clip's tags, length and (for a playlist) its entries, waiting
// for libVLC's parser. False when the file cannot be read or understood.
bool parseNow(libvlc_media_t* media);

// The entries of a parsed playlist, each retained by the caller's copy;
// empty for a plain clip.
std::vector<libvlc_media_t*> playlistEntries(libvlc_media_t* media);

// Title (8) or author (9). libVLC gives a clip without a title tag its file
// name as title; that is no title.
QString informationOf(libvlc_media_t* media, int kind);

} // namespace platform::media
