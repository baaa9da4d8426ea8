/*
 * Builds the viewer launcher and hooks it to the program: two commands, three ways to open the
 * full-screen viewer from the list and the preview box, and the main window's question about which
 * viewer is shown. The launcher learns whether the program is ending by asking the program each
 * time, not from a copied flag.
 */
#include "app/viewer_part.h"

#include "app/main_window.h"
#include "app/program.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QPointer>

namespace app {

ViewerPart::ViewerPart(Program& program)
    : launcher({.listing = program.listing(),
                .selection = program.selection(),
                .preferences = program.preferences(),
                .commands = program.commands(),
                .viewMode = program.viewMode(),
                .properties = program.detailedProperties(),
                .preview = program.picturePreview(),
                .fileList = *program.controls().fileList,
                .videoSurface = *program.controls().videoSurface,
                .mainWindow = program.window(),
                .player = program.services().media,
                .releaseMedia = program.mediaRelease(),
                .windowSet = program.windowSet(),
                .programEnding = [&program] { return program.isClosing(); }})
{
    using model::Action;
    using model::Origin;
    program.setCommand(Action::FullScreen, [this](Origin) { launcher.openFullScreen(); });
    program.setCommand(Action::SlideShow, [this](Origin) { launcher.openSlideShow(); });
    const MainWindowControls& controls = program.controls();
    const auto openFullScreen = [this] { launcher.openFullScreen(); };
    // The launcher is the context of all three connections, so they end when it is destroyed; each
    // runs the same lambda.
    QObject::connect(controls.fileList, &QListWidget::itemDoubleClicked, &launcher, openFullScreen);
    QObject::connect(controls.fileList, &ui::FileListBox::enterPressed, &launcher, openFullScreen);
    QObject::connect(controls.previewBox, &ui::PictureBox::doubleClicked, &launcher, openFullScreen);
    // The main window outlives the part: it asks only while the launcher is.
    program.window().setShownViewer([viewers = QPointer<viewer::ViewerLauncher>(&launcher)]() -> QWidget* {
        // A destroyed launcher leaves the QPointer null, and the answer is then no viewer.
        return viewers ? viewers->shownViewer() : nullptr;
    });
}

} // namespace app
