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
bool raiseIfOpen(shell::MainWindow& form, const char* windowName)
{
    QWidget* window = form.findWindow(QString::fromUtf8(windowName));
    if (!window)
        return false;
    shell::showInFront(window);
    return true;
}

template <class Window>
void replaceMainWindow(shell::MainWindow& form, const char* windowName)
{
    form.hide();
    auto* window = new Window(form);
    form.adoptWindow(QString::fromUtf8(windowName), window);
    shell::showInFront(window);
}
} // namespace

void launchFullScreen(shell::MainWindow& form)
{
    form.closeDetailedProperties();
    // The player is enabled exactly while a video is loaded.
    if (form.videoSurface->isEnabled()) {
        form.services().media.setDisplaySize(platform::MediaPlayer::FullScreen);
        return;
    }
    if (raiseIfOpen(form, "fullScreenViewer"))
        return;
    // Rows change one by one without stopping media or redrawing the preview.
    form.previewFollowsSelection = false;
    form.fileList->clearSelection();
    platform::releaseMedia(form.services().media,
                           form.services().folder.entry(core::ProgramFile::PlaceholderSound));
    form.previewBox->clear();
    form.previewCaption->clear();
    form.previewFollowsSelection = true;
    replaceMainWindow<FullScreenViewer>(form, "fullScreenViewer");
}

void launchSlideShow(shell::MainWindow& form)
{
    form.closeDetailedProperties();
    if (raiseIfOpen(form, "slideShowWindow"))
        return;
    replaceMainWindow<SlideShowWindow>(form, "slideShowWindow");
}

void wireLaunchers(shell::MainWindow& form)
{
    form.setCommand(shell::Action::FullScreen, [&form](shell::Origin) { launchFullScreen(form); });
    form.setCommand(shell::Action::SlideShow, [&form](shell::Origin) { launchSlideShow(form); });
    QObject::connect(form.fileList, &QListWidget::itemDoubleClicked, &form, [&form] { launchFullScreen(form); });
    QObject::connect(form.fileList, &browser::FileListBox::enterPressed, &form, [&form] { launchFullScreen(form); });
    QObject::connect(form.previewBox, &platform::PictureBox::doubleClicked, &form, [&form] { launchFullScreen(form); });
}

} // namespace viewer
