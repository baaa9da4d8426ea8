#pragma once
// The settings files of the program folder: each holds one value written as
// a quoted item followed by CR LF. Reading accepts any sequence of items
// (quoted, or unquoted up to a comma or the line end) and keeps the last.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class FileSystem;
}

namespace core {

QStringList settingsItems(const QByteArray& content);
// The value a settings file holds: its last item, empty when it has none.
QString settingsValue(const QByteArray& content);
// The exact bytes a settings file holds for a value.
QByteArray settingsFileContent(const QString& value);

class SettingsFiles {
public:
    explicit SettingsFiles(platform::FileSystem& fs) : fs_(fs) {}

    // The file's value; the file is created empty when it is missing.
    // Anything that goes wrong gives the empty value (the defaults).
    QString read(const QString& path);
    // The file's value without creating it: empty when it is missing.
    QString readExisting(const QString& path) const;
    bool write(const QString& path, const QString& value);
    std::optional<qint64> size(const QString& path) const;

    // Settings files are a few bytes; a bigger one is junk, and only its
    // beginning is looked at so that start-up stays quick.
    static constexpr qint64 kLargestRead = 1 << 20;

private:
    platform::FileSystem& fs_;
};

} // namespace core
