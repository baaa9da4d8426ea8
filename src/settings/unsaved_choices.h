#pragma once
// The settings files as the settings dialogs read and write them. A choice
// that could not be written stays in force until the program ends: the
// dialog that opens again shows it, not the file's older value.
#include <QHash>
#include <QString>

namespace platform {
class FileSystem;
}

namespace settings {

class UnsavedChoices {
public:
    explicit UnsavedChoices(platform::FileSystem& fs) : fs_(fs) {}

    // The choice kept for the file when its writing failed, otherwise the
    // file's value (the file is created empty when missing).
    QString read(const QString& path) const;
    // Writes a choice. When the file cannot be written, false, and the
    // choice is kept for read.
    bool write(const QString& path, const QString& value);

private:
    platform::FileSystem& fs_;
    QHash<QString, QString> unsaved_; // by file path
};

} // namespace settings
