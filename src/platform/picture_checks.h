#pragma once
// Checks that a picture file holds the whole picture its header promises.
// Qt decodes a cut-short file into a partly blank picture without a word,
// and trusts sizes that the data could never fill; these checks run before
// any decoding.
#include <QByteArray>
#include <QImage>
#include <QRect>

#include <optional>

namespace platform {

// Pixels a picture may have at its natural size, whatever the memory.
inline constexpr qint64 kMostPicturePixels = qint64(1) << 30;

// A GIF holds every block up to and including its first image, with no
// more pixels than its data could encode.
bool gifDataComplete(const QByteArray& bytes);

// Where the first image of a GIF lies on its screen, and how many of its
// pixels its compressed data sets (in the order they are stored, which
// interlacing spreads over the rows).
struct GifFirstFrame {
    QSize screen;
    QRect frame;
    bool interlaced = false;
    qint64 pixelsSet = 0;
};
std::optional<GifFirstFrame> gifFirstFrame(const QByteArray& bytes);
// Makes every pixel the first image of a GIF does not set transparent: the
// screen outside its frame, and the part of the frame its data never reaches.
void clearGifUnsetPixels(QImage& image, const GifFirstFrame& frame);

// Bytes libjpeg keeps for a progressive JPEG's coefficients while decoding
// it, at any output scale (0 for a sequential JPEG, which streams).
qint64 jpegCoefficientBytes(const QByteArray& bytes);
// A JPEG's segments reach the end-of-image mark, with enough coded data
// for its frame.
bool jpegDataComplete(const QByteArray& bytes);
// The first image of an icon or cursor is all there.
bool iconDataComplete(const QByteArray& bytes);
// The size of the first image of an icon or cursor, from the image's own
// header (a PNG's may differ from the directory's).
std::optional<QSize> iconImageSize(const QByteArray& bytes);
// Draws a bitmap icon through its transparency mask where Qt ignores it
// (24-bit images, and 32-bit ones whose alpha channel is empty).
void applyIconMask(QImage& image, const QByteArray& bytes);

} // namespace platform
