#pragma once
// The kinds of file the program knows, decided from a name's extension.
#include <QString>
#include <optional>

namespace core {

enum class FileKind { Picture, Sound, Video };

// The last four characters of the name (all of it when shorter), less a
// leading "." among them, in lower case: "jpeg" for "x.jpeg", "bmp" for
// "x.BMP", "x.a" gives ".a" (no kind).
QString extensionOf(const QString& name);
std::optional<FileKind> kindOfExtension(const QString& extension);
inline std::optional<FileKind> kindOf(const QString& name) { return kindOfExtension(extensionOf(name)); }
inline bool isPicture(const QString& name) { return kindOf(name) == FileKind::Picture; }

} // namespace core
