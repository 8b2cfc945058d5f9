// ymsong.h: YM song formats: the format kind, the song information record and digidrums.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// What parsing found in a song's bytes: its kind, where its frames are, how it loops, its drums
// and texts. Format is sfUnknown, with the reason in Problem, for data that is no song or
// shorter than what its header announces; nothing else is set then.
struct ParsedSong {
  YmFormat Format = sfUnknown;
  std::int32_t FrameCount = 0;       // frames to play (the song's length)
  std::int32_t FrameDataOffset = 0;  // first register byte
  std::int32_t LoopFrame = 0;        // always a frame of the song, or 0
  bool Interleaved = true;           // register by register (always for YM2!/YM3!/YM3b)
  std::vector<DigiDrum> Drums;       // pointing into the bytes parsed
  CYmSong Info;
  std::string Problem;
};

// Parses a whole unpacked song. Nothing is read outside `bytes`; the drum samples of a YM5!/YM6!
// song are turned into chip levels in place, which is why the bytes are not const.
ParsedSong ParseYmSong(std::span<std::uint8_t> bytes);
