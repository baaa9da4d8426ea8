#pragma once
// The pictures a thumbnail cache file holds: a picture file fitted on a
// black square, or one of the stock squares for entries that are not
// pictures (sounds, videos, unknown kinds) or cannot be decoded; and the
// uncompressed bitmap bytes the cache stores.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

namespace thumbnails {

enum class Stock {
    Audio,   // "Séquence" over "- AUDIO -"
    Video,   // "Séquence" over "- VIDEO -"
    Broken,  // a listed picture that cannot be decoded
    Unknown, // an entry of none of the three kinds
};

// A 150 x 150 stock square: two centred lines of white serif text on
// black (the broken picture adds a crossed grey frame). Draws text, so the
// user-interface thread makes them.
QImage stockThumbnail(Stock which);

// The neutral grey square a cell shows until its thumbnail is built.
QImage placeholderThumbnail();
inline constexpr QRgb kPlaceholderGrey = 0xff404040;

struct FittedPicture {
    QImage square; // 150 x 150, black around the picture
    QRect place;   // where the picture lies in it
};
// Decodes a picture file straight at its fitted size (a JPEG at the
// smallest DCT scale that still covers it) and places it on the black
// square. A JPEG whose Exif block carries a thumbnail of the picture's
// shape, at least as long as the square, gives that one instead of being
// decoded. Nothing when the file cannot be decoded. Safe on any thread.
std::optional<FittedPicture> fittedPicture(const QString& path);

// An uncompressed 24-bit Windows bitmap of the image, bottom-up rows.
QByteArray bitmapBytes(const QImage& image);

} // namespace thumbnails
