// seed_songs.cpp: the seed songs and the literal-only LH5 packer.
#include "fuzz/seed_songs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "music/ym_writer.h"

namespace fuzzseeds {
namespace {

// Appends the characters (one by one: GCC 12 warns falsely about inserting a short literal's range).
void PutChars(std::vector<std::uint8_t>& out, std::string_view text) {
  for (char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

using Frame = std::array<std::uint8_t, 16>;

// Places frames either interleaved (byte r of frame f at r x F + f) or frame after frame.
void PutFrames(std::vector<std::uint8_t>& out, const std::vector<Frame>& frames, int registers,
               bool interleaved) {
  const std::size_t count = frames.size();
  const std::size_t start = out.size();
  out.resize(start + count * registers);
  for (std::size_t f = 0; f < count; ++f)
    for (int r = 0; r < registers; ++r)
      out[start + (interleaved ? r * count + f : f * registers + r)] = frames[f][r];
}

// Tone on all three voices, a little noise, an envelope on voice C.
Frame PlainFrame(int f) {
  Frame b{};
  b[0] = static_cast<std::uint8_t>(0x40 + 3 * f);
  b[1] = 0x01;
  b[2] = static_cast<std::uint8_t>(0x80 + f);
  b[3] = 0x00;
  b[4] = 0x20;
  b[5] = 0x02;
  b[6] = 0x08;
  b[7] = 0x30;  // tones on, noise on voice A only
  b[8] = 0x0F;
  b[9] = 0x0A;
  b[10] = 0x10;  // voice C follows the envelope
  b[11] = 0x40;
  b[12] = 0x00;
  b[13] = f == 0 ? 10 : f == 8 ? 13 : 0xFF;
  return b;
}

std::vector<std::uint8_t> PlainSong(const char* magic, int frameCount, bool loopTrailer) {
  std::vector<std::uint8_t> out(magic, magic + 4);
  std::vector<Frame> frames;
  for (int f = 0; f < frameCount; ++f) frames.push_back(PlainFrame(f));
  PutFrames(out, frames, 14, true);
  if (loopTrailer) {
    const std::uint32_t loop = 5;  // little-endian, last 4 bytes
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(loop >> (8 * i)));
  }
  return out;
}

// YM5: Slot1 a SID on voice A (restarted on frame 0), Slot2 a digidrum on voice B.
Frame Ym5Frame(int f) {
  Frame b = PlainFrame(f);
  b[1] = static_cast<std::uint8_t>(0x01 | 0x10 | (f == 0 ? 0x40 : 0));
  b[6] = 0x20 | 0x08;                          // Slot1 prescaler 1 (divisor 4)
  b[14] = 100;                                 // Slot1 timer count
  if (f % 8 == 0) b[3] = 0x20;                 // a new drum on voice B
  b[8] = static_cast<std::uint8_t>(0x40 | 0x0C);  // Slot2 prescaler 2; SID level 12
  b[9] = static_cast<std::uint8_t>(f % 16 == 0 ? 0 : 1);  // drum number
  b[15] = 60;                                  // Slot2 timer count
  return b;
}

// YM6: Slot1 cycles SID, sinus SID and sync buzzer; Slot2 plays digidrums.
Frame Ym6Frame(int f) {
  Frame b = PlainFrame(f);
  const int phase = (f / 6) % 3;
  if (phase == 0) {
    b[1] = 0x01 | 0x10 | (0 << 6);  // SID on voice A
    b[8] = 0x0F;
  } else if (phase == 1) {
    b[1] = 0x01 | 0x10 | (2 << 6);  // sinus SID on voice A
    b[8] = 0x07;
  } else {
    b[1] = 0x01 | 0x30 | (3 << 6);  // sync buzzer on voice C
    b[10] = 0x10 | 10;              // envelope mode, shape 10
  }
  b[6] = 0x40 | 0x08;  // Slot1 prescaler 2
  b[14] = 40;
  if (f % 5 == 0) {
    b[3] = static_cast<std::uint8_t>(0x20 | (1 << 6));  // digidrum on voice B
    b[8] = static_cast<std::uint8_t>((b[8] & 0x1F) | 0x20);  // Slot2 prescaler 1
    b[9] = static_cast<std::uint8_t>(f % 10 == 0 ? 0 : 1);
    b[15] = 90;
  }
  if (f == 20) b[15] = 0;  // a timer count of 0 idles the slot
  return b;
}

std::vector<std::uint8_t> EffectSong(bool ym6, int frameCount, std::uint32_t attributes) {
  const std::array<int, 2> drumSizes = {48, 20};
  std::vector<std::vector<std::uint8_t>> drums;
  for (int d = 0; d < 2; ++d) {
    auto& drum = drums.emplace_back();
    for (int i = 0; i < drumSizes[d]; ++i)
      drum.push_back(static_cast<std::uint8_t>((attributes & 4) ? i % 16 : i * 37 + d * 101));
  }
  std::vector<Frame> frames;
  for (int f = 0; f < frameCount; ++f) frames.push_back(ym6 ? Ym6Frame(f) : Ym5Frame(f));
  return WriteYm56Song({.Ym6 = ym6,
                        .Attributes = attributes,
                        .LoopFrame = 3,
                        .Extra = {0xAA, 0x55},
                        .Drums = drums,
                        .Name = ym6 ? "Seed six" : "Seed five",
                        .Author = "Kelvaro",
                        .Comment = "  a comment with blanks  ",
                        .Frames = frames});
}

// MSB-first bit writer, the order in which the unpacker reads.
class BitWriter {
 public:
  void Put(std::uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
      current_ = static_cast<std::uint8_t>(current_ << 1 | ((value >> i) & 1));
      if (++filled_ == 8) Flush();
    }
  }
  std::vector<std::uint8_t> Finish() {
    while (filled_ != 0) Put(0, 1);
    return std::move(bytes_);
  }

 private:
  void Flush() {
    bytes_.push_back(current_);
    current_ = 0;
    filled_ = 0;
  }
  std::vector<std::uint8_t> bytes_;
  std::uint8_t current_ = 0;
  int filled_ = 0;
};

}  // namespace

std::vector<NamedBytes> RawSongs() {
  return {
      {"ym2", PlainSong("YM2!", 12, false)},
      {"ym3", PlainSong("YM3!", 16, false)},
      {"ym3b", PlainSong("YM3b", 10, true)},
      {"ym5-interleaved", EffectSong(false, 24, 1)},
      {"ym5-frames", EffectSong(false, 24, 2)},
      {"ym6-interleaved", EffectSong(true, 24, 1 | 4)},
      {"ym6-frames", EffectSong(true, 24, 0)},
  };
}

std::vector<std::uint8_t> PackLiteralsLh5(const std::vector<std::uint8_t>& data,
                                          const std::string& memberName) {
  // Blocks of at most 65,535 literals. Each block: its symbol count (16 bits); the code-length
  // code as a single symbol (count 0 in 5 bits, then symbol 10 = length 8 in 5 bits); 256
  // literal lengths (count 256 in 9 bits, each the single symbol, so 0 bits each); the offset
  // code as a single unused symbol (count 0 and symbol 0, 4 bits each); then each literal as
  // its 8-bit canonical code, which is the byte itself.
  BitWriter bits;
  std::size_t pos = 0;
  while (pos < data.size()) {
    const std::size_t count = std::min<std::size_t>(data.size() - pos, 65535);
    bits.Put(static_cast<std::uint32_t>(count), 16);
    bits.Put(0, 5);
    bits.Put(10, 5);
    bits.Put(256, 9);
    bits.Put(0, 4);
    bits.Put(0, 4);
    for (std::size_t i = 0; i < count; ++i) bits.Put(data[pos + i], 8);
    pos += count;
  }
  std::vector<std::uint8_t> packed = bits.Finish();

  // Level-0 member header: size, checksum, method, packed and original sizes, time, attribute,
  // level, name, CRC-16 of the data (left 0: nothing reads it).
  std::vector<std::uint8_t> header;
  header.push_back(0);
  header.push_back(0);
  PutChars(header, "-lh5-");
  auto putLe = [&header](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) header.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  putLe(static_cast<std::uint32_t>(packed.size()));
  putLe(static_cast<std::uint32_t>(data.size()));
  putLe(0x5A2C6000);  // a DOS time stamp
  header.push_back(0x20);
  header.push_back(0);
  header.push_back(static_cast<std::uint8_t>(memberName.size()));
  header.insert(header.end(), memberName.begin(), memberName.end());
  header.push_back(0);
  header.push_back(0);
  header[0] = static_cast<std::uint8_t>(header.size() - 2);
  unsigned sum = 0;
  for (std::size_t i = 2; i < header.size(); ++i) sum += header[i];
  header[1] = static_cast<std::uint8_t>(sum);
  header.insert(header.end(), packed.begin(), packed.end());
  return header;
}

}  // namespace fuzzseeds
