// AVIF through libavif: the first frame of a still picture or an animation,
// and the frames of an animation one after another. As in every HEIF
// container, the container's turn (irot) and mirror (imir) are part of the
// picture: they are applied here, so the stored size is the size shown and
// no further orientation applies.
#include "platform/animations.h"
#include "platform/decoders/decoder.h"

#include <avif/avif.h>

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::decoders {

namespace {

struct DecoderDestroy {
    void operator()(avifDecoder* d) const { avifDecoderDestroy(d); }
};
using DecoderPointer = std::unique_ptr<avifDecoder, DecoderDestroy>;

// Frames an animation may declare; a file claiming more is refused before
// its tables are read.
constexpr uint32_t kMostFrames = 100000;

// A decoder that has read the file's tables, under the limits, for a
// picture whose claimed size fits the budget. The bytes must outlive it.
DecoderPointer parsedDecoder(const QByteArray& bytes)
{
    DecoderPointer decoder(avifDecoderCreate());
    if (!decoder)
        return nullptr;
    decoder->imageSizeLimit = uint32_t(std::min<qint64>(AVIF_DEFAULT_IMAGE_SIZE_LIMIT, imageBudget() / 4));
    decoder->imageDimensionLimit = AVIF_DEFAULT_IMAGE_DIMENSION_LIMIT;
    decoder->imageCountLimit = kMostFrames;
    decoder->maxThreads = 2;
    if (avifDecoderSetIOMemory(decoder.get(), reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()))
            != AVIF_RESULT_OK
        || avifDecoderParse(decoder.get()) != AVIF_RESULT_OK)
        return nullptr;
    const avifImage* avif = decoder->image;
    if (!avif || !fitsBudget(avif->width, avif->height))
        return nullptr;
    return decoder;
}

QImage turnedByContainer(const QImage& image, const avifImage& avif)
{
    QImage out = image;
    if (avif.transformFlags & AVIF_TRANSFORM_IROT && avif.irot.angle % 4 != 0)
        out = out.transformed(QTransform().rotate(-90.0 * (avif.irot.angle % 4))); // anticlockwise
    if (avif.transformFlags & AVIF_TRANSFORM_IMIR)
        out = avif.imir.mode == 0 ? out.mirrored(false, true) : out.mirrored(true, false);
    return out;
}

// The next frame decoded, as 32-bit pixels turned by the container. The coded
// picture must have the size the container claimed: a file that says one
// thing and holds another is not believed. A null image otherwise.
QImage decodeNextFrame(avifDecoder& decoder, const QSize& claimed)
{
    if (avifDecoderNextImage(&decoder) != AVIF_RESULT_OK)
        return {};
    const avifImage* avif = decoder.image;
    if (QSize(int(avif->width), int(avif->height)) != claimed)
        return {};
    // Straight into Qt's own 32-bit pixels, which it scales without
    // converting them first: a 12-megapixel picture saves a pass over 48 MB.
    const bool alpha = avif->alphaPlane != nullptr;
    QImage image(claimed, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, avif);
    rgb.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AVIF_RGB_FORMAT_BGRA : AVIF_RGB_FORMAT_ARGB;
    rgb.alphaPremultiplied = alpha ? AVIF_TRUE : AVIF_FALSE;
    rgb.depth = 8;
    rgb.pixels = image.bits();
    rgb.rowBytes = uint32_t(image.bytesPerLine());
    if (avifImageYUVToRGB(avif, &rgb) != AVIF_RESULT_OK)
        return {};
    return turnedByContainer(image, *avif);
}

QSize claimedSize(const avifDecoder& decoder)
{
    return QSize(int(decoder.image->width), int(decoder.image->height));
}

// An animation's frames, decoded one at a time as the player asks.
class AvifAnimation : public Animation {
public:
    AvifAnimation(QByteArray bytes) : bytes_(std::move(bytes)) {}

    bool open()
    {
        decoder_ = parsedDecoder(bytes_);
        if (!decoder_)
            return false;
        claimed_ = claimedSize(*decoder_);
        const avifImage& avif = *decoder_->image;
        const bool quarter = avif.transformFlags & AVIF_TRANSFORM_IROT && avif.irot.angle % 2 != 0;
        size_ = quarter ? claimed_.transposed() : claimed_;
        frames_ = std::max(1, decoder_->imageCount);
        return true;
    }

    QSize size() const override { return size_; }
    int frameCount() const override { return frames_; }
    int loopCount() const override { return -1; } // the format says nothing: for ever
    std::optional<Frame> nextFrame() override
    {
        if (next_ >= frames_) {
            if (avifDecoderReset(decoder_.get()) != AVIF_RESULT_OK)
                return std::nullopt;
            next_ = 0;
        }
        Frame frame;
        frame.image = decodeNextFrame(*decoder_, claimed_);
        if (frame.image.isNull())
            return std::nullopt;
        ++next_;
        // Seconds in the file; an hour at most.
        const double ms = decoder_->imageTiming.duration * 1000.0;
        frame.delayMs = std::isfinite(ms) ? int(std::lround(std::clamp(ms, 0.0, 3600000.0))) : 0;
        return frame;
    }

private:
    QByteArray bytes_;
    DecoderPointer decoder_;
    QSize claimed_;
    QSize size_;
    int frames_ = 1;
    int next_ = 0;
};

} // namespace

std::optional<Opened> openAvif(const QByteArray& bytes)
{
    const DecoderPointer decoder = parsedDecoder(bytes);
    if (!decoder)
        return std::nullopt;
    const QImage image = decodeNextFrame(*decoder, claimedSize(*decoder));
    if (image.isNull())
        return std::nullopt;
    Opened opened;
    opened.stored = image.size();
    opened.bitsPerChannel = int(decoder->image->depth);
    opened.frames = std::max(1, decoder->imageCount);
    opened.render = [image](const QSize&) { return image; };
    return opened;
}

std::unique_ptr<Animation> openAvifAnimation(const QByteArray& bytes)
{
    auto animation = std::make_unique<AvifAnimation>(bytes);
    if (!animation->open())
        return nullptr;
    return animation;
}

} // namespace platform::decoders
