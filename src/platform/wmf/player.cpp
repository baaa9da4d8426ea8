/*
 * Replays a parsed Metafile's records onto a QPainter so the picture fills a target rectangle. The
 * constructor saves the painter, sets antialiasing, builds an outer clip and starts the window at
 * the file's frame; the destructor restores the painter. run plays records in file order against
 * budget_, and play sends each by type to object creation, selection, drawing or stateRecord.
 * Created objects go into objects_, sized from the header, and selecting one copies it into dc_,
 * the state drawing reads.
 */
#include "platform/wmf/player.h"

#include "platform/wmf/bitmaps.h"
#include "platform/wmf/charset.h"
#include "platform/wmf/parser.h"
#include "platform/wmf/records.h"

#include <QPaintEngine>
#include <cmath>

namespace platform::wmf {
namespace {

// The character set is read before the face name because the name is decoded with it.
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
    // Paired with restore in the destructor, so hints and clips set while playing do not reach the
    // caller's painter.
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    const QPaintEngine* engine = painter_.paintEngine();
    rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);

    // Whatever the file does, it stays inside the target and the caller's clip.
    QRegion outer(target_.toAlignedRect());
    // toAlignedRect rounds the target outwards: a target from 0.5 to 10.5 yields a region from 0
    // to 11.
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
    // Stops at the first record that fails to read or runs the budget out, so nothing after it is
    // drawn. play may report in used how many following records it also took, and those are
    // skipped.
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
    // The parser checked every record's offset and length against the file, so this slice lies
    // inside bytes_.
    return Reader(QByteArrayView(file_.bytes_).sliced(r.offset, r.length));
}

bool Player::spend(qint64 cost)
{
    // Negative costs count as zero, so the budget only falls; with 1 left, spend(1) succeeds at 0
    // and the next call fails at -1.
    budget_ -= std::max<qint64>(cost, 0);
    return budget_ >= 0;
}

double Player::naturalToDevice() const
{
    // Taken from heights: a 200-pixel-high target for a natural height of 100 gives 2.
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
        // Clip changes collect until something is drawn; only then is the painter's clip set.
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
    // stateRecord accepts unknown types, so they are skipped rather than ending playback.
    default:
        // Comments, escapes and records without a visible effect here.
        return stateRecord(function, in);
    }
}

// Each record that reads fully adds one object to the table; a short record returns false and ends
// playback.
bool Player::createObject(std::uint16_t function, Reader& in)
{
    switch (function) {
    case rec::CreatePenIndirect: {
        Pen p;
        p.style = in.u16();
        p.width = std::abs(in.s16());
        in.s16(); // the height of the width point is unused
        p.color = colorFromRef(in.colorRef());
        if (!in.ok())
            return false;
        objects_.add(p);
        return true;
    }
    case rec::CreateBrushIndirect: {
        Brush b;
        b.kind = in.u16();
        b.color = colorFromRef(in.colorRef());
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
        // Every entry must be present before space is reserved, so a large count in a short record
        // fails instead of reading past it.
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
        // Only the region's bounding box is kept; its scans are not read.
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
            const int style = in.u16();
            const int usage = in.u16();
            if (!in.ok())
                return false;
            // BS_PATTERN carries an old device-dependent bitmap, the others a DIB.
            b.pattern = (style == 3 ? decodeBitmap16(in.rest(), budget_)
                                    : decodeDib(in.rest(), usage, dc_.palette, budget_))
                            .value_or(QImage());
        } else {
            b.pattern = decodeBitmap16(in.rest(), budget_).value_or(QImage());
        }
        // A pattern that fails to decode still adds a brush, drawn solid grey, rather than
        // dropping the record.
        if (b.pattern.isNull()) {
            b.kind = Brush::Solid;
            b.color = Qt::gray;
        }
        objects_.add(b);
        return true;
    }
    }
}

// Objects are copied into dc_, so deleting one later leaves the selection unchanged. A region
// becomes a device rectangle under the mapping current now, replacing the clip rather than
// intersecting it.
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

} // namespace platform::wmf
