#pragma once
// Files of today's picture formats, for tests, made from a QImage by the
// encoders Debian ships: Qt's own writers for PNG, WebP and TIFF, heif-enc,
// avifenc and cjxl for HEIC, AVIF and JPEG XL, libheif for a HEIC turned by
// its container. Nothing is downloaded; a missing tool gives an empty file.
#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QList>
#include <QString>
#include <QStringList>

namespace picturefiles {

// Qt's writer of that format ("png", "webp", "tiff", "jpeg"); WebP at
// quality 100 is lossless. A TIFF takes the transformation as its
// orientation tag.
QByteArray qtFile(const QImage& image, const QByteArray& format,
                  QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone, int quality = 100);

// The output of a command-line encoder run on the image written as a PNG
// (or on `input` as given, named input.EXT), with `arguments` between the
// input and the output names: heif-enc gets "-o" before the output itself.
QByteArray encodedBy(const QString& tool, const QImage& image, const QString& outputExtension,
                     const QStringList& arguments = {});
QByteArray encodedFrom(const QString& tool, const QByteArray& input, const QString& inputExtension,
                       const QString& outputExtension, const QStringList& arguments = {});

// A HEIC whose container turns the picture (irot/imir boxes written by
// libheif from an Exif orientation, 1 to 8), carrying an Exif block with
// that same orientation, as phones write them.
QByteArray heicTurnedInContainer(const QImage& image, int orientation);

// A minimal DNG, as a camera writes it: the main directory holds the
// preview (8-bit RGB, uncompressed, or a baseline JPEG made by Qt's writer
// at the given quality) with the camera's make and model and the Exif
// orientation (1 to 8), its sub-directory the sensor data (16-bit Bayer
// pattern, uncompressed) of the given size.
enum class DngPreview { Uncompressed, Jpeg };
QByteArray dngFile(const QImage& preview, QSize sensor, int orientation, const QByteArray& make,
                   const QByteArray& model, DngPreview kind = DngPreview::Uncompressed, int jpegQuality = 100);

// An animated WebP of these frames (all of one size), each shown delayMs,
// played for ever: each frame written losslessly by Qt's writer, put in the
// frame chunks of an animation.
QByteArray animatedWebp(const QList<QImage>& frames, int delayMs);
// An animated AVIF of these frames (all of one size), each shown delayMs,
// encoded by libavif at its best quality.
QByteArray animatedAvif(const QList<QImage>& frames, int delayMs);

} // namespace picturefiles
