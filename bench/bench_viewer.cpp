// Speed of the full-screen viewer and of the slide show on 12-MP photos,
// measured on the real windows (offscreen) against references measured in
// the same run: a bare libjpeg-turbo decode at the DCT scale the viewer
// uses, and the slide interval asked for. Make the corpus with
// bench/make-corpus.sh first (only its photo/ folder is used).
//
//   QT_QPA_PLATFORM=offscreen bench_viewer [CORPUS] [--runs N] [--slides N]
#include "jpeg_reference.h"
#include "measure.h"
#include "viewer_session.h"

#include "app/main_window.h"
#include "app/viewer_part.h"
#include "core/fit_and_centre.h"
#include "model/listing.h"
#include "ui/picture_box.h"
#include "viewer/slide_decoder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <thread>

using bench::Cost;
using bench::Stopwatch;

namespace {

struct Options {
    QString corpus = QStringLiteral("/tmp/brannock-bench");
    int runs = 11;
    int slides = 40;
};

void line(const char* what, const Cost& c, const Cost* floor = nullptr, double target = 0)
{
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

void pressKey(QWidget* window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QApplication::sendEvent(window, &release);
}

// 1. A Down key in the full-screen viewer to the painted photo, against
// libjpeg-turbo decoding it alone at the same scale.
bool stepSpeed(bench::ViewerSession& s, const Options& o)
{
    const QString dir = o.corpus + QStringLiteral("/photo");
    const QString photo = dir + QStringLiteral("/photo-a.jpg");
    const QSize natural = QImageReader(photo).size();
    app::Program& program = s.program();
    if (!natural.isValid() || !s.open(dir) || program.listing().count() < 2) {
        std::printf("cannot open %s with two photos\n", qPrintable(dir));
        return false;
    }
    program.listing().setCurrentIndex(0);
    program.viewer().launcher.openFullScreen();
    viewer::FullScreenViewer* viewer = program.viewer().launcher.fullScreenViewer().get();
    if (!viewer)
        return false;
    const auto* box = viewer->findChild<ui::PictureBox*>(QStringLiteral("pictureBox"));
    s.settle();
    const QSize target = core::fitAndCentre(natural, core::kFullScreenFit).size() * box->renderScale();
    const int scaleNum = bench::qtScaleNum(natural, target);
    std::printf("1. Full-screen viewer, Down key, %s (%dx%d) shown at %dx%d, decoded at %d/8\n", qPrintable(dir),
                natural.width(), natural.height(), target.width(), target.height(), scaleNum);
    Cost reference, handled, painted;
    bench::ScaledDecode decoded;
    for (int i = 0; i < o.runs; ++i) {
        Stopwatch d;
        decoded = bench::decodeScaled(photo, scaleNum);
        reference.keepBest(d.elapsed());
        const int before = program.listing().currentIndex();
        s.settle();
        Stopwatch w;
        pressKey(viewer, Qt::Key_Down);
        handled.keepBest(w.elapsed());
        s.settle();
        painted.keepBest(w.elapsed());
        const QColor middle = box->content().pixelColor(495, 359);
        if (program.listing().currentIndex() == before || middle == QColor(Qt::black)) {
            std::printf("the Down key did not show the next photo\n");
            return false;
        }
    }
    viewer->close();
    s.settle();
    if (!decoded.ok)
        return false;
    std::printf("   %-44s %9s %8s %9s %8s\n", "", "wall ms", "x decode", "cpu ms", "x decode");
    line("libjpeg-turbo decode at the same scale", reference);
    line("Down key to the picture in the box", handled, &reference);
    line("Down key to the picture painted", painted, &reference, 1.3);
    std::printf("\n");
    return true;
}

// 2. The slide show at a tenth of a second on a folder of such photos: the
// mean time between slides against the interval asked for.
bool slideShowPace(bench::ViewerSession& s, const Options& o)
{
    const QString photo = o.corpus + QStringLiteral("/photo/photo-a.jpg");
    // Inside the corpus, the home place the folder tree can open.
    QTemporaryDir folder(o.corpus + QStringLiteral("/slides-XXXXXX"));
    for (int i = 0; i < 8; ++i) {
        const QString copy = folder.filePath(QStringLiteral("slide-%1.jpg").arg(i));
        if (!QFile::copy(i % 2 ? o.corpus + QStringLiteral("/photo/photo-b.jpg") : photo, copy)) {
            std::printf("cannot copy the photos into %s\n", qPrintable(folder.path()));
            return false;
        }
    }
    app::Program& program = s.program();
    if (!s.open(folder.path()) || program.listing().count() != 8) {
        std::printf("cannot open %s with its 8 photos\n", qPrintable(folder.path()));
        return false;
    }
    program.listing().setCurrentIndex(0);
    program.preferences().setSlideShow({true, 100});

    // What one slide costs when decoded where it is painted.
    Cost inline_;
    for (int i = 0; i < 3; ++i) {
        Stopwatch w;
        viewer::decodeSlide(photo, 1.0);
        inline_.keepBest(w.elapsed());
    }

    program.runCommand(model::Action::SlideShow, model::Origin::Menu);
    viewer::SlideShowWindow* show = program.viewer().launcher.slideShow().get();
    if (!show)
        return false;
    QElapsedTimer clock;
    clock.start();
    QList<qint64> shown; // ns, when each tick had painted its slide
    // Connected after the show's own handler, so it runs once the slide is in the box.
    QObject::connect(show->findChild<QTimer*>(QStringLiteral("slideTimer")), &QTimer::timeout, show, [&] {
        shown.append(clock.nsecsElapsed());
        if (shown.size() > o.slides)
            show->close();
    });
    Stopwatch whole;
    while (program.viewer().launcher.slideShow().get())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const Cost spent = whole.elapsed();
    if (shown.size() < 3)
        return false;
    // The first tick comes one interval after the launch; measure from it.
    double longest = 0;
    for (int i = 1; i < shown.size(); ++i)
        longest = std::max(longest, (shown[i] - shown[i - 1]) / 1e6);
    const double mean = (shown.back() - shown.front()) / 1e6 / double(shown.size() - 1);
    const double off = std::abs(mean - 100.0) / 100.0;
    std::printf("2. Slide show at 100 ms, %d photos of 4000x3000 in turn, %d slides\n", program.listing().count(),
                int(shown.size()));
    std::printf("   one slide decoded on the UI thread would take %.1f ms (best of 3)\n", inline_.wall);
    std::printf("   processor time of the whole show: %.1f ms a slide, every thread\n", spent.cpu / double(shown.size()));
    std::printf("   mean interval between slides %.2f ms (%.2fx the interval), longest %.2f ms;"
                " target within 10 %%: %s\n",
                mean, mean / 100.0, longest, off <= 0.10 ? "met" : "NOT MET");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options o;
    const QStringList args = QApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--runs" && i + 1 < args.size())
            o.runs = std::max(1, args[++i].toInt());
        else if (args[i] == u"--slides" && i + 1 < args.size())
            o.slides = std::max(3, args[++i].toInt());
        else
            o.corpus = QDir::cleanPath(QDir(args[i]).absolutePath());
    }
    if (!QFileInfo(o.corpus + QStringLiteral("/photo")).isDir()) {
        std::fprintf(stderr, "no corpus in %s: make it with bench/make-corpus.sh\n", qPrintable(o.corpus));
        return 2;
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    const QByteArray average = load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').value(0) : "?";
    load.close();
    std::printf("Full-screen viewer and slide show benchmark\n");
    std::printf("machine: %u cores, load average %s at the start; Qt %s, platform %s, best of %d runs\n\n",
                std::thread::hardware_concurrency(), average.constData(), qVersion(),
                qPrintable(QApplication::platformName()), o.runs);
    bench::ViewerSession session(o.corpus);
    const bool ok = stepSpeed(session, o) && slideShowPace(session, o);
    if (load.open(QIODevice::ReadOnly))
        std::printf("\nload average %s at the end\n", load.readAll().split(' ').value(0).constData());
    return ok ? 0 : 1;
}
