#pragma once
// The program's icon in the desktop's notification area (the system tray).
// Its menu opens on the right button; other clicks do nothing. Where the
// desktop has no notification area the icon is simply not there. The
// scripted stand-in keeps what it was given, for tests.
#include <QIcon>
#include <QMenu>
#include <QPointer>

class QMenu;
class QSystemTrayIcon;

namespace platform {

class NotificationIcon {
public:
    virtual ~NotificationIcon() = default;
    // Puts the icon with its menu in the notification area; false when
    // the desktop has none.
    virtual bool add(const QIcon& icon, QMenu* menu) = 0;
    virtual void remove() = 0;
};

class SystemNotificationIcon final : public NotificationIcon {
public:
    ~SystemNotificationIcon() override;
    bool add(const QIcon& icon, QMenu* menu) override;
    void remove() override;

private:
    QSystemTrayIcon* icon_ = nullptr;
};

class ScriptedNotificationIcon final : public NotificationIcon {
public:
    bool available = true;
    bool shown = false;
    QPointer<QMenu> menu;

    bool add(const QIcon&, QMenu* m) override
    {
        shown = available;
        menu = available ? m : nullptr;
        return available;
    }
    void remove() override
    {
        shown = false;
        menu = nullptr;
    }
};

} // namespace platform
