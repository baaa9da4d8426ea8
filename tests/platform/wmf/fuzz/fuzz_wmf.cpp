// libFuzzer entry: any bytes are parsed as a metafile and, when they load,
// drawn into a small image. Built and run by run-fuzz.sh.
#include "platform/wmf/metafile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text needs the font database, which needs a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "fuzz_wmf";
    static char* qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto m = platform::wmf::Metafile::parse(bytes);
    if (!m)
        return 0;
    if (m->naturalSize().width() < 1 || m->naturalSize().height() < 1)
        __builtin_trap();
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    m->render(painter, QRectF(0, 0, 64, 48));
    return 0;
}
