/*
 * Drives the main window's clip playback through the controls gathered in MediaPlaybackParts.
 * start() opens and plays the listing's current file and brings up the time line, STOP and the
 * volume. The player's stop notification later calls reset(), which puts the same controls back to
 * rest. The constructor's connections keep tooltips, full screen, the caption and the volume in
 * step with the player. A volume change or a double click on the video first closes the property
 * windows.
 */
#include "preview/media_playback.h"

#include "core/fit_and_centre.h"
#include "core/program_folder.h"
#include "model/detailed_properties.h"
#include "model/listing.h"
#include "platform/media_player.h"
#include "preview/media_text.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace preview {

namespace {
// The size the video surface shrinks to while no clip plays.
constexpr QSize kRestingPlayer{2, 2};
} // namespace

int volumeForSlider(int position)
{
    // Each slider step is 200, with position 10 at 0: position 0 gives -2000 and position 7 gives
    // -600.
    return (position - 10) * 200;
}

MediaPlayback::MediaPlayback(const MediaPlaybackParts& parts) : parts_(parts)
{
    platform::MediaPlayer& player = parts_.player;
    connect(&player, &platform::MediaPlayer::playStateChanged, this, [this](int, int now) {
        // The player's state is checked again on delivery, so a stop report the player has already
        // moved past does not reset the controls.
        if (now == platform::MediaPlayer::Stopped && parts_.player.playState() == platform::MediaPlayer::Stopped)
            reset();
    });
    connect(&player, &platform::MediaPlayer::newStream, this, [this] {
        const QString name = parts_.listing.currentName();
        parts_.videoSurface.setToolTip(name);
        parts_.soundAnimation.setToolTip(name);
    });
    connect(&player, &platform::MediaPlayer::videoDoubleClicked, this, [this] {
        parts_.properties.closeAll();
        // Full screen is entered only from the normal size.
        if (parts_.player.displaySize() == platform::MediaPlayer::Normal)
            parts_.player.setDisplaySize(platform::MediaPlayer::FullScreen);
    });
    connect(&parts_.timeLineTimer, &QTimer::timeout, this, [this] {
        parts_.previewCaption.setText(timeLine(parts_.player.position(), parts_.player.duration()));
    });
    connect(&parts_.volumeSlider, &QSlider::valueChanged, this, [this](int position) {
        parts_.properties.closeAll();
        parts_.player.setVolume(volumeForSlider(position));
    });
}

void MediaPlayback::showStopAndVolume(bool on)
{
    parts_.stopButton.setEnabled(on);
    parts_.stopButton.setVisible(on);
    parts_.volumeSlider.setEnabled(on);
    parts_.volumeSlider.setVisible(on);
}

void MediaPlayback::start(core::FileKind kind)
{
    const bool video = kind == core::FileKind::Video;
    // The sound animation shows for a sound only.
    parts_.soundAnimation.setVisible(!video);
    if (video) {
        parts_.videoSurface.setEnabled(true);
        // A video fills the preview fit area; a sound leaves the surface as reset left it.
        parts_.videoSurface.resize(core::kPreviewFit.areaWidth, core::kPreviewFit.areaHeight);
        parts_.videoSurface.show();
    }
    parts_.player.open(core::joinPath(parts_.listing.folder(), parts_.listing.currentName()));
    parts_.player.play();
    // play() reports leaving the stopped state at once; the end (or a
    // failure to play) comes later from the event loop and runs the reset.
    parts_.timeLineTimer.start();
    showStopAndVolume(true);
    parts_.volumeSlider.setFocus();
    // The file list is focused last, so it ends with the focus.
    parts_.fileList.setFocus();
}

void MediaPlayback::reset()
{
    parts_.player.setDisplaySize(platform::MediaPlayer::Normal);
    parts_.player.setPosition(0);
    parts_.videoSurface.setEnabled(false);
    parts_.videoSurface.resize(kRestingPlayer);
    parts_.videoSurface.hide();
    parts_.timeLineTimer.stop();
    showStopAndVolume(false);
    parts_.previewCaption.clear();
    parts_.soundAnimation.hide();
}

} // namespace preview
