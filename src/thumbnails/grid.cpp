// The grid of the thumbnails view: the cache build, the page draws and the
// selection frames.
#include "thumbnails/thumbnail_view.h"

#include "core/file_kinds.h"
#include "core/program_folder.h"
#include "model/detailed_properties.h"
#include "model/listing.h"
#include "thumbnails/thumbnail_layout.h"
#include "thumbnails/thumbnail_pictures.h"
#include "ui/file_list_box.h"
#include "ui/messages.h"
#include "ui/picture_box.h"

#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>

namespace thumbnails {

namespace {
// The frame's 2-pixel pen lies on the line through the corners and on the
// pixel before it, so a frame never covers its own picture and neighbours
// in a row share one edge.
void drawFrame(ui::PictureBox& grid, int cell, const QColor& colour)
{
    const QRect c = frameCorners(cell);
    const int w = kFrameWidth - 1;
    grid.fillRectangle(QRect(QPoint(c.left() - w, c.top() - w), QPoint(c.right(), c.top())), colour);
    grid.fillRectangle(QRect(QPoint(c.left() - w, c.bottom() - w), QPoint(c.right(), c.bottom())), colour);
    grid.fillRectangle(QRect(QPoint(c.left() - w, c.top() - w), QPoint(c.left(), c.bottom())), colour);
    grid.fillRectangle(QRect(QPoint(c.right() - w, c.top() - w), QPoint(c.right(), c.bottom())), colour);
}
} // namespace

int ThumbnailView::entryCount() const
{
    return parts_.pageScrollBar.maximum() + 1;
}

// Loads the cache pictures of positions first.. into the page table (and
// nothing else: the previous page's pictures go) and paints them from
// cell 0 on.
void ThumbnailView::paintPage(int first, int n)
{
    tables_.pagePictures.clear();
    for (int k = 0; k < n; ++k)
        paintCell(k, first + k);
}

// A position still to be built shows the placeholder; one whose file is
// missing, unreadable or was not written by the last build draws black.
void ThumbnailView::paintCell(int cell, int position)
{
    QImage picture;
    if (tables_.isPending(position))
        picture = placeholderThumbnail();
    else if (!tables_.isUnsaved(position))
        picture.load(core::joinPath(parts_.cacheFolder, cacheFileName(position)), "bmp");
    if (picture.isNull()) {
        picture = QImage(kSide, kSide, QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    tables_.pagePictures[position] = picture;
    parts_.grid.paintPicture(picture, QRect(cellPicture(cell), picture.size()));
}

void ThumbnailView::frameCell(int cell)
{
    drawFrame(parts_.grid, cell, kFrameColour);
}

void ThumbnailView::clearFrames()
{
    for (int k = 0; k < kCells; ++k)
        drawFrame(parts_.grid, k, Qt::black);
}

void ThumbnailView::frameSelected(int top, int n)
{
    clearFrames();
    for (int k = 0; k < n; ++k) {
        const int row = top + k;
        if (row < parts_.fileList.count() && parts_.fileList.item(row)->isSelected())
            frameCell(k);
    }
}

void ThumbnailView::startBuild(bool afresh)
{
    const model::Listing& files = parts_.listing;
    const int count = files.count();
    if (afresh) {
        tables_.resize(count);
        tables_.awaitBuild();
        warned_ = false;
    }
    parts_.progress.setRange(0, count);
    parts_.progress.setValue(count - tables_.pendingCount);
    // A plain bar over the count line, as long as the build runs.
    parts_.progress.setTextVisible(false);
    parts_.progress.raise();
    parts_.progress.show();
    {
        const QSignalBlocker quiet(parts_.pageScrollBar);
        parts_.pageScrollBar.setRange(0, std::max(0, count - 1));
    }
    if (!stock_) {
        stock_.emplace();
        for (Stock which : {Stock::Audio, Stock::Video, Stock::Broken, Stock::Unknown})
            (*stock_)[std::size_t(which)] = bitmapBytes(stockThumbnail(which));
    }
    std::vector<BuildEntry> entries;
    entries.reserve(std::size_t(count));
    for (const QString& name : files.entries())
        entries.push_back(BuildEntry{core::joinPath(files.folder(), name), core::kindOf(name)});
    // Every entry starts at the first page.
    build_.start(std::move(entries), tables_.pending, *stock_, 0, pageLength(0, count));
    if (!build_.running())
        buildEnded();
}

void ThumbnailView::entryBuilt(int position, QSize fitted, bool saved)
{
    if (!tables_.isPending(position))
        return;
    const auto i = std::size_t(position);
    tables_.pending[i] = false;
    --tables_.pendingCount;
    tables_.fittedWidths[i] = fitted.width();
    tables_.fittedHeights[i] = fitted.height();
    if (!saved) {
        tables_.unsaved[i] = true;
        ++tables_.unsavedCount;
    }
    parts_.progress.setValue(int(tables_.pending.size()) - tables_.pendingCount);
    if (!parts_.viewMode.showsThumbnails())
        return;
    const int top = parts_.pageScrollBar.value();
    if (position >= top && position < top + pageLength(top, entryCount()))
        paintCell(position - top, position);
}

void ThumbnailView::buildEnded()
{
    parts_.progress.hide();
    if (tables_.unsavedCount > 0 && !warned_) {
        warned_ = true;
        ui::warn(parts_.boxes, u"Some thumbnails could not be saved !");
    }
    emit buildFinished();
}

void ThumbnailView::stopBuild()
{
    build_.cancel();
    parts_.progress.hide();
}

void ThumbnailView::showFirstPage()
{
    parts_.viewMode.setView(model::ViewMode::View::Thumbnails);
    parts_.grid.show();
    parts_.fileList.hide();
    parts_.fileList.setEnabled(false);
    {
        const QSignalBlocker quiet(parts_.pageScrollBar);
        parts_.pageScrollBar.setValue(0);
    }
    const int count = entryCount();
    const int n = pageLength(0, count);
    frameSelected(0, n);
    paintPage(0, n);
    if (count > kCells)
        parts_.pageScrollBar.show();
    parts_.grid.setFocus(Qt::OtherFocusReason);
}

void ThumbnailView::showPage()
{
    parts_.properties.closeAll();
    parts_.grid.clear();
    const int top = parts_.pageScrollBar.value();
    const int n = pageLength(top, entryCount());
    frameSelected(top, n);
    paintPage(top, n);
    build_.putFirst(top, n);
}

void ThumbnailView::buildAndShowFirstPage()
{
    startBuild(/*afresh=*/true);
    showFirstPage();
}

} // namespace thumbnails
