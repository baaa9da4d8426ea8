#include "viewer/slide_show_window.h"

#include "app/main_window.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"
#include "viewer/slide_rules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace viewer {

SlideShowWindow::SlideShowWindow(app::MainWindow& form)
    : ViewerWindow(form, "slideShowWindow", QStringLiteral("Slide show"), QSize(15135, 11040))
{
    form_.mediaRelease()();

    slideTimer = new QTimer(this);
    slideTimer->setObjectName(QStringLiteral("slideTimer"));
    // A coarse timer may fire up to 5 % late each time: at a tenth of a
    // second the show would visibly drag.
    slideTimer->setTimerType(Qt::PreciseTimer);
    slideTimer->setInterval(timerInterval(form.slideShow.intervalMs));
    connect(slideTimer, &QTimer::timeout, this, &SlideShowWindow::tick);
    slideTimer->start();

    const bool forwards = form.slideShow.forward;
    const int count = form.listing->count();
    start_ = form.listing->currentIndex();
    if (start_ < 0 || start_ >= count)
        start_ = count > 0 ? (forwards ? 0 : count - 1) : -1;
    form.listing->setCurrentIndex(entryBeforeFirstSlide(start_, count, forwards));
    decodeAhead();
}

SlideShowWindow::~SlideShowWindow() = default;

QString SlideShowWindow::pathOf(int index) const
{
    return core::joinPath(form_.listing->folder(), form_.listing->name(index));
}

void SlideShowWindow::tick()
{
    hideLine();
    pictureBox->clear();
    const int count = form_.listing->count();
    form_.listing->setCurrentIndex(slideStep(form_.listing->currentIndex(), count, form_.slideShow.forward));
    const QString name = form_.listing->currentName();
    setWindowTitle(slideCaption(name));
    if (shownAs(name, /*animateGif=*/false) == ShownAs::Picture) {
        const QString path = core::joinPath(form_.listing->folder(), name);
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
    const int count = form_.listing->count();
    QStringList paths;
    int index = form_.listing->currentIndex();
    for (int i = 0; i < kSlidesAhead; ++i) {
        index = slideStep(index, count, form_.slideShow.forward);
        if (index >= 0 && shownAs(form_.listing->name(index), /*animateGif=*/false) == ShownAs::Picture)
            paths.append(pathOf(index));
    }
    ahead_.keep(paths, renderScale());
}

void SlideShowWindow::keyPressEvent(QKeyEvent* event)
{
    // The show takes the keys so that nothing else gets them, and ignores them.
    event->accept();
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
