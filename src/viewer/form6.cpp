#include "viewer/form6.h"

#include "browser/file_list.h"
#include "core/program_folder.h"
#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "preview/properties_window.h"
#include "shell/form1.h"
#include "viewer/slide_rules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMovie>

namespace viewer {

Form6::Form6(shell::Form1& form)
    : ViewerWindow(form, "Form6", QStringLiteral("Full screen mode"), QSize(15165, 11070))
{
    Gif89a1 = new QLabel(Picture1);
    Gif89a1->setObjectName(QStringLiteral("Gif89a1"));
    Gif89a1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Gif89a1->hide();
    movie_ = new QMovie(this);
    movie_->setCacheMode(QMovie::CacheNone);
    Gif89a1->setMovie(movie_);
    Label1->raise();

    menu_souris_plein_ecran = new QMenu(QStringLiteral("Souris"), this);
    menu_souris_plein_ecran->setObjectName(QStringLiteral("menu_souris_plein_ecran"));
    QAction* properties = menu_souris_plein_ecran->addAction(QStringLiteral("Propriétés détaillées"));
    properties->setObjectName(QStringLiteral("menu_souris_proprietes"));
    connect(properties, &QAction::triggered, this, [this] { preview::openPictureProperties(form_); });

    releaseMedia();
}

Form6::~Form6() = default;

void Form6::showCurrentFile()
{
    Picture1->clear();
    hideLine();
    const QString name = form_.File1->currentName();
    setWindowTitle(fullScreenCaption(name));
    const QString path = core::joinPath(form_.File1->folder(), name);
    switch (shownAs(name, /*animateGif=*/true)) {
    case ShownAs::Animation:
        showAnimation(path, name);
        break;
    case ShownAs::Picture:
        hideAnimation();
        if (last_.path != path)
            last_ = decodeSlide(path, renderScale());
        paintSlide(last_, name);
        break;
    case ShownAs::NotAPicture:
        Picture1->clear();
        hideAnimation();
        showLine(notAnImageText(name));
        break;
    }
}

void Form6::showAnimation(const QString& path, const QString& name)
{
    if (movie_->fileName() == path && Gif89a1->isVisible())
        return; // already playing
    hideAnimation();
    // The picture facility checks the whole file first: a broken GIF gets
    // the line instead of an animation of garbage.
    const std::optional<platform::Picture> picture = platform::loadPicture(path);
    if (!picture) {
        showLine(undecodableText(name));
        return;
    }
    movie_->setFileName(path);
    const QSize natural = picture->naturalSize();
    Gif89a1->setGeometry(QRect(Picture1->drawingOrigin() + animationPosition(natural), natural));
    Gif89a1->show();
    movie_->start();
    setFocus(Qt::OtherFocusReason);
}

void Form6::hideAnimation()
{
    movie_->stop();
    movie_->setFileName(QString());
    Gif89a1->hide();
}

void Form6::keyPressEvent(QKeyEvent* event)
{
    hideLine();
    Picture1->clear();
    const int count = form_.File1->count();
    const int current = form_.File1->currentIndex();
    if (event->key() == Qt::Key_Down)
        form_.File1->setCurrentIndex(nextEntry(current, count));
    else if (event->key() == Qt::Key_Up)
        form_.File1->setCurrentIndex(previousEntry(current, count));
    event->accept();
    if (!event->isAutoRepeat()) {
        showCurrentFile();
        return;
    }
    // An arrow key held down repeats faster than large photos decode. The
    // repeats that arrived meanwhile are all stepped through before the
    // queued showing runs, so only the file where they stop is decoded and
    // the viewer never lags behind the key.
    setWindowTitle(fullScreenCaption(form_.File1->currentName()));
    if (!showQueued_) {
        showQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            showQueued_ = false;
            showCurrentFile();
        }, Qt::QueuedConnection);
    }
}

void Form6::changeEvent(QEvent* event)
{
    // Coming back to the front (from the Detailed Properties window, for
    // one) shows the current file again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        showCurrentFile();
    ViewerWindow::changeEvent(event);
}

void Form6::showEvent(QShowEvent* event)
{
    ViewerWindow::showEvent(event);
    showCurrentFile();
}

void Form6::rightButtonPressed(const QPoint& globalPos)
{
    if (!Label1->isVisible())
        menu_souris_plein_ecran->popup(globalPos);
}

void Form6::closeEvent(QCloseEvent* event)
{
    hide();
    hideAnimation();
    Picture1->clear();
    returnToMainWindow();
    event->accept();
}

} // namespace viewer
