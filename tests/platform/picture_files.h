#pragma once
// Byte-level writers of the picture files the viewer opens, for tests: BMP
// in every depth and header (OS/2 core, Windows 3, V4, V5), top-down, RLE4
// and RLE8; GIF (LZW-compressed, interlaced, animated); ICO and CUR (bitmap
// or PNG images); JPEG through Qt's own writer (baseline or progressive).
// Each picture is a grid of palette indices, so a test knows the colour of
// every pixel it should get back.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QSize>

namespace picturefiles {

// A picture as palette indices, top row first.
struct Indexed {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;
    QList<quint8> pixels;

    quint8 at(int x, int y) const { return pixels[y * width + x]; }
    QRgb colourAt(int x, int y) const { return palette[at(x, y)]; }
    QImage toImage() const; // ARGB32, opaque
};

// Distinct opaque colours whose red, green and blue all differ, so that a
// swapped channel shows.
QList<QRgb> testPalette(int count);

// A picture of `colours` colours: the top row cycles through every index
// (single pixels, as an encoder's literal runs), the rest is a 3 × 2 grid of
// blocks (long runs) that differs between top and bottom and left and right.
// `shift` rotates the indices, to make a different picture of the same size.
Indexed blocks(int width, int height, int colours, int shift = 0);
// Pseudo-random indices: no two neighbours alike for long, so encoders
// fill their tables and use literal runs throughout.
Indexed noise(int width, int height, int colours, quint32 seed = 1);

enum class BmpHeader { Core, Info, V4, V5 };
enum class BmpRle { None, Rle4, Rle8 };
struct BmpOptions {
    int bits = 24;                    // 1, 4, 8, 24 or 32
    BmpHeader header = BmpHeader::Info;
    bool topDown = false;             // negative height (not for Core nor RLE)
    BmpRle rle = BmpRle::None;        // Rle4 needs 4 bits, Rle8 needs 8
};
QByteArray bmpFile(const Indexed& picture, const BmpOptions& options);

// A bitmap written field by field, for headers, masks and palettes that
// bmpFile() never makes: OS/2 2.x (16 or 64 bytes), V2 (52), V3 (56);
// 2, 16 and 64 bits; bit fields; palettes of any length.
struct RawBmp {
    int headerSize = 40;              // 12, 16, 40, 52, 56, 64, 108 or 124
    int width = 0;
    int height = 0;                   // negative for top-down
    int bits = 24;
    quint32 compression = 0;
    QList<quint32> masks{};           // after a 40-byte header, else inside it
    QList<QRgb> palette{};            // written as stored (3 bytes for 12)
    qint64 coloursUsed = -1;          // -1: the palette's length
    QByteArray pixels{};              // as stored, rows padded by the caller
};
QByteArray rawBmpFile(const RawBmp& bmp);

struct GifOptions {
    QList<Indexed> frames;            // all of the screen's size, one palette
    bool interlaced = false;
    int delayCentiseconds = 20;
    QSize screen{};                   // larger than the frames when set
    QPoint at{};                      // where the frames lie on it
};
QByteArray gifFile(const GifOptions& options);
// A GIF whose screen and only image claim the given size, with a few
// bytes of image data: a decoder must not believe the size blindly.
QByteArray gifHeaderOnly(int width, int height);

struct IconImage {
    Indexed picture;
    int bits = 32;                    // 4, 8, 24 or 32; ignored for PNG
    bool png = false;                 // the image stored as a PNG stream
    int transparentIndex = -1;        // pixels of this index are masked out
    bool alpha = true;                // 32 bits: false leaves every alpha at
                                      // zero, the mask alone telling
};
// An icon file (ICO), or a cursor (CUR) with the given hot spot.
QByteArray iconFile(const QList<IconImage>& images, bool cursor = false, QPoint hotSpot = {});

// Qt's own JPEG writer; progressive scans when asked.
QByteArray jpegFile(const QImage& image, int quality, bool progressive = false);
// The JPEG with an Exif block carrying an orientation tag (1 to 8).
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation);
// True when a JPEG stream holds a progressive frame (SOF2).
bool isProgressiveJpeg(const QByteArray& bytes);

// Little-endian writers used by the tests to forge headers.
void putLe16(QByteArray& bytes, int at, quint16 value);
void putLe32(QByteArray& bytes, int at, quint32 value);
void putBe16(QByteArray& bytes, int at, quint16 value);
// Offset of the first occurrence of a JPEG marker (0xFF, code), or -1.
int jpegMarker(const QByteArray& bytes, quint8 code);

} // namespace picturefiles
