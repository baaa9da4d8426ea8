#include "thumbnails/thumbnail_build.h"

#include "core/program_folder.h"
#include "thumbnails/thumbnail_layout.h"
#include "thumbnails/thumbnail_pictures.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QThread>

#include <atomic>
#include <mutex>

namespace thumbnails {

struct ThumbnailBuild::Shared {
    std::mutex mutex;
    std::vector<std::optional<EntryResult>> results;
    std::atomic<bool> cancelled{false};
};

namespace {
// A file written whole, or none: a cut-short cache file would show half a
// picture, so a failed write removes what it left.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    ok = file.flush() && ok;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok)
        QFile::remove(path);
    return ok;
}

EntryResult makeEntry(const BuildEntry& entry, const QString& cacheFile, const StockBitmaps& stock)
{
    const QSize whole(kSide, kSide);
    auto stockFile = [&](Stock which) {
        return EntryResult{whole, writeWhole(cacheFile, stock[std::size_t(which)])};
    };
    if (!entry.kind)
        return stockFile(Stock::Unknown);
    switch (*entry.kind) {
    case core::FileKind::Sound: return stockFile(Stock::Audio);
    case core::FileKind::Video: return stockFile(Stock::Video);
    case core::FileKind::Picture: break;
    }
    const std::optional<FittedPicture> picture = fittedPicture(entry.source);
    if (!picture)
        return stockFile(Stock::Broken);
    return EntryResult{picture->place.size(), writeWhole(cacheFile, bitmapBytes(picture->square))};
}
} // namespace

ThumbnailBuild::ThumbnailBuild(QString cacheFolder, StockBitmaps stock)
    : folder_(std::move(cacheFolder)), stock_(std::move(stock)), shared_(std::make_shared<Shared>())
{
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

ThumbnailBuild::~ThumbnailBuild()
{
    cancel();
    pool_.waitForDone();
}

int ThumbnailBuild::inFlightLimit()
{
    return 4 * std::max(1, QThread::idealThreadCount());
}

void ThumbnailBuild::cancel()
{
    shared_->cancelled = true;
    pool_.clear();
    if (loop_)
        loop_->quit();
}

bool ThumbnailBuild::cancelled() const
{
    return shared_->cancelled;
}

void ThumbnailBuild::submit(int index)
{
    const BuildEntry entry = (*entries_)[std::size_t(index)];
    const QString cacheFile = core::joinPath(folder_, cacheFileName(index));
    std::shared_ptr<Shared> shared = shared_;
    const StockBitmaps& stock = stock_; // outlives every task: run() waits for them
    QObject* receiver = &receiver_;
    pool_.start([this, entry, cacheFile, shared, &stock, receiver, index] {
        if (shared->cancelled)
            return;
        const EntryResult result = makeEntry(entry, cacheFile, stock);
        {
            std::lock_guard lock(shared->mutex);
            shared->results[std::size_t(index)] = result;
        }
        QMetaObject::invokeMethod(receiver, [this] { pump(); }, Qt::QueuedConnection);
    });
}

void ThumbnailBuild::pump()
{
    if (!entries_)
        return;
    const int count = int(entries_->size());
    while (next_ < count && !shared_->cancelled) {
        std::optional<EntryResult> result;
        {
            std::lock_guard lock(shared_->mutex);
            result = shared_->results[std::size_t(next_)];
        }
        if (!result)
            break;
        (*applied_)(next_, *result);
        ++next_;
    }
    while (!shared_->cancelled && submitted_ < count && submitted_ - next_ < inFlightLimit())
        submit(submitted_++);
    if ((next_ == count || shared_->cancelled) && loop_)
        loop_->quit();
}

void ThumbnailBuild::run(const std::vector<BuildEntry>& entries,
                         const std::function<void(int, const EntryResult&)>& applied)
{
    QDir().mkpath(folder_);
    shared_->results.assign(entries.size(), std::nullopt);
    entries_ = &entries;
    applied_ = &applied;
    next_ = submitted_ = 0;
    QEventLoop loop;
    pump();
    if (next_ < int(entries.size()) && !shared_->cancelled) {
        loop_ = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        loop_ = nullptr;
    }
    pool_.clear();
    pool_.waitForDone();
    // Wake-ups still queued find nothing to do.
    entries_ = nullptr;
    applied_ = nullptr;
}

} // namespace thumbnails
