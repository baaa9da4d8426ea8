#include "thumbnails/grid.h"

#include "app/main_window.h"
#include "app/program.h"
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

QString cacheFolder(app::Program& program)
{
    return program.services().folder.entry(core::ProgramFile::ThumbnailFolder);
}

int entryCount(app::Program& program)
{
    return program.controls().pageScrollBar->maximum() + 1;
}

// Loads the cache pictures of positions first.. into the page table (and
// nothing else: the previous page's pictures go) and paints them from
// cell 0 on. A position whose file is missing, unreadable or was not
// written by the last build draws black.
void paintPage(app::Program& program, int first, int n)
{
    ThumbnailTables& tables = program.thumbnailTables();
    tables.pagePictures.clear();
    const QString folder = cacheFolder(program);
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
        program.controls().thumbnailGrid->paintPicture(picture, QRect(cellPicture(k), picture.size()));
    }
}

// A close of the main window while a build runs stops the build; the
// window closes once the build has unwound.
class CloseDuringBuild : public QObject {
public:
    CloseDuringBuild(app::Program& program, ThumbnailBuild& build) : program_(program), build_(build)
    {
        program_.window().installEventFilter(this);
    }
    ~CloseDuringBuild() override
    {
        program_.window().removeEventFilter(this);
        if (closeAsked_)
            QTimer::singleShot(0, &program_.window(), [window = &program_.window()] { window->close(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &program_.window() && event->type() == QEvent::Close) {
            closeAsked_ = true;
            build_.cancel();
            event->ignore();
            return true;
        }
        return false;
    }

private:
    app::Program& program_;
    ThumbnailBuild& build_;
    bool closeAsked_ = false;
};
} // namespace

void frameCell(app::Program& program, int cell)
{
    drawFrame(*program.controls().thumbnailGrid, cell, frameColour());
}

void clearFrames(app::Program& program)
{
    for (int k = 0; k < kCells; ++k)
        drawFrame(*program.controls().thumbnailGrid, k, Qt::black);
}

void listingChanged(app::Program& program)
{
    if (runningBuild)
        runningBuild->cancel();
    ++listings;
    program.thumbnailTables().resize(1);
}

bool buildThumbnails(app::Program& program)
{
    const model::Listing& files = program.listing();
    const int count = files.count();
    ThumbnailTables& tables = program.thumbnailTables();
    tables.resize(count);
    program.controls().thumbnailProgress->setRange(0, count);
    program.controls().thumbnailProgress->setValue(0);
    // A plain bar over the count line, as long as the build runs.
    program.controls().thumbnailProgress->setTextVisible(false);
    program.controls().thumbnailProgress->raise();
    program.controls().thumbnailProgress->show();
    {
        const QSignalBlocker quiet(program.controls().pageScrollBar);
        program.controls().pageScrollBar->setRange(0, std::max(0, count - 1));
    }

    StockBitmaps stock;
    for (Stock which : {Stock::Audio, Stock::Video, Stock::Broken, Stock::Unknown})
        stock[std::size_t(which)] = bitmapBytes(stockThumbnail(which));
    std::vector<BuildEntry> entries;
    entries.reserve(std::size_t(count));
    for (const QString& name : files.entries())
        entries.push_back(BuildEntry{core::joinPath(files.folder(), name), core::kindOf(name)});

    ThumbnailBuild build(cacheFolder(program), std::move(stock));
    CloseDuringBuild guard(program, build);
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
        program.controls().thumbnailProgress->setValue(i + 1);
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

void showFirstPage(app::Program& program)
{
    program.viewMode().setView(model::ViewMode::View::Thumbnails);
    program.controls().thumbnailGrid->show();
    program.controls().fileList->hide();
    program.controls().fileList->setEnabled(false);
    {
        const QSignalBlocker quiet(program.controls().pageScrollBar);
        program.controls().pageScrollBar->setValue(0);
    }
    clearFrames(program);
    const int count = entryCount(program);
    const int n = pageLength(0, count);
    for (int k = 0; k < n; ++k) {
        if (k < program.controls().fileList->count() && program.controls().fileList->item(k)->isSelected())
            frameCell(program, k);
    }
    paintPage(program, 0, n);
    if (count > kCells)
        program.controls().pageScrollBar->show();
    program.controls().thumbnailGrid->setFocus(Qt::OtherFocusReason);
}

void showPage(app::Program& program)
{
    program.detailedProperties().closeAll();
    program.controls().thumbnailGrid->clear();
    const int top = program.controls().pageScrollBar->value();
    const int n = pageLength(top, entryCount(program));
    clearFrames(program);
    for (int k = 0; k < n; ++k) {
        const int row = top + k;
        if (row < program.controls().fileList->count() && program.controls().fileList->item(row)->isSelected())
            frameCell(program, k);
    }
    paintPage(program, top, n);
}

void buildAndShowFirstPage(app::Program& program)
{
    while (!buildThumbnails(program)) {
    }
    showFirstPage(program);
    program.controls().thumbnailProgress->hide();
    if (program.thumbnailTables().unsavedCount > 0) {
        ui::warn(program.services().boxes, u"Some thumbnails could not be saved !");
    }
}

} // namespace thumbnails
