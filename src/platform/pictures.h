#pragma once
// The picture facility: opens picture files of every listed format, tells
// their natural size, and renders them at any size. Opening reads the file
// and checks that it holds the whole picture; the pixels are decoded when
// rendered, at the size asked for (JPEG decodes straight at a reduced scale).
// No image is ever made larger than Qt's image allocation limit
// (QImageReader::allocationLimit()).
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
    // nothing when its pixels cannot be decoded or the size is beyond the
    // allocation limit. An icon or cursor shows its first image, a GIF its
    // first frame; transparent parts stay transparent.
    std::optional<QImage> render(const QSize& size) const;
    // The picture at its natural size; nothing when it cannot be decoded.
    std::optional<QImage> renderNatural() const { return render(natural_); }

    struct Source;

private:
    friend std::optional<Picture> loadPicture(const QString& path);
    std::shared_ptr<const Source> source_;
    QSize natural_;
};

// Opens a picture file. The decoder follows the name's extension, taken as
// the file list takes it (the last four characters, less a leading dot, in
// any case): bmp, dib and rle bitmaps, gif, jpg, jpeg and jpe, ico, cur and
// wmf. Nothing when it is not a picture this program can show: another
// extension, content of another format, not a regular file, unreadable,
// cut short, or too large to decode within the allocation limit (a JPEG at
// an eighth of its size).
std::optional<Picture> loadPicture(const QString& path);

} // namespace platform
