#pragma once
// Playing the current clip in the main window: the video in the preview
// box (or a sound with its animation), the time line, STOP and the volume,
// and the return to rest when the player stops.
#include "core/file_kinds.h"

#include <QObject>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;

namespace model {
class DetailedProperties;
class Listing;
} // namespace model
namespace platform {
class MediaPlayer;
} // namespace platform

namespace preview {

// The player's volume for a position of the volume slider (0..10).
int volumeForSlider(int position);

// What the playback works on: the player and the main window's controls
// around it.
struct MediaPlaybackParts {
    platform::MediaPlayer& player;
    const model::Listing& listing;
    QWidget& videoSurface;
    QWidget& soundAnimation;
    QPushButton& stopButton;
    QSlider& volumeSlider;
    QTimer& timeLineTimer;
    QLabel& previewCaption;
    QWidget& fileList;
    model::DetailedProperties& properties;
};

class MediaPlayback final : public QObject {
    Q_OBJECT
public:
    // Connects the slider, the time line timer and the player's
    // notifications.
    explicit MediaPlayback(const MediaPlaybackParts& parts);

    // Starts the current file of the listing as a video or a sound clip.
    void start(core::FileKind kind);
    // Puts the player's controls back to rest (the player reported a stop).
    void reset();

private:
    void showStopAndVolume(bool on);

    MediaPlaybackParts parts_;
};

} // namespace preview
