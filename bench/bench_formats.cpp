// Today's formats against their own libraries, in one run. A 12-megapixel
// photo-like picture (4000 x 3000) is made here and encoded as a HEIC
// (heif-enc), an AVIF (avifenc) and a JPEG XL (cjxl), and written as two
// DNGs as cameras and DNG converters write them: 16-bit sensor data and an
// embedded baseline JPEG preview (Qt's writer at quality 90, about what a
// camera's own JPEG spends, the photo's noise making it larger), one at the
// sensor's full size (4000 x 3000), one at half of it (2000 x 1500).
// For each file:
//  - the program's open-to-rendered-preview (the preview's own steps: open
//    the file with the picture facility, fit it into the preview, render at
//    that size) against the bare library decode of the same file (libheif,
//    libavif, libjxl with the same threads as the program); goal 1.2 or
//    less. For a RAW, the bare library's work to show the preview is
//    libraw's preview extraction (open, unpack_thumb, dcraw_make_mem_thumb)
//    followed by libjpeg-turbo decoding that JPEG to RGB at the DCT scale
//    Qt's JPEG reader picks for the preview's size (the smallest M/8 not
//    below it), nothing scaled after; the extraction alone is printed too;
//  - for a RAW, the program's thumbnail (from the embedded preview) against
//    a full RAW decode (libraw's unpack and dcraw_process); goal 20 or more.
// Prints the best wall-clock and processor times of several runs of each,
// and the ratios of both (the goals are for the wall-clock time; the
// processor time is what a busy machine disturbs least).
//   bench_formats [runs]
#include "jpeg_reference.h"
#include "measure.h"
#include "modern_picture_files.h"

#include "core/fit_and_centre.h"
#include "platform/pictures.h"
#include "thumbnails/thumbnail_pictures.h"

#include <avif/avif.h>
#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>
#include <libheif/heif.h>
#include <libraw/libraw.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const QSize kPhoto(4000, 3000);
const int kPreviewQuality = 90; // of a RAW's embedded JPEG preview

// Smooth gradients, a few soft shapes and a little noise: what a photo
// gives an encoder to work with, made quickly.
QImage photoLike(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 2024;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245 + 12345;
            const int noise = int(seed >> 26) - 32;
            const int dx = x - size.width() / 3, dy = y - size.height() / 2;
            const int disc = (dx * dx + dy * dy) < 800 * 800 ? 60 : 0;
            const auto level = [](int v) { return std::clamp(v, 0, 255); };
            line[x] = qRgb(level(x * 200 / size.width() + noise + disc), level(y * 180 / size.height() + 20 + noise),
                           level((x + y) * 120 / (size.width() + size.height()) + 60 + noise - disc / 2));
        }
    }
    return image;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bare decodes, from the file to 8-bit RGB(A) pixels; false on failure.
bool heifDecode(const QString& path)
{
    const QByteArray bytes = readAll(path);
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    const bool ok = heif_context_read_from_memory_without_copy(context, bytes.constData(), size_t(bytes.size()),
                                                               nullptr).code == heif_error_Ok
        && heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok
        && heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code
            == heif_error_Ok;
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);
    return ok;
}

bool avifDecode(const QString& path)
{
    const QByteArray bytes = readAll(path);
    avifDecoder* decoder = avifDecoderCreate();
    decoder->maxThreads = 2; // as the program
    avifRGBImage rgb;
    std::memset(&rgb, 0, sizeof rgb);
    bool ok = avifDecoderSetIOMemory(decoder, reinterpret_cast<const uint8_t*>(bytes.constData()),
                                     size_t(bytes.size())) == AVIF_RESULT_OK
        && avifDecoderParse(decoder) == AVIF_RESULT_OK && avifDecoderNextImage(decoder) == AVIF_RESULT_OK;
    if (ok) {
        avifRGBImageSetDefaults(&rgb, decoder->image);
        rgb.format = AVIF_RGB_FORMAT_BGRA; // its fastest 8-bit form, the program's too
        rgb.depth = 8;
        avifRGBImageAllocatePixels(&rgb);
        ok = avifImageYUVToRGB(decoder->image, &rgb) == AVIF_RESULT_OK;
        avifRGBImageFreePixels(&rgb);
    }
    avifDecoderDestroy(decoder);
    return ok;
}

bool jxlDecode(const QString& path)
{
    const QByteArray bytes = readAll(path);
    JxlDecoder* decoder = JxlDecoderCreate(nullptr);
    void* runner = JxlThreadParallelRunnerCreate(nullptr, 2); // as the program
    JxlDecoderSetParallelRunner(decoder, JxlThreadParallelRunner, runner);
    JxlDecoderSubscribeEvents(decoder, JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE);
    JxlDecoderSetInput(decoder, reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    JxlDecoderCloseInput(decoder);
    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    std::vector<uint8_t> pixels;
    bool ok = false;
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder);
        if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
            size_t size = 0;
            JxlDecoderImageOutBufferSize(decoder, &format, &size);
            pixels.resize(size);
            JxlDecoderSetImageOutBuffer(decoder, &format, pixels.data(), pixels.size());
        } else if (status == JXL_DEC_FULL_IMAGE) {
            ok = true;
            break;
        } else if (status != JXL_DEC_BASIC_INFO) {
            break;
        }
    }
    JxlThreadParallelRunnerDestroy(runner);
    JxlDecoderDestroy(decoder);
    return ok;
}

// libraw: the whole sensor developed.
bool rawDecode(const QString& path)
{
    const QByteArray bytes = readAll(path);
    libraw_data_t* raw = libraw_init(0);
    int error = 0;
    libraw_processed_image_t* image = nullptr;
    const bool ok = libraw_open_buffer(raw, const_cast<char*>(bytes.constData()), size_t(bytes.size()))
            == LIBRAW_SUCCESS
        && libraw_unpack(raw) == LIBRAW_SUCCESS && libraw_dcraw_process(raw) == LIBRAW_SUCCESS
        && (image = libraw_dcraw_make_mem_image(raw, &error)) != nullptr && error == LIBRAW_SUCCESS;
    libraw_dcraw_clear_mem(image);
    libraw_close(raw);
    return ok;
}

// libraw: the embedded preview extracted; when scaleNum is above 0, the
// JPEG preview then decoded by libjpeg at scaleNum/8 (false if it is not a
// JPEG).
bool rawPreview(const QString& path, int scaleNum)
{
    const QByteArray bytes = readAll(path);
    libraw_data_t* raw = libraw_init(0);
    int error = 0;
    libraw_processed_image_t* image = nullptr;
    bool ok = libraw_open_buffer(raw, const_cast<char*>(bytes.constData()), size_t(bytes.size())) == LIBRAW_SUCCESS
        && libraw_unpack_thumb(raw) == LIBRAW_SUCCESS
        && (image = libraw_dcraw_make_mem_thumb(raw, &error)) != nullptr && error == LIBRAW_SUCCESS;
    if (ok && scaleNum > 0)
        ok = image->type == LIBRAW_IMAGE_JPEG
            && bench::decodeScaled(QByteArray::fromRawData(reinterpret_cast<const char*>(image->data),
                                                           qsizetype(image->data_size)),
                                   scaleNum)
                   .ok;
    libraw_dcraw_clear_mem(image);
    libraw_close(raw);
    return ok;
}

// The program's steps, as the preview takes them.
bool programPreview(const QString& path)
{
    const std::optional<platform::Picture> picture = platform::loadPicture(path);
    if (!picture)
        return false;
    const QRect target = core::fitAndCentre(picture->naturalSize(), core::kPreviewFit);
    return picture->render(target.size()).has_value();
}

bench::Cost best(int runs, const std::function<bool()>& work)
{
    bench::Cost cost;
    for (int i = 0; i < runs; ++i) {
        const bench::Stopwatch watch;
        if (!work())
            return bench::Cost{-1, -1};
        cost.keepBest(watch.elapsed());
    }
    return cost;
}

void printLine(const char* what, const bench::Cost& cost)
{
    if (!cost.valid())
        std::printf("  %-44s failed\n", what);
    else
        std::printf("  %-44s %9.1f ms wall %9.1f ms cpu\n", what, cost.wall, cost.cpu);
}

void printRatio(const char* what, const bench::Cost& ours, const bench::Cost& theirs, const char* goal)
{
    if (ours.valid() && theirs.valid())
        std::printf("  %-44s %9.2f x wall %8.2f x cpu (goal %s)\n", what, ours.wall / theirs.wall,
                    ours.cpu / theirs.cpu, goal);
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    std::printf("Making a %dx%d photo in five files...\n", kPhoto.width(), kPhoto.height());
    std::fflush(stdout);
    const QImage photo = photoLike(kPhoto);
    struct Format {
        std::string name;
        QString file;
        QByteArray bytes;
        std::function<bool(const QString&)> reference;
        std::string referenceName;
        QSize rawPreview; // the RAW's embedded preview, empty for the others
    };
    const QSize target = core::fitAndCentre(kPhoto, core::kPreviewFit).size();
    const auto rawFormat = [&](const char* name, const QString& file, QSize preview) {
        const QImage scaled = preview == kPhoto
            ? photo
            : photo.scaled(preview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int scaleNum = bench::qtScaleNum(preview, target);
        return Format{name,
                      file,
                      picturefiles::dngFile(scaled, kPhoto, 1, "Canon", "EOS 5D", picturefiles::DngPreview::Jpeg,
                                            kPreviewQuality),
                      [scaleNum](const QString& path) { return rawPreview(path, scaleNum); },
                      "libraw preview + libjpeg at " + std::to_string(scaleNum) + "/8",
                      preview};
    };
    const Format formats[] = {
        {"HEIC", "photo.heic", picturefiles::encodedBy("heif-enc", photo, "heic", {"-q", "80"}), heifDecode,
         "libheif decode", {}},
        {"AVIF", "photo.avif", picturefiles::encodedBy("avifenc", photo, "avif", {"-s", "10", "-j", "2"}),
         avifDecode, "libavif decode", {}},
        {"JPEG XL", "photo.jxl", picturefiles::encodedBy("cjxl", photo, "jxl", {"-d", "1", "-e", "3"}), jxlDecode,
         "libjxl decode", {}},
        rawFormat("RAW (DNG, full-size JPEG preview)", "full.dng", kPhoto),
        rawFormat("RAW (DNG, half-size JPEG preview)", "half.dng", kPhoto / 2),
    };
    bool allGood = true;
    for (const Format& format : formats) {
        const QString path = dir.filePath(format.file);
        std::printf("%s, %.1f MB:\n", format.name.c_str(), double(format.bytes.size()) / 1e6);
        if (!write(path, format.bytes)) {
            std::printf("  could not be made\n");
            allGood = false;
            continue;
        }
        const bench::Cost reference = best(runs, [&] { return format.reference(path); });
        const bench::Cost ours = best(runs, [&] { return programPreview(path); });
        if (!format.rawPreview.isEmpty()) {
            const qint64 sensorBytes = qint64(kPhoto.width()) * kPhoto.height() * 2;
            std::printf("  JPEG preview %dx%d at quality %d, %.1f MB; shown at %dx%d\n", format.rawPreview.width(),
                        format.rawPreview.height(), kPreviewQuality, double(format.bytes.size() - sensorBytes) / 1e6,
                        target.width(), target.height());
            printLine("libraw preview extraction alone", best(runs, [&] { return rawPreview(path, 0); }));
        }
        printLine(format.referenceName.c_str(), reference);
        printLine("program: open to rendered preview", ours);
        printRatio("program / library", ours, reference, "<= 1.2");
        allGood = allGood && ours.valid() && reference.valid();
        if (!format.rawPreview.isEmpty()) {
            const bench::Cost full = best(runs, [&] { return rawDecode(path); });
            const bench::Cost thumbnail = best(runs, [&] { return thumbnails::fittedPicture(path).has_value(); });
            printLine("libraw full decode (dcraw_process)", full);
            printLine("program: thumbnail from the preview", thumbnail);
            printRatio("full decode / thumbnail", full, thumbnail, ">= 20");
            allGood = allGood && full.valid() && thumbnail.valid();
        }
    }
    return allGood ? 0 : 1;
}
