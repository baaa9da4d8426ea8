#pragma once
// The thumbnails view of the right-hand area: the grid that covers the
// sorted list when it is shown, the cache build with its progress bar, the
// page draws and the selection frames. The grid is a persistent drawing:
// frames and pictures stay until the grid is cleared or drawn over.
//
// The cache is built in the background: the page on screen first, each
// cell painted as soon as its thumbnail is written (a grey placeholder
// until then), then the rest of the folder in list order while the
// progress bar shows. Paging stays free and the new page goes first. A new
// listing, leaving the view or closing the window stops the build.
#include "model/view_mode.h"
#include "thumbnails/thumbnail_build.h"
#include "thumbnails/thumbnail_tables.h"

#include <QObject>
#include <QString>

#include <optional>

class QProgressBar;
class QScrollBar;

namespace model {
class CommandStates;
class DetailedProperties;
class Listing;
} // namespace model
namespace platform {
class MediaRelease;
class MessageBoxes;
} // namespace platform
namespace ui {
class FileListBox;
class PictureBox;
} // namespace ui

namespace thumbnails {

// What the thumbnails view works on.
struct ThumbnailViewParts {
    model::Listing& listing;
    model::ViewMode& viewMode;
    model::CommandStates& commands;
    model::DetailedProperties& properties;
    ui::FileListBox& fileList; // holds the selection the frames show
    ui::PictureBox& grid;
    QScrollBar& pageScrollBar;
    QProgressBar& progress; // under the grid while the cache is built
    platform::MessageBoxes& boxes;
    const platform::MediaRelease& releaseMedia;
    QString cacheFolder; // where the cache files are written
};

class ThumbnailView final : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailView(const ThumbnailViewParts& parts);

    // Enters the thumbnails view, rebuilding the cache first when the list
    // changed since it was built; releaseMediaFirst: release the current media
    // first.
    void showThumbnails(bool releaseMediaFirst);
    // The list view chosen by a command: the cache is taken as current again.
    void returnToList();
    // VIEW: the other view, keeping the media.
    void switchView();
    // Back to the sorted list: the view becomes the sorted list, on which the
    // grid and its scroll bar are hidden and the list shown and enabled. The
    // windows that replace or reconfigure the main window set the view
    // themselves when they close.
    void showSortedList();

    // The view changed: whoever asked for the sorted list (this view's
    // commands, a viewer or a settings dialog closing) gets the grid and its
    // scroll bar hidden and the list shown and enabled.
    void viewChanged(model::ViewMode::View view);
    // A list build starts: a thumbnail build under way stops, the tables drop
    // to one empty slot, the grid is cleared.
    void listingRebuilding();
    // The end of every list rebuild: while the grid shows, the cache is
    // rebuilt and the first page drawn at once.
    void listingRebuilt();

    // Draws the page at the scroll bar's position.
    void showPage();
    // Frames cell k in the grid's colour; clearFrames frames every cell in
    // black.
    void frameCell(int cell);
    void clearFrames();
    // What every caller of the build does: start building the whole cache
    // and draw the first page at once; its cells fill in as they are built.
    // When the build ends the progress bar hides and, once, the user hears
    // if thumbnails could not be saved.
    void buildAndShowFirstPage();
    // Stops the build under way, if any: nothing more is written.
    void stopBuild();
    // A build is under way.
    bool building() const { return build_.running(); }
    // No decoding task of any build, even a stopped one, is still alive.
    bool buildIdle() const { return build_.idle(); }

    // The per-entry sizes and the pictures of the page on show.
    const ThumbnailTables& tables() const { return tables_; }

signals:
    // Every thumbnail of the listing was written (or failed to be).
    void buildFinished();

private:
    // Starts building the cache for the current list: the progress bar runs
    // from 0 to the count under the grid, the scroll bar's range is set.
    // Afresh: every entry, the per-entry tables reset. Otherwise: the
    // entries a stopped build left.
    void startBuild(bool afresh);
    void entryBuilt(int position, QSize fitted, bool saved);
    void buildEnded();
    // Shows the grid at the first page with its frames.
    void showFirstPage();
    // Frames the selected rows among the n cells from list position top.
    void frameSelected(int top, int n);
    void paintPage(int first, int n);
    void paintCell(int cell, int position);
    int entryCount() const;

    ThumbnailViewParts parts_;
    ThumbnailTables tables_;
    // The stock squares' bitmaps, drawn once on this thread.
    std::optional<StockBitmaps> stock_;
    bool warned_ = false;
    ThumbnailBuild build_;
};

} // namespace thumbnails
