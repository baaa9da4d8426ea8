#include "preview/media_playback.h"

#include "app/main_window.h"
#include "core/fit_and_centre.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/media_player.h"
#include "preview/media_text.h"
#include "ui/file_list_box.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace preview {

namespace {
constexpr QSize kRestingPlayer{2, 2};

void showStopAndVolume(app::MainWindow& form, bool on)
{
    QPushButton* stop = form.button(model::CommandId::StopButton);
    stop->setEnabled(on);
    stop->setVisible(on);
    form.volumeSlider->setEnabled(on);
    form.volumeSlider->setVisible(on);
}
} // namespace

int volumeForSlider(int position)
{
    return (position - 10) * 200;
}

void mediaStart(app::MainWindow& form, core::FileKind kind)
{
    platform::MediaPlayer& player = form.services().media;
    const bool video = kind == core::FileKind::Video;
    // The sound animation shows for a sound only.
    form.soundAnimation->setVisible(!video);
    if (video) {
        form.videoSurface->setEnabled(true);
        form.videoSurface->resize(core::kPreviewFit.areaWidth, core::kPreviewFit.areaHeight);
        form.videoSurface->show();
    }
    player.open(core::joinPath(form.listing->folder(), form.listing->currentName()));
    player.play();
    // play() reports leaving the stopped state at once; the end (or a
    // failure to play) comes later from the event loop and runs the reset.
    form.timeLineTimer->start();
    showStopAndVolume(form, true);
    form.volumeSlider->setFocus();
    form.fileList->setFocus();
}

void mediaReset(app::MainWindow& form)
{
    platform::MediaPlayer& player = form.services().media;
    player.setDisplaySize(platform::MediaPlayer::Normal);
    player.setPosition(0);
    form.videoSurface->setEnabled(false);
    form.videoSurface->resize(kRestingPlayer);
    form.videoSurface->hide();
    form.timeLineTimer->stop();
    showStopAndVolume(form, false);
    form.previewCaption->clear();
    form.soundAnimation->hide();
}

void wireMediaPlayback(app::MainWindow& form)
{
    platform::MediaPlayer& player = form.services().media;
    QObject::connect(&player, &platform::MediaPlayer::playStateChanged, &form, [&form, &player](int, int now) {
        if (now == platform::MediaPlayer::Stopped && player.playState() == platform::MediaPlayer::Stopped)
            mediaReset(form);
    });
    QObject::connect(&player, &platform::MediaPlayer::newStream, &form, [&form] {
        const QString name = form.listing->currentName();
        form.videoSurface->setToolTip(name);
        form.soundAnimation->setToolTip(name);
    });
    QObject::connect(&player, &platform::MediaPlayer::videoDoubleClicked, &form, [&form, &player] {
        form.closeDetailedProperties();
        if (player.displaySize() == platform::MediaPlayer::Normal)
            player.setDisplaySize(platform::MediaPlayer::FullScreen);
    });
    QObject::connect(form.timeLineTimer, &QTimer::timeout, &form, [&form, &player] {
        form.previewCaption->setText(timeLine(player.position(), player.duration()));
    });
    QObject::connect(form.volumeSlider, &QSlider::valueChanged, &form, [&form, &player](int position) {
        form.closeDetailedProperties();
        player.setVolume(volumeForSlider(position));
    });
    form.setCommand(model::Action::Stop, [&form](model::Origin) { form.mediaRelease()(); });
}

} // namespace preview
