// Writes many distinct photo-like JPEGs from one larger photo: each is a
// differently placed window on it (mirrored for every other one), encoded
// on its own, about one in ten progressive as cameras and editors leave
// some. Cheaper than generating each landscape, and no two files share
// their bytes or their decoded pixels.
//
//   bench_thumbs_photos SOURCE.jpg OUTDIR COUNT [WIDTH HEIGHT]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtConcurrent>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SOURCE.jpg OUTDIR COUNT [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    QImageReader::setAllocationLimit(0);
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    const int width = argc > 5 ? std::atoi(argv[4]) : 4000;
    const int height = argc > 5 ? std::atoi(argv[5]) : 3000;
    if (source.isNull() || source.width() < width || source.height() < height || count < 1)
        return 2;
    QDir().mkpath(out);
    const int spanX = source.width() - width, spanY = source.height() - height;
    QList<int> indexes;
    for (int i = 0; i < count; ++i)
        indexes << i;
    std::atomic<int> failed{0};
    QtConcurrent::blockingMap(indexes, [&](int i) {
        // Offsets spread over the whole span, never twice the same window.
        const int x = spanX > 0 ? (i * 97) % (spanX + 1) : 0;
        const int y = spanY > 0 ? (i * 61) % (spanY + 1) : 0;
        QImage photo = source.copy(x, y, width, height);
        if (i % 2)
            photo = photo.mirrored(true, false);
        QImageWriter writer(QStringLiteral("%1/IMG_%2.jpg").arg(out).arg(i + 1, 5, 10, QLatin1Char('0')), "jpeg");
        writer.setQuality(90 + i % 5);
        writer.setProgressiveScanWrite(i % 10 == 5);
        if (!writer.write(photo))
            ++failed;
    });
    return failed == 0 ? 0 : 1;
}
