#pragma once
// Where the picture goes in the print preview and on the printed page, in
// twips (1/1440 inch). The preview lays the picture out on an area of
// 14850 x 10150 twips: at its natural size when it fits, otherwise fitted to
// the width or the height; the page centres the same rectangle on a
// printable area of 15933 x 11113 twips.
namespace tools {

inline constexpr int kPreviewAreaWidth = 14850;
inline constexpr int kPreviewAreaHeight = 10150;
inline constexpr int kPageWidth = 15933;
inline constexpr int kPageHeight = 11113;

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};

struct PreviewLayout {
    TwipsRect place;
    bool stretch = false; // the picture is stretched to the place's size
};

// naturalWidth and naturalHeight: the picture's size in twips, whole numbers.
PreviewLayout previewLayout(int naturalWidth, int naturalHeight);
// The rectangle printed for a picture laid out at place in the preview.
TwipsRect printedPlace(const TwipsRect& place);

} // namespace tools
