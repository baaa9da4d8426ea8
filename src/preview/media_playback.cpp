#include "preview/media_playback.h"

#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "platform/media_player.h"
#include "preview/media_text.h"
#include "shell/form1.h"
#include "shell/main_window_layout.h"
#include "core/program_folder.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace preview {

namespace {
constexpr QSize kRestingPlayer{2, 2};

void showStopAndVolume(shell::Form1& form, bool on)
{
    QPushButton* stop = form.button(shell::Cmd::Command1);
    stop->setEnabled(on);
    stop->setVisible(on);
    form.Slider1->setEnabled(on);
    form.Slider1->setVisible(on);
}
} // namespace

int volumeForSlider(int position)
{
    return (position - 10) * 200;
}

void mediaStart(shell::Form1& form, shell::FileKind kind)
{
    platform::MediaPlayer& player = form.services().media;
    const bool video = kind == shell::FileKind::Video;
    // The sound animation shows for a sound only.
    form.Gif89a1->setVisible(!video);
    if (video) {
        form.MediaPlayer1->setEnabled(true);
        form.MediaPlayer1->resize(shell::kPreviewWidth, shell::kPreviewHeight);
        form.MediaPlayer1->show();
    }
    player.open(core::joinPath(form.File1->folder(), form.File1->currentName()));
    player.play();
    // play() reports leaving the stopped state at once; the end (or a
    // failure to play) comes later from the event loop and runs the reset.
    form.Timer2->start();
    showStopAndVolume(form, true);
    form.Slider1->setFocus();
    form.List1->setFocus();
}

void mediaReset(shell::Form1& form)
{
    platform::MediaPlayer& player = form.services().media;
    player.setDisplaySize(platform::MediaPlayer::Normal);
    player.setPosition(0);
    form.MediaPlayer1->setEnabled(false);
    form.MediaPlayer1->resize(kRestingPlayer);
    form.MediaPlayer1->hide();
    form.Timer2->stop();
    showStopAndVolume(form, false);
    form.Label1->clear();
    form.Gif89a1->hide();
}

void wireMediaPlayback(shell::Form1& form)
{
    platform::MediaPlayer& player = form.services().media;
    QObject::connect(&player, &platform::MediaPlayer::playStateChanged, &form, [&form, &player](int, int now) {
        if (now == platform::MediaPlayer::Stopped && player.playState() == platform::MediaPlayer::Stopped)
            mediaReset(form);
    });
    QObject::connect(&player, &platform::MediaPlayer::newStream, &form, [&form] {
        const QString name = form.File1->currentName();
        form.MediaPlayer1->setToolTip(name);
        form.Gif89a1->setToolTip(name);
    });
    QObject::connect(&player, &platform::MediaPlayer::videoDoubleClicked, &form, [&form, &player] {
        form.closeDetailedProperties();
        if (player.displaySize() == platform::MediaPlayer::Normal)
            player.setDisplaySize(platform::MediaPlayer::FullScreen);
    });
    QObject::connect(form.Timer2, &QTimer::timeout, &form, [&form, &player] {
        form.Label1->setText(timeLine(player.position(), player.duration()));
    });
    QObject::connect(form.Slider1, &QSlider::valueChanged, &form, [&form, &player](int position) {
        form.closeDetailedProperties();
        player.setVolume(volumeForSlider(position));
    });
    form.setCommand(shell::Action::Stop, [&form, &player](shell::Origin) {
        platform::releaseMedia(player, form.services().folder.entry(core::ProgramFile::PlaceholderSound));
    });
}

} // namespace preview
