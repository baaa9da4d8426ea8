#include "viewer/slide_show_window.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"
#include "viewer/slide_rules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace viewer {

SlideShowWindow::SlideShowWindow(app::Program& program)
    : ViewerWindow(program, "slideShowWindow", QStringLiteral("Slide show"), QSize(15135, 11040))
{
    program_.mediaRelease()();

    slideTimer = new QTimer(this);
    slideTimer->setObjectName(QStringLiteral("slideTimer"));
    // A coarse timer may fire up to 5 % late each time: at a tenth of a
    // second the show would visibly drag.
    slideTimer->setTimerType(Qt::PreciseTimer);
    slideTimer->setInterval(timerInterval(program.preferences().slideShow().intervalMs));
    connect(slideTimer, &QTimer::timeout, this, &SlideShowWindow::tick);
    slideTimer->start();

    const bool forwards = program.preferences().slideShow().forward;
    const int count = program.listing().count();
    start_ = program.listing().currentIndex();
    if (start_ < 0 || start_ >= count)
        start_ = count > 0 ? (forwards ? 0 : count - 1) : -1;
    program.listing().setCurrentIndex(entryBeforeFirstSlide(start_, count, forwards));
    decodeAhead();
}

SlideShowWindow::~SlideShowWindow() = default;

QString SlideShowWindow::pathOf(int index) const
{
    return core::joinPath(program_.listing().folder(), program_.listing().name(index));
}

void SlideShowWindow::tick()
{
    hideLine();
    pictureBox->clear();
    const int count = program_.listing().count();
    program_.listing().setCurrentIndex(slideStep(program_.listing().currentIndex(), count, program_.preferences().slideShow().forward));
    const QString name = program_.listing().currentName();
    setWindowTitle(slideCaption(name));
    if (shownAs(name, /*animateGif=*/false) == ShownAs::Picture) {
        const QString path = core::joinPath(program_.listing().folder(), name);
        std::optional<DecodedSlide> slide = ahead_.take(path, renderScale());
        if (!slide)
            slide = decodeSlide(path, renderScale());
        paintSlide(*slide, name);
    } else {
        pictureBox->clear();
        showLine(notAnImageText(name));
    }
    decodeAhead();
}

void SlideShowWindow::decodeAhead()
{
    // Two slides ahead: on two cores a decode that runs late on a busy
    // machine still has the next one beside it.
    constexpr int kSlidesAhead = 2;
    const int count = program_.listing().count();
    QStringList paths;
    int index = program_.listing().currentIndex();
    for (int i = 0; i < kSlidesAhead; ++i) {
        index = slideStep(index, count, program_.preferences().slideShow().forward);
        if (index >= 0 && shownAs(program_.listing().name(index), /*animateGif=*/false) == ShownAs::Picture)
            paths.append(pathOf(index));
    }
    ahead_.keep(paths, renderScale());
}

void SlideShowWindow::keyPressEvent(QKeyEvent* event)
{
    // The show takes the keys so that nothing else gets them; Escape ends
    // it, as in every viewer people know, and the others are ignored.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        close();
}

void SlideShowWindow::closeEvent(QCloseEvent* event)
{
    slideTimer->stop();
    ahead_.cancel();
    hide();
    pictureBox->clear();
    returnToMainWindow(start_);
    event->accept();
}

} // namespace viewer
