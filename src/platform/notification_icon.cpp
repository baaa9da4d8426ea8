#include "platform/notification_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace platform {

SystemNotificationIcon::~SystemNotificationIcon()
{
    remove();
}

bool SystemNotificationIcon::add(const QIcon& icon, QMenu* menu)
{
    if (icon_ || !QSystemTrayIcon::isSystemTrayAvailable())
        return icon_ != nullptr;
    icon_ = new QSystemTrayIcon(icon);
    // The right button opens the context menu; the other activations (a
    // click, a double click, the middle button) are left unconnected.
    icon_->setContextMenu(menu);
    icon_->show();
    return true;
}

void SystemNotificationIcon::remove()
{
    if (!icon_)
        return;
    icon_->hide();
    delete icon_;
    icon_ = nullptr;
}

} // namespace platform
