#pragma once
// Helpers for the rename and folder tests: a census of every file under a
// folder (path and checksum), so a test can tell that no file was lost,
// truncated or changed, only renamed.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStringList>

namespace testing {

// Relative path -> SHA-256 of the content, for every file under root (links
// are listed as links, never followed).
inline QMap<QString, QByteArray> census(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray sum;
        if (info.isSymLink()) {
            sum = "link:" + info.symLinkTarget().toUtf8();
        } else {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                sum = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        }
        files.insert(QDir(root).relativeFilePath(path), sum);
    }
    return files;
}

// The checksums alone, sorted: equal before and after a rename when no
// file was lost or changed.
inline QList<QByteArray> contents(const QMap<QString, QByteArray>& files)
{
    QList<QByteArray> sums = files.values();
    std::sort(sums.begin(), sums.end());
    return sums;
}

// A file with content of its own (its name), so every file has its own sum.
inline void makeFile(const QString& path, const QByteArray& extra = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(path.toUtf8() + extra);
}

} // namespace testing
