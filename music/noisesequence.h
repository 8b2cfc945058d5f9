// noisesequence.h: the noise shift register's whole cycle as tables, so that a renderer can
// jump it over any number of steps at once and read its output many steps ahead.
//
// Started from 0xFFFF (as every render state is) the register runs through one cycle of
// 131,071 states. Index(state) is the state's position on it, State(position) the reverse, and
// OutputBits the register's output bit (bit 16) at every position, as a bit string that runs on
// past the end of the cycle by its first 128 positions so that reading ahead never wraps.
#pragma once

#include <cstdint>

class CNoiseSequence {
 public:
  static constexpr std::uint32_t Length = 131071;

  static const CNoiseSequence& Get();  // built once, on first use (thread-safe)

  std::uint32_t Index(std::uint32_t state) const { return IndexOf[state & 0x1FFFF]; }
  std::uint32_t State(std::uint32_t position) const { return States[position]; }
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

  std::uint32_t States[Length];
  std::uint32_t IndexOf[1 << 17];
  std::uint64_t Bits[BitWords];
};
