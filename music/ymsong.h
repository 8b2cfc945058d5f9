// ymsong.h: YM song formats: the format kind, the song information record and digidrums.
#pragma once

#include <cstdint>
#include <string>

enum YmFormat : std::uint8_t { sfYm3 = 0, sfYm3b = 1, sfYm5 = 2, sfYm6 = 3, sfUnknown = 4 };

// What loading learned about a song. Only loading writes it; playback never reads it.
class CYmSong {
 public:
  void ResetSongInfo();

  std::string Author;             // YM5!/YM6! only
  std::string SongName;           // YM5!/YM6! only
  std::string Comment;            // YM5!/YM6! only, blanks and control characters trimmed
  std::uint32_t FrameCount = 0;
  std::int32_t LoopFrame = -1;    // the loop frame in use once a song is loaded
  YmFormat Format = sfYm3;
  std::int32_t ChipClock = -2;    // Hz from a YM5!/YM6! header, else -2 (recorded only)
  std::int32_t SongRate = -2;     // header's player rate in millihertz, else -2 (recorded only)
};

// One drum sample of a YM5!/YM6! song. The bytes live in the unpacked song (never copied) and
// hold chip volume levels 0..15 once the song is loaded.
struct DigiDrum {
  std::int32_t Size = 0;
  std::uint8_t* Data = nullptr;
};

// Reverses the order of the low n bytes (n = 2 or 4) of value: big-endian header fields.
std::uint32_t SwapBytes(std::uint32_t value, int n);

// The chip level (0..15) whose output value is nearest to an 8-bit sample byte, for the three
// sample encodings of the attribute word: unsigned bytes, or signed bytes (attribute bit 1).
std::uint8_t DrumLevelOf(std::uint8_t sample, bool signedSamples);
