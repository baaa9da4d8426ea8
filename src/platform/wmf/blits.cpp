// Bit-block records: DIBs and old bitmaps stretched into a destination box
// with a raster operation. Producers draw see-through bitmaps as a pair or
// triple of blits with a mask; those are recognised and drawn as one image
// with an alpha channel, which looks right at any scale and on any device.
#include "platform/wmf/bitmaps.h"
#include "platform/wmf/player.h"
#include "platform/wmf/records.h"

#include <algorithm>
#include <cmath>

namespace platform::wmf {
namespace {

enum Rop : std::uint32_t {
    SrcCopy = 0x00CC0020,
    SrcPaint = 0x00EE0086,
    SrcAnd = 0x008800C6,
    SrcInvert = 0x00660046,
    SrcErase = 0x00440328,
    NotSrcCopy = 0x00330008,
    NotSrcErase = 0x001100A6,
    MergePaint = 0x00BB0226,
};

struct Blit {
    std::uint32_t rop = SrcCopy;
    QRectF source;          // in bitmap pixels, y downwards
    double dest[4] = {};    // logical x, y, width, height
    QImage image;           // empty when the record has no bitmap
    bool hasBitmap = false;
};

bool isBlit(std::uint16_t f)
{
    return f == rec::StretchDib || f == rec::DibStretchBlt || f == rec::DibBitBlt || f == rec::StretchBlt
        || f == rec::BitBlt || f == rec::SetDibToDev;
}

// Reads a blit record; nullopt when it lies about its own fields. `scale`
// is the device pixels a logical unit takes, across and down: a bitmap is
// decoded at no more than twice the size it is drawn at.
std::optional<Blit> readBlit(std::uint16_t function, QByteArrayView params, const Palette& palette, qint64& budget,
                             QPointF scale)
{
    Reader in(params);
    Blit b;
    double srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    int usage = 0;
    if (function == rec::SetDibToDev) {
        usage = in.u16();
        in.skip(4); // scan count and first scan: the whole DIB is drawn
        srcY = in.s16();
        srcX = in.s16();
        srcH = in.s16();
        srcW = in.s16();
        b.dest[1] = in.s16();
        b.dest[0] = in.s16();
        b.dest[2] = srcW;
        b.dest[3] = srcH;
        b.hasBitmap = true;
    } else {
        const rec::BlitLayout layout = rec::blitLayout(function, std::uint32_t(params.size()));
        b.rop = in.u32();
        if (function == rec::StretchDib)
            usage = in.u16();
        if (layout.stretch) {
            srcH = in.s16();
            srcW = in.s16();
        }
        srcY = in.s16();
        srcX = in.s16();
        if (!layout.hasBitmap)
            in.u16();
        b.dest[3] = in.s16();
        b.dest[2] = in.s16();
        b.dest[1] = in.s16();
        b.dest[0] = in.s16();
        if (!layout.stretch) {
            srcW = b.dest[2];
            srcH = b.dest[3];
        }
        b.hasBitmap = layout.hasBitmap;
    }
    if (!in.ok())
        return std::nullopt;
    if (!b.hasBitmap)
        return b;

    const bool dib = function != rec::StretchBlt && function != rec::BitBlt;
    const QSize whole = dib ? dibSize(in.rest()).value_or(QSize()) : QSize();
    QSize atMost;
    if (whole.isValid() && srcW != 0 && srcH != 0) {
        const auto drawn = [](double side, double dest, double src, double perUnit) {
            const double pixels = 2 * side * std::abs(dest) * std::abs(perUnit) / std::abs(src) + 2;
            return int(std::clamp(std::ceil(pixels), 1.0, double(side)));
        };
        atMost = QSize(drawn(whole.width(), b.dest[2], srcW, scale.x()),
                       drawn(whole.height(), b.dest[3], srcH, scale.y()));
    }
    std::optional<QImage> image = dib ? decodeDib(in.rest(), usage, palette, budget, atMost)
                                      : decodeBitmap16(in.rest(), budget);
    if (!image)
        return b; // an undecodable bitmap draws nothing but ends nothing
    b.image = *image;
    // StretchDIBits and SetDIBitsToDevice count source rows from the bottom
    // of a bottom-up DIB.
    const int height = whole.isValid() ? whole.height() : b.image.height();
    if ((function == rec::StretchDib || function == rec::SetDibToDev) && dibIsBottomUp(in.rest()))
        srcY = height - srcY - srcH;
    b.source = QRectF(srcX, srcY, srcW, srcH);
    // A bitmap made smaller keeps its source box in proportion.
    if (whole.isValid() && b.image.size() != whole) {
        const double sx = double(b.image.width()) / whole.width(), sy = double(b.image.height()) / whole.height();
        b.source = QRectF(srcX * sx, srcY * sy, srcW * sx, srcH * sy);
    }
    return b;
}

bool sameDestination(const Blit& a, const Blit& b)
{
    return std::equal(std::begin(a.dest), std::end(a.dest), std::begin(b.dest));
}

// The colour bitmap with an alpha channel taken from the mask's brightness:
// opaque where the mask is white (or black, when inverted).
QImage withMask(const Blit& colour, const Blit& mask, bool opaqueWhere)
{
    QImage out = colour.image.convertToFormat(QImage::Format_ARGB32);
    const QImage m = mask.image.size() == out.size()
        ? mask.image
        : mask.image.scaled(out.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* mline = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int level = qGray(mline[x]);
            line[x] = (line[x] & 0x00FFFFFF) | (std::uint32_t(opaqueWhere ? level : 255 - level) << 24);
        }
    }
    return out;
}

} // namespace

bool Player::drawBlit(std::size_t index, std::size_t& used)
{
    const auto& records = file_.records_;
    const auto params = [&](std::size_t i) {
        return QByteArrayView(file_.bytes_).sliced(records[i].offset, records[i].length);
    };
    std::optional<Blit> first = readBlit(records[index].function, params(index), dc_.palette, budget_, deviceScale());
    if (!first)
        return false;
    if (budget_ < 0)
        return false;
    Blit draw = *first;

    // The see-through tricks: OR a mask then AND the bitmap, AND a mask then
    // OR the bitmap, or XOR / AND mask / XOR, all on the same box.
    const auto next = [&](std::size_t k) -> std::optional<Blit> {
        if (index + k >= records.size() || !isBlit(records[index + k].function))
            return std::nullopt;
        qint64 spare = budget_;
        auto b = readBlit(records[index + k].function, params(index + k), dc_.palette, spare, deviceScale());
        if (!b || !b->hasBitmap || b->image.isNull() || !sameDestination(*b, *first))
            return std::nullopt;
        budget_ = spare;
        return b;
    };
    if (first->hasBitmap && !first->image.isNull()) {
        if (first->rop == SrcPaint || first->rop == SrcAnd) {
            if (auto second = next(1); second && second->rop == (first->rop == SrcPaint ? SrcAnd : SrcPaint)) {
                draw = *second;
                draw.image = withMask(*second, *first, first->rop == SrcPaint);
                draw.rop = SrcCopy;
                used = 1;
            }
        } else if (first->rop == SrcInvert) {
            auto second = next(1);
            auto third = second && second->rop == SrcAnd ? next(2) : std::nullopt;
            if (third && third->rop == SrcInvert) {
                draw.image = withMask(*first, *second, false);
                draw.rop = SrcCopy;
                used = 2;
            }
        }
    }

    const double* d = draw.dest;
    const QPointF a = toDevice(QPointF(d[0], d[1])), b = toDevice(QPointF(d[0] + d[2], d[1] + d[3]));
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return true;
    const QRectF box = QRectF(a, b).normalized();
    const QRectF seen = box.intersected(target_);
    if (!spend(qint64(seen.width() * seen.height() / 64)))
        return false;

    if (!draw.hasBitmap) {
        // Without a bitmap the operation works on the brush alone.
        QPainterPath path;
        path.addRect(box);
        const int saved = dc_.rop2;
        switch (draw.rop) {
        case 0x00F00021: break;                // PATCOPY
        case 0x00000042: dc_.rop2 = 1; break;  // BLACKNESS
        case 0x00FF0062: dc_.rop2 = 16; break; // WHITENESS
        case 0x00550009: dc_.rop2 = 6; break;  // DSTINVERT
        default: return true;
        }
        fillAndStroke(path, true, false);
        dc_.rop2 = saved;
        return true;
    }
    if (draw.image.isNull())
        return true;

    // A negative width or height on either side mirrors the picture.
    QRectF source = draw.source.normalized();
    const bool flipX = (b.x() < a.x()) != (draw.source.width() < 0);
    const bool flipY = (b.y() < a.y()) != (draw.source.height() < 0);
    source = source.intersected(QRectF(QPointF(0, 0), draw.image.size()));
    if (source.isEmpty() || box.isEmpty())
        return true;
    // The part drawn is cut out only when it is mirrored: copying a large
    // bitmap whole would cost as much as decoding it.
    QImage image = draw.image;
    QRectF part = source;
    if (flipX || flipY) {
        image = image.copy(source.toAlignedRect()).mirrored(flipX, flipY);
        part = QRectF(QPointF(0, 0), image.size());
    }

    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (draw.rop) {
    case SrcPaint: mode = QPainter::RasterOp_SourceOrDestination; break;
    case SrcAnd: mode = QPainter::RasterOp_SourceAndDestination; break;
    case SrcInvert: mode = QPainter::RasterOp_SourceXorDestination; break;
    case SrcErase: mode = QPainter::RasterOp_SourceAndNotDestination; break;
    case NotSrcCopy: mode = QPainter::RasterOp_NotSource; break;
    case NotSrcErase: mode = QPainter::RasterOp_NotSourceAndNotDestination; break;
    case MergePaint: mode = QPainter::RasterOp_NotSourceOrDestination; break;
    default: break;
    }
    if (mode != QPainter::CompositionMode_SourceOver && !rasterOps_) {
        // Printers and vector devices cannot combine pixels; of these only
        // the inverted copy can still be drawn faithfully.
        if (draw.rop != NotSrcCopy)
            return true;
        image.invertPixels();
        mode = QPainter::CompositionMode_SourceOver;
    }
    // HALFTONE smooths; the other stretch modes pick pixels, as the
    // producers' own renderings do.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, dc_.stretchMode == 4);
    painter_.setCompositionMode(mode);
    painter_.drawImage(box, image, part);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

} // namespace platform::wmf
