// Camera RAW through libraw, shown by the preview the camera embedded in
// the file: the sensor data itself is never unpacked. The natural size is
// the sensor's (the preview is drawn at that size), and the picture is
// turned by the camera's orientation as libraw reports it.
#include "platform/decoders/decoder.h"

#include <libraw/libraw.h>

#include <algorithm>
#include <memory>

namespace platform::decoders {

namespace {

// libraw itself, asked which of its preview readers a file calls for before
// any runs. Some of libraw 0.20's readers (the planar "layer" previews
// among them) read as many bytes as the file claims into a buffer sized by
// the preview's width and height, so a file that lies overruns it; the
// JPEG reader and the plain bitmap reader read no more than they allocate.
class PreviewReader final : public LibRaw {
public:
    PreviewReader() : LibRaw(LIBRAW_OPTIONS_NONE) {}
    bool readsSafely() const { return write_thumb == &PreviewReader::jpeg_thumb || write_thumb == &PreviewReader::ppm_thumb; }
};
struct ProcessedFree {
    void operator()(libraw_processed_image_t* i) const { libraw_dcraw_clear_mem(i); }
};

// libraw's flip as Qt's turn: 3 is half a turn, 5 a quarter anticlockwise,
// 6 a quarter clockwise; anything else as stored.
QImageIOHandler::Transformations turnOf(int flip)
{
    switch (flip) {
    case 3:
        return QImageIOHandler::TransformationRotate180;
    case 5:
        return QImageIOHandler::TransformationRotate270;
    case 6:
        return QImageIOHandler::TransformationRotate90;
    default:
        return QImageIOHandler::TransformationNone;
    }
}

// The embedded preview as a picture of the sensor's size: a JPEG goes
// through the JPEG decoder with its checks, decoded when opened at an eighth
// of the sensor's size as a photo of that size would be (a half-size preview
// at a quarter of its own, ...), so that one decode serves the preview box
// and the thumbnails; a bitmap is 8-bit RGB or grey, row after row. A colour
// bitmap is kept as libraw made it and shrunk, when rendered small, in the
// same pass that puts it into Qt's own 32-bit pixels.
std::optional<Opened> openPreview(std::unique_ptr<libraw_processed_image_t, ProcessedFree> preview, QSize sensor)
{
    if (preview->type == LIBRAW_IMAGE_JPEG)
        return openJpegKeeping(QByteArray(reinterpret_cast<const char*>(preview->data), qsizetype(preview->data_size)),
                               QSize((sensor.width() + 7) / 8, (sensor.height() + 7) / 8));
    const qint64 width = preview->width, height = preview->height, colours = preview->colors;
    if (preview->type != LIBRAW_IMAGE_BITMAP || preview->bits != 8 || (colours != 3 && colours != 1)
        || !fitsBudget(width, height) || qint64(preview->data_size) < width * height * colours)
        return std::nullopt;
    Opened opened;
    opened.stored = QSize(int(width), int(height));
    if (colours == 1) {
        const QImage image
            = QImage(preview->data, int(width), int(height), int(width), QImage::Format_Grayscale8).copy();
        if (image.isNull())
            return std::nullopt;
        opened.render = [image](const QSize&) { return image; };
        return opened;
    }
    const std::shared_ptr<libraw_processed_image_t> kept(preview.release(), ProcessedFree{});
    opened.render = [kept](const QSize& size) {
        const int shrink = std::max(1, std::min(kept->width / std::max(1, size.width()),
                                                kept->height / std::max(1, size.height())));
        return rgbToQt(kept->data, kept->width, kept->height, qsizetype(kept->width) * 3, shrink);
    };
    return opened;
}

} // namespace

std::optional<Opened> openRaw(const QByteArray& bytes)
{
    const auto reader = std::make_unique<PreviewReader>();
    libraw_data_t* const raw = &reader->imgdata;
    if (reader->open_buffer(const_cast<char*>(bytes.constData()), size_t(bytes.size())) != LIBRAW_SUCCESS
        || !reader->readsSafely())
        return std::nullopt;
    const libraw_image_sizes_t& sizes = raw->sizes;
    const libraw_thumbnail_t& thumbnail = raw->thumbnail;
    // Sizes the file claims, checked before the preview is read.
    if (!fitsBudget(sizes.width, sizes.height) || thumbnail.tlength == 0
        || qint64(thumbnail.tlength) > bytes.size() || qint64(thumbnail.twidth) * thumbnail.theight > qint64(1) << 28)
        return std::nullopt;
    if (reader->unpack_thumb() != LIBRAW_SUCCESS)
        return std::nullopt;
    int error = 0;
    std::unique_ptr<libraw_processed_image_t, ProcessedFree> preview(reader->dcraw_make_mem_thumb(&error));
    if (!preview || error != LIBRAW_SUCCESS)
        return std::nullopt;
    auto opened = openPreview(std::move(preview), QSize(sizes.width, sizes.height));
    if (!opened)
        return std::nullopt;
    // The preview's own turn, if any, is the camera's; libraw's is the one.
    opened->stored = QSize(sizes.width, sizes.height);
    opened->orientation = turnOf(sizes.flip);
    opened->bitsPerChannel = 0; // the preview's depth says nothing of the sensor's
    opened->camera = QStringLiteral("%1 %2").arg(QString::fromLatin1(raw->idata.make).trimmed(),
                                                  QString::fromLatin1(raw->idata.model).trimmed()).trimmed();
    return opened;
}

} // namespace platform::decoders
