// noisesequence.cpp: builds the noise register's cycle tables.
#include "music/noisesequence.h"

#include <memory>

#include "music/ymchiptables.h"

CNoiseSequence::CNoiseSequence() : States{}, IndexOf{}, Bits{} {
  std::uint32_t state = 0xFFFF;
  for (std::uint32_t p = 0; p < Length; ++p) {
    States[p] = state;
    IndexOf[state] = p;
    Bits[p >> 6] |= std::uint64_t(state >> 16 & 1) << (p & 63);
    state = StepNoise(state);
  }
  // The one state off the cycle (a fixed point of the step) never occurs; it maps to the start.
  // The bit string runs on past the cycle's end with its start.
  for (std::uint32_t p = Length; p < BitWords * 64; ++p)
    Bits[p >> 6] |= std::uint64_t(States[p - Length] >> 16 & 1) << (p & 63);
}

const CNoiseSequence& CNoiseSequence::Get() {
  static const std::unique_ptr<CNoiseSequence> sequence(new CNoiseSequence());
  return *sequence;
}
