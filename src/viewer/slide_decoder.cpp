#include "viewer/slide_decoder.h"

#include "platform/pictures.h"
#include "preview/fit_and_centre.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace viewer {

DecodedSlide decodeSlide(const QString& path, qreal renderScale)
{
    DecodedSlide slide{path, std::nullopt, {}};
    const std::optional<platform::Picture> picture = platform::loadPicture(path);
    if (!picture)
        return slide;
    slide.target = preview::fitAndCentre(picture->naturalSize(), preview::kFullScreenFit);
    slide.image = picture->render(slide.target.size() * renderScale);
    return slide;
}

void SlideAhead::start(const QString& path, qreal renderScale)
{
    cancel();
    // The promise is shared with the task: QThreadPool in this Qt takes
    // only copyable work.
    auto promise = std::make_shared<QPromise<DecodedSlide>>();
    future_ = promise->future();
    path_ = path;
    promise->start();
    QThreadPool::globalInstance()->start([promise, path, renderScale] {
        if (!promise->isCanceled())
            promise->addResult(decodeSlide(path, renderScale));
        promise->finish();
    });
}

std::optional<DecodedSlide> SlideAhead::take(const QString& path)
{
    if (!future_.isValid() || path != path_) {
        cancel();
        return std::nullopt;
    }
    future_.waitForFinished();
    std::optional<DecodedSlide> slide;
    if (future_.resultCount() > 0)
        slide = future_.result();
    future_ = {};
    path_.clear();
    return slide;
}

void SlideAhead::cancel()
{
    if (future_.isValid())
        future_.cancel();
    future_ = {};
    path_.clear();
}

} // namespace viewer
