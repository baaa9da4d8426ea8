#include "viewer/form7.h"

#include "browser/file_list.h"
#include "browser/file_list_box.h"
#include "core/program_folder.h"
#include "platform/picture_box.h"
#include "shell/form1.h"
#include "viewer/slide_rules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace viewer {

Form7::Form7(shell::Form1& form)
    : ViewerWindow(form, "Form7", QStringLiteral("Slide show"), QSize(15135, 11040))
{
    releaseMedia();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may fire up to 5 % late each time: at a tenth of a
    // second the show would visibly drag.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(timerInterval(form.slideShow.intervalle));
    connect(Timer1, &QTimer::timeout, this, &Form7::tick);
    Timer1->start();

    const bool forwards = form.slideShow.sensavant;
    const int count = form.File1->count();
    start_ = form.File1->currentIndex();
    if (start_ < 0 || start_ >= count)
        start_ = count > 0 ? (forwards ? 0 : count - 1) : -1;
    form.File1->setCurrentIndex(entryBeforeFirstSlide(start_, count, forwards));
    decodeAhead();
}

Form7::~Form7() = default;

QString Form7::pathOf(int index) const
{
    return core::joinPath(form_.File1->folder(), form_.File1->name(index));
}

void Form7::tick()
{
    hideLine();
    Picture1->clear();
    const int count = form_.File1->count();
    form_.File1->setCurrentIndex(slideStep(form_.File1->currentIndex(), count, form_.slideShow.sensavant));
    const QString name = form_.File1->currentName();
    setWindowTitle(slideCaption(name));
    if (shownAs(name, /*animateGif=*/false) == ShownAs::Picture) {
        const QString path = core::joinPath(form_.File1->folder(), name);
        std::optional<DecodedSlide> slide = ahead_.take(path, renderScale());
        if (!slide)
            slide = decodeSlide(path, renderScale());
        paintSlide(*slide, name);
    } else {
        Picture1->clear();
        showLine(notAnImageText(name));
    }
    decodeAhead();
}

void Form7::decodeAhead()
{
    // Two slides ahead: on two cores a decode that runs late on a busy
    // machine still has the next one beside it.
    constexpr int kSlidesAhead = 2;
    const int count = form_.File1->count();
    QStringList paths;
    int index = form_.File1->currentIndex();
    for (int i = 0; i < kSlidesAhead; ++i) {
        index = slideStep(index, count, form_.slideShow.sensavant);
        if (index >= 0 && shownAs(form_.File1->name(index), /*animateGif=*/false) == ShownAs::Picture)
            paths.append(pathOf(index));
    }
    ahead_.keep(paths, renderScale());
}

void Form7::keyPressEvent(QKeyEvent* event)
{
    // The show takes the keys so that nothing else gets them, and ignores them.
    event->accept();
}

void Form7::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    ahead_.cancel();
    hide();
    Picture1->clear();
    returnToMainWindow(start_);
    event->accept();
}

} // namespace viewer
