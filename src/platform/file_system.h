#pragma once
// The file-system operations the program needs, behind one interface so that
// logic never touches QFile/QDir directly and tests can run it on real
// temporary folders (or on a stand-in that fails on purpose).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Attribute bits as the file list shows them (read-only 1, hidden 2,
// system 4, archive 32). Linux file systems never set system or archive.
enum Attribute : int { ReadOnly = 1, Hidden = 2, System = 4, Archive = 32 };

struct FileFacts {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified; // local wall-clock time, at the offset from UTC it had then
    int attributes = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool isFolder(const QString& path) const = 0;
    virtual bool isFile(const QString& path) const = 0;
    // Size in bytes of a file, or nothing when it cannot be read.
    virtual std::optional<qint64> fileSize(const QString& path) const = 0;
    virtual FileFacts facts(const QString& path) const = 0;

    // Content of a file up to limit bytes, or nothing when it cannot be read.
    virtual std::optional<QByteArray> readFile(const QString& path, qint64 limit) const = 0;
    // Replaces the whole content of a file (creating it). The old content is
    // replaced atomically, so a failed write never leaves a half file.
    virtual bool writeFile(const QString& path, const QByteArray& content) = 0;
    // Creates an empty file when none exists; true when the file exists afterwards.
    virtual bool createEmptyIfMissing(const QString& path) = 0;
    // Creates a folder and any missing parents; true when it exists afterwards.
    virtual bool makeFolders(const QString& path) = 0;

    // Names (no folder) of the plain files of a folder, hidden ones included;
    // sockets, pipes and devices are left out (opening a pipe would block).
    // sub-folders excluded. Empty when the folder cannot be read.
    virtual QStringList fileNames(const QString& folder) const = 0;
    // Names of the sub-folders of a folder, hidden ones included.
    virtual QStringList folderNames(const QString& folder) const = 0;

    // Deletes one file (a link is removed, not its target), also when it is
    // read-only. Folders are never deleted by this call.
    virtual bool deleteFile(const QString& path) = 0;
};

class RealFileSystem final : public FileSystem {
public:
    bool isFolder(const QString& path) const override;
    bool isFile(const QString& path) const override;
    std::optional<qint64> fileSize(const QString& path) const override;
    FileFacts facts(const QString& path) const override;
    std::optional<QByteArray> readFile(const QString& path, qint64 limit) const override;
    bool writeFile(const QString& path, const QByteArray& content) override;
    bool createEmptyIfMissing(const QString& path) override;
    bool makeFolders(const QString& path) override;
    QStringList fileNames(const QString& folder) const override;
    QStringList folderNames(const QString& folder) const override;
    bool deleteFile(const QString& path) override;
};

} // namespace platform
