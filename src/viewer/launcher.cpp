#include "viewer/launcher.h"

#include "app/main_window.h"
#include "app/program.h"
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
bool raiseIfOpen(app::Program& program, const char* windowName)
{
    QWidget* window = program.findWindow(QString::fromUtf8(windowName));
    if (!window)
        return false;
    ui::showInFront(window);
    return true;
}

template <class Window>
void replaceMainWindow(app::Program& program, const char* windowName)
{
    program.window().hide();
    auto* window = new Window(program);
    program.adoptWindow(QString::fromUtf8(windowName), window);
    ui::showInFront(window);
}
} // namespace

void launchFullScreen(app::Program& program)
{
    program.detailedProperties().closeAll();
    // The player is enabled exactly while a video is loaded.
    if (program.controls().videoSurface->isEnabled()) {
        program.services().media.setDisplaySize(platform::MediaPlayer::FullScreen);
        return;
    }
    if (raiseIfOpen(program, "fullScreenViewer"))
        return;
    // Rows change one by one without stopping media or redrawing the preview.
    program.selection().setPreviewFollows(false);
    program.controls().fileList->clearSelection();
    program.mediaRelease()();
    program.controls().previewBox->clear();
    program.controls().previewCaption->clear();
    program.selection().setPreviewFollows(true);
    replaceMainWindow<FullScreenViewer>(program, "fullScreenViewer");
}

void launchSlideShow(app::Program& program)
{
    program.detailedProperties().closeAll();
    if (raiseIfOpen(program, "slideShowWindow"))
        return;
    replaceMainWindow<SlideShowWindow>(program, "slideShowWindow");
}

void wireLaunchers(app::Program& program)
{
    program.setCommand(model::Action::FullScreen, [&program](model::Origin) { launchFullScreen(program); });
    program.setCommand(model::Action::SlideShow, [&program](model::Origin) { launchSlideShow(program); });
    QObject::connect(program.controls().fileList, &QListWidget::itemDoubleClicked, &program.window(), [&program] { launchFullScreen(program); });
    QObject::connect(program.controls().fileList, &ui::FileListBox::enterPressed, &program.window(), [&program] { launchFullScreen(program); });
    QObject::connect(program.controls().previewBox, &ui::PictureBox::doubleClicked, &program.window(), [&program] { launchFullScreen(program); });
}

} // namespace viewer
