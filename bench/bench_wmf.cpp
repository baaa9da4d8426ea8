// The worst metafiles against the bound every picture must meet: opened and
// drawn at the preview's size in about a second at most. Each case is
// written to a file and goes through the picture facility as the preview
// does; the best of several runs is kept (wall-clock time, what the user
// waits, and processor time). Each file ends with a red square in its
// middle, which shows whether it was drawn whole or cut short by the
// renderer's work limit. The fixtures of the renderer's tests, real
// drawings, are timed too.
//   bench_wmf [runs [part of the names of the cases to run]]
#include "measure.h"
#include "core/fit_and_centre.h"
#include "platform/pictures.h"
#include "wmf_worst_cases.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using testing::WmfBuilder;

namespace {

constexpr double boundMs = 1000;
constexpr int side = 1000; // logical units of the page, 0 to 1000 both ways

// A page with a pen (or none) and a green brush in slots 0 and 1; slot 2 is
// left for the red square.
WmfBuilder page(bool pen, bool brush = true)
{
    WmfBuilder b;
    b.objects(3).windowExt(side, side).pen(pen ? 0 : 5, 1, Qt::black).select(0);
    b.brush(brush ? 0 : 1, Qt::green).select(1);
    return b;
}

QByteArray finished(WmfBuilder& b)
{
    return b.brush(0, Qt::red).select(2).rectangle(side / 2 - 50, side / 2 - 50, side / 2 + 50, side / 2 + 50).bytes();
}

// As many records as fill about `bytes` bytes, for a record of `points` points.
int recordsFor(qint64 bytes, int points)
{
    return int(bytes / (8 + 4 * points));
}

struct Case {
    const char* name;
    std::function<QByteArray()> make;
};

QList<Case> cases()
{
    const qint64 threeMb = 3 * 1024 * 1024;
    const QRect whole(0, 0, side, side), middle(side / 2, side / 2, 1, 1);
    return {
        {"8 x 32000 points over +-32767", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, 8, 32000, middle, 32767));
         }},
        {"16000 points over +-32767", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, 1, 16000, middle, 32767));
         }},
        {"4000 points over +-32767, null pen", [=] {
             WmfBuilder b = page(false);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, 1, 4000, middle, 32767));
         }},
        {"4096 x 4096 RLE8 ending at once", [=] {
             WmfBuilder b = page(true);
             testing::addStretchDib(b, 0x00CC0020, testing::emptyRle8(4096, 4096), 4096, 4096, side);
             return finished(b);
         }},
        {"8 such RLE8 bitmaps", [=] {
             WmfBuilder b = page(true);
             for (int i = 0; i < 8; ++i)
                 testing::addStretchDib(b, 0x00CC0020, testing::emptyRle8(4096, 4096), 4096, 4096, side);
             return finished(b);
         }},
        {"3 MB of 200-point scribbles", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, recordsFor(threeMb, 200), 200, middle, side / 2));
         }},
        {"3 MB of them, null pen", [=] {
             WmfBuilder b = page(false);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, recordsFor(threeMb, 200), 200, middle, side / 2));
         }},
        {"3 MB of them, outlined only", [=] {
             WmfBuilder b = page(true, false);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, recordsFor(threeMb, 200), 200, middle, side / 2));
         }},
        {"3 MB of them, 5-pixel pen", [=] {
             WmfBuilder b = page(false);
             b.pen(0, 16, Qt::black).select(0);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, recordsFor(threeMb, 200), 200, middle, side / 2));
         }},
        {"3 MB of 200-point scribbles, 100 wide", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, recordsFor(threeMb, 200), 200, whole, 50));
         }},
        {"3 MB of 10-point scribbles, 20 wide", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, recordsFor(threeMb, 10), 10, whole, 10));
         }},
        {"3 MB of 4-point polygons, 4 wide", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             return finished(testing::addScribbles(b, r, recordsFor(threeMb, 4), 4, whole, 2));
         }},
        {"3 MB of 2 x 2 rectangles", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             for (int i = recordsFor(threeMb, 2); i > 0; --i) {
                 const int x = int(r.bounded(side)), y = int(r.bounded(side));
                 b.rectangle(x, y, x + 2, y + 2);
             }
             return finished(b);
         }},
        {"3 MB of lines across the page", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             for (int i = int(threeMb / 10); i > 0; --i)
                 b.record(0x0213, {int(r.bounded(side)), int(r.bounded(side))}); // LINETO
             return finished(b);
         }},
        {"3 MB of 100-point circles", [=] {
             WmfBuilder b = page(true);
             QRandomGenerator r(7);
             return finished(testing::addCircles(b, r, recordsFor(threeMb, 100), 100, whole, 40));
         }},
    };
}

struct Result {
    bench::Cost cost;
    QSize size;
    std::optional<bool> whole; // known when the file ends with the red square
};

// Opens and draws a file as the preview does, best of `runs`.
std::optional<Result> measure(const QString& path, int runs, bool marked)
{
    Result result;
    for (int i = 0; i < runs; ++i) {
        const bench::Stopwatch watch;
        const std::optional<platform::Picture> picture = platform::loadPicture(path);
        if (!picture)
            return std::nullopt;
        const QRect target = core::fitAndCentre(picture->naturalSize(), core::kPreviewFit);
        const std::optional<QImage> image = picture->render(target.size());
        if (!image)
            return std::nullopt;
        result.cost.keepBest(watch.elapsed());
        result.size = image->size();
        if (marked)
            result.whole = image->pixelColor(image->width() / 2, image->height() / 2) == QColor(Qt::red);
    }
    return result;
}

void report(const QString& name, qint64 bytes, const std::optional<Result>& r)
{
    if (!r) {
        std::printf("%-40s %8lld bytes: not opened\n", qPrintable(name), bytes);
        return;
    }
    std::printf("%-40s %9.2f MB %4dx%-4d %8.1f %8.1f  %s\n", qPrintable(name), double(bytes) / 1048576,
                r->size.width(), r->size.height(), r->cost.wall, r->cost.cpu, !r->whole ? "-" : *r->whole ? "whole" : "cut short");
    const bool met = r->cost.wall <= boundMs;
    std::printf("target %s: %s\n", qPrintable(name), met ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    std::printf("Opened and drawn at the preview's size; bound %.0f ms (wall), best of %d\n", boundMs, runs);
    std::printf("%-40s %12s %9s %8s %8s  %s\n", "file", "size", "drawn", "wall ms", "cpu ms", "drawing");
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const Case& c : cases()) {
        if (!QString::fromLatin1(c.name).contains(only))
            continue;
        const QByteArray bytes = c.make();
        const QString path = dir.filePath(QStringLiteral("case.wmf"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return 1;
        f.close();
        report(QString::fromLatin1(c.name), bytes.size(), measure(path, runs, true));
    }
    // Real drawings, timed; they carry no red square: that the work limit
    // leaves them whole is checked by the renderer's tests.
    const QDir fixtures(QStringLiteral(WMF_FIXTURES));
    for (const QString& name : fixtures.entryList({QStringLiteral("*.wmf")}, QDir::Files))
        report(name, QFileInfo(fixtures.filePath(name)).size(), measure(fixtures.filePath(name), runs, false));
    return 0;
}
