// Records that change the device-context state: saving and restoring it,
// the window and viewport, clipping, colours and modes; and the mapping
// from logical units to the painter's coordinates that the state defines.
#include "platform/wmf/parser.h"
#include "platform/wmf/player.h"
#include "platform/wmf/records.h"

#include <cmath>

namespace platform::wmf {
namespace {

// Saved states beyond this many are not kept; a file that nests deeper is
// either broken or hostile, and losing its innermost states only changes
// colours.
constexpr std::size_t deepestSave = 4096;

} // namespace

// Both forms drop every state saved after the one restored. With three saved states, -1 gives keep
// 2, so dc_ becomes saved_[2] and saved_ shrinks to 2; 1 gives keep 0 and empties it. Zero or a
// count beyond the stack changes nothing.
void Player::restoreDc(int which)
{
    // Negative: that many steps back; positive: the n-th saved state.
    std::size_t keep;
    if (which < 0) {
        // Negated in 64 bits so the most negative value cannot overflow.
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
    // The restored state carries its own clip, so the painter's clip must be set again before the
    // next drawing record.
    clipDirty_ = true;
}

// Returns false only when a record's parameters are cut short, which ends playback; unknown record
// types, and values it declines to use, still count as played.
bool Player::stateRecord(std::uint16_t function, Reader& in)
{
    Mapping& m = dc_.map;
    // Taken from the mode in force before this record.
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
        // In the metric modes SetMapMode has pinned the window to the frame, so records setting
        // its origin or extent are ignored; a zero extent is refused because toDevice divides by
        // it.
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
            // Until the first nonzero viewport extent arrives, each viewport origin also becomes
            // the reference origin that toDevice subtracts.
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
        // Example: an extent of 1000 with xNum 1 and xDen 2 becomes 500. A zero denominator leaves
        // the extent as it was, yet the record still counts as played.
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
            // The frame's height may be negative, so y then runs upwards from its top-left corner.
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
        // Mapped with the current window and viewport, so the clip stays where it was set if the
        // mapping changes later; toAlignedRect rounds outwards to whole pixels.
        const QRegion rect(deviceRect(l, t, r, b).toAlignedRect());
        // Without a clip of the file's own, the outer clip is the starting point, so excluding a
        // rectangle cuts it from the whole target.
        const QRegion current = dc_.clip.value_or(*outerClip_);
        dc_.clip = function == rec::IntersectClipRect ? current & rect : current - rect;
        clipDirty_ = true;
        return true;
    }
    case rec::SelectClipRegion: {
        const int which = in.u16();
        if (!in.ok())
            return false;
        // A region object replaces the clip through selectObject; any other kind of object, or an
        // empty slot, clears it.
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
        const QColor c = colorFromRef(in.colorRef());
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
        // All entries must be present before any is written. Entries past the current palette's
        // end are dropped, not added: with 16 colours, start 14 and count 4 set only entries 14
        // and 15.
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

// Window coordinates are scaled to the viewport, made relative to the reference viewport, then
// taken as a fraction of the target. Example: x 40, window origin 0 and extent 100, viewport
// origin 0 and extent 200, reference origin 0 and extent 200 give (40/100*200)/200 = 0.4 of the
// target's width.
QPointF Player::toDevice(QPointF p) const
{
    const Mapping& m = dc_.map;
    const double ux = ((p.x() - m.windowOrg.x()) / m.windowExt.x() * m.viewportExt.x() + m.viewportOrg.x() - m.refOrg.x())
                    / m.refExt.x();
    const double uy = ((p.y() - m.windowOrg.y()) / m.windowExt.y() * m.viewportExt.y() + m.viewportOrg.y() - m.refOrg.y())
                    / m.refExt.y();
    return QPointF(target_.left() + ux * target_.width(), target_.top() + uy * target_.height());
}

// The factor toDevice applies per logical unit; with the numbers there, 200/(100*200) of the
// target's width. Signs are kept, so a flipped axis gives a negative scale.
QPointF Player::deviceScale() const
{
    const Mapping& m = dc_.map;
    return QPointF(m.viewportExt.x() / (m.windowExt.x() * m.refExt.x()) * target_.width(),
                   m.viewportExt.y() / (m.windowExt.y() * m.refExt.y()) * target_.height());
}

QRectF Player::deviceRect(double left, double top, double right, double bottom) const
{
    // normalized keeps the size positive when the mapping flips an axis.
    return QRectF(toDevice(QPointF(left, top)), toDevice(QPointF(right, bottom))).normalized();
}

void Player::applyClip()
{
    // The file's clip never reaches past the outer clip built by the constructor.
    QRegion r = dc_.clip ? *dc_.clip & *outerClip_ : *outerClip_;
    painter_.setClipRegion(r);
    clipDirty_ = false;
}

} // namespace platform::wmf
