#include "viewer/slide_show_window.h"

#include "core/program_folder.h"
#include "model/listing.h"
#include "model/preferences.h"
#include "ui/picture_box.h"
#include "viewer/slide_rules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace viewer {

SlideShowWindow::SlideShowWindow(model::Listing& listing, const model::Preferences& preferences)
    : ViewerWindow("slideShowWindow", QStringLiteral("Slide show"), QSize(15135, 11040)),
      listing_(listing),
      preferences_(preferences)
{
    slideTimer_ = new QTimer(this);
    slideTimer_->setObjectName(QStringLiteral("slideTimer"));
    // A coarse timer may fire up to 5 % late each time: at a tenth of a
    // second the show would visibly drag.
    slideTimer_->setTimerType(Qt::PreciseTimer);
    slideTimer_->setInterval(timerInterval(preferences_.slideShow().intervalMs));
    connect(slideTimer_, &QTimer::timeout, this, &SlideShowWindow::tick);
    slideTimer_->start();

    const bool forwards = preferences_.slideShow().forward;
    const int count = listing_.count();
    start_ = listing_.currentIndex();
    if (start_ < 0 || start_ >= count)
        start_ = count > 0 ? (forwards ? 0 : count - 1) : -1;
    listing_.setCurrentIndex(entryBeforeFirstSlide(start_, count, forwards));
    decodeAhead();
}

SlideShowWindow::~SlideShowWindow() = default;

QString SlideShowWindow::pathOf(int index) const
{
    return core::joinPath(listing_.folder(), listing_.name(index));
}

void SlideShowWindow::tick()
{
    hideLine();
    pictureBox_->clear();
    const int count = listing_.count();
    listing_.setCurrentIndex(slideStep(listing_.currentIndex(), count, preferences_.slideShow().forward));
    const QString name = listing_.currentName();
    setWindowTitle(slideCaption(name));
    if (shownAs(name, /*animateGif=*/false) == ShownAs::Picture) {
        const QString path = core::joinPath(listing_.folder(), name);
        std::optional<DecodedSlide> slide = ahead_.take(path, renderScale());
        if (!slide)
            slide = decodeSlide(path, renderScale());
        paintSlide(*slide, name);
    } else {
        pictureBox_->clear();
        showLine(notAnImageText(name));
    }
    decodeAhead();
}

void SlideShowWindow::decodeAhead()
{
    // Two slides ahead: on two cores a decode that runs late on a busy
    // machine still has the next one beside it.
    constexpr int kSlidesAhead = 2;
    const int count = listing_.count();
    QStringList paths;
    int index = listing_.currentIndex();
    for (int i = 0; i < kSlidesAhead; ++i) {
        index = slideStep(index, count, preferences_.slideShow().forward);
        if (index >= 0 && shownAs(listing_.name(index), /*animateGif=*/false) == ShownAs::Picture)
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
    slideTimer_->stop();
    ahead_.cancel();
    hide();
    pictureBox_->clear();
    emit leaving(start_);
    event->accept();
}

} // namespace viewer
