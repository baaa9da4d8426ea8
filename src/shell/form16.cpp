/*
 * A start-up picture: a borderless, always-on-top 800 by 600 window centred on the screen, which
 * after one second makes the main window visible and closes itself.
 */
#include "shell/form16.h"

#include "shell/window_look.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace shell {

Form16::Form16(QWidget* mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form16"));
    // Never shown on its borderless frame; it names the window for assistive tools.
    setWindowTitle(QStringLiteral("Brannock's Picture Viewer is starting"));
    // Closing therefore also frees the window and its timer, so the timer's close is the window's
    // end.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(800, 600);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("startupPicture"));
    picture->setAccessibleName(QStringLiteral("Brannock's Picture Viewer"));
    picture->setGeometry(0, 0, 800, 600);
    picture->setPixmap(QPixmap(QStringLiteral(":/artwork/startup.png")));
    picture->setScaledContents(true);
    centreOnScreen(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Stopped first so the one-second timeout acts only once.
        Timer1->stop();
        // A null main window is skipped; the picture still closes.
        if (mainWindow_)
            mainWindow_->setVisible(true);
        close();
    });
    Timer1->start();
}

} // namespace shell
