#pragma once
// The player's volume is in hundredths of a decibel (0 full, -2000 the
// quietest the program sets); libVLC takes a percentage (100 = 0 dB).
//
// libVLC 3 does not apply that percentage linearly: its software volume
// (used by the ALSA output) multiplies the samples by (percent / 100)^3, and
// its PulseAudio output hands the percentage to PulseAudio's volume, which
// is cubic as well. Measured once here by playing a tone through ALSA into a
// file at 100, 68, 50 and 25 %: the sample amplitude went 1, 0.31, 0.125,
// 0.016. So a gain of g dB needs percent = 100 * 10^(g / 60), i.e. with
// hundredths of a decibel h: percent = 100 * 10^(h / 6000).
// -1000 gives 68 %, -2000 gives 46 %.

namespace platform::media {

int vlcPercentFor(int hundredthsOfDecibel);

} // namespace platform::media
