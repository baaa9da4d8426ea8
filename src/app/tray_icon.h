#pragma once
// The notification-area icon's window. It is never shown: it holds the
// icon's menu (About, Quit) while the program runs and takes the icon away
// when it closes, which every way out of the program does.
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

namespace platform {
class NotificationIcon;
}

namespace app {

class Program;

class TrayIcon : public QWidget {
    Q_OBJECT
public:
    // about and quit run when their menu item is chosen.
    TrayIcon(platform::NotificationIcon& icon, std::function<void()> about, std::function<void()> quit);
    ~TrayIcon() override;

    QMenu* menu = nullptr;
    QAction* aboutItem = nullptr;
    QAction* separator = nullptr;
    QAction* quitItem = nullptr;

    // True while the icon is in the notification area.
    bool iconShown() const { return iconShown_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void removeIcon();

    platform::NotificationIcon& icon_;
    bool iconShown_ = false;
};

// Start-up: makes the window and puts the icon in the notification area.
// False when the desktop has none; the program then runs without it.
bool addTrayIcon(Program& program);

} // namespace app
