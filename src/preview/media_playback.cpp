#include "preview/media_playback.h"

#include "app/main_window.h"
#include "app/program.h"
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

void showStopAndVolume(app::Program& program, bool on)
{
    QPushButton* stop = program.button(model::CommandId::StopButton);
    stop->setEnabled(on);
    stop->setVisible(on);
    program.controls().volumeSlider->setEnabled(on);
    program.controls().volumeSlider->setVisible(on);
}
} // namespace

int volumeForSlider(int position)
{
    return (position - 10) * 200;
}

void mediaStart(app::Program& program, core::FileKind kind)
{
    platform::MediaPlayer& player = program.services().media;
    const bool video = kind == core::FileKind::Video;
    // The sound animation shows for a sound only.
    program.controls().soundAnimation->setVisible(!video);
    if (video) {
        program.controls().videoSurface->setEnabled(true);
        program.controls().videoSurface->resize(core::kPreviewFit.areaWidth, core::kPreviewFit.areaHeight);
        program.controls().videoSurface->show();
    }
    player.open(core::joinPath(program.listing().folder(), program.listing().currentName()));
    player.play();
    // play() reports leaving the stopped state at once; the end (or a
    // failure to play) comes later from the event loop and runs the reset.
    program.controls().timeLineTimer->start();
    showStopAndVolume(program, true);
    program.controls().volumeSlider->setFocus();
    program.controls().fileList->setFocus();
}

void mediaReset(app::Program& program)
{
    platform::MediaPlayer& player = program.services().media;
    player.setDisplaySize(platform::MediaPlayer::Normal);
    player.setPosition(0);
    program.controls().videoSurface->setEnabled(false);
    program.controls().videoSurface->resize(kRestingPlayer);
    program.controls().videoSurface->hide();
    program.controls().timeLineTimer->stop();
    showStopAndVolume(program, false);
    program.controls().previewCaption->clear();
    program.controls().soundAnimation->hide();
}

void wireMediaPlayback(app::Program& program)
{
    platform::MediaPlayer& player = program.services().media;
    QObject::connect(&player, &platform::MediaPlayer::playStateChanged, &program.window(), [&program, &player](int, int now) {
        if (now == platform::MediaPlayer::Stopped && player.playState() == platform::MediaPlayer::Stopped)
            mediaReset(program);
    });
    QObject::connect(&player, &platform::MediaPlayer::newStream, &program.window(), [&program] {
        const QString name = program.listing().currentName();
        program.controls().videoSurface->setToolTip(name);
        program.controls().soundAnimation->setToolTip(name);
    });
    QObject::connect(&player, &platform::MediaPlayer::videoDoubleClicked, &program.window(), [&program, &player] {
        program.closeDetailedProperties();
        if (player.displaySize() == platform::MediaPlayer::Normal)
            player.setDisplaySize(platform::MediaPlayer::FullScreen);
    });
    QObject::connect(program.controls().timeLineTimer, &QTimer::timeout, &program.window(), [&program, &player] {
        program.controls().previewCaption->setText(timeLine(player.position(), player.duration()));
    });
    QObject::connect(program.controls().volumeSlider, &QSlider::valueChanged, &program.window(), [&program, &player](int position) {
        program.closeDetailedProperties();
        player.setVolume(volumeForSlider(position));
    });
    program.setCommand(model::Action::Stop, [&program](model::Origin) { program.mediaRelease()(); });
}

} // namespace preview
