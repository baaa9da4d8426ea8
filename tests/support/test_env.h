#pragma once
// A throw-away world for tests of the windows: a temporary home folder (the
// home place), a temporary data home (holding the program folder), the real
// file system, a fixed clock and scripted message boxes.
#include "app/main_window.h"
#include "app/program.h"
#include "app/startup.h"
#include "core/program_folder.h"
#include "platform/clock.h"
#include "platform/desktop_links.h"
#include "platform/desktop_tools.h"
#include "platform/file_system.h"
#include "platform/media_player.h"
#include "platform/message_boxes.h"
#include "platform/notification_icon.h"
#include "platform/places.h"
#include "platform/printer.h"
#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace testing {

struct TestEnv {
    QTemporaryDir temp;
    QString home = temp.filePath(QStringLiteral("home"));
    QString dataHome = temp.filePath(QStringLiteral("data"));
    platform::RealFileSystem fs;
    platform::ScriptedMessageBoxes boxes;
    platform::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26))};
    platform::NoMediaPlayer media;
    // The player the windows get; a test may point it at a scripted one.
    platform::MediaPlayer* player = &media;
    // The message boxes the windows get; a test may point them at real ones.
    platform::MessageBoxes* messageBoxes = &boxes;
    platform::SystemPlaces places{home};
    core::ProgramFolder folder{dataHome};
    // The desktop: no wallpaper tool, no printer dialog, no browser is ever started.
    platform::ScriptedDesktopTools desktopTools;
    platform::ScriptedDesktopLinks links;
    platform::ScriptedPrinterDialog printers;
    platform::ScriptedNotificationIcon tray;
    // The desktop's own trash: the test's home trash, or its volume's.
    platform::DesktopTrash trash;

    TestEnv()
    {
        QDir().mkpath(home);
        QDir().mkpath(dataHome);
    }

    app::Services services() { return app::Services{fs, *messageBoxes, clock, *player, places, folder, {desktopTools, links, printers, tray}, trash}; }
    std::unique_ptr<app::Program> makeForm() { return std::make_unique<app::Program>(services()); }

    // A program started on a folder, listing the files of a pattern,
    // with confirmations and the start-up screen switched off.
    std::unique_ptr<app::Program> startIn(const QString& folder, const QByteArray& pattern)
    {
        put(entry(core::ProgramFile::AdvancedSettings), "\"0011\"\r\n");
        put(entry(core::ProgramFile::FileTypes), "\"" + pattern + "\"\r\n");
        put(entry(core::ProgramFile::LastFolder), "\"" + folder.toUtf8() + "\"\r\n");
        auto program = makeForm();
        app::runStartup(*program);
        return program;
    }

    // Path of an entry of the program folder.
    QString entry(core::ProgramFile which) const { return folder.entry(which); }

    // Writes raw bytes into a file, creating its folder.
    static void put(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    static QByteArray contentOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace testing
