#pragma once
// Window geometry is laid out in twips, 15 to a pixel.

namespace ui {

inline constexpr int kTwipsPerPixel = 15;
constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }

} // namespace ui
