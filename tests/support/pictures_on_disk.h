#pragma once
// Writes real pictures with Qt's own encoders, for tests that need files.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

namespace testing {

inline bool writePicture(const QString& path, QSize size, QColor colour = Qt::red, const char* format = nullptr)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

} // namespace testing
