#include "viewer/launcher.h"

#include "app/main_window.h"
#include "platform/media_player.h"
#include "ui/file_list_box.h"
#include "ui/fixed_window.h"
#include "ui/picture_box.h"
#include "viewer/full_screen_viewer.h"
#include "viewer/slide_show_window.h"

#include <QLabel>

namespace viewer {

namespace {
// Only one of each window: a launch while it exists brings it forward.
bool raiseIfOpen(app::MainWindow& form, const char* windowName)
{
    QWidget* window = form.findWindow(QString::fromUtf8(windowName));
    if (!window)
        return false;
    ui::showInFront(window);
    return true;
}

template <class Window>
void replaceMainWindow(app::MainWindow& form, const char* windowName)
{
    form.hide();
    auto* window = new Window(form);
    form.adoptWindow(QString::fromUtf8(windowName), window);
    ui::showInFront(window);
}
} // namespace

void launchFullScreen(app::MainWindow& form)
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
    form.mediaRelease()();
    form.previewBox->clear();
    form.previewCaption->clear();
    form.previewFollowsSelection = true;
    replaceMainWindow<FullScreenViewer>(form, "fullScreenViewer");
}

void launchSlideShow(app::MainWindow& form)
{
    form.closeDetailedProperties();
    if (raiseIfOpen(form, "slideShowWindow"))
        return;
    replaceMainWindow<SlideShowWindow>(form, "slideShowWindow");
}

void wireLaunchers(app::MainWindow& form)
{
    form.setCommand(model::Action::FullScreen, [&form](model::Origin) { launchFullScreen(form); });
    form.setCommand(model::Action::SlideShow, [&form](model::Origin) { launchSlideShow(form); });
    QObject::connect(form.fileList, &QListWidget::itemDoubleClicked, &form, [&form] { launchFullScreen(form); });
    QObject::connect(form.fileList, &ui::FileListBox::enterPressed, &form, [&form] { launchFullScreen(form); });
    QObject::connect(form.previewBox, &ui::PictureBox::doubleClicked, &form, [&form] { launchFullScreen(form); });
}

} // namespace viewer
