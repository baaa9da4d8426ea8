#include "tools/print_layout.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {
// The ratio is single precision and clamped, and the sizes made from it are
// worked out in double precision, as the layout has always computed them:
// a picture of 12000 x 15000 twips is then 8120.0001 wide at left 3364, and
// pictures go where they always went.
constexpr float kLargestRatio = 14850.0f;
constexpr float kSmallestRatio = 0.0000985221704f; // the float nearest 1/10150
constexpr float kRatioBelowSmallest = 0.005f;

PreviewLayout fitToWidth(float r)
{
    const double height = kPreviewAreaWidth / double(r);
    return {{0, std::floor((kPreviewAreaHeight - height) / 2), double(kPreviewAreaWidth), std::floor(height)}, true};
}

PreviewLayout fitToHeight(float r)
{
    const double width = kPreviewAreaHeight * double(r);
    return {{std::floor((kPreviewAreaWidth - width) / 2), 0, width, double(kPreviewAreaHeight)}, true};
}
} // namespace

PreviewLayout previewLayout(int naturalWidth, int naturalHeight)
{
    const float w = float(std::max(naturalWidth, 1));
    const int h = std::max(naturalHeight, 1);
    float r = w / float(h);
    if (r > kLargestRatio)
        r = kLargestRatio;
    if (r < kSmallestRatio)
        r = kRatioBelowSmallest;

    const bool wider = w > kPreviewAreaWidth;
    const bool higher = h > kPreviewAreaHeight;
    if (!wider && !higher)
        return {{std::floor((kPreviewAreaWidth - double(w)) / 2), std::floor((kPreviewAreaHeight - h) / 2.0), double(w),
                 double(h)},
                false};
    if (wider && !higher)
        return fitToWidth(r);
    if (!wider)
        return fitToHeight(r);
    // Larger than the area both ways: W against H decides, not the picture's
    // shape against the area's, so a picture a little wider than high
    // overflows the area's height.
    if (w > float(h))
        return fitToWidth(r);
    if (w < float(h))
        return fitToHeight(r);
    return {{double(kPreviewAreaWidth - kPreviewAreaHeight) / 2, 0, double(kPreviewAreaHeight),
             double(kPreviewAreaHeight)},
            true};
}

TwipsRect printedPlace(const TwipsRect& place)
{
    return {std::floor((kPageWidth - place.width) / 2), std::floor((kPageHeight - place.height) / 2), place.width,
            place.height};
}

} // namespace tools
