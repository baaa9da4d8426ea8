// Brannock's Picture Viewer. Everything it keeps lives in its program
// folder. It takes one optional argument, a file or a folder to open (what a
// file manager's "Open with" hands it); a launch while the program already
// runs hands that path over and ends.
#include "app/main_window.h"
#include "app/open_path.h"
#include "app/program.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/desktop_links.h"
#include "platform/desktop_tools.h"
#include "platform/file_system.h"
#include "platform/media/vlc_media_player.h"
#include "platform/message_boxes.h"
#include "platform/notification_icon.h"
#include "platform/places.h"
#include "platform/printer.h"
#include "platform/single_instance.h"
#include "platform/trash.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <cstdio>

namespace {

// --help and --version answer in one line; an unknown option is refused,
// so that it is never taken for a file name.
enum class Request { Run, Help, Version, Wrong };

Request readArguments(int argc, char** argv, QString& path)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("path"), QStringLiteral("a file or a folder to open"));
    if (!parser.parse(arguments))
        return Request::Wrong;
    if (parser.isSet(help))
        return Request::Help;
    if (parser.isSet(version))
        return Request::Version;
    path = parser.positionalArguments().value(0);
    return Request::Run;
}

} // namespace

int main(int argc, char** argv)
{
    // Video is drawn into the main window through X11; on a Wayland session
    // the program runs through XWayland so that it still can be.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Answered before any window system is needed.
    QString path;
    switch (readArguments(argc, argv, path)) {
    case Request::Help:
        std::puts("Usage: brannock-viewer [FILE | FOLDER]   opens the viewer on FILE's folder with FILE selected, or on FOLDER");
        return 0;
    case Request::Version:
        std::puts("brannock-viewer " BRANNOCK_VERSION);
        return 0;
    case Request::Wrong:
        std::fputs("brannock-viewer: unknown option; try brannock-viewer --help\n", stderr);
        return 2;
    case Request::Run:
        break;
    }
    if (!path.isEmpty())
        path = QDir::cleanPath(QDir::current().absoluteFilePath(path));

    // A program already running takes the path; no window system is
    // needed for that.
    const core::ProgramFolder folder = core::ProgramFolder::forCurrentUser();
    platform::SingleInstance instance(folder.path());
    if (instance.handOver(path))
        return 0;

    QApplication app(argc, argv);
    instance.listen();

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
    platform::DesktopTrash trash;
    app::Program program(app::Services{fs, boxes, clock, *media, places, folder,
                                       platform::Desktop{desktopTools, links, printers, tray}, trash});
    boxes.setOwner([&program] { return program.windowForMessages(); });
    QObject::connect(&program.window(), &app::MainWindow::ended, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&instance, &platform::SingleInstance::pathReceived, &program.window(),
                     [&program](const QString& handed) { app::openHandedPath(program, handed); });

    app::runStartup(program, path);
    return app.exec();
}
