// ym_writer.h: writing "YM5!" and "YM6!" songs, the formats the song parser reads.
//
// A song is the 34-byte big-endian header, the additional data, the digidrums (each a 4-byte
// size and its bytes), three zero-ended texts (name, author, comment), the register frames
// (16 bytes each, interleaved register by register when attribute bit 0 is set, else frame
// after frame) and the end marker "End!".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The fields of the 34-byte header. DrumCount and ExtraSize only say what follows; writing
// them apart from the data is for building damaged songs.
struct Ym56Header {
  bool Ym6 = true;                 // "YM6!", else "YM5!"
  std::uint32_t FrameCount = 0;
  std::uint32_t Attributes = 1;    // bit 0 interleaved, bit 1 signed drums, bit 2 4-bit drums
  std::uint16_t DrumCount = 0;
  std::uint32_t ChipClock = 2000000;
  std::uint16_t Rate = 50;         // player frames per second
  std::uint32_t LoopFrame = 0;
  std::uint16_t ExtraSize = 0;     // bytes of additional data after the header
};

// Appends the header, check string "LeOnArD!" included, to `out`.
void AppendYm56Header(std::vector<std::uint8_t>& out, const Ym56Header& header);

struct Ym56File {
  bool Ym6 = true;
  std::uint32_t Attributes = 1;
  std::uint32_t ChipClock = 2000000;
  std::uint16_t Rate = 50;
  std::uint32_t LoopFrame = 0;
  std::vector<std::uint8_t> Extra{};
  std::vector<std::vector<std::uint8_t>> Drums{};
  std::string Name{}, Author{}, Comment{};  // zero bytes inside are left out: they would end the text
  std::vector<std::array<std::uint8_t, 16>> Frames{};
  std::optional<std::uint32_t> FrameCountField{};  // a header frame count other than Frames.size()
};

// The whole song as the parser reads it.
std::vector<std::uint8_t> WriteYm56Song(const Ym56File& song);
