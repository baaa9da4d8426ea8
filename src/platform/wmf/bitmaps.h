#pragma once
// Bitmaps inside a metafile: device-independent bitmaps (DIBs) and the old
// device-dependent Bitmap16. Sizes are checked against the bytes present and
// against the picture's work budget before anything is allocated.
#include "platform/wmf/state.h"

#include <QByteArrayView>
#include <QImage>
#include <optional>

namespace platform::wmf {

// Largest bitmap decoded, in pixels (64 MB as 32-bit pixels).
constexpr qint64 largestBitmap = 16 * 1024 * 1024;

// colorUsage 1 means the colour table holds indices into the palette.
// Bottom-up DIBs come out top-down. A bitmap larger than `atMost` (the size
// it is drawn at, or a little more) comes out at that size, its pixels
// picked evenly: a huge bitmap drawn small costs what is drawn. The budget
// is charged for the work: every pixel made, and the pixels of the whole
// bitmap that run-length data or a wide row makes the decoder walk.
std::optional<QImage> decodeDib(QByteArrayView dib, int colorUsage, const Palette& palette, qint64& budget,
                                QSize atMost = {});
std::optional<QImage> decodeBitmap16(QByteArrayView bitmap, qint64& budget);

// The size a DIB's header gives; nothing when it has none that can be read.
std::optional<QSize> dibSize(QByteArrayView dib);

// True when the DIB is stored bottom-up (its rows' y runs upwards).
bool dibIsBottomUp(QByteArrayView dib);

} // namespace platform::wmf
