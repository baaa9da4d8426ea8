#include "thumbnails/grid.h"

#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "core/file_kinds.h"
#include "core/program_folder.h"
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
// The build under way, if any, and a count of listings: a list rebuild
// reached from an event a build lets through (never user input) stops that
// build, which then leaves the tables to the new listing.
ThumbnailBuild* runningBuild = nullptr;
int listings = 0;

QColor frameColour()
{
    for (const app::ControlSpec& spec : app::mainWindowControls()) {
        if (QByteArrayView(spec.name) == "thumbnailGrid")
            return spec.text;
    }
    return Qt::red;
}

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

QString cacheFolder(app::MainWindow& form)
{
    return form.services().folder.entry(core::ProgramFile::ThumbnailFolder);
}

int entryCount(app::MainWindow& form)
{
    return form.pageScrollBar->maximum() + 1;
}

// Loads the cache pictures of positions first.. into the page table (and
// nothing else: the previous page's pictures go) and paints them from
// cell 0 on. A position whose file is missing, unreadable or was not
// written by the last build draws black.
void paintPage(app::MainWindow& form, int first, int n)
{
    ThumbnailTables& tables = form.thumbnailTables;
    tables.pagePictures.clear();
    const QString folder = cacheFolder(form);
    for (int k = 0; k < n; ++k) {
        const int position = first + k;
        QImage picture;
        if (!tables.isUnsaved(position))
            picture.load(core::joinPath(folder, cacheFileName(position)), "bmp");
        if (picture.isNull()) {
            picture = QImage(kSide, kSide, QImage::Format_RGB32);
            picture.fill(Qt::black);
        }
        tables.pagePictures[position] = picture;
    }
    for (int k = 0; k < n; ++k) {
        const QImage& picture = tables.pagePictures[first + k];
        form.thumbnailGrid->paintPicture(picture, QRect(cellPicture(k), picture.size()));
    }
}

// A close of the main window while a build runs stops the build; the
// window closes once the build has unwound.
class CloseDuringBuild : public QObject {
public:
    CloseDuringBuild(app::MainWindow& form, ThumbnailBuild& build) : form_(form), build_(build)
    {
        form_.installEventFilter(this);
    }
    ~CloseDuringBuild() override
    {
        form_.removeEventFilter(this);
        if (closeAsked_)
            QTimer::singleShot(0, &form_, [form = &form_] { form->close(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &form_ && event->type() == QEvent::Close) {
            closeAsked_ = true;
            build_.cancel();
            event->ignore();
            return true;
        }
        return false;
    }

private:
    app::MainWindow& form_;
    ThumbnailBuild& build_;
    bool closeAsked_ = false;
};
} // namespace

void frameCell(app::MainWindow& form, int cell)
{
    drawFrame(*form.thumbnailGrid, cell, frameColour());
}

void clearFrames(app::MainWindow& form)
{
    for (int k = 0; k < kCells; ++k)
        drawFrame(*form.thumbnailGrid, k, Qt::black);
}

void listingChanged(app::MainWindow& form)
{
    if (runningBuild)
        runningBuild->cancel();
    ++listings;
    form.thumbnailTables.resize(1);
}

bool buildThumbnails(app::MainWindow& form)
{
    const model::Listing& files = *form.listing;
    const int count = files.count();
    ThumbnailTables& tables = form.thumbnailTables;
    tables.resize(count);
    form.thumbnailProgress->setRange(0, count);
    form.thumbnailProgress->setValue(0);
    // A plain bar over the count line, as long as the build runs.
    form.thumbnailProgress->setTextVisible(false);
    form.thumbnailProgress->raise();
    form.thumbnailProgress->show();
    {
        const QSignalBlocker quiet(form.pageScrollBar);
        form.pageScrollBar->setRange(0, std::max(0, count - 1));
    }

    StockBitmaps stock;
    for (Stock which : {Stock::Audio, Stock::Video, Stock::Broken, Stock::Unknown})
        stock[std::size_t(which)] = bitmapBytes(stockThumbnail(which));
    std::vector<BuildEntry> entries;
    entries.reserve(std::size_t(count));
    for (const QString& name : files.entries())
        entries.push_back(BuildEntry{core::joinPath(files.folder(), name), core::kindOf(name)});

    ThumbnailBuild build(cacheFolder(form), std::move(stock));
    CloseDuringBuild guard(form, build);
    ThumbnailBuild* const outer = std::exchange(runningBuild, &build);
    const int listing = listings;
    int applied = 0;
    build.run(entries, [&](int i, const EntryResult& result) {
        tables.fittedWidths[std::size_t(i)] = result.fitted.width();
        tables.fittedHeights[std::size_t(i)] = result.fitted.height();
        if (!result.saved) {
            tables.unsaved[std::size_t(i)] = true;
            ++tables.unsavedCount;
        }
        form.thumbnailProgress->setValue(i + 1);
        applied = i + 1;
    });
    runningBuild = outer;
    if (listings != listing)
        return false; // the tables belong to a newer listing now
    // A build cut short by closing the window leaves its other cells black,
    // never showing another listing's pictures.
    for (int i = applied; i < count; ++i)
        tables.unsaved[std::size_t(i)] = true;
    return true;
}

void showFirstPage(app::MainWindow& form)
{
    form.thumbnailGrid->show();
    form.fileList->hide();
    form.fileList->setEnabled(false);
    {
        const QSignalBlocker quiet(form.pageScrollBar);
        form.pageScrollBar->setValue(0);
    }
    clearFrames(form);
    const int count = entryCount(form);
    const int n = pageLength(0, count);
    for (int k = 0; k < n; ++k) {
        if (k < form.fileList->count() && form.fileList->item(k)->isSelected())
            frameCell(form, k);
    }
    paintPage(form, 0, n);
    if (count > kCells)
        form.pageScrollBar->show();
    form.thumbnailGrid->setFocus(Qt::OtherFocusReason);
}

void showPage(app::MainWindow& form)
{
    form.closeDetailedProperties();
    form.thumbnailGrid->clear();
    const int top = form.pageScrollBar->value();
    const int n = pageLength(top, entryCount(form));
    clearFrames(form);
    for (int k = 0; k < n; ++k) {
        const int row = top + k;
        if (row < form.fileList->count() && form.fileList->item(row)->isSelected())
            frameCell(form, k);
    }
    paintPage(form, top, n);
}

void buildAndShowFirstPage(app::MainWindow& form)
{
    while (!buildThumbnails(form)) {
    }
    showFirstPage(form);
    form.thumbnailProgress->hide();
    if (form.thumbnailTables.unsavedCount > 0) {
        ui::warn(form.services().boxes, u"Some thumbnails could not be saved !");
    }
}

} // namespace thumbnails
