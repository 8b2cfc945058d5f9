// bench_songs.h: the busy test music the music benchmarks render: a melody on A, a bass on B
// that switches to an envelope buzzer, noise drums on C, 30 s long.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace benchsongs {

inline constexpr int Frames = 1500;  // 30 s of music

// Frame f of the music, as 16 register bytes (YM3 songs use the first 14).
inline std::array<std::uint8_t, 16> SongFrame(int f) {
  static const int melody[] = {284, 253, 225, 213, 190, 169, 150, 142};
  std::array<std::uint8_t, 16> r{};
  const int a = melody[(f / 6) % 8], b = 4 * melody[(f / 24) % 8];
  r[0] = std::uint8_t(a);
  r[1] = std::uint8_t(a >> 8);
  r[2] = std::uint8_t(b);
  r[3] = std::uint8_t(b >> 8);
  r[4] = 40;
  r[6] = std::uint8_t(f % 12 < 3 ? 4 : 20);
  r[7] = f % 12 < 3 ? 0x18 : 0x38;  // noise on C for drum hits
  r[8] = std::uint8_t(15 - f % 6);
  r[9] = (f / 48) % 2 ? 0x10 : 12;  // bass alternates between fixed level and envelope
  r[10] = std::uint8_t(f % 12 < 3 ? 14 - 4 * (f % 12) : 0);
  r[11] = std::uint8_t(b / 8);
  r[13] = f % 24 == 0 ? 10 : 0xFF;
  return r;
}

inline std::vector<std::uint8_t> PlainSong() {
  std::vector<std::uint8_t> song{'Y', 'M', '3', '!'};
  for (int r = 0; r < 14; ++r)
    for (int f = 0; f < Frames; ++f) song.push_back(SongFrame(f)[r]);
  return song;
}

// Appends the low n bytes of v, most significant first (YM5/YM6 header fields).
inline void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int n) {
  for (int i = n - 1; i >= 0; --i) out.push_back(std::uint8_t(v >> (8 * i)));
}

}  // namespace benchsongs
