// ymmixer.h: the mixer: the voices' pans, the music volume and the level tables they make,
// and the sum of the gated voices for one tick.
//
// SetVolume may run on the GUI thread while another thread mixes: every table entry is read and
// written whole, so a buffer rendered meanwhile mixes old and new levels, never torn values.
#pragma once

#include <atomic>
#include <cstdint>

#include "music/ymchip.h"

class CYmMixer {
 public:
  CYmMixer();  // the player's pans (A 255/13, B 170/170, C 13/255), volume 255, 16-bit stereo

  // 1 or 2 channels, 8 or 16 bits; rebuilds the tables.
  void Configure(int channels, int bits);
  void SetVolume(std::uint8_t volume);  // 0..255; rebuilds the tables
  std::uint8_t Volume() const { return Volume_; }
  int Channels() const { return Channels_; }
  int Bits() const { return Bits_; }
  void BuildLevelTables();

  // The value a voice adds at level index 0..31: table 2 x voice for the left side (in mono the
  // only one, from both pans), 2 x voice + 1 for the right.
  std::int32_t Level(int table, int index) const {
    return VoiceLevels[table][index].load(std::memory_order_relaxed);
  }

  // Adds each gated voice's level to the accumulators (the right one in stereo only).
  template <int Ch>
  void Mix(const CYmChip& chip, std::int32_t& left, std::int32_t& right) const {
    for (int i = 0; i < 3; ++i) {
      if (!chip.Gate(i)) continue;
      const int index = chip.LevelIndex(i);
      left += Level(2 * i, index);
      if constexpr (Ch == 2) right += Level(2 * i + 1, index);
    }
  }

 private:
  std::uint8_t Pan[3][2] = {{255, 13}, {170, 170}, {13, 255}};
  std::uint8_t Volume_ = 255;
  int Channels_ = 2;
  int Bits_ = 16;
  std::atomic<std::int32_t> VoiceLevels[6][32];
};
