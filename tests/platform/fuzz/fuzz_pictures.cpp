// libFuzzer entry for one decoder path of the picture facility, chosen when
// the fuzzer starts by the environment variable FUZZ_EXTENSION ("bmp",
// "gif", "jpg", "ico", "cur", "png", "webp", "tif", "svg", "heic", "avif",
// "jxl" or "dng"), so that one build serves every path: any
// bytes are written to a file of that extension, opened with loadPicture() and,
// when they open, rendered at a preview's size and at their natural size
// when that is small; a GIF, WebP or AVIF is opened as an animation too and
// its first frames read. A picture that opens and then fails to render is a
// finding too. Built and run by run-fuzz.sh.
#include "platform/animations.h"
#include "platform/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
QString path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.gui.imageio*=false");
    static int qtArgc = 1;
    static char name[] = "fuzz_pictures";
    static char* qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    const QString extension = qEnvironmentVariable("FUZZ_EXTENSION");
    const QStringList paths{"bmp", "gif", "jpg", "ico", "cur", "png", "webp", "tif", "svg", "heic", "avif", "jxl", "dng"};
    if (!paths.contains(extension)) {
        std::fprintf(stderr, "set FUZZ_EXTENSION to one of %s\n", qPrintable(paths.join(u' ')));
        std::exit(2);
    }
    static QTemporaryDir dir;
    path = dir.filePath(QStringLiteral("input.") + extension);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const auto picture = platform::loadPicture(path);
    if (!picture)
        return 0;
    const QSize natural = picture->naturalSize();
    if (natural.width() < 1 || natural.height() < 1 || !picture->render(QSize(64, 48)))
        __builtin_trap(); // opened, yet no picture: the state that must not be
    if (qint64(natural.width()) * natural.height() <= 1024 * 1024 && !picture->renderNatural())
        __builtin_trap();
    if (const auto animation = platform::openAnimation(path)) {
        if (animation->size().isEmpty() || animation->frameCount() < 1)
            __builtin_trap();
        for (int i = 0; i < std::min(animation->frameCount() + 1, 4); ++i) {
            const auto frame = animation->nextFrame();
            if (!frame)
                break; // a broken frame ends the playing: allowed
            if (frame->image.isNull() || frame->delayMs < 0)
                __builtin_trap();
        }
    }
    return 0;
}
