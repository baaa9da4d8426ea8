#include "viewer/full_screen_viewer.h"

#include "app/main_window.h"
#include "app/program.h"
#include "core/program_folder.h"
#include "model/listing.h"
#include "platform/pictures.h"
#include "ui/picture_box.h"
#include "viewer/slide_rules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMovie>

namespace viewer {

FullScreenViewer::FullScreenViewer(app::Program& program)
    : ViewerWindow(program, "fullScreenViewer", QStringLiteral("Full screen mode"), QSize(15165, 11070))
{
    animation = new QLabel(pictureBox);
    animation->setObjectName(QStringLiteral("animation"));
    animation->setAttribute(Qt::WA_TransparentForMouseEvents);
    animation->hide();
    movie_ = new QMovie(this);
    movie_->setCacheMode(QMovie::CacheNone);
    animation->setMovie(movie_);
    messageLine->raise();

    pictureMenu = new QMenu(QStringLiteral("Souris"), this);
    pictureMenu->setObjectName(QStringLiteral("pictureMenu"));
    QAction* properties = pictureMenu->addAction(QStringLiteral("Propriétés détaillées"));
    properties->setObjectName(QStringLiteral("detailedPropertiesItem"));
    connect(properties, &QAction::triggered, this, [this] { program_.detailedProperties().showPictureProperties(); });

    program_.mediaRelease()();
}

FullScreenViewer::~FullScreenViewer() = default;

void FullScreenViewer::showCurrentFile()
{
    pictureBox->clear();
    hideLine();
    const QString name = program_.listing().currentName();
    setWindowTitle(fullScreenCaption(name));
    const QString path = core::joinPath(program_.listing().folder(), name);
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
        pictureBox->clear();
        hideAnimation();
        showLine(notAnImageText(name));
        break;
    }
}

void FullScreenViewer::showAnimation(const QString& path, const QString& name)
{
    if (movie_->fileName() == path && animation->isVisible())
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
    animation->setGeometry(QRect(pictureBox->drawingOrigin() + animationPosition(natural), natural));
    animation->show();
    movie_->start();
    setFocus(Qt::OtherFocusReason);
}

void FullScreenViewer::hideAnimation()
{
    movie_->stop();
    movie_->setFileName(QString());
    animation->hide();
}

void FullScreenViewer::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves full screen, as in every viewer people know; the other
    // keys step through the folder or show the current file again.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    hideLine();
    pictureBox->clear();
    const int count = program_.listing().count();
    const int current = program_.listing().currentIndex();
    if (event->key() == Qt::Key_Down)
        program_.listing().setCurrentIndex(nextEntry(current, count));
    else if (event->key() == Qt::Key_Up)
        program_.listing().setCurrentIndex(previousEntry(current, count));
    event->accept();
    if (!event->isAutoRepeat()) {
        showCurrentFile();
        return;
    }
    // An arrow key held down repeats faster than large photos decode. The
    // repeats that arrived meanwhile are all stepped through before the
    // queued showing runs, so only the file where they stop is decoded and
    // the viewer never lags behind the key.
    setWindowTitle(fullScreenCaption(program_.listing().currentName()));
    if (!showQueued_) {
        showQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            showQueued_ = false;
            showCurrentFile();
        }, Qt::QueuedConnection);
    }
}

void FullScreenViewer::changeEvent(QEvent* event)
{
    // Coming back to the front (from the Detailed Properties window, for
    // one) shows the current file again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        showCurrentFile();
    ViewerWindow::changeEvent(event);
}

void FullScreenViewer::showEvent(QShowEvent* event)
{
    ViewerWindow::showEvent(event);
    showCurrentFile();
}

void FullScreenViewer::rightButtonPressed(const QPoint& globalPos)
{
    if (!messageLine->isVisible())
        pictureMenu->popup(globalPos);
}

void FullScreenViewer::closeEvent(QCloseEvent* event)
{
    hide();
    hideAnimation();
    pictureBox->clear();
    returnToMainWindow();
    event->accept();
}

} // namespace viewer
