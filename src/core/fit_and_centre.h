#pragma once
// Where a picture of W x H pixels is painted in a black box: kept at its
// natural size and centred when it fits, otherwise scaled to the width or
// the height of the box.
#include <QRect>
#include <QSize>

namespace core {

struct FitConstants {
    int areaWidth;   // A
    int areaHeight;  // B
    int fitWidth;    // F: width of a picture fitted to the width
    int fitHeight;   // G: height of a picture fitted to the height
    int margin;      // M
};
inline constexpr FitConstants kPreviewFit{351, 311, 351, 311, 0};
inline constexpr FitConstants kFullScreenFit{991, 719, 987, 715, 2};

// The rectangle (possibly reaching outside the box) the picture is painted to.
QRect fitAndCentre(const QSize& natural, const FitConstants& c);

} // namespace core
