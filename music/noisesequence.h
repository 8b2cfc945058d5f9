// noisesequence.h: the noise shift register's whole cycle as tables, so that a renderer can
// jump it over any number of steps at once and read its output many steps ahead.
//
// Started from 0xFFFF (as every render state is) the register runs through one cycle of
// 131,071 states. Index(state) is the state's position on it, State(position) the reverse, and
// OutputBits the register's output bit (bit 16) at every position, as a bit string that runs on
// past the end of the cycle by its first 128 positions so that reading ahead never wraps.
// Index and State step the register from the nearest of the states kept every 64 positions:
// a renderer asks them once a buffer, and the tables stay small (about 48 KB in all).
#pragma once

#include <cstdint>

class CNoiseSequence {
 public:
  static constexpr std::uint32_t Length = 131071;

  static const CNoiseSequence& Get();  // built once, on first use (thread-safe)

  // The one state off the cycle (a fixed point of the step) never occurs; it maps to the start.
  std::uint32_t Index(std::uint32_t state) const;
  std::uint32_t State(std::uint32_t position) const;  // position < Length
  std::uint32_t Output(std::uint32_t position) const { return Bits[position >> 6] >> (position & 63) & 1; }
  // The output bits at positions `position` .. position + 63 (bit 0 first); position < Length.
  std::uint64_t OutputsFrom(std::uint32_t position) const {
    const std::uint32_t word = position >> 6, shift = position & 63;
    return shift ? Bits[word] >> shift | Bits[word + 1] << (64 - shift) : Bits[word];
  }
  // Position `position` + `steps`, around the cycle (position < Length).
  static std::uint32_t Advance(std::uint32_t position, std::uint32_t steps) {
    const std::uint64_t p = std::uint64_t(position) + steps;
    return static_cast<std::uint32_t>(p < Length ? p : p % Length);
  }

  CNoiseSequence(const CNoiseSequence&) = delete;
  CNoiseSequence& operator=(const CNoiseSequence&) = delete;

 private:
  CNoiseSequence();
  static constexpr std::uint32_t BitWords = (Length + 128) / 64 + 2;

  static constexpr std::uint32_t AnchorSpacing = 64;
  static constexpr std::uint32_t Anchors = (Length + AnchorSpacing - 1) / AnchorSpacing;
  static constexpr std::uint32_t Slots = 4096;  // a power of two, twice Anchors
  static constexpr std::uint32_t NoState = 0xFFFFFFFFu;
  static std::uint32_t SlotOf(std::uint32_t state) { return (state * 2654435761u) >> 20; }
  // The anchor (state at position AnchorSpacing x a) that `state` is, or Anchors.
  std::uint32_t AnchorOf(std::uint32_t state) const;

  std::uint32_t AnchorState[Anchors];
  // Open addressing from SlotOf: each anchor's state and number.
  std::uint32_t SlotState[Slots];
  std::uint16_t SlotAnchor[Slots];
  std::uint64_t Bits[BitWords];
};
