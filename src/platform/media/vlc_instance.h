#pragma once
// Starting libVLC for the player: the options that suit an embedded player
// and where the picture of a video can go under Qt's windowing system.
#include <QStringList>

struct libvlc_instance_t;

namespace platform::media {

enum class VideoPlacement {
    Embedded,  // X11: drawn into the player's surface
    OwnWindow, // another windowing system: libVLC opens a window of its own
    Nowhere,   // no screen at all (offscreen tests): sound only
};
VideoPlacement videoPlacement();

// Null when libVLC cannot start (plugins missing). extra options go last.
libvlc_instance_t* startEngine(const QStringList& extra, VideoPlacement placement);

} // namespace platform::media
