#pragma once
// The program's own reader of Windows bitmaps (BMP, DIB and RLE files):
// OS/2 1.x and 2.x headers, the Windows 3 info header and its V2 to V5
// successors; 1, 2, 4, 8, 16, 24, 32 and 64 bits per pixel; bit fields of
// any contiguous masks; RLE4 and RLE8. Every count and size is checked
// against the file before anything is allocated.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace platform {

// The picture's size when the file is a bitmap this reader decodes and holds
// all the pixel data its headers promise; nothing otherwise.
std::optional<QSize> bitmapSize(const QByteArray& bytes);

// The picture at its natural size; nothing when bitmapSize() refuses the
// file or the memory cannot be had. Pixels the file never sets (skipped by a
// run-length delta, or after an early end mark) are transparent. Channels
// narrower than 8 bits are widened by repeating their bits, so full scale
// stays full scale (a 5-bit 31 gives 255).
//
// `canvasFill` fills the fresh pixel memory before decoding; tests set it to
// show that every pixel of the result is written by the decoder.
std::optional<QImage> decodeBitmap(const QByteArray& bytes, std::optional<QRgb> canvasFill = {});

} // namespace platform
