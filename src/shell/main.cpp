// Brannock's Picture Viewer: takes no arguments and no environment of its
// own; everything it keeps lives in its program folder.
#include "platform/clock.h"
#include "platform/desktop_links.h"
#include "platform/desktop_tools.h"
#include "platform/notification_icon.h"
#include "platform/printer.h"
#include "platform/file_system.h"
#include "platform/media/vlc_media_player.h"
#include "platform/message_boxes.h"
#include "platform/places.h"
#include "shell/form1.h"
#include "shell/startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // Video is drawn into the main window through X11; on a Wayland session
    // the program runs through XWayland so that it still can be.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brannock's Picture Viewer"));
    QApplication::setDesktopFileName(QStringLiteral("brannock-viewer"));
    QIcon icon(QStringLiteral(":/artwork/icon-256.png"));
    icon.addFile(QStringLiteral(":/artwork/icon-64.png"));
    QApplication::setWindowIcon(icon);

    platform::RealFileSystem fs;
    platform::WidgetMessageBoxes boxes;
    platform::SystemClock clock;
    // The media engine; a machine without its plugins still browses, every
    // clip then returning at once to rest.
    const std::unique_ptr<platform::MediaPlayer> media = platform::media::makeMediaPlayer();
    platform::SystemPlaces places;
    platform::SystemDesktopTools desktopTools;
    platform::SystemDesktopLinks links;
    platform::SystemPrinterDialog printers;
    platform::SystemNotificationIcon tray;
    shell::Form1 form(shell::Services{fs, boxes, clock, *media, places, core::ProgramFolder::forCurrentUser(),
                                      platform::Desktop{desktopTools, links, printers, tray}});
    boxes.setParent(&form);
    QObject::connect(&form, &shell::Form1::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    shell::runStartup(form);
    return app.exec();
}
