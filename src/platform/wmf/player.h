#pragma once
// Replays a parsed metafile's records onto a QPainter. One Player draws one
// picture once; it holds the object table and device-context state while it
// runs. Every handler returns false when its record lies about its own
// content, which ends the picture there.
#include "platform/wmf/metafile.h"
#include "platform/wmf/reader.h"
#include "platform/wmf/state.h"

#include <QPainter>
#include <QPainterPath>

namespace platform::wmf {

class Player {
public:
    Player(const Metafile& file, QPainter& painter, const QRectF& target);
    ~Player();
    void run();

    // Work allowed for one picture, in units of about 0.1 microsecond: a
    // point read, 64 pixels covered, two sorting steps of the rasterizer.
    // Measured on the slowest files (long self-intersecting edges, many tiny
    // shapes, bitmaps of a few bytes claiming millions of pixels), a picture
    // that uses all of it takes about half a second, whatever its size; a
    // real drawing uses a small part of it.
    static constexpr qint64 workBudget = 6'000'000;
    // What drawing any one shape costs beyond its points and pixels.
    static constexpr qint64 shapeWork = 10;

private:
    // used: how many following records the one at index took up with it.
    bool play(std::size_t index, std::size_t& used);
    Reader readerFor(std::size_t index) const;

    // Objects and device-context state (player.cpp).
    bool createObject(std::uint16_t function, Reader& in);
    bool stateRecord(std::uint16_t function, Reader& in);
    void selectObject(int index);
    void restoreDc(int which);
    void applyClip();

    // Mapping from logical units to the painter's coordinates.
    QPointF toDevice(QPointF logical) const;
    QPointF deviceScale() const; // signed device units per logical unit
    QRectF deviceRect(double left, double top, double right, double bottom) const;

    // Lines and shapes (shapes.cpp).
    bool drawShape(std::uint16_t function, Reader& in);
    bool readPoints(Reader& in, qint64 count, QPolygonF& out);
    void fillAndStroke(const QPainterPath& path, bool fill, bool stroke);
    // Polygons (closed) or polylines, cut to what can show and charged for
    // the rasterizer's real work before they are drawn.
    void drawPolygons(const QList<QPolygonF>& polygons, bool closed, bool fill);
    void paint(const QPainterPath& fillPath, const QPainterPath& strokePath, bool fill, bool stroke);
    bool beginRop2();
    QPen qtPen() const;

    // Text (text.cpp).
    bool drawText(std::uint16_t function, Reader& in);
    void drawString(QPointF reference, const QByteArray& bytes, const QVector<double>& advances,
                    std::optional<QRectF> opaqueBox, std::optional<QRectF> clipBox);

    // Bitmaps (blits.cpp).
    bool drawBlit(std::size_t index, std::size_t& used);
    bool spend(qint64 cost);
    double naturalToDevice() const;

    const Metafile& file_;
    QPainter& painter_;
    QRectF target_;
    ObjectTable objects_;
    DcState dc_;
    std::vector<DcState> saved_;
    std::optional<QRegion> outerClip_; // the caller's clip and the target
    bool clipDirty_ = true;
    bool rasterOps_ = false;
    qint64 budget_ = workBudget;
};

} // namespace platform::wmf
