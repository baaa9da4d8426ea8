/*
 * A frameless, always-on-top window showing one picture scaled to fill it; its timer closes it
 * after a second and makes the main window visible.
 */
#include "app/startup_screen.h"

#include "ui/fixed_window.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace app {

// No parent, so it is a top-level window of its own; the main window is held by QPointer, which
// turns null if that window is destroyed first, hence the check.
StartupScreen::StartupScreen(QWidget* mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("startupScreen"));
    // Never shown on its borderless frame; it names the window for assistive tools.
    setWindowTitle(QStringLiteral("Brannock's Picture Viewer is starting"));
    // Closing deletes the widget, and with it the label and the timer it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(800, 600);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("startupPicture"));
    picture->setAccessibleName(QStringLiteral("Brannock's Picture Viewer"));
    picture->setGeometry(0, 0, 800, 600);
    picture->setPixmap(QPixmap(QStringLiteral(":/artwork/startup.png")));
    picture->setScaledContents(true);
    ui::centreOnScreen(this);

    closeTimer_ = new QTimer(this);
    closeTimer_->setInterval(1000);
    connect(closeTimer_, &QTimer::timeout, this, [this] {
        closeTimer_->stop();
        if (mainWindow_)
            mainWindow_->setVisible(true);
        close();
    });
    closeTimer_->start();
}

} // namespace app
