#pragma once
// The texts of the two Detailed Properties windows, built from what is known
// of the current file. Lines are joined by CR LF; the last has none.
#include "platform/file_system.h"

#include <QImageIOHandler>
#include <QSize>
#include <QString>
#include <optional>

namespace preview {

// "readonly / archive" and so on; other attribute bits give the number.
QString attributeWords(int attributes);
// "0" below 1000 bytes or when unknown, else " 45" for 45678 bytes.
QString thousandsText(std::optional<qint64> bytes);

struct PictureFacts {
    QString name;
    QString folder;
    platform::FileFacts file;
    std::optional<QSize> dimensions; // as displayed; nothing when the picture cannot be decoded
    std::optional<QSize> storedSize; // as the file stores its pixels
    // How the stored pixels are turned to be displayed.
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone;
    // What the newer formats tell.
    struct Format {
        int bitsPerChannel = 0; // of each colour channel; 0 when the format does not say
        int frames = 1;         // of an animation, or pages of a document
        QString camera;         // a camera RAW's make and model
    } format{};
};
// The picture window's lines. A photo shown turned gets a line for its size
// as stored, when that differs from its dimensions, and one for the turn.
// A picture of the newer formats (PNG, WebP, TIFF, SVG, HEIF, AVIF, JPEG XL,
// camera RAW) gets a line for its bit depth when its format says it, one for
// its frames (a TIFF's pages) when there are several, and one for the
// camera that took a RAW; the classic formats keep their lines as they
// always were.
QString pictureProperties(const PictureFacts& facts);
// "turned 90 degrees clockwise" and so on; empty for a picture shown as
// stored.
QString orientationWords(QImageIOHandler::Transformations orientation);

struct ClipFacts {
    QString name;
    QString folder;
    platform::FileFacts file;
    // What the player holds at this moment.
    QString title;
    QString author;
    double durationSeconds = 0;
};
QString clipProperties(const ClipFacts& facts);

} // namespace preview
