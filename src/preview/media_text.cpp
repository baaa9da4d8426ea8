#include "preview/media_text.h"

#include <cmath>

namespace preview {

QString minutesAndSeconds(double seconds)
{
    // nearbyint rounds a half to the even neighbour in the default mode.
    const long long whole = std::isfinite(seconds) ? std::llrint(std::nearbyint(std::max(0.0, seconds))) : 0;
    return QStringLiteral(" %1' %2'").arg(whole / 60).arg(whole % 60);
}

QString timeLine(double elapsed, double duration)
{
    return QStringLiteral("Elapsed time :") + minutesAndSeconds(elapsed) + QStringLiteral(" Duration :")
        + minutesAndSeconds(duration);
}

} // namespace preview
