// ymrates.h: the engine's fixed playback rates, each defined once with its reason.
#pragma once

#include <cstdint>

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

// The engine's rates for its configuration: the output rate, the chip clock and the player
// rate, and what they make of a tick, an output sample and a song frame.
struct CYmRates {
  std::uint16_t SampleRate = 0;    // output samples per second and channel
  std::uint32_t Clock = 0;         // chip clock in Hz
  std::int32_t PlayerRate = 0;     // song frames per second, in millihertz
  std::uint32_t TimerClock = 0;    // the effect timers' clock in Hz
  std::uint32_t TickStep = 0;      // ticks per output sample, 16.16
  double FrameTicksExact = 0;      // ticks per song frame
  std::uint32_t FrameTicks = 0;
  double FrameSamplesExact = 0;    // output samples per song frame
  std::uint32_t FrameSamples = 0;

  // Takes a clock of 1 to 3 MHz and derives what depends on it; false (and no change) for any
  // other clock.
  bool SetChipClock(std::int32_t hz);
  void DeriveFrameSamples();
};
