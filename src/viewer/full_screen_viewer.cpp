#include "viewer/full_screen_viewer.h"

#include "core/program_folder.h"
#include "model/detailed_properties.h"
#include "model/listing.h"
#include "platform/animations.h"
#include "ui/picture_box.h"
#include "viewer/slide_rules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace viewer {

FullScreenViewer::FullScreenViewer(model::Listing& listing, model::DetailedProperties& properties)
    : ViewerWindow("fullScreenViewer", QStringLiteral("Full screen mode"), QSize(15165, 11070)),
      listing_(listing)
{
    animation_ = new QLabel(pictureBox_);
    animation_->setObjectName(QStringLiteral("animation"));
    animation_->setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_->hide();
    player_ = new AnimationPlayer(*animation_, this);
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
    // What may be an animation is opened as one first (the picture
    // facility checking the whole file): its frames decide how it is shown.
    std::unique_ptr<platform::Animation> animation;
    const bool playing = player_->path() == path && animation_->isVisible();
    if (mayAnimate(name) && !playing)
        animation = platform::openAnimation(path);
    const int frames = playing ? player_->frameCount() : animation ? animation->frameCount() : 1;
    switch (shownAs(name, /*animate=*/true, frames)) {
    case ShownAs::Animation:
        if (!playing)
            showAnimation(std::move(animation), path, name);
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

void FullScreenViewer::showAnimation(std::unique_ptr<platform::Animation> animation, const QString& path,
                                     const QString& name)
{
    hideAnimation();
    // A broken GIF gets the line instead of an animation of garbage.
    if (!animation) {
        showLine(undecodableText(name));
        return;
    }
    const QSize natural = animation->size();
    animation_->setGeometry(QRect(pictureBox_->drawingOrigin() + animationPosition(natural), natural));
    animation_->show();
    player_->play(std::move(animation), path);
    setFocus(Qt::OtherFocusReason);
}

void FullScreenViewer::hideAnimation()
{
    player_->stop();
    animation_->clear();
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
