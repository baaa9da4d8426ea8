// JPEG XL through libjxl: the first frame, 8 bits a channel. The header's
// size and orientation are checked before any pixel is decoded; the pixels
// are kept as stored and the facility turns them by the header's
// orientation (the Exif values 1 to 8).
#include "platform/decoders/decoder.h"

#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>

#include <memory>

namespace platform::decoders {

namespace {

struct DecoderDestroy {
    void operator()(JxlDecoder* d) const { JxlDecoderDestroy(d); }
};
struct RunnerDestroy {
    void operator()(void* r) const { JxlThreadParallelRunnerDestroy(r); }
};

constexpr size_t kWorkerThreads = 2;

} // namespace

std::optional<Opened> openJxl(const QByteArray& bytes)
{
    const std::unique_ptr<JxlDecoder, DecoderDestroy> decoder(JxlDecoderCreate(nullptr));
    const std::unique_ptr<void, RunnerDestroy> runner(JxlThreadParallelRunnerCreate(nullptr, kWorkerThreads));
    if (!decoder || !runner
        || JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) != JXL_DEC_SUCCESS
        || JxlDecoderSetParallelRunner(decoder.get(), JxlThreadParallelRunner, runner.get()) != JXL_DEC_SUCCESS
        || JxlDecoderSetKeepOrientation(decoder.get(), JXL_TRUE) != JXL_DEC_SUCCESS
        || JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()))
            != JXL_DEC_SUCCESS)
        return std::nullopt;
    JxlDecoderCloseInput(decoder.get());

    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    JxlBasicInfo info{};
    QImage image;
    for (;;) {
        switch (JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_BASIC_INFO:
            if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS
                || !fitsBudget(info.xsize, info.ysize))
                return std::nullopt;
            break;
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
            image = QImage(int(info.xsize), int(info.ysize), QImage::Format_RGBA8888);
            size_t needed = 0;
            if (image.isNull() || JxlDecoderImageOutBufferSize(decoder.get(), &format, &needed) != JXL_DEC_SUCCESS
                || needed != size_t(image.sizeInBytes())
                || JxlDecoderSetImageOutBuffer(decoder.get(), &format, image.bits(), needed) != JXL_DEC_SUCCESS)
                return std::nullopt;
            break;
        }
        case JXL_DEC_FULL_IMAGE: {
            // The first frame is all that is shown, in Qt's own 32-bit
            // pixels (converted where they lie), which it scales without
            // converting them again.
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
            Opened opened;
            opened.stored = image.size();
            opened.orientation = exifOrientation(int(info.orientation));
            opened.bitsPerChannel = int(info.bits_per_sample);
            opened.render = [image](const QSize&) { return image; };
            return opened;
        }
        default: // an error, a cut-short file, or one that ends with no frame
            return std::nullopt;
        }
    }
}

} // namespace platform::decoders
