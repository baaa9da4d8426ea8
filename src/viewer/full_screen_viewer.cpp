#include "viewer/full_screen_viewer.h"

#include "core/program_folder.h"
#include "model/detailed_properties.h"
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

FullScreenViewer::FullScreenViewer(model::Listing& listing, model::DetailedProperties& properties)
    : ViewerWindow("fullScreenViewer", QStringLiteral("Full screen mode"), QSize(15165, 11070)),
      listing_(listing)
{
    animation_ = new QLabel(pictureBox_);
    animation_->setObjectName(QStringLiteral("animation"));
    animation_->setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_->hide();
    movie_ = new QMovie(this);
    movie_->setCacheMode(QMovie::CacheNone);
    animation_->setMovie(movie_);
    messageLine_->raise();

    pictureMenu_ = new QMenu(QStringLiteral("Souris"), this);
    pictureMenu_->setObjectName(QStringLiteral("pictureMenu"));
    QAction* propertiesItem = pictureMenu_->addAction(QStringLiteral("Propriétés détaillées"));
    propertiesItem->setObjectName(QStringLiteral("detailedPropertiesItem"));
    connect(propertiesItem, &QAction::triggered, this, [&properties] { properties.showPictureProperties(); });
}

FullScreenViewer::~FullScreenViewer() = default;

void FullScreenViewer::showCurrentFile()
{
    pictureBox_->clear();
    hideLine();
    const QString name = listing_.currentName();
    setWindowTitle(fullScreenCaption(name));
    const QString path = core::joinPath(listing_.folder(), name);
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
        pictureBox_->clear();
        hideAnimation();
        showLine(notAnImageText(name));
        break;
    }
}

void FullScreenViewer::showAnimation(const QString& path, const QString& name)
{
    if (movie_->fileName() == path && animation_->isVisible())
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
    animation_->setGeometry(QRect(pictureBox_->drawingOrigin() + animationPosition(natural), natural));
    animation_->show();
    movie_->start();
    setFocus(Qt::OtherFocusReason);
}

void FullScreenViewer::hideAnimation()
{
    movie_->stop();
    movie_->setFileName(QString());
    animation_->hide();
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
    pictureBox_->clear();
    const int count = listing_.count();
    const int current = listing_.currentIndex();
    if (event->key() == Qt::Key_Down)
        listing_.setCurrentIndex(nextEntry(current, count));
    else if (event->key() == Qt::Key_Up)
        listing_.setCurrentIndex(previousEntry(current, count));
    event->accept();
    if (!event->isAutoRepeat()) {
        showCurrentFile();
        return;
    }
    // An arrow key held down repeats faster than large photos decode. The
    // repeats that arrived meanwhile are all stepped through before the
    // queued showing runs, so only the file where they stop is decoded and
    // the viewer never lags behind the key.
    setWindowTitle(fullScreenCaption(listing_.currentName()));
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
    if (!messageLine_->isVisible())
        pictureMenu_->popup(globalPos);
}

void FullScreenViewer::closeEvent(QCloseEvent* event)
{
    hide();
    hideAnimation();
    pictureBox_->clear();
    emit leaving(-1);
    event->accept();
}

} // namespace viewer
