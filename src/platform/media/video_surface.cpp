#include "platform/media/video_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace platform::media {

namespace {

void paintBlack(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

VideoSurface::VideoSurface()
{
    // libVLC needs an X window of its own to draw into.
    setAttribute(Qt::WA_NativeWindow);
    paintBlack(this);
    resize(2, 2);
}

VideoSurface::~VideoSurface()
{
    emit aboutToBeDestroyed();
    if (fullScreenWindow_) {
        // Leave the window without us, then let it go.
        setParent(nullptr);
        delete fullScreenWindow_;
    }
}

void VideoSurface::enterFullScreen()
{
    if (fullScreenWindow_)
        return;
    homeParent_ = parentWidget();
    homeGeometry_ = geometry();
    homeVisible_ = isVisible();

    fullScreenWindow_ = new QWidget(nullptr, Qt::Window);
    paintBlack(fullScreenWindow_);
    fullScreenWindow_->setCursor(Qt::BlankCursor);
    fullScreenWindow_->installEventFilter(this);
    auto* layout = new QVBoxLayout(fullScreenWindow_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    show();
    // Covers the screen of the box even where no window manager honours
    // the full-screen request.
    if (const QScreen* screen = homeParent_ ? homeParent_->screen() : this->screen())
        fullScreenWindow_->setGeometry(screen->geometry());
    fullScreenWindow_->showFullScreen();
    fullScreenWindow_->activateWindow();
    fullScreenWindow_->setFocus();
}

void VideoSurface::leaveFullScreen()
{
    if (!fullScreenWindow_)
        return;
    QWidget* window = std::exchange(fullScreenWindow_, nullptr);
    window->removeEventFilter(this);
    window->hide();
    // A home that went away meanwhile leaves the surface on its own, hidden.
    setParent(homeParent_);
    setGeometry(homeGeometry_);
    setVisible(homeVisible_ && homeParent_);
    // This may run inside the window's own key handler.
    window->deleteLater();
}

void VideoSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (fullScreenWindow_)
        leaveFullScreen();
    else
        emit doubleClicked();
}

bool VideoSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fullScreenWindow_) {
        const bool escape = event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (escape || event->type() == QEvent::Close) {
            event->ignore(); // closing the window means leaving full screen
            leaveFullScreen();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform::media
