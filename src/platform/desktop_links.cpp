/*
 * Hands the address to Qt's desktop services and returns their answer.
 */
#include "platform/desktop_links.h"

#include <QDesktopServices>

namespace platform {

bool SystemDesktopLinks::open(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

} // namespace platform
