// noisesequence.cpp: builds the noise register's cycle tables.
#include "music/noisesequence.h"

#include <memory>

#include "music/ymchiptables.h"

// Walks the noise register through its cycle from state 0xFFFF, storing bit 16 of each state in a
// packed string and every AnchorSpacing-th state as an anchor. Index turns a state into its
// position by stepping to an anchor found by hash; State goes back by stepping on from the anchor
// before the position. Both rely on StepNoise giving the same order as the constructor's walk.
CNoiseSequence::CNoiseSequence() : AnchorState{}, SlotState{}, SlotAnchor{}, Bits{} {
  // At least half the slots stay empty, so probing always ends; the mask needs a power of two.
  static_assert(Slots >= 2 * Anchors && (Slots & (Slots - 1)) == 0 && Anchors <= 0xFFFF);
  for (std::uint32_t& slot : SlotState) slot = NoState;
  std::uint32_t state = 0xFFFF;
  for (std::uint32_t p = 0; p < Length; ++p) {
    if (p % AnchorSpacing == 0) {
      const std::uint32_t a = p / AnchorSpacing;
      AnchorState[a] = state;
      std::uint32_t slot = SlotOf(state);
      while (SlotState[slot] != NoState) slot = (slot + 1) & (Slots - 1);
      SlotState[slot] = state;
      SlotAnchor[slot] = static_cast<std::uint16_t>(a);
    }
    // Position 70 lands in word 1, bit 6.
    Bits[p >> 6] |= std::uint64_t(state >> 16 & 1) << (p & 63);
    state = StepNoise(state);
  }
  // The bit string runs on past the cycle's end with its start.
  for (std::uint32_t p = Length; p < BitWords * 64; ++p) {
    const std::uint32_t from = p - Length;
    Bits[p >> 6] |= (Bits[from >> 6] >> (from & 63) & 1) << (p & 63);
  }
}

std::uint32_t CNoiseSequence::AnchorOf(std::uint32_t state) const {
  for (std::uint32_t slot = SlotOf(state);; slot = (slot + 1) & (Slots - 1)) {
    if (SlotState[slot] == state) return SlotAnchor[slot];
    // Anchors, one past the last valid index, means not found.
    if (SlotState[slot] == NoState) return Anchors;
  }
}

std::uint32_t CNoiseSequence::Index(std::uint32_t state) const {
  state &= 0x1FFFF;
  // Every state reaches an anchor within AnchorSpacing - 1 steps (the cycle's last stretch is
  // shorter); the state off the cycle never does.
  for (std::uint32_t steps = 0; steps < AnchorSpacing; ++steps, state = StepNoise(state)) {
    const std::uint32_t a = AnchorOf(state);
    if (a == Anchors) continue;
    const std::uint32_t at = a * AnchorSpacing;
    // Reaching anchor 0 after 3 steps gives Length - 3.
    return at >= steps ? at - steps : at + Length - steps;
  }
  return 0;
}

std::uint32_t CNoiseSequence::State(std::uint32_t position) const {
  // The position must be below Length.
  std::uint32_t state = AnchorState[position / AnchorSpacing];
  for (std::uint32_t steps = position % AnchorSpacing; steps > 0; --steps) state = StepNoise(state);
  return state;
}

const CNoiseSequence& CNoiseSequence::Get() {
  static const std::unique_ptr<CNoiseSequence> sequence(new CNoiseSequence());
  return *sequence;
}
