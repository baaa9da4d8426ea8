#pragma once
// The thumbnail cache build, in the background: worker tasks decode the
// listed files and write their cache files while the calling thread goes on
// painting and taking input; each finished entry is reported back on the
// calling thread. The entries on screen go first, then the rest in list
// order; a page shown later jumps the queue. A cancelled build writes
// nothing more, and its late results are dropped.
#include "core/file_kinds.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace thumbnails {

struct BuildEntry {
    QString source; // full path of the listed file
    std::optional<core::FileKind> kind;
};

struct EntryResult {
    QSize fitted;       // the picture's size in its thumbnail
    bool saved = false; // its cache file was written whole
};

// The bitmap bytes of the four stock squares, indexed by thumbnails::Stock.
using StockBitmaps = std::array<QByteArray, 4>;

// What one entry's cache file holds, made without touching the cache.
struct PreparedEntry {
    QSize fitted;
    QByteArray bitmap;
};
// Decodes (or picks the stock square for) one entry. Safe on any thread.
PreparedEntry prepareEntry(const BuildEntry& entry, const StockBitmaps& stock);
// Writes a cache file whole, or leaves none: a cut-short file would show
// half a picture.
bool writeCacheFile(const QString& path, const QByteArray& bytes);
// One entry built at once: prepared, then written to cacheFile. The
// background build writes exactly these bytes.
EntryResult buildEntryNow(const BuildEntry& entry, const QString& cacheFile, const StockBitmaps& stock);

class ThumbnailBuild final : public QObject {
    Q_OBJECT
public:
    // workers: tasks decoding at once; 0 for one per core.
    ThumbnailBuild(QString cacheFolder, int workers = 0);
    ~ThumbnailBuild() override;
    ThumbnailBuild(const ThumbnailBuild&) = delete;
    ThumbnailBuild& operator=(const ThumbnailBuild&) = delete;

    // Starts building the cache file of every entry whose position is
    // wanted (creating the cache folder when it is missing), the positions
    // first..first+n-1 before the others; a build under way is cancelled
    // first. Returns at once; with nothing wanted, nothing starts and
    // nothing is reported.
    void start(std::vector<BuildEntry> entries, const std::vector<bool>& wanted, const StockBitmaps& stock, int first,
               int n);
    // The positions first..first+n-1 not yet started go next.
    void putFirst(int first, int n);
    // Stops the build: no entry is written after this returns, none is
    // reported any more. Entries being decoded finish in the background.
    void cancel();
    // A build was started and has neither finished nor been cancelled.
    bool running() const { return running_; }
    // No worker task of any build is still alive.
    bool idle() const;

signals:
    // On the calling thread, once per entry, in the order they finish.
    void entryBuilt(int position, QSize fitted, bool saved);
    // Every entry of the build was reported.
    void finished();

private:
    struct Run;
    void deliver(const std::shared_ptr<Run>& run, int position, EntryResult result);

    QString folder_;
    QThreadPool pool_;
    std::shared_ptr<Run> run_;
    bool running_ = false;
};

} // namespace thumbnails
