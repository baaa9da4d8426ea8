#include "platform/wmf/player.h"

#include "platform/wmf/bitmaps.h"
#include "platform/wmf/charset.h"
#include "platform/wmf/parser.h"
#include "platform/wmf/records.h"

#include <QPaintEngine>
#include <cmath>

namespace platform::wmf {
namespace {

// Saved states beyond this many are not kept; a file that nests deeper is
// either broken or hostile, and losing its innermost states only changes
// colours.
constexpr std::size_t deepestSave = 4096;

QColor fromColorRef(std::uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

Font readFont(Reader& in)
{
    Font f;
    f.height = in.s16();
    f.width = in.s16();
    f.escapement = in.s16();
    in.s16(); // orientation: Windows ignores it outside the advanced mode
    f.weight = in.s16();
    f.italic = in.u8();
    f.underline = in.u8();
    f.strikeOut = in.u8();
    f.charset = in.u8();
    in.skip(4); // precision, quality, pitch and family
    // The face name is up to 32 bytes, zero-ended, often cut short.
    QByteArrayView name = in.rest().first(std::min<qsizetype>(in.remaining(), 32));
    const qsizetype end = name.indexOf('\0');
    if (end >= 0)
        name = name.first(end);
    f.face = decodeText(name, f.charset).trimmed();
    return f;
}

} // namespace

Player::Player(const Metafile& file, QPainter& painter, const QRectF& target)
    : file_(file), painter_(painter), target_(target), objects_(file.objectSlots_)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    const QPaintEngine* engine = painter_.paintEngine();
    rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);

    // Whatever the file does, it stays inside the target and the caller's clip.
    QRegion outer(target_.toAlignedRect());
    if (painter_.hasClipping())
        outer &= painter_.clipRegion();
    outerClip_ = outer;

    const QRectF frame = file_.frame_;
    dc_.map.windowOrg = frame.topLeft();
    dc_.map.windowExt = QPointF(frame.width(), frame.height());
}

Player::~Player()
{
    painter_.restore();
}

void Player::run()
{
    if (target_.isEmpty() || !target_.isValid())
        return;
    for (std::size_t i = 0; i < file_.records_.size(); ++i) {
        std::size_t used = 0;
        if (!spend(1) || !play(i, used))
            return;
        i += used;
    }
}

Reader Player::readerFor(std::size_t index) const
{
    const RecordSpan& r = file_.records_[index];
    return Reader(QByteArrayView(file_.bytes_).sliced(r.offset, r.length));
}

bool Player::spend(qint64 cost)
{
    budget_ -= std::max<qint64>(cost, 0);
    return budget_ >= 0;
}

double Player::naturalToDevice() const
{
    return target_.height() / std::max(1, file_.size_.height());
}

bool Player::play(std::size_t index, std::size_t& used)
{
    const std::uint16_t function = file_.records_[index].function;
    Reader in = readerFor(index);
    switch (function) {
    case rec::CreatePenIndirect:
    case rec::CreateBrushIndirect:
    case rec::CreateFontIndirect:
    case rec::CreatePalette:
    case rec::CreateRegion:
    case rec::CreatePatternBrush:
    case rec::DibCreatePatternBrush:
        return createObject(function, in);
    case rec::SelectObject:
    case rec::SelectPalette: {
        const int which = in.u16();
        if (in.ok())
            selectObject(which);
        return in.ok();
    }
    case rec::DeleteObject: {
        const int which = in.u16();
        if (in.ok())
            objects_.remove(which);
        return in.ok();
    }
    case rec::MoveTo:
    case rec::LineTo:
    case rec::Polyline:
    case rec::Polygon:
    case rec::PolyPolygon:
    case rec::Rectangle:
    case rec::RoundRect:
    case rec::Ellipse:
    case rec::Arc:
    case rec::Pie:
    case rec::Chord:
    case rec::SetPixel:
    case rec::PatBlt:
    case rec::FillRegion:
    case rec::PaintRegion:
    case rec::FrameRegion:
        if (clipDirty_)
            applyClip();
        return drawShape(function, in);
    case rec::TextOut:
    case rec::ExtTextOut:
        if (clipDirty_)
            applyClip();
        return drawText(function, in);
    case rec::StretchDib:
    case rec::DibStretchBlt:
    case rec::DibBitBlt:
    case rec::StretchBlt:
    case rec::BitBlt:
    case rec::SetDibToDev:
        if (clipDirty_)
            applyClip();
        return drawBlit(index, used);
    default:
        // Comments, escapes and records without a visible effect here.
        return stateRecord(function, in);
    }
}

bool Player::createObject(std::uint16_t function, Reader& in)
{
    switch (function) {
    case rec::CreatePenIndirect: {
        Pen p;
        p.style = in.u16();
        p.width = std::abs(in.s16());
        in.s16(); // the height of the width point is unused
        p.color = fromColorRef(in.colorRef());
        if (!in.ok())
            return false;
        objects_.add(p);
        return true;
    }
    case rec::CreateBrushIndirect: {
        Brush b;
        b.kind = in.u16();
        b.color = fromColorRef(in.colorRef());
        b.hatch = in.u16();
        if (!in.ok())
            return false;
        if (b.kind != Brush::Hollow && b.kind != Brush::Hatched)
            b.kind = Brush::Solid; // pattern kinds without a pattern draw solid
        objects_.add(b);
        return true;
    }
    case rec::CreateFontIndirect: {
        Font f = readFont(in);
        if (!in.ok())
            return false;
        objects_.add(f);
        return true;
    }
    case rec::CreatePalette: {
        in.u16(); // version
        const int count = in.u16();
        if (!in.ok() || !in.has(qsizetype(count) * 4))
            return false;
        Palette p;
        p.colors.reserve(count);
        for (int i = 0; i < count; ++i) {
            const int r = in.u8(), g = in.u8(), b = in.u8();
            in.u8();
            p.colors.append(qRgb(r, g, b));
        }
        objects_.add(p);
        return true;
    }
    case rec::CreateRegion: {
        in.skip(14); // chain, type, counts and sizes
        const double l = in.s16(), t = in.s16(), r = in.s16(), b = in.s16();
        if (!in.ok())
            return false;
        objects_.add(Region{QRectF(QPointF(l, t), QPointF(r, b)).normalized()});
        return true;
    }
    default: { // pattern brushes
        Brush b;
        b.kind = Brush::Pattern;
        if (function == rec::DibCreatePatternBrush) {
            in.u16(); // style
            const int usage = in.u16();
            if (!in.ok())
                return false;
            b.pattern = decodeDib(in.rest(), usage, dc_.palette, budget_).value_or(QImage());
        } else {
            b.pattern = decodeBitmap16(in.rest(), budget_).value_or(QImage());
        }
        if (b.pattern.isNull()) {
            b.kind = Brush::Solid;
            b.color = Qt::gray;
        }
        objects_.add(b);
        return true;
    }
    }
}

void Player::selectObject(int index)
{
    const Object* o = objects_.at(index);
    if (!o)
        return; // a bad index selects nothing, as on Windows
    if (auto p = std::get_if<Pen>(o))
        dc_.pen = *p;
    else if (auto b = std::get_if<Brush>(o))
        dc_.brush = *b;
    else if (auto f = std::get_if<Font>(o))
        dc_.font = *f;
    else if (auto pal = std::get_if<Palette>(o))
        dc_.palette = *pal;
    else if (auto r = std::get_if<Region>(o)) {
        dc_.clip = QRegion(deviceRect(r->box.left(), r->box.top(), r->box.right(), r->box.bottom()).toAlignedRect());
        clipDirty_ = true;
    }
}

void Player::restoreDc(int which)
{
    // Negative: that many steps back; positive: the n-th saved state.
    std::size_t keep;
    if (which < 0) {
        const std::size_t back = std::size_t(-qint64(which));
        if (back > saved_.size())
            return;
        keep = saved_.size() - back;
    } else {
        if (which == 0 || std::size_t(which) > saved_.size())
            return;
        keep = std::size_t(which) - 1;
    }
    dc_ = saved_[keep];
    saved_.resize(keep);
    clipDirty_ = true;
}

bool Player::stateRecord(std::uint16_t function, Reader& in)
{
    Mapping& m = dc_.map;
    const bool metric = metricUnitsPerInch(m.mode) > 0;
    switch (function) {
    case rec::SaveDc:
        if (saved_.size() < deepestSave)
            saved_.push_back(dc_);
        return true;
    case rec::RestoreDc: {
        const int which = in.s16();
        if (in.ok())
            restoreDc(which);
        return in.ok();
    }
    case rec::SetWindowOrg:
    case rec::SetWindowExt:
    case rec::SetViewportOrg:
    case rec::SetViewportExt:
    case rec::OffsetWindowOrg:
    case rec::OffsetViewportOrg: {
        const double y = in.s16(), x = in.s16();
        if (!in.ok())
            return false;
        const QPointF v(x, y);
        if (function == rec::SetWindowOrg && !metric)
            m.windowOrg = v;
        else if (function == rec::SetWindowExt && !metric && x != 0 && y != 0)
            m.windowExt = v;
        else if (function == rec::OffsetWindowOrg)
            m.windowOrg += v;
        else if (function == rec::OffsetViewportOrg)
            m.viewportOrg += v;
        else if (function == rec::SetViewportOrg) {
            m.viewportOrg = v;
            if (!m.viewportSeen)
                m.refOrg = v;
        } else if (function == rec::SetViewportExt && x != 0 && y != 0) {
            // The first viewport is the target itself; later ones move
            // and scale relative to it.
            if (!m.viewportSeen) {
                m.refExt = v;
                m.viewportSeen = true;
            }
            m.viewportExt = v;
        }
        return true;
    }
    case rec::ScaleWindowExt:
    case rec::ScaleViewportExt: {
        const double yDen = in.s16(), yNum = in.s16(), xDen = in.s16(), xNum = in.s16();
        if (!in.ok())
            return false;
        QPointF& ext = function == rec::ScaleWindowExt ? m.windowExt : m.viewportExt;
        if (xDen == 0 || yDen == 0)
            return true;
        const QPointF scaled(ext.x() * xNum / xDen, ext.y() * yNum / yDen);
        // Keep the mapping finite: repeated scaling must not reach zero.
        const auto usable = [](double v) { return std::abs(v) >= 1e-3 && std::abs(v) <= 1e7; };
        if (usable(scaled.x()) && usable(scaled.y()))
            ext = scaled;
        return true;
    }
    case rec::SetMapMode: {
        const int mode = in.u16();
        if (!in.ok())
            return false;
        m.mode = mode;
        if (metricUnitsPerInch(mode) > 0) {
            // Fixed units with y upwards: the whole frame maps to the target.
            const QRectF f = file_.frame_;
            m.windowOrg = f.topLeft();
            m.windowExt = QPointF(f.width(), f.height());
        }
        return true;
    }
    case rec::IntersectClipRect:
    case rec::ExcludeClipRect: {
        const double b = in.s16(), r = in.s16(), t = in.s16(), l = in.s16();
        if (!in.ok())
            return false;
        const QRegion rect(deviceRect(l, t, r, b).toAlignedRect());
        const QRegion current = dc_.clip.value_or(*outerClip_);
        dc_.clip = function == rec::IntersectClipRect ? current & rect : current - rect;
        clipDirty_ = true;
        return true;
    }
    case rec::SelectClipRegion: {
        const int which = in.u16();
        if (!in.ok())
            return false;
        if (const Object* o = objects_.at(which); o && std::holds_alternative<Region>(*o))
            selectObject(which);
        else {
            dc_.clip.reset(); // region 0 or none: no clip of the file's own
            clipDirty_ = true;
        }
        return true;
    }
    case rec::SetTextColor:
    case rec::SetBkColor: {
        const QColor c = fromColorRef(in.colorRef());
        if (!in.ok())
            return false;
        (function == rec::SetTextColor ? dc_.textColor : dc_.backColor) = c;
        return true;
    }
    case rec::SetBkMode:
    case rec::SetPolyFillMode:
    case rec::SetTextAlign:
    case rec::SetRop2:
    case rec::SetStretchBltMode: {
        const int v = in.u16();
        if (!in.ok())
            return false;
        switch (function) {
        case rec::SetBkMode: dc_.backMode = v; break;
        case rec::SetPolyFillMode: dc_.polyFillMode = v; break;
        case rec::SetTextAlign: dc_.textAlign = v; break;
        case rec::SetRop2: dc_.rop2 = v; break;
        default: dc_.stretchMode = v; break;
        }
        return true;
    }
    case rec::SetPalEntries: {
        const int start = in.u16(), count = in.u16();
        if (!in.ok() || !in.has(qsizetype(count) * 4))
            return false;
        for (int i = 0; i < count; ++i) {
            const int r = in.u8(), g = in.u8(), b = in.u8();
            in.u8();
            if (start + i < dc_.palette.colors.size())
                dc_.palette.colors[start + i] = qRgb(r, g, b);
        }
        return true;
    }
    default:
        return true;
    }
}

QPointF Player::toDevice(QPointF p) const
{
    const Mapping& m = dc_.map;
    const double ux = ((p.x() - m.windowOrg.x()) / m.windowExt.x() * m.viewportExt.x() + m.viewportOrg.x() - m.refOrg.x())
                    / m.refExt.x();
    const double uy = ((p.y() - m.windowOrg.y()) / m.windowExt.y() * m.viewportExt.y() + m.viewportOrg.y() - m.refOrg.y())
                    / m.refExt.y();
    return QPointF(target_.left() + ux * target_.width(), target_.top() + uy * target_.height());
}

QPointF Player::deviceScale() const
{
    const Mapping& m = dc_.map;
    return QPointF(m.viewportExt.x() / (m.windowExt.x() * m.refExt.x()) * target_.width(),
                   m.viewportExt.y() / (m.windowExt.y() * m.refExt.y()) * target_.height());
}

QRectF Player::deviceRect(double left, double top, double right, double bottom) const
{
    return QRectF(toDevice(QPointF(left, top)), toDevice(QPointF(right, bottom))).normalized();
}

void Player::applyClip()
{
    QRegion r = dc_.clip ? *dc_.clip & *outerClip_ : *outerClip_;
    painter_.setClipRegion(r);
    clipDirty_ = false;
}

} // namespace platform::wmf
