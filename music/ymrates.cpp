// ymrates.cpp: the rates a chip clock, the output rate and the player rate make.
#include "music/ymrates.h"

#include "music/ymchiptables.h"

// SampleRate and PlayerRate must be set before this runs, since both are divisors; at 2,000,000 Hz
// and 50,000 mHz a frame takes 2,000,000 / (50 x 8) = 5,000 ticks.
bool CYmRates::SetChipClock(std::int32_t hz) {
  if (hz < 1000000 || hz > 3000000) return false;
  Clock = static_cast<std::uint32_t>(hz);
  TimerClock = static_cast<std::uint32_t>(Nearest(static_cast<long double>(hz) * 1.25L));
  // A tick is 8 clocks, so 65,536 / 8 = 8,192 scales straight to 16.16.
  TickStep = static_cast<std::uint32_t>(Nearest(8192.0L / SampleRate * hz));
  FrameTicksExact = static_cast<double>(hz / (PlayerRate / 1000.0L * 8));
  FrameTicks = static_cast<std::uint32_t>(Nearest(FrameTicksExact));
  return true;
}

void CYmRates::DeriveFrameSamples() {
  FrameSamplesExact = static_cast<double>(static_cast<long double>(SampleRate) / PlayerRate * 1000);
  FrameSamples = static_cast<std::uint32_t>(Nearest(FrameSamplesExact));
}
