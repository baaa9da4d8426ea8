#include "platform/pictures.h"

#include "platform/decoders/decoder.h"

#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <string_view>

namespace platform {

namespace {
// A picture file is read into memory once; a larger file is refused rather
// than risking the memory of the whole program.
constexpr qint64 kLargestFile = qint64(512) << 20;

// Which decoder opens which extension. The extension is found by the
// program's own rule (the one that makes a file a picture in the list): the
// last four characters of the name, less a leading dot, in lower case.
// Content never overrides it: ".dib" and ".rle" files are whole bitmaps
// (Qt would take a ".dib" for a header-less one).
struct Route {
    std::string_view extension;
    decoders::Open open;
};
constexpr Route kRoutes[] = {
    {"bmp", decoders::openBitmap}, {"dib", decoders::openBitmap}, {"rle", decoders::openBitmap},
    {"gif", decoders::openGif},    {"jpg", decoders::openJpeg},   {"jpeg", decoders::openJpeg},
    {"jpe", decoders::openJpeg},   {"ico", decoders::openIcon},   {"cur", decoders::openCursor},
    {"wmf", decoders::openMetafile},
    {"png", decoders::openPng},    {"webp", decoders::openWebp},  {"tif", decoders::openTiff},
    {"tiff", decoders::openTiff},  {"svg", decoders::openSvg},
    {"heic", decoders::openHeif},  {"heif", decoders::openHeif},  {"avif", decoders::openAvif},
    {"jxl", decoders::openJxl},
    {"cr2", decoders::openRaw},    {"cr3", decoders::openRaw},    {"nef", decoders::openRaw},
    {"arw", decoders::openRaw},    {"dng", decoders::openRaw},    {"orf", decoders::openRaw},
    {"rw2", decoders::openRaw},    {"raf", decoders::openRaw},
};

decoders::Open decoderFor(const QString& path)
{
    const QString ext = decoders::pictureExtension(path);
    for (const Route& route : kRoutes)
        if (ext == QLatin1String(route.extension.data(), qsizetype(route.extension.size())))
            return route.open;
    return nullptr;
}

bool turnsAQuarter(QImageIOHandler::Transformations turn)
{
    return turn.testFlag(QImageIOHandler::TransformationRotate90);
}

QSize displayedSize(const QSize& stored, QImageIOHandler::Transformations turn)
{
    return turnsAQuarter(turn) ? stored.transposed() : stored;
}

// The stored pixels turned the way the file asks: mirrored and flipped
// first, then turned a quarter clockwise (the order of Qt's flags).
QImage turnedToDisplay(const QImage& stored, QImageIOHandler::Transformations turn)
{
    const bool mirror = turn.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = turn.testFlag(QImageIOHandler::TransformationFlip);
    QImage image = mirror || flip ? stored.mirrored(mirror, flip) : stored;
    if (turnsAQuarter(turn) && !image.isNull())
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

QString decoders::pictureExtension(const QString& path)
{
    QString ext = QFileInfo(path).fileName().right(4);
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    return ext.toLower();
}

struct Picture::Source {
    std::function<QImage(const QSize&)> render;
};

std::optional<Picture> loadPicture(const QString& path)
{
    const decoders::Open open = decoderFor(path);
    // Only a regular file: a pipe would block the opening, a device never end.
    const QFileInfo info(path);
    if (!open || !info.isFile() || info.size() > kLargestFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Each decoder checks everything its decoding needs before it gives a
    // picture: a picture that opens always renders.
    const auto opened = open(file.readAll());
    if (!opened || !opened->render || opened->stored.isEmpty())
        return std::nullopt;
    Picture picture;
    picture.stored_ = opened->stored.expandedTo(QSize(1, 1));
    picture.orientation_ = opened->orientation & QImageIOHandler::Transformations(7);
    picture.natural_ = displayedSize(picture.stored_, picture.orientation_);
    picture.bitsPerChannel_ = opened->bitsPerChannel;
    picture.frameCount_ = opened->frames;
    picture.camera_ = opened->camera;
    picture.source_ = std::make_shared<const Picture::Source>(Picture::Source{opened->render});
    return picture;
}

std::optional<QImage> Picture::render(const QSize& displayed) const
{
    if (!source_ || displayed.isEmpty() || !decoders::fitsBudget(displayed.width(), displayed.height()))
        return std::nullopt;
    // Decoded and scaled as stored, turned last.
    const QSize size = displayedSize(displayed, orientation_);
    QImage image = source_->render(size);
    if (image.isNull())
        return std::nullopt;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (orientation_ != QImageIOHandler::TransformationNone)
        image = turnedToDisplay(image, orientation_);
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace platform
