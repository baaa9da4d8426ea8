// Speed of browsing and previewing, measured on the real main window
// (offscreen) against what the system's own tools take for the same work:
// `ls -l` for listing a folder, a bare libjpeg-turbo decode for previewing
// a photo. Make the folders with bench/make-corpus.sh first.
//
//   QT_QPA_PLATFORM=offscreen bench_browse [CORPUS] [--runs N] [--only list|preview|large]
#include "jpeg_reference.h"
#include "measure.h"
#include "viewer_session.h"

#include "core/fit_and_centre.h"
#include "model/listing.h"
#include "platform/pictures.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>

#include <cstdio>
#include <thread>

using bench::Cost;
using bench::Stopwatch;

namespace {

// Set by main from the command line. Runs is the best-of count for each measurement, and an empty
// only selects all three measurements.
struct Options {
    QString corpus = QStringLiteral("/tmp/brannock-bench");
    int runs = 11;
    QString only; // "list", "preview" or "large": that measurement alone (for profiling)
};

// Prints the column titles. The widths match line's format so the figures sit under them, and
// floorName heads both ratio columns.
void columns(const char* floorName)
{
    std::printf("   %-44s %9s %8s %9s %8s\n", "", "wall ms", floorName, "cpu ms", floorName);
}

// One line: the cost, and its ratios to the floor when there is one. The
// target, when given, applies to the wall-clock ratio.
void line(const char* what, const Cost& c, const Cost* floor = nullptr, double target = 0)
{
    // When a target is given, a floor must be given too, because the verdict divides by
    // floor->wall. Each caller that passes a target also passes a floor.
    std::printf("   %-44s %9.2f", what, c.wall);
    if (floor)
        std::printf(" %7.2fx", c.wall / floor->wall);
    else
        std::printf(" %8s", "");
    std::printf(" %9.2f", c.cpu);
    if (floor)
        std::printf(" %7.2fx", c.cpu / floor->cpu);
    if (target > 0)
        std::printf("  target <= %.1fx: %s", target, c.wall / floor->wall <= target ? "met" : "NOT MET");
    std::printf("\n");
}

// Returns the trimmed text after the colon of the first "model name" line. It falls back to
// "unknown CPU" when the file cannot be read or has no such line.
QString cpuModel()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& l : info.readAll().split('\n')) {
            if (l.startsWith("model name"))
                return QString::fromUtf8(l.mid(l.indexOf(':') + 1).trimmed());
        }
    }
    return QStringLiteral("unknown CPU");
}

void header(const Options& o)
{
    // LC_ALL wins over LANG when it is set, as in POSIX locale resolution. If both are empty, the
    // header prints "(unset)".
    const QByteArray locale = qgetenv("LC_ALL").isEmpty() ? qgetenv("LANG") : qgetenv("LC_ALL");
    std::printf("Browse and preview benchmark\n");
    QFile load(QStringLiteral("/proc/loadavg"));
    // The first field of /proc/loadavg is the one-minute load average. It prints "?" when the file
    // cannot be opened.
    const QByteArray average = load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').value(0) : "?";
    std::printf("machine: %u cores, %s, load average %s at the start\n", std::thread::hardware_concurrency(),
                qPrintable(cpuModel()), average.constData());
    std::printf("Qt %s, platform %s, locale %s, best of %d runs, corpus %s\n", qVersion(),
                qPrintable(QApplication::platformName()), locale.isEmpty() ? "(unset)" : locale.constData(),
                o.runs, qPrintable(o.corpus));
    std::printf("wall: elapsed time; cpu: processor time of every thread (of ls itself for ls)\n\n");
}

// 1. The list of a 10,000-file folder against `ls -l` on it.
bool listSpeed(bench::ViewerSession& s, const Options& o)
{
    const QString dir = o.corpus + QStringLiteral("/files-10000");
    if (!s.open(dir)) {
        std::printf("cannot open %s\n", qPrintable(dir));
        return false;
    }
    app::Program& program = s.program();
    std::printf("1. List build, %s: %lld files on disk, %d rows listed\n", qPrintable(dir),
                qint64(QDir(dir, {}, QDir::NoSort, QDir::Files | QDir::Hidden | QDir::System).count()),
                program.controls().fileList->count());
    Cost ls, rebuildListing, rebuildListingShown, click, clickShown;
    for (int i = 0; i < o.runs; ++i) {
        // ls is timed inside the same loop as the program, so a change in the machine's load
        // touches both.
        ls.keepBest(bench::timeCommand(QStringLiteral("ls"), {"-l", "--time-style=full-iso", dir}));
        // A folder click: the tree, reading and sorting the folder, the rows.
        s.open(o.corpus);
        s.settle();
        Stopwatch w;
        s.open(dir);
        // One stopwatch serves both figures, so the "shown" time includes the click. Each Cost
        // keeps its own best, so the two bests may come from different runs.
        click.keepBest(w.elapsed());
        s.settle();
        clickShown.keepBest(w.elapsed());
        // The rows alone, from the entries already read (as Refresh does).
        Stopwatch r;
        // This rebuilds only the rows, with no folder read, so it is the figure held to the 1.5x
        // target against ls.
        program.folderBrowser().rebuildListing();
        rebuildListing.keepBest(r.elapsed());
        s.settle();
        rebuildListingShown.keepBest(r.elapsed());
    }
    // A run that could not time ls, or whose rows differ in number from the listing's entries, is
    // reported as a failure.
    if (!ls.valid() || program.controls().fileList->count() != program.listing().count())
        return false;
    columns("x ls -l");
    line("ls -l --time-style=full-iso (spawned)", ls);
    line("list rebuild (rows into the file list)", rebuildListing, &ls, 1.5);
    line("list rebuild until laid out and painted", rebuildListingShown, &ls);
    line("folder click (tree, read, sort, list rebuild)", click, &ls);
    line("folder click until laid out and painted", clickShown, &ls);
    std::printf("\n");
    return true;
}

// 2. A selection change to the painted preview of a 12-MP photo, against
// libjpeg-turbo decoding it alone at the same scale.
bool previewSpeed(bench::ViewerSession& s, const Options& o)
{
    const QString dir = o.corpus + QStringLiteral("/photo");
    const QString photo = dir + QStringLiteral("/photo-a.jpg");
    const QSize natural = QImageReader(photo).size();
    app::Program& program = s.program();
    if (!natural.isValid() || !s.open(dir) || program.controls().fileList->count() < 2) {
        std::printf("cannot open %s with two photos\n", qPrintable(dir));
        return false;
    }
    // The decode target is the fitted preview size multiplied by the box's renderScale. qtScaleNum
    // turns it into the M/8 DCT scale that both the reference and Qt's reader use. For a 4000-wide
    // photo and a target of about 700, that is 2/8.
    const QSize target = core::fitAndCentre(natural, core::kPreviewFit).size() * program.controls().previewBox->renderScale();
    const int scaleNum = bench::qtScaleNum(natural, target);
    std::printf("2. Preview, %s (%dx%d, %.1f MB) shown at %dx%d, decoded at %d/8\n", qPrintable(dir),
                natural.width(), natural.height(), QFileInfo(photo).size() / 1e6, target.width(), target.height(),
                scaleNum);
    program.controls().fileList->setFocus();
    s.arrowKey(true); // the first key makes the first row current
    s.settle();
    Cost reference, facility, processed, painted;
    bench::ScaledDecode decoded;
    for (int i = 0; i < o.runs; ++i) {
        Stopwatch d;
        decoded = bench::decodeScaled(photo, scaleNum);
        reference.keepBest(d.elapsed());
        {
            // Gone before the selection change, as the program keeps no
            // picture but the one shown: its memory is free to reuse.
            Stopwatch p;
            const std::optional<platform::Picture> picture = platform::loadPicture(photo);
            if (!picture || !picture->render(target))
                return false;
            facility.keepBest(p.elapsed());
        }

        const int before = program.listing().currentIndex();
        s.settle();
        Stopwatch w;
        // The arrow key alternates between down and up on even and odd runs. This moves the
        // selection back and forth between the folder's photos, so every run changes it.
        s.arrowKey(i % 2 == 0);
        processed.keepBest(w.elapsed());
        s.settle();
        painted.keepBest(w.elapsed());
        // A run fails unless the current row moved and the caption ends with the photo's natural
        // size. This proves the photo itself was previewed.
        if (program.listing().currentIndex() == before
            || !program.controls().previewCaption->text().endsWith(QStringLiteral("4000x3000"))) {
            std::printf("the selection change did not preview the photo\n");
            return false;
        }
    }
    // Only the last reference decode's result is checked, after all runs.
    if (!decoded.ok)
        return false;
    std::printf("   the reference decoded it to %dx%d\n", decoded.decoded.width(), decoded.decoded.height());
    columns("x decode");
    line("libjpeg-turbo decode at the same scale", reference);
    line("picture facility: load and render", facility, &reference);
    line("selection change to preview in the box", processed, &reference);
    line("selection change to preview painted", painted, &reference, 1.3);
    std::printf("\n");
    return true;
}

// 3. A 100,000-file folder: time and memory of its list build.
bool largeFolder(bench::ViewerSession& s, const Options& o)
{
    const QString dir = o.corpus + QStringLiteral("/files-100000");
    // At most three runs, whatever --runs says, since each run spawns ls over 100,000 files and
    // rebuilds the whole list.
    const int runs = std::min(o.runs, 3);
    s.open(o.corpus);
    s.settle();
    // The baseline is taken while the corpus folder is shown, so the growth reflects the large
    // list. If the peak cannot be reset, VmHWM covers the whole process and the output says so.
    const long before = bench::statusKilobytes("VmRSS");
    const bool reset = bench::resetPeakMemory();
    Cost ls, click, shown;
    for (int i = 0; i < runs; ++i) {
        ls.keepBest(bench::timeCommand(QStringLiteral("ls"), {"-l", "--time-style=full-iso", dir}));
        s.open(o.corpus);
        s.settle();
        Stopwatch w;
        // Here a failed open aborts the measurement, unlike in listSpeed, where a failed reopen
        // goes unnoticed.
        if (!s.open(dir))
            return false;
        click.keepBest(w.elapsed());
        s.settle();
        shown.keepBest(w.elapsed());
    }
    app::Program& program = s.program();
    std::printf("3. Large folder, %s: %d rows listed, best of %d runs\n", qPrintable(dir), program.controls().fileList->count(),
                runs);
    columns("x ls -l");
    line("ls -l --time-style=full-iso (spawned)", ls);
    line("folder click (tree, read, sort, list rebuild)", click, &ls);
    line("folder click until laid out and painted", shown, &ls);
    std::printf("   memory: %ld MB before, %ld MB with the list, peak %ld MB%s\n", before / 1024,
                bench::statusKilobytes("VmRSS") / 1024, bench::statusKilobytes("VmHWM") / 1024,
                reset ? " (peak counted from \"before\")" : " (peak of the whole run)");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is constructed. An explicit QT_QPA_PLATFORM
    // is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options o;
    const QStringList args = QApplication::arguments().mid(1);
    // Any argument that is not an option becomes the corpus, made absolute, and the last one wins.
    // A non-numeric --runs gives 0, which becomes 1.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--runs" && i + 1 < args.size())
            o.runs = std::max(1, args[++i].toInt());
        else if (args[i] == u"--only" && i + 1 < args.size())
            o.only = args[++i];
        else
            o.corpus = QDir::cleanPath(QDir(args[i]).absolutePath());
    }
    // The photo folder marks a made corpus. Its absence exits with 2, apart from the measurement
    // failures that exit with 1.
    if (!QFileInfo(o.corpus + QStringLiteral("/photo")).isDir()) {
        std::fprintf(stderr, "no corpus in %s: make it with bench/make-corpus.sh\n", qPrintable(o.corpus));
        return 2;
    }
    header(o);
    // One session serves all three measurements, so each one starts from the folder the previous
    // one left open.
    bench::ViewerSession session(o.corpus);
    const auto wanted = [&](const char* name) { return o.only.isEmpty() || o.only == QLatin1String(name); };
    // The conditions short-circuit, so a failed measurement skips the ones after it and the exit
    // status is 1.
    const bool ok = (!wanted("list") || listSpeed(session, o)) && (!wanted("preview") || previewSpeed(session, o))
        && (!wanted("large") || largeFolder(session, o));
    return ok ? 0 : 1;
}
