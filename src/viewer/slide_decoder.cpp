/*
 * Decodes a picture into a DecodedSlide placed by the fit-and-centre rule. It also keeps a few
 * such decodes running on the global thread pool, each tracked by path, render scale and QFuture.
 * keep brings that set into line with the wanted paths, take hands one result over (waiting if
 * needed), and cancel drops them all.
 */
#include "viewer/slide_decoder.h"

#include "core/fit_and_centre.h"
#include "platform/pictures.h"

#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <memory>

namespace viewer {

DecodedSlide decodeSlide(const QString& path, qreal renderScale)
{
    // The path is filled in even when decoding fails, so a failed file still counts as the last
    // one decoded.
    DecodedSlide slide{path, std::nullopt, {}};
    const std::optional<platform::Picture> picture = platform::loadPicture(path);
    if (!picture)
        return slide;
    slide.target = core::fitAndCentre(picture->naturalSize(), core::kFullScreenFit);
    // A 500 x 400 target at scale 2 is rendered as 1000 x 800 device pixels.
    slide.image = picture->render(slide.target.size() * renderScale);
    return slide;
}

namespace {
QFuture<DecodedSlide> decodeOnPool(const QString& path, qreal renderScale)
{
    // The promise is shared with the task: QThreadPool in this Qt takes
    // only copyable work.
    auto promise = std::make_shared<QPromise<DecodedSlide>>();
    QFuture<DecodedSlide> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, path, renderScale] {
        // A decode cancelled before it starts adds no result, so take finds a result count of 0
        // and gives nothing.
        if (!promise->isCanceled())
            promise->addResult(decodeSlide(path, renderScale));
        promise->finish();
    });
    return future;
}
} // namespace

void SlidesAhead::keep(const QStringList& paths, qreal renderScale)
{
    std::vector<Pending> kept;
    for (Pending& p : pending_) {
        if (paths.contains(p.path) && p.renderScale == renderScale)
            kept.push_back(std::move(p));
        else
            p.future.cancel();
    }
    pending_ = std::move(kept);
    // After the first loop every remaining entry has this scale, so matching by path alone is
    // enough.
    for (const QString& path : paths) {
        const bool underWay = std::any_of(pending_.begin(), pending_.end(),
                                          [&](const Pending& p) { return p.path == path; });
        if (!underWay)
            pending_.push_back({path, renderScale, decodeOnPool(path, renderScale)});
    }
}

std::optional<DecodedSlide> SlidesAhead::take(const QString& path, qreal renderScale)
{
    const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.path == path && p.renderScale == renderScale;
    });
    if (it == pending_.end())
        return std::nullopt;
    // The future is copied before erase invalidates the iterator.
    QFuture<DecodedSlide> future = it->future;
    pending_.erase(it);
    future.waitForFinished();
    if (future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

void SlidesAhead::cancel()
{
    // Cancelling does not wait: a decode already running finishes, and its result is dropped.
    for (Pending& p : pending_)
        p.future.cancel();
    pending_.clear();
}

} // namespace viewer
