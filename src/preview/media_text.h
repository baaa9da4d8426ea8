#pragma once
// Texts about clips: minutes and seconds as the time line and the
// properties window write them.
#include <QString>

namespace preview {

// " 3' 41'" for 221 s: seconds rounded to the nearest whole (a half to the
// even neighbour), then minutes and seconds, each after a space.
QString minutesAndSeconds(double seconds);
// "Elapsed time : 1' 5' Duration : 3' 41'"
QString timeLine(double elapsed, double duration);

} // namespace preview
