#include "core/file_kinds.h"

#include <array>

namespace core {

namespace {
struct KindRow {
    const char* extension;
    FileKind kind;
};
constexpr std::array kKinds{
    KindRow{"gif", FileKind::Picture}, KindRow{"bmp", FileKind::Picture}, KindRow{"dib", FileKind::Picture},
    KindRow{"rle", FileKind::Picture}, KindRow{"jpeg", FileKind::Picture}, KindRow{"jpe", FileKind::Picture},
    KindRow{"cur", FileKind::Picture}, KindRow{"jpg", FileKind::Picture}, KindRow{"ico", FileKind::Picture},
    KindRow{"wmf", FileKind::Picture},
    KindRow{"wma", FileKind::Sound},   KindRow{"wav", FileKind::Sound},   KindRow{"mp3", FileKind::Sound},
    KindRow{"mid", FileKind::Sound},   KindRow{"midi", FileKind::Sound},  KindRow{"m3u", FileKind::Sound},
    KindRow{"mpg", FileKind::Video},   KindRow{"avi", FileKind::Video},   KindRow{"mpeg", FileKind::Video},
    KindRow{"ivf", FileKind::Video},
};
} // namespace

QString extensionOf(const QString& name)
{
    QString tail = name.right(4);
    if (tail.startsWith(u'.'))
        tail.remove(0, 1);
    return tail.toLower();
}

std::optional<FileKind> kindOfExtension(const QString& extension)
{
    for (const KindRow& row : kKinds) {
        if (extension == QLatin1String(row.extension))
            return row.kind;
    }
    return std::nullopt;
}

} // namespace core
