#pragma once
// The one pass that writes the thumbnail cache for a whole listing. Worker
// tasks (one per core) decode and write the files; the calling thread gets
// each entry's result in list order and keeps handling its other events
// (painting, timers) but no user input, so the window stays drawn and no
// command runs while the cache is out of step with the list. Only a few
// entries are in flight at once, whatever the folder's size.
#include "core/file_kinds.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;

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

class ThumbnailBuild {
public:
    ThumbnailBuild(QString cacheFolder, StockBitmaps stock);
    ~ThumbnailBuild();
    ThumbnailBuild(const ThumbnailBuild&) = delete;
    ThumbnailBuild& operator=(const ThumbnailBuild&) = delete;

    // Writes the cache file of every entry (creating the cache folder when
    // it is missing) and calls applied(i, result) for i = 0, 1, ... in
    // order, on the calling thread. Returns when every entry is applied or
    // the build was cancelled; no task runs any more then.
    void run(const std::vector<BuildEntry>& entries, const std::function<void(int, const EntryResult&)>& applied);
    // Stops the build soon: no new entry starts, run() returns.
    void cancel();
    bool cancelled() const;

    // Entries handed to the workers and not yet applied, at most.
    static int inFlightLimit();

private:
    struct Shared;
    void pump();
    void submit(int index);

    QString folder_;
    StockBitmaps stock_;
    QThreadPool pool_;
    std::shared_ptr<Shared> shared_;
    QObject receiver_; // lives on the calling thread: workers wake it
    QEventLoop* loop_ = nullptr;
    const std::vector<BuildEntry>* entries_ = nullptr;
    const std::function<void(int, const EntryResult&)>* applied_ = nullptr;
    int next_ = 0;
    int submitted_ = 0;
};

} // namespace thumbnails
