#pragma once
// The picture facility: opens picture files of every listed format, tells
// their natural size, and renders them at any size. Opening reads the file
// and checks that it holds the whole picture; the pixels are decoded when
// rendered, at the size asked for (JPEG decodes straight at a reduced scale).
// No image is ever made larger than Qt's image allocation limit
// (QImageReader::allocationLimit()).
//
// A photo is shown the right way up: when its file says how the stored
// pixels are to be turned (a JPEG's Exif orientation tag, a TIFF's
// orientation tag, a JPEG XL header's orientation, a camera's as libraw
// reports it), the natural size
// and every rendering are those of the picture as displayed, while
// storedSize() and orientation() keep what the file holds. HEIF and AVIF
// files turn their pictures in their container, which their decoders apply:
// for them the stored size is the size shown.
#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace platform {

class Picture {
public:
    // Natural width and height in screen pixels of the picture as displayed,
    // whole numbers, each at least 1: the stored size, with width and height
    // swapped when the orientation turns the picture by a quarter.
    QSize naturalSize() const { return natural_; }
    // Width and height of the pixels as the file stores them.
    QSize storedSize() const { return stored_; }
    // How the stored pixels are turned to be displayed: first mirrored
    // left to right (TransformationMirror) and upside down
    // (TransformationFlip), then turned a quarter clockwise
    // (TransformationRotate90). Qt's own flags, so that any format whose
    // reader reports a transformation feeds them unchanged. Exif
    // orientations 1 to 8 give None, Mirror, Rotate180, Flip,
    // FlipAndRotate90, Rotate90, MirrorAndRotate90 and Rotate270; a missing,
    // unreadable or out-of-range tag gives None (as stored).
    QImageIOHandler::Transformations orientation() const { return orientation_; }
    // The picture the right way up, stretched or shrunk to size (a
    // displayed size) with smooth filtering; nothing when its pixels cannot
    // be decoded or the size is beyond the allocation limit. An icon or
    // cursor shows its first image, a GIF its first frame; transparent
    // parts stay transparent.
    std::optional<QImage> render(const QSize& size) const;
    // The picture at its natural size; nothing when it cannot be decoded.
    std::optional<QImage> renderNatural() const { return render(natural_); }
    // Bits of each colour channel as stored, where the format says (0 where
    // it does not, as for a camera RAW shown by its preview).
    int bitsPerChannel() const { return bitsPerChannel_; }
    // Frames of an animation or pages of a document; 1 for a still picture.
    int frameCount() const { return frameCount_; }
    // The camera's make and model, for a camera RAW; empty otherwise.
    const QString& camera() const { return camera_; }

    struct Source;

private:
    friend std::optional<Picture> loadPicture(const QString& path);
    std::shared_ptr<const Source> source_;
    QSize natural_;
    QSize stored_;
    QImageIOHandler::Transformations orientation_ = QImageIOHandler::TransformationNone;
    int bitsPerChannel_ = 8;
    int frameCount_ = 1;
    QString camera_;
};

// Opens a picture file. The decoder follows the name's extension, taken as
// the file list takes it (the last four characters, less a leading dot, in
// any case): bmp, dib and rle bitmaps, gif, jpg, jpeg and jpe, ico, cur and
// wmf; png, webp, tif and tiff (the first page), svg; heic and heif, avif,
// jxl; camera RAW cr2, cr3, nef, arw, dng, orf, rw2 and raf (by the preview
// the camera embedded). Nothing when it is not a picture this program can
// show: another extension, content of another format, not a regular file,
// unreadable, cut short, or too large to decode within the allocation limit
// (a JPEG at an eighth of its size).
std::optional<Picture> loadPicture(const QString& path);

} // namespace platform
