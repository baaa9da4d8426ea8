#include "modern_picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace picturefiles {

QByteArray qtFile(const QImage& image, const QByteArray& format, QImageIOHandler::Transformations turn)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    writer.setTransformation(turn);
    if (!writer.write(image))
        qWarning("Qt's %s writer failed: %s", format.constData(), qPrintable(writer.errorString()));
    return bytes;
}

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
    if (tool == u"heif-enc")
        all << "-o";
    all << out;
    QProcess process;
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
    const char block[] = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0,
                          char(orientation), 0, 0, 0, 0, 0, 0, 0};
    return QByteArray(block, sizeof block);
}

heif_error appendTo(heif_context*, const void* data, size_t size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}
} // namespace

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
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->image_orientation = heif_orientation(orientation);
    heif_image_handle* handle = nullptr;
    const bool encoded
        = heif_context_encode_image(context.get(), image, encoder, options, &handle).code == heif_error_Ok;
    heif_encoding_options_free(options);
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

} // namespace picturefiles
