// song_builder.h: small YM songs built in memory for the music tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "music/ym_writer.h"
#include "music/ymcore.h"

using Frame14 = std::array<std::uint8_t, 14>;
using Frame16 = std::array<std::uint8_t, 16>;

// "YM2!"/"YM3!": magic, then the 14 registers interleaved (all of r0, then all of r1, ...).
inline std::vector<std::uint8_t> MakeYm3(const std::vector<Frame14>& frames,
                                         const char* magic = "YM3!") {
  std::vector<std::uint8_t> song(magic, magic + 4);
  for (int r = 0; r < 14; ++r)
    for (const Frame14& f : frames) song.push_back(f[r]);
  return song;
}

// "YM3b": as YM3!, then the loop frame, 32-bit little-endian.
inline std::vector<std::uint8_t> MakeYm3b(const std::vector<Frame14>& frames, std::uint32_t loop) {
  std::vector<std::uint8_t> song = MakeYm3(frames, "YM3b");
  for (int i = 0; i < 4; ++i) song.push_back(std::uint8_t(loop >> (8 * i)));
  return song;
}

struct Ym56Song {
  bool Ym6 = true;
  bool Interleaved = true;
  std::uint8_t Attributes = 0;  // bit 0 is taken from Interleaved
  std::vector<std::vector<std::uint8_t>> Drums;
  std::uint32_t ChipClock = 2000000;
  std::uint16_t Rate = 50;
  std::uint32_t Loop = 0;
  std::vector<std::uint8_t> Extra;
  std::string Name = "name", Author = "author", Comment = "comment";
  std::vector<Frame16> Frames;
  std::int64_t FrameCountOverride = -1;  // header frame count, when not the real one
};

inline std::vector<std::uint8_t> MakeYm56(const Ym56Song& s) {
  return WriteYm56Song({.Ym6 = s.Ym6,
                        .Attributes = (s.Attributes & ~1u) | (s.Interleaved ? 1u : 0u),
                        .ChipClock = s.ChipClock,
                        .Rate = s.Rate,
                        .LoopFrame = s.Loop,
                        .Extra = s.Extra,
                        .Drums = s.Drums,
                        .Name = s.Name,
                        .Author = s.Author,
                        .Comment = s.Comment,
                        .Frames = s.Frames,
                        .FrameCountField = s.FrameCountOverride >= 0
                                               ? std::optional(std::uint32_t(s.FrameCountOverride))
                                               : std::nullopt});
}

// A frame of silence with every voice's tone and noise off.
inline Frame14 QuietFrame14() {
  Frame14 f{};
  f[7] = 0x3F;
  f[13] = 0xFF;
  return f;
}
inline Frame16 QuietFrame16() {
  Frame16 f{};
  f[7] = 0x3F;
  f[13] = 0xFF;
  return f;
}

// A song parsed on its own, with the bytes its drums point into.
struct ParsedBytes {
  std::vector<std::uint8_t> Bytes;
  ParsedSong Song;
  explicit ParsedBytes(std::vector<std::uint8_t> bytes) : Bytes(std::move(bytes)), Song(ParseYmSong(Bytes)) {}
};

// Every value of `buffers` FrameStepper calls, concatenated (little-endian bytes).
inline std::vector<std::uint8_t> RenderBuffers(CYmCore& core, int buffers) {
  std::vector<std::uint8_t> out;
  const int bytesPerValue = core.Bits() / 8;
  for (int b = 0; b < buffers; ++b) {
    core.SelectOutBuffer(b & 1);
    core.FrameStepper();
    const std::uint8_t* data = core.BufferData(b & 1);
    out.insert(out.end(), data, data + core.OutCount() * bytesPerValue);
  }
  return out;
}

// 16-bit values of a rendering.
inline std::vector<std::int16_t> Samples16(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int16_t> values(bytes.size() / 2);
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = std::int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return values;
}
