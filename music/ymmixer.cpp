// ymmixer.cpp: the level tables from the pans, the output format and the music volume.
#include "music/ymmixer.h"

#include <algorithm>
#include <cmath>

#include "music/ymchiptables.h"

CYmMixer::CYmMixer() {
  for (auto& table : VoiceLevels)
    for (auto& entry : table) entry.store(0, std::memory_order_relaxed);
  BuildLevelTables();
}

void CYmMixer::Configure(int channels, int bits) {
  Channels_ = channels == 2 ? 2 : 1;
  Bits_ = bits == 8 ? 8 : 16;
  BuildLevelTables();
}

void CYmMixer::SetVolume(std::uint8_t volume) {
  Volume_ = volume;
  BuildLevelTables();
}

// Every entry depends on pans, format and volume together, so a change to any of them needs a full
// rebuild.
void CYmMixer::BuildLevelTables() {
  const bool stereo = Channels_ == 2;
  int sumLeft = 0, sumRight = 0;
  for (int v = 0; v < 3; ++v) {
    sumLeft += Pan[v][0];
    sumRight += Pan[v][1];
  }
  // Dividing by the louder side's pan sum keeps three full voices within the peak: the pans give
  // 438 on both sides, so the 16-bit scale is 32767 * 255 / 438 = 19076.
  int gain = stereo ? std::max(sumLeft, sumRight) : sumLeft + sumRight;
  if (gain == 0) gain = 1;
  const int peak = Bits_ == 8 ? 127 : 32767;
  const int scale = peak * 255 / gain;
  // This is 2^(volume / 255) - 1: 0 at volume 0, about 0.416 at 128 and 1 at 255.
  const long double volumeFactor = std::exp(std::log(2.0L) * Volume_ / 255) - 1;
  for (int v = 0; v < 3; ++v) {
    for (int side = 0; side < 2; ++side) {
      // In mono the left table takes both pans, 268 for voice A.
      const int weight = !stereo && side == 0 ? Pan[v][0] + Pan[v][1] : Pan[v][side];
      for (int i = 0; i < 32; ++i) {
        const auto t = Nearest(static_cast<long double>(weight) / 255 * LevelTable[i]);
        const auto entry = Nearest(static_cast<long double>(t) / 65535 * scale);
        VoiceLevels[2 * v + side][i].store(static_cast<std::int32_t>(Nearest(entry * volumeFactor)),
                                           std::memory_order_relaxed);
      }
    }
  }
}
