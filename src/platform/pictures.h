#pragma once
// The picture facility: opens picture files of every listed format, tells
// their natural size, and renders them at any size. Opening reads only what
// is needed to know the picture; the pixels are decoded when rendered, at
// the size asked for (JPEG decodes straight at a reduced scale).
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

class Picture {
public:
    // Natural width and height in screen pixels, whole numbers, each at least 1.
    QSize naturalSize() const { return natural_; }
    // The picture stretched or shrunk to size with smooth filtering;
    // nothing when its pixels cannot be decoded.
    std::optional<QImage> render(const QSize& size) const;
    // The picture at its natural size; nothing when it cannot be decoded.
    std::optional<QImage> renderNatural() const { return render(natural_); }

    struct Source;

private:
    friend std::optional<Picture> loadPicture(const QString& path);
    std::shared_ptr<const Source> source_;
    QSize natural_;
};

// Opens a picture file. Nothing when it is not a picture this program can
// show: unknown format, unreadable, truncated, or dimensions out of bounds.
std::optional<Picture> loadPicture(const QString& path);

// Checks that a BMP/DIB file holds all the pixel data its header promises
// (a truncated bitmap would otherwise decode into garbage). Exposed for tests.
bool bitmapDataComplete(const QByteArray& bytes);

} // namespace platform
