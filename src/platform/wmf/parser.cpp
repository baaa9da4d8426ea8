#include "platform/wmf/parser.h"

#include "platform/wmf/reader.h"
#include "platform/wmf/records.h"

#include <cmath>

namespace platform::wmf {
namespace {

constexpr std::uint32_t placeableKey = 0x9AC6CDD7;
constexpr qsizetype placeableBytes = 22;
constexpr qsizetype headerBytes = 18;
constexpr double screenDpi = 96.0;
// A natural size larger than this would only make callers allocate huge
// images; the picture is scaled down to fit it, keeping its shape.
constexpr double largestSide = 32767.0;

struct Placeable {
    QRectF box;
    int unitsPerInch = 0;
};

std::optional<Placeable> readPlaceable(Reader& in)
{
    Placeable p;
    in.u16(); // handle, meaningless in a file
    const double left = in.s16(), top = in.s16(), right = in.s16(), bottom = in.s16();
    p.unitsPerInch = in.u16();
    in.u32(); // reserved
    in.u16(); // checksum: producers get it wrong often enough that it decides nothing
    if (!in.ok())
        return std::nullopt;
    // A box given right to left would mirror the picture; no producer means that.
    p.box = QRectF(left, top, right - left, bottom - top).normalized();
    return p;
}

// The window, viewport and mapping mode the file sets up before it draws,
// the embedded enhanced metafile's frame (written by Windows and LibreOffice
// as comments) and the bounding box of everything drawn.
struct Survey {
    std::optional<QPointF> windowOrg, windowExt, viewportExt;
    int mapMode = 0;
    std::optional<QSizeF> emfFrame; // hundredths of a millimetre
    QPointF low, high; // corners of everything drawn
    bool anyDrawn = false;

    void include(QPointF p)
    {
        if (!anyDrawn) {
            low = high = p;
            anyDrawn = true;
            return;
        }
        low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
        high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
    }
    void includeRect(Reader& in) // bottom, right, top, left
    {
        const double b = in.s16(), r = in.s16(), t = in.s16(), l = in.s16();
        if (in.ok()) {
            include(QPointF(l, t));
            include(QPointF(r, b));
        }
    }
    void includePoints(Reader& in, qint64 count)
    {
        for (int i = 0; i < count && in.ok(); ++i) {
            const QPointF p = in.point();
            if (in.ok())
                include(p);
        }
    }
};

// Enhanced metafile header inside the first 'WMFC' comment: its frame gives
// the size a file without a placeable header was made at.
void readEmfComment(Reader& in, Survey& s)
{
    if (in.u16() != 0x000F) // comment escape
        return;
    in.u16(); // byte count
    if (in.u32() != 0x43464D57 || in.u32() != 1) // 'WMFC', enhanced metafile
        return;
    in.skip(4 + 2 + 4 + 4 + 4 + 4 + 4); // version, checksum, flags, counts, sizes
    if (in.u32() != 1) // EMR_HEADER
        return;
    in.skip(4 + 16); // record size, bounds in device units
    const double l = in.s32(), t = in.s32(), r = in.s32(), b = in.s32();
    if (in.ok() && r > l && b > t)
        s.emfFrame = QSizeF(r - l, b - t);
}

void surveyRecord(const RecordSpan& r, Reader in, Survey& s)
{
    switch (r.function) {
    case rec::SetWindowOrg:
    case rec::SetWindowExt:
    case rec::SetViewportExt: {
        const double y = in.s16(), x = in.s16();
        if (!in.ok())
            return;
        auto& slot = r.function == rec::SetWindowOrg ? s.windowOrg
                   : r.function == rec::SetWindowExt ? s.windowExt
                                                     : s.viewportExt;
        if (!slot && (r.function == rec::SetWindowOrg || (x != 0 && y != 0)))
            slot = QPointF(x, y);
        return;
    }
    case rec::SetMapMode:
        if (!s.mapMode)
            s.mapMode = in.u16();
        return;
    case rec::Escape:
        if (!s.emfFrame)
            readEmfComment(in, s);
        return;
    case rec::MoveTo:
    case rec::LineTo:
    case rec::SetPixel: {
        if (r.function == rec::SetPixel)
            in.u32();
        const double y = in.s16(), x = in.s16();
        if (in.ok())
            s.include(QPointF(x, y));
        return;
    }
    case rec::Polygon:
    case rec::Polyline:
        s.includePoints(in, in.s16());
        return;
    case rec::PolyPolygon: {
        const int polygons = in.u16();
        qint64 points = 0;
        for (int i = 0; i < polygons && in.ok(); ++i)
            points += in.u16();
        s.includePoints(in, points);
        return;
    }
    case rec::Rectangle:
    case rec::Ellipse:
        s.includeRect(in);
        return;
    case rec::RoundRect:
        in.skip(4);
        s.includeRect(in);
        return;
    case rec::Arc:
    case rec::Pie:
    case rec::Chord:
        in.skip(8);
        s.includeRect(in);
        return;
    case rec::TextOut: {
        const int count = in.s16();
        in.skip(count + (count & 1));
        const double y = in.s16(), x = in.s16();
        if (in.ok())
            s.include(QPointF(x, y));
        return;
    }
    case rec::ExtTextOut: {
        const double y = in.s16(), x = in.s16();
        if (in.ok())
            s.include(QPointF(x, y));
        return;
    }
    case rec::StretchDib:
    case rec::DibStretchBlt:
    case rec::StretchBlt:
    case rec::DibBitBlt:
    case rec::BitBlt: {
        in.skip(rec::blitLayout(r.function, r.length).destinationWord * 2);
        const double h = in.s16(), w = in.s16(), y = in.s16(), x = in.s16();
        if (in.ok()) {
            s.include(QPointF(x, y));
            s.include(QPointF(x + w, y + h));
        }
        return;
    }
    default:
        return;
    }
}

QSize wholePixels(QSizeF px)
{
    double w = std::abs(px.width()), h = std::abs(px.height());
    const double longest = std::max(w, h);
    if (longest > largestSide) {
        w *= largestSide / longest;
        h *= largestSide / longest;
    }
    return QSize(std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h))));
}

} // namespace

double metricUnitsPerInch(int mapMode)
{
    switch (mapMode) {
    case 2: return 254.0;   // MM_LOMETRIC, tenths of a millimetre
    case 3: return 2540.0;  // MM_HIMETRIC, hundredths of a millimetre
    case 4: return 100.0;   // MM_LOENGLISH
    case 5: return 1000.0;  // MM_HIENGLISH
    case 6: return 1440.0;  // MM_TWIPS
    default: return 0.0;
    }
}

std::optional<Metafile> Parser::parse(const QByteArray& bytes)
{
    Metafile m;
    m.bytes_ = bytes;
    QByteArrayView all(m.bytes_);
    Reader in(all);

    std::optional<Placeable> placeable;
    if (in.u32() == placeableKey) {
        placeable = readPlaceable(in);
        if (!placeable)
            return std::nullopt;
    } else {
        in = Reader(all);
    }

    const qsizetype headerAt = in.position();
    const std::uint16_t type = in.u16();
    const std::uint16_t headerWords = in.u16();
    const std::uint16_t version = in.u16();
    in.u32(); // file size in words: often wrong, the records decide
    const std::uint16_t objects = in.u16();
    in.u32(); // largest record
    in.u16(); // unused
    if (!in.ok() || (type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        return std::nullopt;
    m.objectSlots_ = objects;

    // The record chain: every record must fit inside the file; one that
    // claims less than its own fixed part or more than is left ends it.
    qsizetype at = headerAt + headerBytes;
    while (at < all.size()) {
        Reader head(all.sliced(at));
        const std::uint32_t words = head.u32();
        const std::uint16_t function = head.u16();
        if (!head.ok() || words < 3 || words > std::uint32_t((all.size() - at) / 2)) {
            m.truncated_ = true;
            break;
        }
        if (function == rec::Eof)
            break;
        m.records_.push_back({std::uint32_t(at + 6), std::uint32_t(words * 2 - 6), function});
        at += qsizetype(words) * 2;
    }

    Survey s;
    for (const RecordSpan& r : m.records_)
        surveyRecord(r, Reader(all.sliced(r.offset, r.length)), s);

    const double metric = metricUnitsPerInch(s.mapMode);
    if (placeable && placeable->unitsPerInch > 0 && placeable->box.width() != 0 && placeable->box.height() != 0) {
        m.frame_ = placeable->box;
        m.size_ = wholePixels(placeable->box.size() * (screenDpi / placeable->unitsPerInch));
    } else if (s.windowExt && !metric) {
        m.frame_ = QRectF(s.windowOrg.value_or(QPointF()), QSizeF(s.windowExt->x(), s.windowExt->y()));
        // The window alone has no unit: the viewport's pixels give one, then
        // the embedded enhanced metafile's frame, else a unit is a pixel.
        if (s.viewportExt && (s.mapMode == 7 || s.mapMode == 8))
            m.size_ = wholePixels(QSizeF(s.viewportExt->x(), s.viewportExt->y()));
        else if (s.emfFrame)
            m.size_ = wholePixels(*s.emfFrame * (screenDpi / 2540.0));
        else
            m.size_ = wholePixels(m.frame_.size());
    } else if (s.anyDrawn) {
        QRectF box(s.low, s.high);
        box.setWidth(std::max(box.width(), 1.0));
        box.setHeight(std::max(box.height(), 1.0));
        if (metric) {
            // y runs upwards: the frame's top edge is the largest y.
            m.frame_ = QRectF(box.left(), box.bottom(), box.width(), -box.height());
            m.size_ = wholePixels(box.size() * (screenDpi / metric));
        } else {
            m.frame_ = box;
            m.size_ = wholePixels(box.size());
        }
    } else {
        return std::nullopt; // nothing says how large it is, nothing is drawn
    }
    return m;
}

} // namespace platform::wmf
