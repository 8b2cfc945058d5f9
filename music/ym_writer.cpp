// ym_writer.cpp: writing "YM5!" and "YM6!" songs.
#include "music/ym_writer.h"

namespace {

// Most significant byte first: with bytes = 2 the value 0x1234 is shifted by 8, then by 0, and
// gives 0x12, 0x34. Bits above the requested width are dropped.
void PutBe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutChars(std::vector<std::uint8_t>& out, const char* text) {
  while (*text) out.push_back(static_cast<std::uint8_t>(*text++));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
  for (char c : text)
    if (c != '\0') out.push_back(static_cast<std::uint8_t>(c));
  // An empty text still writes its zero byte, so a reader can always count three ends.
  out.push_back(0);
}

}  // namespace

// The fields carry no tags, so their order and widths are the format: 4 + 8 + 4 + 4 + 2 + 4 + 2 +
// 4 + 2 = 34 bytes.
void AppendYm56Header(std::vector<std::uint8_t>& out, const Ym56Header& header) {
  PutChars(out, header.Ym6 ? "YM6!" : "YM5!");
  PutChars(out, "LeOnArD!");
  PutBe(out, header.FrameCount, 4);
  PutBe(out, header.Attributes, 4);
  PutBe(out, header.DrumCount, 2);
  PutBe(out, header.ChipClock, 4);
  PutBe(out, header.Rate, 2);
  PutBe(out, header.LoopFrame, 4);
  PutBe(out, header.ExtraSize, 2);
}

std::vector<std::uint8_t> WriteYm56Song(const Ym56File& song) {
  std::vector<std::uint8_t> out;
  std::size_t drumBytes = 0;
  for (const auto& drum : song.Drums) drumBytes += 4 + drum.size();
  // The 3 counts the texts' ending zeros and the last 4 the end marker; zero bytes dropped from
  // texts only make the result shorter.
  out.reserve(34 + song.Extra.size() + drumBytes + song.Name.size() + song.Author.size() +
              song.Comment.size() + 3 + 16 * song.Frames.size() + 4);
  // FrameCountField changes only the announced count; the frames written below are still those in
  // Frames.
  AppendYm56Header(out, {.Ym6 = song.Ym6,
                         .FrameCount = song.FrameCountField.value_or(
                             static_cast<std::uint32_t>(song.Frames.size())),
                         .Attributes = song.Attributes,
                         .DrumCount = static_cast<std::uint16_t>(song.Drums.size()),
                         .ChipClock = song.ChipClock,
                         .Rate = song.Rate,
                         .LoopFrame = song.LoopFrame,
                         .ExtraSize = static_cast<std::uint16_t>(song.Extra.size())});
  out.insert(out.end(), song.Extra.begin(), song.Extra.end());
  for (const auto& drum : song.Drums) {
    PutBe(out, static_cast<std::uint32_t>(drum.size()), 4);
    out.insert(out.end(), drum.begin(), drum.end());
  }
  PutText(out, song.Name);
  PutText(out, song.Author);
  PutText(out, song.Comment);
  // Interleaved, register r of frame f lands r * Frames.size() + f bytes into the frame data: with
  // 2 frames, R1 of frame 0 is at offset 2.
  if (song.Attributes & 1) {
    for (std::size_t r = 0; r < 16; ++r)
      for (const auto& frame : song.Frames) out.push_back(frame[r]);
  } else {
    for (const auto& frame : song.Frames) out.insert(out.end(), frame.begin(), frame.end());
  }
  PutChars(out, "End!");
  return out;
}
