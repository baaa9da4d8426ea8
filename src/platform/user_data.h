#pragma once
#include <QString>

namespace platform {
// The per-user data location (XDG data home, normally ~/.local/share).
QString userDataHome();
} // namespace platform
