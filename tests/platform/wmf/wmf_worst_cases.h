#pragma once
// Metafiles made to be slow to draw: polygons whose edges cross many pixel
// rows, and run-length bitmaps of a few bytes that claim millions of pixels.
// Shared by the renderer's tests and its benchmark.
#include "wmf_builder.h"

#include <QRandomGenerator>
#include <QRect>

#include <cmath>

namespace testing {

inline constexpr int polygonRecord = 0x0324;

// `count` POLYGON records of `points` random points each, every point within
// `spread` logical units either side of the polygon's centre, which is
// random within `centres`: self-intersecting scribbles whose edges are as
// long as the spread.
inline WmfBuilder& addScribbles(WmfBuilder& b, QRandomGenerator& random, int count, int points, const QRect& centres,
                                int spread)
{
    for (int k = 0; k < count; ++k) {
        const int cx = centres.left() + int(random.bounded(std::max(1, centres.width())));
        const int cy = centres.top() + int(random.bounded(std::max(1, centres.height())));
        QList<int> words{points};
        words.reserve(1 + 2 * points);
        for (int i = 0; i < points; ++i) {
            words.append(cx + int(random.bounded(2 * spread + 1)) - spread);
            words.append(cy + int(random.bounded(2 * spread + 1)) - spread);
        }
        b.record(polygonRecord, words);
    }
    return b;
}

// `count` circles of `points` points and the given radius, their centres
// random within `centres`: each point a little from the next, the detail of
// a real drawing.
inline WmfBuilder& addCircles(WmfBuilder& b, QRandomGenerator& random, int count, int points, const QRect& centres,
                              int radius)
{
    for (int k = 0; k < count; ++k) {
        const int cx = centres.left() + int(random.bounded(std::max(1, centres.width())));
        const int cy = centres.top() + int(random.bounded(std::max(1, centres.height())));
        QList<int> words{points};
        for (int i = 0; i < points; ++i) {
            const double angle = 2 * M_PI * i / points;
            words.append(cx + int(std::lround(radius * std::cos(angle))));
            words.append(cy + int(std::lround(radius * std::sin(angle))));
        }
        b.record(polygonRecord, words);
    }
    return b;
}

// A DIB header for a w x h RLE8 bitmap with a grey palette, whose data ends
// at once: a few bytes for a bitmap of any size.
inline QByteArray emptyRle8(int w, int h)
{
    QByteArray d;
    for (std::uint32_t v : {40u, std::uint32_t(w), std::uint32_t(h)})
        WmfBuilder::put32(d, v);
    WmfBuilder::put16(d, 1);
    WmfBuilder::put16(d, 8);
    WmfBuilder::put32(d, 1);
    for (int i = 0; i < 5; ++i)
        WmfBuilder::put32(d, 0);
    for (int i = 0; i < 256; ++i)
        WmfBuilder::put32(d, std::uint32_t(i * 0x010101));
    d.append(char(0));
    d.append(char(1));
    return d;
}

// STRETCHDIB of a bitmap over the whole of a page of side `page`.
inline WmfBuilder& addStretchDib(WmfBuilder& b, std::uint32_t rop, const QByteArray& dib, int w, int h, int page)
{
    return b.record(0x0F43, {WmfBuilder::low32(rop), WmfBuilder::high32(rop), 0, h, w, 0, 0, page, page, 0, 0}, dib);
}

} // namespace testing
