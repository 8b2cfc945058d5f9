// ymrates.h: the engine's fixed playback rates, each defined once with its reason.
#pragma once

#include "platform/audio/waveout.h"

namespace ymrates {

// Output samples per second and channel: the one format the wave-out layer plays.
inline constexpr int SampleRate = WaveOutSampleRate;
// Song frames per second. YM songs are register dumps taken once per video frame of a 50 Hz
// machine; the players that made them ran at that rate whatever a header says, so we do too.
inline constexpr int FramesPerSecond = 50;
// The player rate in millihertz, as the rate arithmetic takes it.
inline constexpr int PlayerRateMilliHz = FramesPerSecond * 1000;
// Output samples per song frame (per channel).
inline constexpr int SamplesPerFrame = SampleRate / FramesPerSecond;
static_assert(SampleRate % FramesPerSecond == 0, "a frame lasts a whole number of samples");

}  // namespace ymrates
