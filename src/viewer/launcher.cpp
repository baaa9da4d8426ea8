/*
 * Opens the full-screen viewer or the slide show in place of the main window and brings the main
 * window back when that viewer emits leaving. Each viewer lives in its own OneOfAKind holder built
 * on the program's WindowSet. Both open paths first close the detailed-properties windows. standIn
 * then hides the main window, releases media, adopts the new window and connects its leaving
 * signal to returnToMainWindow, which reselects the listing's current row and switches to the
 * sorted-list view.
 */
#include "viewer/launcher.h"

#include "model/command_states.h"
#include "model/detailed_properties.h"
#include "model/listing.h"
#include "model/preview.h"
#include "model/selection.h"
#include "model/view_mode.h"
#include "platform/media_player.h"
#include "ui/file_list_box.h"
#include "ui/fixed_window.h"

namespace viewer {

ViewerLauncher::ViewerLauncher(const ViewerParts& parts)
    : parts_(parts), fullScreen_(parts.windowSet), slideShow_(parts.windowSet)
{
}

void ViewerLauncher::openFullScreen()
{
    parts_.properties.closeAll();
    // With a video loaded, full screen means the player's own display, and no viewer window is
    // made.
    if (parts_.videoSurface.isEnabled()) {
        parts_.player.setDisplaySize(platform::MediaPlayer::FullScreen);
        return;
    }
    // A true result from raiseOpen ends here, so a second viewer is never made.
    if (fullScreen_.raiseOpen())
        return;
    // Rows change one by one without stopping media or redrawing the preview.
    parts_.selection.setPreviewFollows(false);
    parts_.fileList.clearSelection();
    parts_.releaseMedia();
    parts_.preview.clear();
    parts_.selection.setPreviewFollows(true);
    // The full-screen viewer steps through the listing itself, which is why no row is left
    // selected here.
    standIn(fullScreen_, [this] { return new FullScreenViewer(parts_.listing, parts_.properties); });
}

void ViewerLauncher::openSlideShow()
{
    parts_.properties.closeAll();
    if (slideShow_.raiseOpen())
        return;
    standIn(slideShow_, [this] { return new SlideShowWindow(parts_.listing, parts_.preferences); });
}

QWidget* ViewerLauncher::shownViewer() const
{
    // The full-screen viewer is checked first; a holder with no window gives nullptr and is
    // skipped.
    for (QWidget* viewer : {fullScreen_.heldWindow(), slideShow_.heldWindow()}) {
        if (viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

template <class Window, class Make>
void ViewerLauncher::standIn(ui::OneOfAKind<Window>& holder, Make make)
{
    parts_.mainWindow.hide();
    parts_.releaseMedia();
    Window* window = holder.adopt(make(), &parts_.mainWindow);
    window->setWindowIcon(parts_.mainWindow.windowIcon());
    // The full-screen viewer emits leaving(-1), so no row is deselected when it closes.
    connect(window, &ViewerWindow::leaving, this, &ViewerLauncher::returnToMainWindow);
    ui::showInFront(window);
}

void ViewerLauncher::returnToMainWindow(int deselectRow)
{
    // The program is ending (the main window closes the other windows): no
    // selection to restore, and no clip may start now.
    if (parts_.programEnding())
        return;
    ui::showInFront(&parts_.mainWindow);
    parts_.properties.closeAll();
    ui::FileListBox& list = parts_.fileList;
    const int index = parts_.listing.currentIndex();
    // An empty listing gives index -1 and skips the selection.
    if (index >= 0 && index < list.count()) {
        // Two changes, each running the selection processing.
        list.setCurrentRow(index, QItemSelectionModel::NoUpdate);
        list.item(index)->setSelected(true);
    }
    // Only the slide show passes a valid row here, the entry it started from.
    if (deselectRow >= 0 && deselectRow < list.count())
        list.item(deselectRow)->setSelected(false);
    parts_.commands.apply(model::events::ListViewReturned{});
    parts_.viewMode.setView(model::ViewMode::View::SortedList);
    list.setFocus(Qt::OtherFocusReason);
}

} // namespace viewer
