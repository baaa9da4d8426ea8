#pragma once
// Decoding one picture for the 991 x 719 area of the viewer windows: the
// picture is opened, placed by the fit-and-centre rule and rendered at the
// size it is painted (a JPEG decodes straight at a reduced scale). The work
// touches no widget, so the slide show runs it ahead on a worker thread.
#include <QFuture>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace viewer {

struct DecodedSlide {
    QString path;
    // Nothing when the file cannot be opened or decoded as a picture.
    std::optional<QImage> image;
    QRect target; // where it is painted in the area (may reach outside)
};

// renderScale: device pixels per area pixel.
DecodedSlide decodeSlide(const QString& path, qreal renderScale);

// Slides decoded ahead on the shared thread pool, a few at a time, so a
// slow decode (a busy machine) is absorbed by the others running beside it.
// A cancelled decode that has not begun never runs.
class SlidesAhead {
public:
    SlidesAhead() = default;
    ~SlidesAhead() { cancel(); }
    SlidesAhead(const SlidesAhead&) = delete;
    SlidesAhead& operator=(const SlidesAhead&) = delete;

    // Decodes exactly these paths: those already under way go on, the others
    // under way are cancelled, the missing ones start.
    void keep(const QStringList& paths, qreal renderScale);
    // The slide for path, waiting for its decode to finish when it is still
    // running; nothing when it was not asked for (or for another scale).
    std::optional<DecodedSlide> take(const QString& path, qreal renderScale);
    void cancel();
    int pending() const { return int(pending_.size()); }

private:
    struct Pending {
        QString path;
        qreal renderScale;
        QFuture<DecodedSlide> future;
    };
    std::vector<Pending> pending_;
};

} // namespace viewer
