// fuzz_inputs.h: the control byte that leads the inputs of the song and picture fuzz targets.
//
// The first byte of an input chooses how the rest is used, so that the fuzzer can reach every
// mode from one corpus and a reproducer says by itself how it was run.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// Packed songs that declare more than this unpack legally (the unpacker's own cap is far
// larger) but take seconds each under the sanitizers, which would only slow the search down.
// The cap itself, and sizes above it, are still fuzzed: they fail before anything is decoded.
inline constexpr std::int64_t SlowUnpackedSize = std::int64_t{1} << 20;

// Whether `packed` declares an unpacked size above SlowUnpackedSize but within `cap`. A header
// cut short inside the size field reads as zeros there, as the unpacker reads it.
inline bool TooSlowToFuzz(std::span<const std::uint8_t> packed, std::int64_t cap) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i)
    if (11 + i < packed.size()) bits |= std::uint32_t{packed[11 + i]} << (8 * i);
  const auto size = static_cast<std::int32_t>(bits);
  return size > SlowUnpackedSize && size <= cap;
}

// Song target: byte 0, then the song (packed or raw).
//   bit 0     the song is a packed LHA member (LoadSong) instead of raw YM data (LoadUnpackedSong)
//   bit 1     looping on for the first buffers; the last buffer is rendered with it flipped
//   bits 2-4  output configuration: 0 the player's (averaged, stereo, 16 bits); otherwise bit 2
//             selects 8 bits, bit 3 mono, bit 4 the direct renderer
//   bits 5-6  extra buffers beyond the first two (0..3)
struct SongControl {
  bool Packed = false;
  bool Looping = false;
  int Output = 0;
  int ExtraBuffers = 0;

  constexpr std::uint8_t Encode() const {
    return static_cast<std::uint8_t>((Packed ? 1 : 0) | (Looping ? 2 : 0) | (Output & 7) << 2 |
                                     (ExtraBuffers & 3) << 5);
  }
  static constexpr SongControl Decode(std::uint8_t c) {
    return {.Packed = (c & 1) != 0, .Looping = (c & 2) != 0, .Output = c >> 2 & 7,
            .ExtraBuffers = c >> 5 & 3};
  }
  constexpr int Bits() const { return Output & 1 ? 8 : 16; }
  constexpr int Channels() const { return Output & 2 ? 1 : 2; }
  constexpr bool Direct() const { return (Output & 4) != 0; }
};

// Picture target: byte 0, then the unscrambled JPEG file.
//   bits 0-2  DimensionIndex (taken modulo 5: the loader refuses other values)
//   bits 3-7  BoardShrink: the board size the load starts from is 245 - 8 x BoardShrink, at
//             least 0 (earlier loads of other dimensions only ever reduce it)
struct PictureControl {
  int DimensionIndex = 0;
  int BoardShrink = 0;

  static constexpr int FirstBoardSize = 245;  // the 315 x 305 paint box's square

  constexpr std::uint8_t Encode() const {
    return static_cast<std::uint8_t>((DimensionIndex & 7) | (BoardShrink & 31) << 3);
  }
  static constexpr PictureControl Decode(std::uint8_t c) {
    return {.DimensionIndex = (c & 7) % 5, .BoardShrink = c >> 3 & 31};
  }
  constexpr int BoardSize() const { return std::max(0, FirstBoardSize - 8 * BoardShrink); }
};
