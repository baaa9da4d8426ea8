#pragma once
// The program's look in one place: its colours, and the conversion of the
// window layouts, which are written in twips (15 to a pixel).
#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace ui {

inline constexpr QColor kWindowColour{250, 210, 150}; // the program's windows
inline constexpr QColor kFieldColour{255, 224, 192};  // lists, text boxes, tree, drive list
inline constexpr QColor kCaptionColour{64, 0, 64};    // information lines and headers

inline constexpr int kTwipsPerPixel = 15;

// Every layout place drops the part of a pixel its twips leave over, each
// number on its own: a rectangle's width is converted, not its right edge.
constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr QPoint toPixels(QPoint twips) { return {toPixels(twips.x()), toPixels(twips.y())}; }
constexpr QSize toPixels(QSize twips) { return {toPixels(twips.width()), toPixels(twips.height())}; }
constexpr QRect toPixels(QRect twips)
{
    return {toPixels(twips.x()), toPixels(twips.y()), toPixels(twips.width()), toPixels(twips.height())};
}
constexpr QLine toPixels(QLine twips) { return {toPixels(twips.p1()), toPixels(twips.p2())}; }

// The print preview places a page's picture on the nearest pixel instead,
// so that it stands where the printed one will.
inline int toPixelsRounded(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

} // namespace ui
