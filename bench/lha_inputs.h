// lha_inputs.h: generated YM register dumps of any size, for the LH5 unpacking and packing
// benchmarks (machine code and text come from the system's own files, see lha_compare.sh).
//
// "busy": YM5 interleaved frames from patterns with arpeggios, vibrato, decaying volumes and
// drum noise (packs to about 9 %, as real songs do). "loop": a YM3 song that repeats a short
// tune over and over, interleaved, so that every register is a short periodic sequence.
// "held": YM5 frame after frame with long held notes, so that whole frames repeat for seconds.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "music/ym_writer.h"

namespace lhainputs {

// A YM5 song of these frames, with no digidrums and three short texts.
inline std::vector<std::uint8_t> Ym5Song(std::vector<std::array<std::uint8_t, 16>> frames,
                                         bool interleaved) {
  return WriteYm56Song({.Ym6 = false,
                        .Attributes = interleaved ? 1u : 0u,
                        .Name = "Bench tune",
                        .Author = "Kelvaro",
                        .Comment = "generated",
                        .Frames = std::move(frames)});
}

// 16 registers of `frames` frames; regs[r][f] is register r in frame f.
inline std::vector<std::vector<std::uint8_t>> BusyRegisters(int frames) {
  constexpr int Registers = 16;
  std::mt19937 rng(2024);
  std::vector<std::vector<std::uint8_t>> regs(Registers, std::vector<std::uint8_t>(std::size_t(frames)));
  // 16 patterns of 64 rows: a note (period) per row and channel, 0 for none.
  std::vector<std::array<std::array<int, 3>, 64>> patterns(16);
  for (auto& pattern : patterns)
    for (auto& row : pattern)
      for (int& note : row) note = rng() % 3 ? 0 : 60 + int(rng() % 900);
  std::vector<int> order(std::size_t(frames / (64 * 6) + 1));
  for (int& p : order) p = int(rng() % 16);
  std::array<int, 3> period{}, age{};
  int noise = 0;
  for (int f = 0; f < frames; ++f) {
    const auto at = std::size_t(f);
    const int row = (f / 6) % 64;
    const auto& pattern = patterns[std::size_t(order[std::size_t(f / (64 * 6))])];
    for (std::size_t ch = 0; ch < 3; ++ch) {
      if (f % 6 == 0 && pattern[std::size_t(row)][ch] != 0) {
        period[ch] = pattern[std::size_t(row)][ch];
        age[ch] = 0;
      }
      int p = period[ch];
      if (ch == 0) p += (f % 3) * 12;         // arpeggio
      if (ch == 1) p += (f % 8 < 4) ? 1 : -1;  // vibrato
      regs[2 * ch][at] = static_cast<std::uint8_t>(p);
      regs[2 * ch + 1][at] = static_cast<std::uint8_t>((p >> 8) & 15);
      const int tremolo = rng() % 4 == 0 ? int(rng() % 3) : 0;
      regs[8 + ch][at] = static_cast<std::uint8_t>(std::max(0, 15 - age[ch]++ / 3 - tremolo));
    }
    if ((row % 8 == 0 && f % 6 == 0) || rng() % 3 == 0) noise = int(rng() % 32);
    regs[6][at] = static_cast<std::uint8_t>(noise);
    regs[7][at] = row % 8 < 2 ? 0x30 : 0x38;
    regs[11][at] = static_cast<std::uint8_t>(rng() % 16 == 0 ? rng() : 0x40);
    regs[13][at] = row % 16 == 0 && f % 6 == 0 ? 10 : 0xFF;
  }
  return regs;
}

// Frames of `frameBytes` that fit in `bytes` beside a YM5 header and end marker.
inline int FramesIn(std::size_t bytes, std::size_t frameBytes) {
  constexpr std::size_t Overhead = 34 + 29 + 4;
  return static_cast<int>(std::max<std::size_t>(bytes > Overhead ? (bytes - Overhead) / frameBytes : 0, 1));
}

inline std::vector<std::uint8_t> BusyDump(int frames) {
  const auto regs = BusyRegisters(frames);
  std::vector<std::array<std::uint8_t, 16>> song(std::size_t(frames), std::array<std::uint8_t, 16>{});
  for (std::size_t f = 0; f < song.size(); ++f)
    for (std::size_t r = 0; r < 16; ++r) song[f][r] = regs[r][f];
  return Ym5Song(std::move(song), true);
}

inline std::vector<std::uint8_t> LoopDump(int frames) {
  constexpr int TuneFrames = 96;  // 16 notes of 6 frames
  const auto tune = BusyRegisters(TuneFrames);
  std::vector<std::uint8_t> song = {'Y', 'M', '3', '!'};
  for (std::size_t r = 0; r < 14; ++r)
    for (int f = 0; f < frames; ++f) song.push_back(tune[r][std::size_t(f % TuneFrames)]);
  return song;
}

inline std::vector<std::uint8_t> HeldDump(int frames) {
  const auto regs = BusyRegisters(frames / 50 + 1);  // a new frame every second, then held
  std::vector<std::array<std::uint8_t, 16>> song(std::size_t(frames), std::array<std::uint8_t, 16>{});
  for (std::size_t f = 0; f < song.size(); ++f)
    for (std::size_t r = 0; r < 16; ++r) song[f][r] = regs[r][f / 50];
  return Ym5Song(std::move(song), false);
}

// The dump of `style` ("busy", "loop" or "held") of at most `bytes` bytes (and at least one
// frame); empty for another name.
inline std::vector<std::uint8_t> YmDump(const std::string& style, std::size_t bytes) {
  if (style == "busy") return BusyDump(FramesIn(bytes, 16));
  if (style == "loop") return LoopDump(FramesIn(bytes, 14));
  if (style == "held") return HeldDump(FramesIn(bytes, 16));
  return {};
}

}  // namespace lhainputs
