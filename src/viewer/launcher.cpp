#include "viewer/launcher.h"

#include "browser/file_list_box.h"
#include "platform/media_player.h"
#include "platform/picture_box.h"
#include "shell/form1.h"
#include "shell/window_look.h"
#include "viewer/form6.h"
#include "viewer/form7.h"

#include <QLabel>

namespace viewer {

namespace {
// Only one of each window: a launch while it exists brings it forward.
bool raiseIfOpen(shell::Form1& form, const char* formName)
{
    QWidget* window = form.form(QString::fromUtf8(formName));
    if (!window)
        return false;
    shell::showInFront(window);
    return true;
}

template <class Window>
void replaceMainWindow(shell::Form1& form, const char* formName)
{
    form.hide();
    auto* window = new Window(form);
    form.adopt(QString::fromUtf8(formName), window);
    shell::showInFront(window);
}
} // namespace

void launchFullScreen(shell::Form1& form)
{
    form.closeDetailedProperties();
    // The player is enabled exactly while a video is loaded.
    if (form.MediaPlayer1->isEnabled()) {
        form.services().media.setDisplaySize(platform::MediaPlayer::FullScreen);
        return;
    }
    if (raiseIfOpen(form, "Form6"))
        return;
    // Rows change one by one without stopping media or redrawing the preview.
    form.selectbol = false;
    form.List1->clearSelection();
    platform::releaseMedia(form.services().media,
                           form.services().folder.entry(core::ProgramFile::PlaceholderSound));
    form.Picture1->clear();
    form.Label1->clear();
    form.selectbol = true;
    replaceMainWindow<Form6>(form, "Form6");
}

void launchSlideShow(shell::Form1& form)
{
    form.closeDetailedProperties();
    if (raiseIfOpen(form, "Form7"))
        return;
    replaceMainWindow<Form7>(form, "Form7");
}

void wireLaunchers(shell::Form1& form)
{
    form.setCommand(shell::Action::FullScreen, [&form](shell::Origin) { launchFullScreen(form); });
    form.setCommand(shell::Action::SlideShow, [&form](shell::Origin) { launchSlideShow(form); });
    QObject::connect(form.List1, &QListWidget::itemDoubleClicked, &form, [&form] { launchFullScreen(form); });
    QObject::connect(form.List1, &browser::FileListBox::enterPressed, &form, [&form] { launchFullScreen(form); });
    QObject::connect(form.Picture1, &platform::PictureBox::doubleClicked, &form, [&form] { launchFullScreen(form); });
}

} // namespace viewer
