#include "app/tray_icon.h"

#include "app/program.h"
#include "app/shutdown.h"
#include "platform/notification_icon.h"
#include "tools/tool_commands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>

#include <utility>

namespace app {

TrayIcon::TrayIcon(platform::NotificationIcon& icon, std::function<void()> about, std::function<void()> quit)
    : QWidget(nullptr), icon_(icon)
{
    setObjectName(QStringLiteral("trayIcon"));
    setWindowTitle(QStringLiteral("Form12"));
    menu = new QMenu(QStringLiteral("Systray Menu Popup Menu"), this);
    menu->setObjectName(QStringLiteral("menu"));
    aboutItem = menu->addAction(QStringLiteral("&About"));
    aboutItem->setObjectName(QStringLiteral("aboutItem"));
    separator = menu->addSeparator();
    quitItem = menu->addAction(QStringLiteral("&Quit"));
    quitItem->setObjectName(QStringLiteral("quitItem"));
    // Quit is the default item, shown in bold.
    menu->setDefaultAction(quitItem);

    connect(aboutItem, &QAction::triggered, this, [about = std::move(about)] { about(); });
    connect(quitItem, &QAction::triggered, this, [quit = std::move(quit)] { quit(); });

    iconShown_ = icon_.add(QApplication::windowIcon(), menu);
}

TrayIcon::~TrayIcon()
{
    removeIcon();
}

void TrayIcon::removeIcon()
{
    if (!iconShown_)
        return;
    icon_.remove();
    iconShown_ = false;
}

void TrayIcon::closeEvent(QCloseEvent* event)
{
    removeIcon();
    event->accept();
}

bool addTrayIcon(Program& program)
{
    TrayIcon* window = program.trayIcon().get();
    if (!window) {
        // About leaves the main window as it is (the Detailed Properties
        // windows stay open), unlike the main window's own commands. Quit
        // ends the program as the main window's Quit does; the main
        // window's closing then closes this window, which takes the icon
        // away.
        window = program.trayIcon().adopt(
            new TrayIcon(
                program.services().desktop.tray, [&program] { program.tools().about(); },
                [&program] { runQuit(program); }),
            program.windowsInFront().frontWindow());
    }
    return window->iconShown();
}

} // namespace app
