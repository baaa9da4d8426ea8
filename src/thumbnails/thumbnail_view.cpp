/*
 * Switches the right-hand area between the sorted list and the thumbnail grid and keeps the
 * background cache build in step with it. Entering the view rebuilds when the listing marks
 * thumbnails out of date. Otherwise it shows the grid and resumes a build left pending for the
 * same listing. Choosing the sorted list, or the start of a listing rebuild, stops the build; the
 * end of a listing rebuild restarts it while the grid is on show. Build results arrive through the
 * entryBuilt and finished signals connected in the constructor.
 */
#include "thumbnails/thumbnail_view.h"

#include "model/command_states.h"
#include "model/listing.h"
#include "platform/media_player.h"
#include "thumbnails/thumbnail_layout.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QProgressBar>
#include <QScrollBar>

namespace thumbnails {

// build_ is declared last, so it is destroyed first: its destructor cancels the build and waits
// for the workers before the tables they report into go away.
ThumbnailView::ThumbnailView(const ThumbnailViewParts& parts) : parts_(parts), build_(parts.cacheFolder)
{
    connect(&build_, &ThumbnailBuild::entryBuilt, this, &ThumbnailView::entryBuilt);
    connect(&build_, &ThumbnailBuild::finished, this, &ThumbnailView::buildEnded);
}

void ThumbnailView::showSortedList()
{
    parts_.viewMode.setView(model::ViewMode::View::SortedList);
}

void ThumbnailView::showThumbnails(bool releaseMediaFirst)
{
    // The command states learn of the switch first, even when a rebuild follows.
    parts_.commands.apply(model::events::ViewSwitched{true});
    if (releaseMediaFirst)
        parts_.releaseMedia();
    // An out-of-date listing takes the full rebuild path, which draws the first page itself, so
    // the steps below are skipped.
    if (parts_.listing.thumbnailsOutOfDate()) {
        buildAndShowFirstPage();
        return;
    }
    parts_.viewMode.setView(model::ViewMode::View::Thumbnails);
    parts_.grid.show();
    parts_.fileList.hide();
    parts_.fileList.setEnabled(false);
    // The scroll bar shows only when the list holds more than one page of 16 cells.
    parts_.pageScrollBar.setVisible(parts_.fileList.count() > kCells);
    // A build stopped by leaving the view goes on where it stopped.
    if (tables_.pendingCount > 0 && int(tables_.pending.size()) == parts_.listing.count())
        startBuild(/*afresh=*/false);
    showFirstPage();
}

void ThumbnailView::returnToList()
{
    parts_.commands.apply(model::events::ViewSwitched{false});
    // Choosing the list by command marks the cache as current, so the next entry to the view does
    // not rebuild.
    parts_.listing.setThumbnailsOutOfDate(false);
    showSortedList();
    parts_.fileList.setFocus(Qt::OtherFocusReason);
}

void ThumbnailView::switchView()
{
    if (parts_.viewMode.showsThumbnails())
        returnToList();
    else
        showThumbnails(/*releaseMediaFirst=*/false);
}

void ThumbnailView::viewChanged(model::ViewMode::View view)
{
    if (view != model::ViewMode::View::SortedList)
        return;
    // Stopping the build here covers every way back to the list, not only this view's own
    // commands.
    stopBuild();
    parts_.grid.hide();
    parts_.pageScrollBar.hide();
    parts_.fileList.show();
    parts_.fileList.setEnabled(true);
}

void ThumbnailView::listingRebuilding()
{
    stopBuild();
    // resize clears pendingCount, so showThumbnails cannot resume the stopped build for the new
    // listing.
    tables_.resize(1);
    parts_.grid.clear();
    parts_.pageScrollBar.hide();
}

void ThumbnailView::listingRebuilt()
{
    // An empty listing is not built, and while the list is shown nothing is rebuilt here.
    if (parts_.viewMode.showsThumbnails() && parts_.listing.count() > 0)
        buildAndShowFirstPage();
}

} // namespace thumbnails
