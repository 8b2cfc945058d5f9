// ymsong.cpp: recognising a YM song and locating its frames, drums and texts.
#include <climits>
#include <cstring>
#include <string_view>

#include "music/ymsong.h"

namespace {

// The 16 chip volume levels on a 16-bit scale (the odd entries of the emulator's level curve).
constexpr std::uint16_t ChipLevels[16] = {0,     450,   826,   1239,  1919,  2626,  3778,  5031,
                                          7161,  9622,  13689, 18280, 26148, 34879, 49404, 65535};

// Gathers the bytes with p[0] lowest and lets SwapBytes turn them round: 00 00 01 2C with n = 4 is
// first 0x2C010000, then 0x12C = 300. Nothing is checked here, so the caller makes sure that n
// bytes lie inside the song.
std::uint32_t ReadBig(const std::uint8_t* p, int n) {
  std::uint32_t little = 0;
  for (int i = n - 1; i >= 0; --i) little = little << 8 | p[i];
  return SwapBytes(little, n);
}

// Serves the loop frame at the end of a YM3b song, while the YM5!/YM6! header goes through
// ReadBig. The casts come before the shifts so that a high top byte isn't shifted into the sign of
// an int.
std::uint32_t ReadLittle32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// The cast to unsigned char keeps accented and UTF-8 bytes: as negative chars they would count as
// blanks. A text of blanks alone becomes empty.
std::string TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

// These values repeat the member defaults in ymsong.h, so a change to one belongs in the other
// too.
void CYmSong::ResetSongInfo() {
  Author.clear();
  SongName.clear();
  Comment.clear();
  FrameCount = 0;
  LoopFrame = -1;
  Format = sfYm3;
  ChipClock = -2;
  SongRate = -2;
}

// Bytes above the low n are dropped: 0x1234 with n = 2 gives 0x3412.
std::uint32_t SwapBytes(std::uint32_t value, int n) {
  std::uint32_t swapped = 0;
  for (int i = 0; i < n; ++i) {
    swapped = swapped << 8 | (value & 0xFF);
    value >>= 8;
  }
  return swapped;
}

// Signed bytes are shifted to 0..255 first, so -128 is silence. An unsigned 110 gives x = 28,270;
// the search stops at level 13 (34,879), but level 12 (26,148) is nearer and is returned.
std::uint8_t DrumLevelOf(std::uint8_t sample, bool signedSamples) {
  const int v = signedSamples ? static_cast<std::int8_t>(sample) + 128 : sample;
  const int x = 257 * v;  // v / 255 x 65,535, exactly
  int k = 0;
  while (ChipLevels[k] < x) ++k;  // ChipLevels[15] = 65,535 ends the search
  // A tie keeps the higher level, and k > 0 guards the look below the table when x is 0.
  if (k > 0 && x - ChipLevels[k - 1] < ChipLevels[k] - x) --k;
  return static_cast<std::uint8_t>(k);
}

ParsedSong ParseYmSong(std::span<std::uint8_t> bytes) {
  ParsedSong song;
  // Starts from a new ParsedSong, so drums already collected don't go out with a refusal.
  auto refuse = [](std::string why) {
    ParsedSong refused;
    refused.Problem = std::move(why);
    return refused;
  };
  if (bytes.size() > std::size_t(INT32_MAX)) return refuse("the song is larger than any YM song can be");
  std::uint8_t* const data = bytes.data();
  const auto size = static_cast<std::int32_t>(bytes.size());
  if (!data || size < 4) return refuse("the song is shorter than its 4-byte magic");

  const std::string_view magic(reinterpret_cast<const char*>(data), 4);
  YmFormat kind;
  std::int32_t frames = 0;
  std::int32_t offset = 4;
  bool suppliesLoop = false;
  std::int32_t songLoop = 0;

  if (magic == "YM2!" || magic == "YM3!") {
    kind = sfYm3;
    // The division drops an incomplete last frame; a song that is only its magic has 0 frames.
    frames = (size - 4) / 14;
  } else if (magic == "YM3b") {
    kind = sfYm3b;
    if (size < 8) return refuse("a YM3b song needs a 4-byte loop frame after its magic");
    frames = (size - 8) / 14;
    songLoop = static_cast<std::int32_t>(ReadLittle32(data + size - 4));
    suppliesLoop = true;
  } else if (magic == "YM5!" || magic == "YM6!") {
    kind = magic == "YM5!" ? sfYm5 : sfYm6;
    if (size < 34) return refuse("the 34-byte header runs past the end of the song");
    frames = static_cast<std::int32_t>(ReadBig(data + 12, 4));
    const std::uint8_t attributes = data[19];
    const std::uint32_t drumCount = ReadBig(data + 20, 2);
    const auto chipClock = static_cast<std::int32_t>(ReadBig(data + 22, 4));
    const std::uint32_t rate = ReadBig(data + 26, 2);
    songLoop = static_cast<std::int32_t>(ReadBig(data + 28, 4));
    suppliesLoop = true;
    // 64 bits wide, so that adding a 32-bit size from the song can't overflow before it is
    // compared with size.
    std::int64_t pos = 34 + std::int64_t(ReadBig(data + 32, 2));
    if (pos > size) return refuse("the header's additional data runs past the end of the song");

    for (std::uint32_t i = 0; i < drumCount; ++i) {
      if (pos + 4 > size)
        return refuse("digidrum " + std::to_string(i) + " runs past the end of the song");
      const auto drumSize = static_cast<std::int32_t>(ReadBig(data + pos, 4));
      pos += 4;
      // A size of 2^31 or more reads as negative and would move pos backwards. A drum of size 0 is
      // accepted and keeps its number.
      if (drumSize < 0 || pos + drumSize > size)
        return refuse("digidrum " + std::to_string(i) + " runs past the end of the song");
      song.Drums.push_back(DigiDrum{drumSize, data + pos});
      pos += drumSize;
    }

    std::string texts[3];
    for (auto& text : texts) {
      const void* end = pos < size ? std::memchr(data + pos, 0, size_t(size - pos)) : nullptr;
      if (!end) return refuse("the song's texts run past the end of the song");
      const auto length = static_cast<const std::uint8_t*>(end) - (data + pos);
      text.assign(reinterpret_cast<const char*>(data + pos), size_t(length));
      pos += length + 1;
    }
    offset = static_cast<std::int32_t>(pos);
    if (frames < 0) return refuse("the header gives a negative frame count");
    // Bytes left over after the last frame are allowed; only too few are refused.
    if (offset + 16 * std::int64_t(frames) > size)
      return refuse("the header gives " + std::to_string(frames) + " frames but only " +
                    std::to_string((size - offset) / 16) + " follow");

    // Drum samples become chip levels in place, once the song is known to be whole.
    if (!(attributes & 4)) {
      const bool signedSamples = attributes & 2;
      std::uint8_t levelOf[256];
      // Converting a second time would take levels for samples, so the same bytes must not be
      // parsed twice. Within one parse the drums can't overlap, since pos moves past each.
      for (int b = 0; b < 256; ++b) levelOf[b] = DrumLevelOf(std::uint8_t(b), signedSamples);
      for (const DigiDrum& drum : song.Drums)
        for (std::int32_t i = 0; i < drum.Size; ++i) drum.Data[i] = levelOf[drum.Data[i]];
    }
    song.Interleaved = attributes & 1;
    song.Info.SongName = std::move(texts[0]);
    song.Info.Author = std::move(texts[1]);
    song.Info.Comment = TrimBlanks(texts[2]);
    song.Info.ChipClock = chipClock;
    // Hertz to millihertz, 50 becoming 50,000; the 16-bit field's largest value, 65,535,000, still
    // fits.
    song.Info.SongRate = static_cast<std::int32_t>(rate * 1000);
  } else {
    return refuse("unknown magic: not a YM2!, YM3!, YM3b, YM5! or YM6! song");
  }

  song.Format = kind;
  song.FrameCount = frames;
  song.FrameDataOffset = offset;
  // A loop frame with the top bit set, or one at or past the last frame, plays from frame 0.
  song.LoopFrame = suppliesLoop && songLoop >= 0 && songLoop < frames ? songLoop : 0;
  song.Info.Format = kind;
  song.Info.LoopFrame = song.LoopFrame;
  song.Info.FrameCount = static_cast<std::uint32_t>(frames);
  return song;
}

