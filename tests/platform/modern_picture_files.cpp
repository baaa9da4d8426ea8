/*
 * Builds picture files in memory for tests, each returned as bytes and empty on failure. Plain
 * stills come from Qt's writers or from command-line encoders run on a PNG in a temporary folder.
 * HEIC files are made through libheif with the orientation in both the container and an Exif
 * block. DNG files are TIFF structures put together by hand around a preview and flat sensor data.
 * Animated WebP files are put together from stills written by Qt, and animated AVIF files are
 * encoded losslessly by libavif.
 */
#include "modern_picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <avif/avif.h>
#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace picturefiles {

// Writes into an in-memory buffer. On failure it only warns and still returns whatever bytes the
// writer left, which may be none.
QByteArray qtFile(const QImage& image, const QByteArray& format, QImageIOHandler::Transformations turn, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setTransformation(turn);
    if (!writer.write(image))
        qWarning("Qt's %s writer failed: %s", format.constData(), qPrintable(writer.errorString()));
    return bytes;
}

// The temporary folder is removed on return, so the output is read back before that happens. The
// tool gets the input path, then the arguments, then the output path. A tool that fails, runs past
// 60 s or exits non-zero gives empty bytes and a warning.
QByteArray encodedFrom(const QString& tool, const QByteArray& input, const QString& inputExtension,
                       const QString& outputExtension, const QStringList& arguments)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("input." + inputExtension), out = dir.filePath("output." + outputExtension);
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        return {};
    file.close();
    QStringList all{in};
    all << arguments;
    // heif-enc takes its output after -o; every other tool gets the output path as its last plain
    // argument.
    if (tool == u"heif-enc")
        all << "-o";
    all << out;
    QProcess process;
    // Merged channels let the failure warning show stdout and stderr together.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, all);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAll().constData());
        return {};
    }
    QFile output(out);
    return output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
}

QByteArray encodedBy(const QString& tool, const QImage& image, const QString& outputExtension,
                     const QStringList& arguments)
{
    // The image goes to RGB32 first, so the PNG handed to the tool carries no alpha.
    return encodedFrom(tool, qtFile(image.convertToFormat(QImage::Format_RGB32), "png"), "png", outputExtension,
                       arguments);
}

namespace {
struct ContextFree {
    void operator()(heif_context* c) const { heif_context_free(c); }
};

// A little-endian TIFF block with one directory entry: the orientation.
QByteArray exifOrientationBlock(int orientation)
{
    // Layout: "II" marks little-endian, 42 is the TIFF mark, and 8 is where the directory starts.
    // Then come one entry, tag 0x0112 of type short with count 1, its value in the low byte, and a
    // zero next-directory offset, 26 bytes in all.
    const char block[] = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0,
                          char(orientation), 0, 0, 0, 0, 0, 0, 0};
    return QByteArray(block, sizeof block);
}

heif_error appendTo(heif_context*, const void* data, size_t size, void* userdata)
{
    // The userdata is the QByteArray that heicTurnedInContainer hands to heif_context_write, so
    // every written piece is appended there.
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}
} // namespace

// Encodes HEVC at quality 90. Without an HEVC encoder, or when encoding fails, the result is
// empty.
QByteArray heicTurnedInContainer(const QImage& source, int orientation)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    heif_encoder* encoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code != heif_error_Ok)
        return {};
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_image* image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Rows are copied one by one because both sides may pad their rows: a 5-pixel row has 15 bytes
    // of pixels, while QImage stores it in 16.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = heif_orientation(orientation);
    heif_image_handle* handle = nullptr;
    const bool encoded
        = heif_context_encode_image(context.get(), image, encoder, options, &handle).code == heif_error_Ok;
    heif_encoding_options_free(options);
    // The encoder and image can go once encoded, but the handle must stay until the Exif block is
    // attached to it.
    heif_encoder_release(encoder);
    heif_image_release(image);
    if (!encoded)
        return {};
    const QByteArray exif = exifOrientationBlock(orientation);
    heif_context_add_exif_metadata(context.get(), handle, exif.constData(), int(exif.size()));
    heif_image_handle_release(handle);
    QByteArray bytes;
    heif_writer writer{1, appendTo};
    heif_context_write(context.get(), &writer, &bytes);
    return bytes;
}

namespace {
// One TIFF directory entry; values longer than four bytes go after the
// directory.
struct Entry {
    quint16 tag;
    // The count is a number of values of the type, not of bytes; a 6-byte ASCII text with its
    // terminator has count 6.
    quint16 type; // 1 byte, 2 ASCII, 3 short, 4 long
    quint32 count;
    // Raw little-endian bytes exactly as they go into the file.
    QByteArray value;
};

// Each 16-bit value is written low byte first.
QByteArray shorts(std::initializer_list<quint16> values)
{
    QByteArray out;
    for (quint16 v : values)
        out.append(char(v & 0xff)).append(char(v >> 8));
    return out;
}
QByteArray longs(std::initializer_list<quint32> values)
{
    QByteArray out;
    // The low half goes first, which makes the 32-bit value little-endian too.
    for (quint32 v : values)
        out.append(shorts({quint16(v & 0xffff), quint16(v >> 16)}));
    return out;
}

// The directory written at `offset` of the file, entries in tag order.
QByteArray directory(QList<Entry> entries, quint32 offset)
{
    // TIFF readers expect the entries in ascending tag order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    // A 2-byte count, 12 bytes per entry and a 4-byte next-directory offset: 16 entries take 2 +
    // 192 + 4 = 198 bytes.
    const quint32 size = 2 + 12 * quint32(entries.size()) + 4;
    QByteArray out = shorts({quint16(entries.size())}), extra;
    for (const Entry& e : entries) {
        out += shorts({e.tag, e.type}) + longs({e.count});
        if (e.value.size() <= 4) {
            // Values of up to four bytes sit in the entry itself, zero-padded to four.
            out += e.value.leftJustified(4, '\0');
        } else {
            // Longer values follow the directory at the next free offset, and each is padded to an
            // even length so the next one starts on a word.
            out += longs({offset + size + quint32(extra.size())});
            extra += e.value;
            if (extra.size() % 2)
                extra += '\0';
        }
    }
    return out + longs({0}) + extra;
}
} // namespace

// Layout: an 8-byte header, the preview strip, the sensor strip, the main directory describing the
// preview, then the sensor directory that the main one points to through tag 330.
QByteArray dngFile(const QImage& preview, QSize sensor, int orientation, const QByteArray& make,
                   const QByteArray& model, DngPreview kind, int jpegQuality)
{
    const QImage rgb = preview.convertToFormat(QImage::Format_RGB888);
    const bool jpeg = kind == DngPreview::Jpeg;
    QByteArray previewData;
    if (jpeg) {
        // Written untransformed, so the picture's turn is given only by the orientation tag.
        previewData = qtFile(rgb, "jpeg", QImageIOHandler::TransformationNone, jpegQuality);
    } else {
        // Raw rows are packed without QImage's row padding, three bytes per pixel.
        for (int y = 0; y < rgb.height(); ++y)
            previewData.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    }
    const quint32 previewBytes = quint32(previewData.size());
    if (previewData.size() % 2)
        previewData += '\0'; // the sensor data starts on a word
    QByteArray sensorData;
    // Every sensor sample is the same 16-bit value. The pixel count is computed in 64 bits so that
    // width times height cannot overflow int.
    for (qint64 i = 0; i < qint64(sensor.width()) * sensor.height(); ++i)
        sensorData += shorts({0x1000});
    // Example: a raw 3x2 preview takes 18 bytes, so the sensor data starts at 26.
    const quint32 previewAt = 8, sensorAt = previewAt + quint32(previewData.size());
    const quint32 mainAt = sensorAt + quint32(sensorData.size());
    const QByteArray makeText = make + '\0', modelText = model + '\0';
    // A JPEG preview is a baseline JPEG stream in YCbCr (compression 7,
    // photometric 6), as DNG converters and cameras write it.
    const quint16 compression = jpeg ? 7 : 1, photometric = jpeg ? 6 : 2;
    // A lambda, because the main directory must hold the sensor directory's offset, and that
    // offset depends on the main directory's own size.
    auto mainEntries = [&](quint32 subAt) {
        return QList<Entry>{
            {254, 4, 1, longs({1})}, // a reduced picture: the preview
            {256, 3, 1, shorts({quint16(rgb.width())})}, {257, 3, 1, shorts({quint16(rgb.height())})},
            {258, 3, 3, shorts({8, 8, 8})}, {259, 3, 1, shorts({compression})}, {262, 3, 1, shorts({photometric})},
            {271, 2, quint32(makeText.size()), makeText}, {272, 2, quint32(modelText.size()), modelText},
            {273, 4, 1, longs({previewAt})}, {274, 3, 1, shorts({quint16(orientation)})},
            {277, 3, 1, shorts({3})}, {278, 3, 1, shorts({quint16(rgb.height())})},
            {279, 4, 1, longs({previewBytes})}, {330, 4, 1, longs({subAt})},
            {50706, 1, 4, QByteArray("\x01\x04\x00\x00", 4)}, // DNG 1.4
            {50708, 2, quint32(makeText.size()), makeText}};
    };
    // The size does not depend on the offset given, since tag 330 is a 4-byte long kept inside its
    // entry; a placeholder of 0 therefore measures it correctly.
    const quint32 subAt = mainAt + quint32(directory(mainEntries(0), mainAt).size());
    // One strip of 16-bit single samples with a 2x2 colour-filter pattern, uncompressed.
    const QList<Entry> sensorEntries{
        {254, 4, 1, longs({0})}, {256, 3, 1, shorts({quint16(sensor.width())})},
        {257, 3, 1, shorts({quint16(sensor.height())})}, {258, 3, 1, shorts({16})}, {259, 3, 1, shorts({1})},
        {262, 3, 1, shorts({32803})}, // a colour filter array
        {273, 4, 1, longs({sensorAt})}, {277, 3, 1, shorts({1})}, {278, 3, 1, shorts({quint16(sensor.height())})},
        {279, 4, 1, longs({quint32(sensorData.size())})}, {33421, 3, 2, shorts({2, 2})},
        {33422, 1, 4, QByteArray("\x00\x01\x01\x02", 4)}}; // red, green, green, blue
    // The parts are joined in the order their offsets were computed; any change of order would
    // break every offset.
    return QByteArray("II*\0", 4) + longs({mainAt}) + previewData + sensorData + directory(mainEntries(subAt), mainAt)
        + directory(sensorEntries, subAt);
}

} // namespace picturefiles

namespace picturefiles {

namespace {
// Lowest byte first: 0x123456 in 3 bytes gives 56 34 12.
QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

QByteArray riffChunk(const QByteArray& fourCc, const QByteArray& payload)
{
    // The size field counts the payload without its pad byte, while an odd payload still gets one.
    QByteArray chunk = fourCc + littleEndian(quint32(payload.size()), 4) + payload;
    if (payload.size() % 2)
        chunk.append('\0');
    return chunk;
}

// The bitstream chunks (ALPH, VP8 or VP8L) of a still WebP file.
QByteArray bitstreamChunks(const QByteArray& webp)
{
    QByteArray out;
    // Skips the 12-byte RIFF/WEBP header and walks the chunks, stepping over pad bytes. The still
    // file's other chunks, such as VP8X, are dropped, since the animation writes its own.
    for (qsizetype at = 12; at + 8 <= webp.size();) {
        const QByteArray fourCc = webp.mid(at, 4);
        const qsizetype size = qsizetype(quint8(webp[at + 4])) | qsizetype(quint8(webp[at + 5])) << 8
            | qsizetype(quint8(webp[at + 6])) << 16 | qsizetype(quint8(webp[at + 7])) << 24;
        const qsizetype whole = 8 + size + size % 2;
        if (fourCc == "ALPH" || fourCc == "VP8 " || fourCc == "VP8L")
            out += webp.mid(at, whole);
        at += whole;
    }
    return out;
}

struct EncoderDestroy {
    void operator()(avifEncoder* e) const { avifEncoderDestroy(e); }
};
struct ImageDestroy {
    void operator()(avifImage* i) const { avifImageDestroy(i); }
};
} // namespace

// Every frame is described with the first frame's size. Canvas and frame sizes are stored minus
// one in 3 bytes each, so 64x48 becomes 63 and 47.
QByteArray animatedWebp(const QList<QImage>& frames, int delayMs)
{
    if (frames.isEmpty())
        return {};
    const QSize size = frames.first().size();
    const quint32 animationFlag = 0x02, alphaFlag = 0x10;
    // The VP8X flags declare an animation with alpha.
    QByteArray body = "WEBP"
        + riffChunk("VP8X", littleEndian(animationFlag | alphaFlag, 4) + littleEndian(quint32(size.width() - 1), 3)
                                + littleEndian(quint32(size.height() - 1), 3))
        + riffChunk("ANIM", littleEndian(0, 4) + littleEndian(0, 2)); // no background, for ever
    for (const QImage& frame : frames) {
        // Frame header: offsets 0,0, size minus one, the duration in milliseconds, then the flags
        // byte.
        const QByteArray header = littleEndian(0, 3) + littleEndian(0, 3)
            + littleEndian(quint32(size.width() - 1), 3) + littleEndian(quint32(size.height() - 1), 3)
            + littleEndian(quint32(delayMs), 3) + char(0x02); // no blending, no disposal
        body += riffChunk("ANMF", header + bitstreamChunks(qtFile(frame, "webp")));
    }
    // The RIFF size counts everything after itself, including the "WEBP" mark.
    return "RIFF" + littleEndian(quint32(body.size()), 4) + body;
}

// Lossless quantizers with the identity matrix and YUV444 keep each RGB value exact. Any frame or
// finishing failure warns and gives empty bytes.
QByteArray animatedAvif(const QList<QImage>& frames, int delayMs)
{
    const std::unique_ptr<avifEncoder, EncoderDestroy> encoder(avifEncoderCreate());
    encoder->speed = AVIF_SPEED_FASTEST;
    encoder->maxThreads = 2;
    encoder->timescale = 1000; // durations in milliseconds
    encoder->minQuantizer = encoder->maxQuantizer = AVIF_QUANTIZER_LOSSLESS;
    for (const QImage& source : frames) {
        QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
        const std::unique_ptr<avifImage, ImageDestroy> image(
            avifImageCreate(uint32_t(rgba.width()), uint32_t(rgba.height()), 8, AVIF_PIXEL_FORMAT_YUV444));
        image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_IDENTITY; // RGB kept exactly
        avifRGBImage rgb;
        avifRGBImageSetDefaults(&rgb, image.get());
        rgb.format = AVIF_RGB_FORMAT_RGBA;
        // rgba stays alive until the conversion to YUV below has read its pixels.
        rgb.pixels = rgba.bits();
        rgb.rowBytes = uint32_t(rgba.bytesPerLine());
        if (avifImageRGBToYUV(image.get(), &rgb) != AVIF_RESULT_OK
            || avifEncoderAddImage(encoder.get(), image.get(), uint64_t(delayMs), AVIF_ADD_IMAGE_FLAG_NONE)
                != AVIF_RESULT_OK) {
            qWarning("libavif could not encode a frame");
            return {};
        }
    }
    avifRWData output = AVIF_DATA_EMPTY;
    if (avifEncoderFinish(encoder.get(), &output) != AVIF_RESULT_OK) {
        qWarning("libavif could not finish the animation");
        return {};
    }
    // The bytes are copied out before libavif's buffer is freed.
    const QByteArray bytes(reinterpret_cast<const char*>(output.data), qsizetype(output.size));
    avifRWDataFree(&output);
    return bytes;
}

} // namespace picturefiles
