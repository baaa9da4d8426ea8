// AVIF through libavif: the first frame of a still picture or an animation.
// As in every HEIF container, the container's turn (irot) and mirror (imir)
// are part of the picture: they are applied here, so the stored size is the
// size shown and no further orientation applies.
#include "platform/decoders/decoder.h"

#include <avif/avif.h>

#include <QTransform>

#include <algorithm>
#include <memory>

namespace platform::decoders {

namespace {

struct DecoderDestroy {
    void operator()(avifDecoder* d) const { avifDecoderDestroy(d); }
};

// Frames an animation may declare; a file claiming more is refused before
// its tables are read.
constexpr uint32_t kMostFrames = 100000;

QImage turnedByContainer(const QImage& image, const avifImage& avif)
{
    QImage out = image;
    if (avif.transformFlags & AVIF_TRANSFORM_IROT && avif.irot.angle % 4 != 0)
        out = out.transformed(QTransform().rotate(-90.0 * (avif.irot.angle % 4))); // anticlockwise
    if (avif.transformFlags & AVIF_TRANSFORM_IMIR)
        out = avif.imir.mode == 0 ? out.mirrored(false, true) : out.mirrored(true, false);
    return out;
}

} // namespace

std::optional<Opened> openAvif(const QByteArray& bytes)
{
    const std::unique_ptr<avifDecoder, DecoderDestroy> decoder(avifDecoderCreate());
    if (!decoder)
        return std::nullopt;
    decoder->imageSizeLimit = uint32_t(std::min<qint64>(AVIF_DEFAULT_IMAGE_SIZE_LIMIT, imageBudget() / 4));
    decoder->imageDimensionLimit = AVIF_DEFAULT_IMAGE_DIMENSION_LIMIT;
    decoder->imageCountLimit = kMostFrames;
    decoder->maxThreads = 2;
    if (avifDecoderSetIOMemory(decoder.get(), reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()))
            != AVIF_RESULT_OK
        || avifDecoderParse(decoder.get()) != AVIF_RESULT_OK)
        return std::nullopt;
    // The size the container claims must fit, and the coded picture must
    // have that size: a file that says one thing and holds another is not
    // believed.
    const avifImage* avif = decoder->image;
    if (!avif || !fitsBudget(avif->width, avif->height))
        return std::nullopt;
    const uint32_t claimedWidth = avif->width, claimedHeight = avif->height;
    if (avifDecoderNextImage(decoder.get()) != AVIF_RESULT_OK)
        return std::nullopt;
    avif = decoder->image;
    if (avif->width != claimedWidth || avif->height != claimedHeight)
        return std::nullopt;
    QImage image(int(avif->width), int(avif->height), QImage::Format_RGBA8888);
    if (image.isNull())
        return std::nullopt;
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, avif);
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.depth = 8;
    rgb.pixels = image.bits();
    rgb.rowBytes = uint32_t(image.bytesPerLine());
    if (avifImageYUVToRGB(avif, &rgb) != AVIF_RESULT_OK)
        return std::nullopt;
    image = turnedByContainer(image, *avif);

    Opened opened;
    opened.stored = image.size();
    opened.bitsPerChannel = int(avif->depth);
    opened.frames = std::max(1, decoder->imageCount);
    opened.render = [image](const QSize&) { return image; };
    return opened;
}

} // namespace platform::decoders
