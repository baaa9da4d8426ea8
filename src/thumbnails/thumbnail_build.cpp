/*
 * Builds thumbnail cache files on a thread pool and reports each one back on the object's own
 * thread. start makes a shared Run holding the entries, a taken flag per position and the urgent
 * queue. Each worker loops on Run::take, decodes with prepareEntry, writes with writeCacheFile
 * under writeMutex, then queues deliver to the object's thread. deliver ignores results of any Run
 * other than run_, counts remaining down and emits finished at zero. cancel sets the cancelled
 * flag under writeMutex and drops run_, while workers keep their own shared pointer, so the Run
 * outlives them.
 */
#include "thumbnails/thumbnail_build.h"

#include "core/program_folder.h"
#include "thumbnails/thumbnail_layout.h"
#include "thumbnails/thumbnail_pictures.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>

#include <atomic>
#include <deque>
#include <mutex>

namespace thumbnails {

// Entries with no kind get the Unknown square, and sounds and videos get their stock square. Only
// pictures are decoded, and one that cannot be decoded gets the Broken square. Stock squares
// report the full kSide x kSide as their fitted size.
PreparedEntry prepareEntry(const BuildEntry& entry, const StockBitmaps& stock)
{
    const QSize whole(kSide, kSide);
    // Indexes stock by the enum's value, so StockBitmaps must be ordered Audio, Video, Broken,
    // Unknown as Stock is.
    auto stockSquare = [&](Stock which) { return PreparedEntry{whole, stock[std::size_t(which)]}; };
    if (!entry.kind)
        return stockSquare(Stock::Unknown);
    switch (*entry.kind) {
    case core::FileKind::Sound: return stockSquare(Stock::Audio);
    case core::FileKind::Video: return stockSquare(Stock::Video);
    case core::FileKind::Picture: break;
    }
    const std::optional<FittedPicture> picture = fittedPicture(entry.source);
    if (!picture)
        return stockSquare(Stock::Broken);
    return PreparedEntry{picture->place.size(), bitmapBytes(picture->square)};
}

bool writeCacheFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Success needs the open and a write of every byte; flush and close still run after a failure,
    // so the file is closed before it is removed.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    ok = file.flush() && ok;
    file.close();
    // close can itself fail while writing out buffered data, which shows only in error()
    // afterwards.
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok)
        QFile::remove(path);
    return ok;
}

EntryResult buildEntryNow(const BuildEntry& entry, const QString& cacheFile, const StockBitmaps& stock)
{
    const PreparedEntry prepared = prepareEntry(entry, stock);
    // The same prepare-and-write steps as a background worker, but on the calling thread and with
    // no cancellation check.
    return EntryResult{prepared.fitted, writeCacheFile(cacheFile, prepared.bitmap)};
}

// One build: its entries, the queue its workers take them from, and the
// lock under which a cache file is written only while the build stands.
struct ThumbnailBuild::Run {
    std::vector<BuildEntry> entries;
    StockBitmaps stock;
    QString folder;
    // Decremented only in deliver, which runs on the object's thread, so it needs no lock;
    // finished is emitted when it reaches 0.
    int remaining = 0; // entries not yet reported; the calling thread's

    std::mutex queueMutex;
    // Sized to the entry count; take sets a flag before handing its position out, so each position
    // goes to one worker at most.
    std::vector<bool> taken; // started, or not wanted
    std::deque<int> urgent;  // the page on screen, not yet started
    // Cursor for list order: positions before it were handed out or skipped, and urgent ones taken
    // out of turn are skipped when it reaches them.
    std::size_t nextInOrder = 0;

    std::mutex writeMutex;
    // Atomic so that take can read it under queueMutex alone; workers also check it under
    // writeMutex before each write, which is what makes cancel final.
    std::atomic<bool> cancelled{false}; // set under writeMutex

    // Hands out the next free position: urgent ones first, dropping urgent entries already taken,
    // then list order. It returns nothing once cancelled or when all are taken, which ends the
    // worker's loop.
    std::optional<int> take()
    {
        std::lock_guard lock(queueMutex);
        if (cancelled)
            return std::nullopt;
        while (!urgent.empty()) {
            const int i = urgent.front();
            urgent.pop_front();
            if (!taken[std::size_t(i)]) {
                taken[std::size_t(i)] = true;
                return i;
            }
        }
        while (nextInOrder < taken.size()) {
            const std::size_t i = nextInOrder++;
            if (!taken[i]) {
                taken[i] = true;
                return int(i);
            }
        }
        return std::nullopt;
    }

    void putFirst(int first, int n)
    {
        std::lock_guard lock(queueMutex);
        urgent.clear(); // a page no longer shown waits its turn in list order
        // first is clamped at 0 and the end at the entry count: first = -2, n = 4 queues only
        // positions 0 and 1, if they have not started.
        for (int i = std::max(0, first); i < first + n && std::size_t(i) < taken.size(); ++i)
            if (!taken[std::size_t(i)])
                urgent.push_back(i);
    }
};

// A zero or negative count uses the ideal thread count, at least 1.
ThumbnailBuild::ThumbnailBuild(QString cacheFolder, int workers) : folder_(std::move(cacheFolder))
{
    pool_.setMaxThreadCount(workers > 0 ? workers : std::max(1, QThread::idealThreadCount()));
}

ThumbnailBuild::~ThumbnailBuild()
{
    // Waiting for the pool after cancelling keeps any worker, which uses this in its queued call,
    // from outliving the object.
    cancel();
    pool_.waitForDone();
}

void ThumbnailBuild::start(std::vector<BuildEntry> entries, const std::vector<bool>& wanted, const StockBitmaps& stock,
                           int first, int n)
{
    // The previous build is cancelled even when this one turns out to have nothing wanted.
    cancel();
    auto run = std::make_shared<Run>();
    run->entries = std::move(entries);
    run->stock = stock;
    run->folder = folder_;
    // Every position starts taken and only wanted ones are cleared, so positions past the end of
    // wanted are never built: 5 entries with wanted = {true, false, true} give remaining = 2.
    run->taken.assign(run->entries.size(), true);
    for (std::size_t i = 0; i < run->taken.size() && i < wanted.size(); ++i)
        run->taken[i] = !wanted[i];
    run->remaining = int(std::count(run->taken.begin(), run->taken.end(), false));
    // With nothing wanted, run_ stays empty and running_ false, so no signal ever comes.
    if (run->remaining == 0)
        return;
    run->putFirst(first, n);
    QDir().mkpath(folder_);
    run_ = run;
    running_ = true;
    // No more tasks than positions to build: 8 threads and 3 wanted entries start 3 tasks.
    const int workers = std::min(pool_.maxThreadCount(), run->remaining);
    for (int w = 0; w < workers; ++w) {
        pool_.start([this, run] {
            while (const std::optional<int> position = run->take()) {
                // Decoding runs outside both locks, so workers decode in parallel; only the writes
                // are serialised.
                const PreparedEntry prepared = prepareEntry(run->entries[std::size_t(*position)], run->stock);
                EntryResult result{prepared.fitted, false};
                {
                    std::lock_guard lock(run->writeMutex);
                    // A build cancelled during decoding writes nothing, and the decoded result is
                    // dropped.
                    if (run->cancelled)
                        return;
                    result.saved =
                        writeCacheFile(core::joinPath(run->folder, cacheFileName(*position)), prepared.bitmap);
                }
                // Queued to the object's thread, where deliver checks that this run is still run_.
                QMetaObject::invokeMethod(
                    this, [this, run, position = *position, result] { deliver(run, position, result); },
                    Qt::QueuedConnection);
            }
        });
    }
}

void ThumbnailBuild::putFirst(int first, int n)
{
    if (run_)
        run_->putFirst(first, n);
}

void ThumbnailBuild::cancel()
{
    if (!run_)
        return;
    {
        // Taking writeMutex waits out any write in progress, so after this no worker of the run
        // writes again.
        std::lock_guard lock(run_->writeMutex);
        run_->cancelled = true;
    }
    run_.reset();
    running_ = false;
    // Tasks already running stop at their next take or write check.
    pool_.clear(); // workers of the cancelled build that never started
}

bool ThumbnailBuild::idle() const
{
    // Counts tasks of cancelled builds too, since every build shares this pool.
    return pool_.activeThreadCount() == 0;
}

void ThumbnailBuild::deliver(const std::shared_ptr<Run>& run, int position, EntryResult result)
{
    if (run != run_)
        return; // a cancelled build's late result
    --run->remaining;
    emit entryBuilt(position, result.fitted, result.saved);
    if (run == run_ && run->remaining == 0) {
        run_.reset();
        running_ = false;
        emit finished();
    }
}

} // namespace thumbnails
