// song_builder.h: small YM songs built in memory for the music tests, and white-box access to
// the engine core.
#pragma once

#include <array>
#include <cstdint>
#include <string>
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

// White-box access to the core's state, for the tests.
struct CYmCoreProbe {
  CYmCore& c;
  auto& Regs() { return c.Regs; }
  std::uint32_t TickStep() const { return c.TickStep; }
  std::uint32_t Clock() const { return c.Clock; }
  std::uint32_t TimerClock() const { return c.TimerClock; }
  double FrameTicksExact() const { return c.FrameTicksExact; }
  std::uint32_t FrameTicks() const { return c.FrameTicks; }
  double FrameSamplesExact() const { return c.FrameSamplesExact; }
  std::uint32_t FrameSamples() const { return c.FrameSamples; }
  std::int32_t Level(int table, int index) const {
    return c.VoiceLevels[table][index].load(std::memory_order_relaxed);
  }
  std::int32_t FrameCount() const { return c.FrameCount; }
  std::int32_t FrameDataOffset() const { return c.FrameDataOffset; }
  std::int32_t LoopFrame() const { return c.LoopFrame; }
  std::int32_t LengthFrames() const { return c.LengthFrames; }
  std::int32_t FramePos() const { return c.FramePos; }
  std::uint32_t FramesPlayed() const { return c.FramesPlayed; }
  bool BufferFull() const { return c.BufferFull; }
  const std::vector<DigiDrum>& DigiDrums() const { return c.DigiDrums; }
  std::uint32_t NoiseShift() const { return c.NoiseShift; }
  int EnvLevel() const { return c.EnvLevel; }
  void SetChipClock(std::int32_t hz) { c.SetChipClock(hz); }
  void WriteMixer(std::uint8_t v) { c.WriteMixer(v); }
  void WriteVolume(int voice, std::uint8_t v) { c.WriteVolume(voice, v); }
  void WriteEnvelopeShape(std::uint8_t s) { c.WriteEnvelopeShape(s); }
  void ChipTick() { c.ChipTick(); }
  std::uint8_t ToneOut(int i) const { return c.ToneOut[i]; }
  // Renders one slice of `units` through the current renderer into buffer 0.
  void RenderUnits(std::uint32_t units, std::uint16_t startCount = 0) {
    c.OutCount_ = startCount;
    c.SliceTarget = std::uint64_t(units) << 32;
    (c.*c.Renderer)();
  }
  std::uint32_t SliceDone() const { return c.SliceDone; }
  std::uint64_t SliceTarget() const { return c.SliceTarget; }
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
