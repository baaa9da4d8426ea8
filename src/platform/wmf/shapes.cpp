// Lines, polygons and the box-based shapes, filled with the selected brush
// and outlined with the selected pen.
#include "platform/wmf/player.h"
#include "platform/wmf/records.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::wmf {
namespace {

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The device area a path covers, for the work budget.
qint64 areaCost(const QRectF& box, const QRectF& target)
{
    const QRectF seen = box.intersected(target.adjusted(-2, -2, 2, 2));
    return qint64(seen.width() * seen.height() / 64);
}

// Cuts a closed polygon to a rectangle, one edge of the rectangle at a time
// (Sutherland-Hodgman). The parts outside are replaced by runs along the
// rectangle's border, which leaves the winding number of every point inside
// as it was: both fill rules fill the inside exactly as before, while the
// rasterizer no longer walks edges that lie far outside the picture.
QPolygonF clipPolygon(const QPolygonF& polygon, const QRectF& r)
{
    QPolygonF in = polygon, out;
    for (int side = 0; side < 4 && !in.isEmpty(); ++side) {
        const auto inside = [&](QPointF p) {
            switch (side) {
            case 0: return p.x() >= r.left();
            case 1: return p.x() <= r.right();
            case 2: return p.y() >= r.top();
            default: return p.y() <= r.bottom();
            }
        };
        const auto crossing = [&](QPointF a, QPointF b) {
            const bool vertical = side < 2;
            const double edge = side == 0 ? r.left() : side == 1 ? r.right() : side == 2 ? r.top() : r.bottom();
            const double t = vertical ? (edge - a.x()) / (b.x() - a.x()) : (edge - a.y()) / (b.y() - a.y());
            return vertical ? QPointF(edge, a.y() + t * (b.y() - a.y())) : QPointF(a.x() + t * (b.x() - a.x()), edge);
        };
        out.clear();
        out.reserve(in.size() + 4);
        QPointF previous = in.last();
        for (const QPointF& current : std::as_const(in)) {
            const bool now = inside(current), before = inside(previous);
            if (now != before)
                out.append(crossing(previous, current));
            if (now)
                out.append(current);
            previous = current;
        }
        std::swap(in, out);
    }
    return in;
}

// Cuts a segment to a rectangle (Liang-Barsky); false when none of it is in.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

// The antialiasing rasterizer's work for one outline. It keeps each pixel
// row's cells in a list sorted by x, so a row that k edges cross costs
// about k * k / 2 steps: a self-intersecting polygon of many long edges is
// slow however little of it shows, while a detailed drawing whose edges
// are short costs little more than its area. Counted per row of the target.
class RasterWork {
public:
    explicit RasterWork(const QRectF& box) : top_(box.top()), rows_(size_t(std::max(1.0, std::ceil(box.height()))) + 1, 0) {}

    // An edge (or, with weight 2, a segment's stroke outline).
    void add(QPointF a, QPointF b, int weight = 1)
    {
        const auto row = [&](double y) {
            return std::clamp<qint64>(qint64(std::floor(y - top_)), 0, qint64(rows_.size()) - 2);
        };
        const qint64 from = row(std::min(a.y(), b.y())), to = row(std::max(a.y(), b.y()));
        rows_[size_t(from)] += weight;
        rows_[size_t(to + 1)] -= weight;
    }
    void add(const QPolygonF& polygon, bool closed, int weight = 1)
    {
        const qsizetype segments = closed ? polygon.size() : polygon.size() - 1;
        for (qsizetype i = 0; i < segments; ++i)
            add(polygon[i], polygon[(i + 1) % polygon.size()], weight);
    }
    // In work units: two sorting steps each (measured against the time the
    // rasterizer takes).
    qint64 units() const
    {
        double steps = 0, crossing = 0;
        for (qint64 k : rows_) {
            crossing += double(k);
            steps += crossing * crossing / 2 + crossing;
        }
        return qint64(steps / 2);
    }

private:
    double top_;
    std::vector<qint64> rows_; // differences: the running sum is the crossings of a row
};

} // namespace

void Player::drawPolygons(const QList<QPolygonF>& polygons, bool closed, bool fill)
{
    // Only what can show is drawn: fills are cut a little outside the
    // target, outlines as far out as the pen reaches, so nothing at the
    // border changes.
    const double reach = qtPen().widthF() / 2 + 2;
    const QRectF fillBox = target_.adjusted(-2, -2, 2, 2), strokeBox = target_.adjusted(-reach, -reach, reach, reach);
    const bool stroke = qtPen().style() != Qt::NoPen;
    QPainterPath fillPath, strokePath;
    fillPath.setFillRule(dc_.polyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    RasterWork fillWork(fillBox), strokeWork(strokeBox);
    double area = 0, strokeLength = 0;
    for (const QPolygonF& polygon : polygons) {
        if (polygon.isEmpty())
            continue;
        const QRectF bounds = polygon.boundingRect();
        if (!finite(bounds.topLeft()) || !finite(bounds.bottomRight()))
            continue;
        const bool inside = strokeBox.contains(bounds);
        if (fill && dc_.brush.kind != Brush::Hollow) {
            const QPolygonF cut = inside ? polygon : clipPolygon(polygon, fillBox);
            fillWork.add(cut, true);
            area += cut.boundingRect().width() * cut.boundingRect().height();
            fillPath.addPolygon(cut);
            fillPath.closeSubpath();
        }
        if (!stroke)
            continue;
        // A stroke is filled as the outline of each segment widened by the
        // pen: two edges cross each row a segment spans.
        if (inside) {
            strokePath.addPolygon(polygon);
            if (closed)
                strokePath.closeSubpath();
            strokeWork.add(polygon, closed, 2);
            for (qsizetype i = 0; i + 1 < polygon.size(); ++i)
                strokeLength += QLineF(polygon[i], polygon[i + 1]).length();
            continue;
        }
        // Outlines far outside: each segment cut on its own, consecutive
        // visible pieces joined.
        const qsizetype segments = closed ? polygon.size() : polygon.size() - 1;
        bool joined = false;
        for (qsizetype i = 0; i < segments; ++i) {
            QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const QPointF end = b;
            if (!clipSegment(a, b, strokeBox)) {
                joined = false;
                continue;
            }
            if (!joined)
                strokePath.moveTo(a);
            strokePath.lineTo(b);
            joined = b == end;
            strokeWork.add(a, b, 2);
            strokeLength += QLineF(a, b).length();
        }
    }
    // A pen of at most a pixel is drawn pixel by pixel along its segments,
    // without the rasterizer: its work is its length.
    const bool thinPen = qtPen().widthF() <= 1 && !painter_.transform().isScaling();
    const qint64 cost = shapeWork + fillWork.units() + (thinPen ? 0 : strokeWork.units()) + qint64(area / 64)
        + qint64(strokeLength * 2 * reach / 64);
    if (!spend(cost) || !beginRop2())
        return;
    paint(fillPath, strokePath, fill, stroke);
}

bool Player::readPoints(Reader& in, qint64 count, QPolygonF& out)
{
    // A count that claims more points than the record holds is a lie.
    if (count < 0 || !in.has(count * 4) || !spend(count))
        return false;
    out.reserve(out.size() + count);
    for (qint64 i = 0; i < count; ++i)
        out.append(toDevice(in.point()));
    return in.ok();
}

QPen Player::qtPen() const
{
    const Pen& p = dc_.pen;
    const int line = p.style & 0x0F;
    if (line == 5) // PS_NULL
        return Qt::NoPen;
    QPen pen(p.color);
    const QPointF scale = deviceScale();
    // Width 0 is one device pixel at any size; a wider pen never gets
    // thinner than that, as on Windows. Absurd widths are cut to the target.
    const double width = std::min(p.width * std::abs(scale.x()), 2 * (target_.width() + target_.height()));
    pen.setWidthF(p.width == 0 ? 1.0 : std::max(1.0, width));
    pen.setCosmetic(p.width == 0);
    switch (line) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: case 8: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    switch (p.style & 0x0F00) {
    case 0x100: pen.setCapStyle(Qt::SquareCap); break;
    case 0x200: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (p.style & 0xF000) {
    case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return pen;
}

// Sets the composition for the binary raster operation; false when it
// draws nothing at all.
bool Player::beginRop2()
{
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (dc_.rop2) {
    case 11: return false; // R2_NOP
    case 6: mode = QPainter::RasterOp_NotDestination; break;
    case 7: mode = QPainter::RasterOp_SourceXorDestination; break;
    case 9: mode = QPainter::RasterOp_SourceAndDestination; break;
    case 15: mode = QPainter::RasterOp_SourceOrDestination; break;
    default: break;
    }
    painter_.setCompositionMode(rasterOps_ ? mode : QPainter::CompositionMode_SourceOver);
    return true;
}

void Player::fillAndStroke(const QPainterPath& path, bool fill, bool stroke)
{
    // The work is the area covered, which for a wide pen reaches half its
    // width beyond the path.
    const double reach = stroke ? qtPen().widthF() / 2 + 1 : 0;
    const QRectF box = path.controlPointRect().adjusted(-reach, -reach, reach, reach);
    if (!finite(box.topLeft()) || !finite(box.bottomRight()) || !spend(shapeWork + areaCost(box, target_))
        || !beginRop2())
        return;
    paint(path, path, fill, stroke);
}

void Player::paint(const QPainterPath& fillPath, const QPainterPath& strokePath, bool fill, bool stroke)
{
    // R2_BLACK and R2_WHITE draw in that colour whatever the pen and brush.
    std::optional<QColor> forced;
    if (dc_.rop2 == 1)
        forced = QColor(Qt::black);
    else if (dc_.rop2 == 16)
        forced = QColor(Qt::white);

    const Brush& b = dc_.brush;
    if (fill && b.kind != Brush::Hollow) {
        QBrush brush(forced.value_or(b.color));
        if (!forced && b.kind == Brush::Hatched) {
            static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            brush.setStyle(b.hatch >= 0 && b.hatch < 6 ? hatches[b.hatch] : Qt::SolidPattern);
            if (dc_.backMode == 2) // OPAQUE: the gaps take the background colour
                painter_.fillPath(fillPath, dc_.backColor);
        } else if (!forced && b.kind == Brush::Pattern && !b.pattern.isNull()) {
            brush.setTextureImage(b.pattern);
            brush.setTransform(QTransform::fromTranslate(target_.left(), target_.top()));
        }
        painter_.fillPath(fillPath, brush);
    }
    if (stroke) {
        QPen pen = qtPen();
        if (forced && pen.style() != Qt::NoPen)
            pen.setColor(*forced);
        if (pen.style() != Qt::NoPen)
            painter_.strokePath(strokePath, pen);
    }
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

bool Player::drawShape(std::uint16_t function, Reader& in)
{
    QPainterPath path;
    path.setFillRule(dc_.polyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    switch (function) {
    case rec::MoveTo:
    case rec::LineTo: {
        const double y = in.s16(), x = in.s16();
        if (!in.ok())
            return false;
        if (function == rec::LineTo) {
            path.moveTo(toDevice(dc_.position));
            path.lineTo(toDevice(QPointF(x, y)));
            fillAndStroke(path, false, true);
        }
        dc_.position = QPointF(x, y);
        return true;
    }
    case rec::Polyline:
    case rec::Polygon: {
        QPolygonF points;
        if (!readPoints(in, in.s16(), points))
            return false;
        drawPolygons({points}, function == rec::Polygon, function == rec::Polygon);
        return true;
    }
    case rec::PolyPolygon: {
        const int polygons = in.u16();
        if (!in.has(qsizetype(polygons) * 2))
            return false;
        QVector<int> counts(polygons);
        qint64 total = 0;
        for (int& c : counts)
            total += (c = in.u16());
        if (!in.has(total * 4))
            return false;
        QList<QPolygonF> all;
        for (int c : counts) {
            QPolygonF points;
            if (!readPoints(in, c, points))
                return false;
            all.append(points);
        }
        drawPolygons(all, true, true);
        return true;
    }
    case rec::SetPixel: {
        const std::uint32_t c = in.colorRef();
        const double y = in.s16(), x = in.s16();
        if (!in.ok())
            return false;
        const QPointF s = deviceScale();
        const QRectF dot(toDevice(QPointF(x, y)), QSizeF(std::max(1.0, std::abs(s.x())), std::max(1.0, std::abs(s.y()))));
        if (finite(dot.topLeft()))
            painter_.fillRect(dot, colorFromRef(c));
        return true;
    }
    case rec::FillRegion:
    case rec::PaintRegion:
    case rec::FrameRegion: {
        const int region = in.u16();
        const int brush = function == rec::PaintRegion ? -1 : in.u16();
        if (!in.ok())
            return false;
        const Object* r = objects_.at(region);
        if (!r || !std::holds_alternative<Region>(*r))
            return true;
        const QRectF box = std::get<Region>(*r).box;
        path.addRect(deviceRect(box.left(), box.top(), box.right(), box.bottom()));
        const Brush saved = dc_.brush;
        if (const Object* b = objects_.at(brush); b && std::holds_alternative<Brush>(*b))
            dc_.brush = std::get<Brush>(*b);
        if (function == rec::FrameRegion)
            painter_.strokePath(path, QPen(dc_.brush.color));
        else
            fillAndStroke(path, true, false);
        dc_.brush = saved;
        return true;
    }
    case rec::PatBlt: {
        const std::uint32_t rop = in.u32();
        const double h = in.s16(), w = in.s16(), y = in.s16(), x = in.s16();
        if (!in.ok())
            return false;
        path.addRect(deviceRect(x, y, x + w, y + h));
        const int saved = dc_.rop2;
        const Brush savedBrush = dc_.brush;
        switch (rop) {
        case 0x00F00021: break;                       // PATCOPY
        case 0x005A0049: dc_.rop2 = 7; break;         // PATINVERT
        case 0x00550009: dc_.rop2 = 6; break;         // DSTINVERT
        case 0x00000042: dc_.rop2 = 1; break;         // BLACKNESS
        case 0x00FF0062: dc_.rop2 = 16; break;        // WHITENESS
        default: return true;
        }
        if (dc_.rop2 == 1 || dc_.rop2 == 16 || dc_.rop2 == 6)
            dc_.brush.kind = Brush::Solid;
        fillAndStroke(path, true, false);
        dc_.rop2 = saved;
        dc_.brush = savedBrush;
        return true;
    }
    default:
        break;
    }

    // The box-based shapes: corner ellipse or arc ends first, then the box.
    double extra[4] = {0, 0, 0, 0};
    const int extras = function == rec::RoundRect ? 2 : (function == rec::Arc || function == rec::Pie || function == rec::Chord) ? 4 : 0;
    for (int k = 0; k < extras; ++k)
        extra[k] = in.s16();
    const double b = in.s16(), r = in.s16(), t = in.s16(), l = in.s16();
    if (!in.ok())
        return false;
    const QRectF box = deviceRect(l, t, r, b);
    if (!finite(box.topLeft()) || !finite(box.bottomRight()))
        return true;
    switch (function) {
    case rec::Rectangle:
        path.addRect(box);
        break;
    case rec::Ellipse:
        path.addEllipse(box);
        break;
    case rec::RoundRect: {
        const QPointF s = deviceScale();
        path.addRoundedRect(box, std::abs(extra[1] * s.x()) / 2, std::abs(extra[0] * s.y()) / 2);
        break;
    }
    default: {
        // Arc ends are points on rays from the centre; Qt wants the ellipse's
        // own parameter angle. Arcs run counter-clockwise as seen on the
        // device, so a file drawn with y upwards looks as it does with y down.
        const QPointF end = toDevice(QPointF(extra[1], extra[0]));
        const QPointF start = toDevice(QPointF(extra[3], extra[2]));
        const QPointF c = box.center();
        const auto angle = [&](QPointF p) {
            return qRadiansToDegrees(std::atan2((c.y() - p.y()) * box.width(), (p.x() - c.x()) * box.height()));
        };
        const double a0 = angle(start), a1 = angle(end);
        double sweep = std::fmod(a1 - a0 + 720.0, 360.0);
        if (sweep < 1e-9)
            sweep = 360.0;
        if (function == rec::Pie)
            path.moveTo(c);
        else
            path.arcMoveTo(box, a0);
        path.arcTo(box, a0, sweep);
        if (function != rec::Arc)
            path.closeSubpath();
        break;
    }
    }
    fillAndStroke(path, function != rec::Arc, true);
    return true;
}

} // namespace platform::wmf
