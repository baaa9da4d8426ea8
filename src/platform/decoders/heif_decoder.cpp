// HEIC and HEIF through libheif. The container says how the coded picture
// is cropped, turned and mirrored, and libheif applies all of it while
// decoding: the picture comes out the right way up, its stored size is the
// size shown, and no Exif orientation is applied on top (HEIF files carry
// Exif blocks whose orientation the container has already honoured).
#include "platform/decoders/decoder.h"

#include <libheif/heif.h>

#include <algorithm>
#include <memory>

namespace platform::decoders {

namespace {

// libheif's built-in limits (sides of 32768 at most, boxes, items and
// memory blocks of bounded size) apply first; the image budget decides.
constexpr int kLongestSide = 32768;

struct ContextFree {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleRelease {
    void operator()(const heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageRelease {
    void operator()(const heif_image* i) const { heif_image_release(i); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* o) const { heif_decoding_options_free(o); }
};

} // namespace

std::optional<Opened> openHeif(const QByteArray& bytes)
{
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context)
        return std::nullopt;
    heif_context_set_maximum_image_size_limit(context.get(), kLongestSide);
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr)
            .code
        != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok || !primary)
        return std::nullopt;
    const std::unique_ptr<const heif_image_handle, HandleRelease> handle(primary);
    // The coded size and the size shown (a quarter turn swaps them) must
    // both fit before anything is decoded.
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    const int ispeWidth = heif_image_handle_get_ispe_width(handle.get());
    const int ispeHeight = heif_image_handle_get_ispe_height(handle.get());
    if (!fitsBudget(width, height) || !fitsBudget(ispeWidth, ispeHeight))
        return std::nullopt;
    // A grid of tiles is decoded into a picture of the size its own header
    // gives, which libheif holds against its size limit only, not against
    // the size checked above: the limit becomes that size, so a header
    // claiming more is refused before anything is allocated.
    heif_context_set_maximum_image_size_limit(context.get(),
                                              std::max({width, height, ispeWidth, ispeHeight}) + 1);

    const std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = 1;
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    heif_image* decodedImage = nullptr;
    if (heif_decode_image(handle.get(), &decodedImage, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())
                .code
            != heif_error_Ok
        || !decodedImage)
        return std::nullopt;
    const std::unique_ptr<const heif_image, ImageRelease> decoded(decodedImage);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int planeWidth = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int planeHeight = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (!pixels || planeWidth != width || planeHeight != height || stride < width * (alpha ? 4 : 3))
        return std::nullopt;
    // In Qt's own 32-bit pixels, which it scales without converting them.
    QImage image = alpha ? QImage(pixels, width, height, stride, QImage::Format_RGBA8888).copy()
                         : rgbToQt(pixels, width, height, stride);
    if (image.isNull())
        return std::nullopt;
    if (alpha)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);

    Opened opened;
    opened.stored = image.size();
    opened.bitsPerChannel = std::max(0, heif_image_handle_get_luma_bits_per_pixel(handle.get()));
    opened.frames = std::max(1, heif_context_get_number_of_top_level_images(context.get()));
    opened.render = [image](const QSize&) { return image; };
    return opened;
}

} // namespace platform::decoders
