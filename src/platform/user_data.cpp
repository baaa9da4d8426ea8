/*
 * Returns the per-user data folder that Qt's standard paths report as writable.
 */
#include "platform/user_data.h"

#include <QStandardPaths>

namespace platform {
QString userDataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
} // namespace platform
