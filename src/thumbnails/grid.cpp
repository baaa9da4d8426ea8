// The grid of the thumbnails view: the cache build, the page draws and the
// selection frames.
#include "thumbnails/thumbnail_view.h"

#include "core/file_kinds.h"
#include "core/program_folder.h"
#include "model/detailed_properties.h"
#include "model/listing.h"
#include "thumbnails/thumbnail_build.h"
#include "thumbnails/thumbnail_layout.h"
#include "thumbnails/thumbnail_pictures.h"
#include "ui/file_list_box.h"
#include "ui/messages.h"
#include "ui/picture_box.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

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

// A close of the window the grid is in while a build runs stops the build;
// the window closes once the build has unwound.
class CloseDuringBuild : public QObject {
public:
    CloseDuringBuild(QWidget& window, ThumbnailBuild& build) : window_(window), build_(build)
    {
        window_.installEventFilter(this);
    }
    ~CloseDuringBuild() override
    {
        window_.removeEventFilter(this);
        if (closeAsked_)
            QTimer::singleShot(0, &window_, [window = &window_] { window->close(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Close) {
            closeAsked_ = true;
            build_.cancel();
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QWidget& window_;
    ThumbnailBuild& build_;
    bool closeAsked_ = false;
};
} // namespace

int ThumbnailView::entryCount() const
{
    return parts_.pageScrollBar.maximum() + 1;
}

// Loads the cache pictures of positions first.. into the page table (and
// nothing else: the previous page's pictures go) and paints them from
// cell 0 on. A position whose file is missing, unreadable or was not
// written by the last build draws black.
void ThumbnailView::paintPage(int first, int n)
{
    tables_.pagePictures.clear();
    for (int k = 0; k < n; ++k) {
        const int position = first + k;
        QImage picture;
        if (!tables_.isUnsaved(position))
            picture.load(core::joinPath(parts_.cacheFolder, cacheFileName(position)), "bmp");
        if (picture.isNull()) {
            picture = QImage(kSide, kSide, QImage::Format_RGB32);
            picture.fill(Qt::black);
        }
        tables_.pagePictures[position] = picture;
    }
    for (int k = 0; k < n; ++k) {
        const QImage& picture = tables_.pagePictures[first + k];
        parts_.grid.paintPicture(picture, QRect(cellPicture(k), picture.size()));
    }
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

bool ThumbnailView::buildThumbnails()
{
    const model::Listing& files = parts_.listing;
    const int count = files.count();
    tables_.resize(count);
    parts_.progress.setRange(0, count);
    parts_.progress.setValue(0);
    // A plain bar over the count line, as long as the build runs.
    parts_.progress.setTextVisible(false);
    parts_.progress.raise();
    parts_.progress.show();
    {
        const QSignalBlocker quiet(parts_.pageScrollBar);
        parts_.pageScrollBar.setRange(0, std::max(0, count - 1));
    }

    StockBitmaps stock;
    for (Stock which : {Stock::Audio, Stock::Video, Stock::Broken, Stock::Unknown})
        stock[std::size_t(which)] = bitmapBytes(stockThumbnail(which));
    std::vector<BuildEntry> entries;
    entries.reserve(std::size_t(count));
    for (const QString& name : files.entries())
        entries.push_back(BuildEntry{core::joinPath(files.folder(), name), core::kindOf(name)});

    ThumbnailBuild build(parts_.cacheFolder, std::move(stock));
    CloseDuringBuild guard(*parts_.grid.window(), build);
    ThumbnailBuild* const outer = std::exchange(runningBuild_, &build);
    const int listing = listings_;
    int applied = 0;
    build.run(entries, [&](int i, const EntryResult& result) {
        tables_.fittedWidths[std::size_t(i)] = result.fitted.width();
        tables_.fittedHeights[std::size_t(i)] = result.fitted.height();
        if (!result.saved) {
            tables_.unsaved[std::size_t(i)] = true;
            ++tables_.unsavedCount;
        }
        parts_.progress.setValue(i + 1);
        applied = i + 1;
    });
    runningBuild_ = outer;
    if (listings_ != listing)
        return false; // the tables belong to a newer listing now
    // A build cut short by closing the window leaves its other cells black,
    // never showing another listing's pictures.
    for (int i = applied; i < count; ++i)
        tables_.unsaved[std::size_t(i)] = true;
    return true;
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
}

void ThumbnailView::buildAndShowFirstPage()
{
    while (!buildThumbnails()) {
    }
    showFirstPage();
    parts_.progress.hide();
    if (tables_.unsavedCount > 0)
        ui::warn(parts_.boxes, u"Some thumbnails could not be saved !");
}

} // namespace thumbnails
