#include "platform/media/volume_scale.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

int vlcPercentFor(int hundredthsOfDecibel)
{
    // Never above 100 %: beyond it libVLC amplifies, and 0 dB is the top.
    const int h = std::min(hundredthsOfDecibel, 0);
    return static_cast<int>(std::lround(100.0 * std::pow(10.0, h / 6000.0)));
}

} // namespace platform::media
