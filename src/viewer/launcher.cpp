#include "viewer/launcher.h"

#include "browser/file_list_box.h"
#include "platform/media_player.h"
#include "platform/picture_box.h"
#include "shell/form1.h"

namespace viewer {

void launchFullScreen(shell::Form1& form)
{
    form.closeDetailedProperties();
    // The player is enabled exactly while a video is loaded.
    if (form.MediaPlayer1->isEnabled()) {
        form.services().media.setDisplaySize(platform::MediaPlayer::FullScreen);
        return;
    }
    // Pictures get the full-screen viewer window, which is not part of the
    // program yet.
}

void wireLaunchers(shell::Form1& form)
{
    form.setCommand(shell::Action::FullScreen, [&form](shell::Origin) { launchFullScreen(form); });
    QObject::connect(form.List1, &QListWidget::itemDoubleClicked, &form, [&form] { launchFullScreen(form); });
    QObject::connect(form.List1, &browser::FileListBox::enterPressed, &form, [&form] { launchFullScreen(form); });
    QObject::connect(form.Picture1, &platform::PictureBox::doubleClicked, &form, [&form] { launchFullScreen(form); });
}

} // namespace viewer
