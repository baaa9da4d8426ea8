// Speed and memory of the thumbnail cache build, measured on the real main
// window (offscreen) against two references run in the same process and
// the same minute: vipsthumbnail over the same photos, and the floor, a
// bare libjpeg-turbo decode at 1/8 scale of the same files on every core
// with nothing written. Make the folders with bench/make-corpus.sh first.
//
//   QT_QPA_PLATFORM=offscreen bench_thumbs [CORPUS] [--runs N] [--skip-speed] [--skip-large]
#include "jpeg_reference.h"
#include "measure.h"
#include "viewer_session.h"

#include "app/main_window.h"
#include "app/thumbnails_part.h"
#include "model/listing.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cstdio>

using bench::Cost;
using bench::Stopwatch;

namespace {

struct Options {
    QString corpus = QStringLiteral("/tmp/brannock-bench");
    int runs = 3;
    bool speed = true;
    bool large = true;
};

QStringList photosIn(const QString& dir)
{
    QStringList paths;
    for (const QString& name : QDir(dir).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        paths << dir + '/' + name;
    return paths;
}

void line(const char* what, const Cost& c, int images)
{
    std::printf("   %-46s %9.0f ms wall %9.0f ms cpu %7.1f images/s\n", what, c.wall, c.cpu, images * 1000.0 / c.wall);
}

void target(const char* what, double ratio, const char* relation, double goal, bool met)
{
    std::printf("   target %-36s %6.2fx (%s %.2fx): %s\n", what, ratio, relation, goal, met ? "met" : "NOT MET");
}

// The viewer's own build: the Thumbnails command on an open folder whose
// cache is out of date, as after a change of folder, through to the first
// page drawn and the bar hidden.
Cost viewerBuild(bench::ViewerSession& session)
{
    app::Program& program = session.program();
    program.thumbnails().view.showSortedList();
    program.listing().setThumbnailsOutOfDate(true);
    session.settle();
    const Stopwatch watch;
    program.runCommand(model::Action::Thumbnails, model::Origin::Menu);
    // The build goes on in the background after the command returns: the
    // time is that of the whole folder. Its end is announced on this
    // thread, so it cannot pass between the question and the wait.
    thumbnails::ThumbnailView& view = program.thumbnails().view;
    if (view.building()) {
        QEventLoop untilBuilt;
        QObject::connect(&view, &thumbnails::ThumbnailView::buildFinished, &untilBuilt, &QEventLoop::quit);
        untilBuilt.exec();
    }
    const Cost cost = watch.elapsed();
    session.settle();
    return cost;
}

// libjpeg-turbo alone: every file read and decoded at 1/8 on all cores.
Cost floorDecode(const QStringList& paths)
{
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    std::atomic<int> next{0}, failures{0};
    const Stopwatch watch;
    for (int t = 0; t < pool.maxThreadCount(); ++t) {
        pool.start([&] {
            for (int i = next++; i < paths.size(); i = next++) {
                if (!bench::decodeScaled(paths[i], 1).ok)
                    ++failures;
            }
        });
    }
    pool.waitForDone();
    const Cost cost = watch.elapsed();
    if (failures > 0)
        std::printf("   (the floor failed to decode %d files)\n", failures.load());
    return cost;
}

Cost vipsThumbnail(const QStringList& paths)
{
    QTemporaryDir out;
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("150"), QStringLiteral("-o"),
                          out.path() + QStringLiteral("/%s.jpg")};
    arguments << paths;
    return bench::timeCommand(QStringLiteral("vipsthumbnail"), arguments);
}

void header(const Options& o)
{
    QFile load(QStringLiteral("/proc/loadavg"));
    const QByteArray average = load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').value(0) : "?";
    std::printf("Thumbnail cache benchmark\n");
    std::printf("machine: %d cores, load average %s at the start; Qt %s; best of %d runs; corpus %s\n",
                QThread::idealThreadCount(), average.constData(), qVersion(), o.runs, qPrintable(o.corpus));
}

int buildSpeed(const Options& o)
{
    const QString dir = o.corpus + QStringLiteral("/thumbs-300");
    const QStringList paths = photosIn(dir);
    if (paths.isEmpty()) {
        std::printf("no photos in %s: run bench/make-corpus.sh\n", qPrintable(dir));
        return 1;
    }
    std::printf("\nBuilding the cache of %lld photos of 4000 x 3000 (%s)\n", qlonglong(paths.size()), qPrintable(dir));
    bench::ViewerSession session(o.corpus);
    if (!session.open(dir)) {
        std::printf("could not open %s\n", qPrintable(dir));
        return 1;
    }
    Cost viewer, vips, floor;
    long peakKb = 0;
    const long startKb = bench::statusKilobytes("VmRSS");
    // Interleaved, so a change in the machine's load touches all three.
    for (int run = 0; run < o.runs; ++run) {
        bench::resetPeakMemory();
        viewer.keepBest(viewerBuild(session));
        peakKb = std::max(peakKb, bench::statusKilobytes("VmHWM"));
        vips.keepBest(vipsThumbnail(paths));
        floor.keepBest(floorDecode(paths));
    }
    const int n = int(paths.size());
    line("viewer: Thumbnails, whole folder built", viewer, n);
    if (vips.valid())
        line("vipsthumbnail -s 150 (spawned)", vips, n);
    else
        std::printf("   vipsthumbnail did not run (install libvips-tools)\n");
    line("floor: libjpeg-turbo 1/8 decode, all cores", floor, n);
    std::printf("   RSS before the builds %ld MB, peak during a build %ld MB\n", startKb / 1024, peakKb / 1024);
    // Processor time: what the work costs, whatever else the machine runs.
    if (vips.valid())
        std::printf("   processor time: vipsthumbnail / viewer %.2fx, viewer / floor %.2fx\n", vips.cpu / viewer.cpu,
                    viewer.cpu / floor.cpu);
    if (vips.valid()) {
        const double speedup = vips.wall / viewer.wall;
        target("images per second vs vipsthumbnail", speedup, ">=", 2.0, speedup >= 2.0);
    }
    const double overFloor = viewer.wall / floor.wall;
    target("time vs the floor", overFloor, "<=", 1.15, overFloor <= 1.15);
    return 0;
}

// Build on 10,000 photos, then every page shown in turn, as a user
// scrolling to the end; the peak memory of the whole.
int largeFolder(const Options& o)
{
    const QString dir = o.corpus + QStringLiteral("/thumbs-10000");
    std::printf("\nA folder of 10,000 photos: build, then every page (%s)\n", qPrintable(dir));
    bench::ViewerSession session(o.corpus);
    if (!session.open(dir) || session.program().listing().count() < 10000) {
        std::printf("could not open %s with 10,000 photos: run bench/make-corpus.sh\n", qPrintable(dir));
        return 1;
    }
    bench::resetPeakMemory();
    const long before = bench::statusKilobytes("VmRSS");
    const Cost build = viewerBuild(session);
    QScrollBar* bar = session.program().controls().pageScrollBar;
    const Stopwatch watch;
    int pages = 0;
    for (int top = 0; top <= bar->maximum(); top += 16, ++pages) {
        bar->setValue(top);
        session.settle();
    }
    const Cost scroll = watch.elapsed();
    line("viewer: build of 10,000", build, 10000);
    std::printf("   %-46s %9.0f ms wall for %d pages (%.2f ms a page)\n", "every page drawn", scroll.wall, pages,
                scroll.wall / pages);
    const long peakMb = bench::statusKilobytes("VmHWM") / 1024;
    std::printf("   RSS before %ld MB, peak during build and scrolling %ld MB\n", before / 1024, peakMb);
    std::printf("   target peak RSS %-28s %6ld MB (< 300 MB): %s\n", "", peakMb, peakMb < 300 ? "met" : "NOT MET");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--runs" && i + 1 < args.size())
            o.runs = std::max(1, args[++i].toInt());
        else if (args[i] == u"--skip-large")
            o.large = false;
        else if (args[i] == u"--skip-speed")
            o.speed = false;
        else
            o.corpus = args[i];
    }
    // Lines appear as they are measured, also into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    header(o);
    int status = o.speed ? buildSpeed(o) : 0;
    if (o.large)
        status |= largeFolder(o);
    return status;
}
