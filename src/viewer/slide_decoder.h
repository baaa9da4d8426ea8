#pragma once
// Decoding one picture for the 991 x 719 area of the viewer windows: the
// picture is opened, placed by the fit-and-centre rule and rendered at the
// size it is painted (a JPEG decodes straight at a reduced scale). The work
// touches no widget, so the slide show runs it ahead on a worker thread.
#include <QFuture>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

namespace viewer {

struct DecodedSlide {
    QString path;
    // Nothing when the file cannot be opened or decoded as a picture.
    std::optional<QImage> image;
    QRect target; // where it is painted in the area (may reach outside)
};

// renderScale: device pixels per area pixel.
DecodedSlide decodeSlide(const QString& path, qreal renderScale);

// One slide decoded ahead on the shared thread pool. Starting another
// cancels the one pending; a cancelled decode that has not begun never runs.
class SlideAhead {
public:
    SlideAhead() = default;
    ~SlideAhead() { cancel(); }
    SlideAhead(const SlideAhead&) = delete;
    SlideAhead& operator=(const SlideAhead&) = delete;

    void start(const QString& path, qreal renderScale);
    // The slide for path: the one decoded ahead (waiting for it to finish
    // when it is still running), or nothing when another path, or none,
    // was started. Afterwards nothing is pending.
    std::optional<DecodedSlide> take(const QString& path);
    void cancel();
    bool pending() const { return future_.isValid(); }

private:
    QString path_;
    QFuture<DecodedSlide> future_;
};

} // namespace viewer
