// fast_render_test.cpp: the event-skipping averaged renderer against the plain tick-by-tick one,
// on random songs of every kind, with every effect, in every averaged output format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "tests/music/song_builder.h"

namespace {

// Register values that reach the generators' corner cases often: periods 0 and 1, short
// periods that make events dense, long ones that make runs long.
struct RandomRegisters {
  std::mt19937 rng;
  explicit RandomRegisters(unsigned seed) : rng(seed) {}
  int Pick(int n) { return int(rng() % unsigned(n)); }
  std::uint16_t Period() {
    switch (Pick(4)) {
      case 0: return std::uint16_t(Pick(3));
      case 1: return std::uint16_t(Pick(40));
      case 2: return std::uint16_t(Pick(600));
      default: return std::uint16_t(Pick(4096));
    }
  }
  template <std::size_t N> void Fill(std::array<std::uint8_t, N>& f) {
    for (int v = 0; v < 3; ++v) {
      const std::uint16_t p = Period();
      f[2 * v] = std::uint8_t(p);
      f[2 * v + 1] = std::uint8_t(p >> 8 | (Pick(2) ? 0xF0 : 0));  // high bits must be masked
    }
    f[6] = std::uint8_t(Pick(256));
    f[7] = std::uint8_t(Pick(256));
    for (int v = 0; v < 3; ++v) f[8 + v] = std::uint8_t(Pick(4) == 0 ? 0x10 | Pick(16) : Pick(256));
    const std::uint16_t envPeriod = Pick(2) ? std::uint16_t(Pick(8)) : std::uint16_t(Pick(2) ? Pick(300) : rng());
    f[11] = std::uint8_t(envPeriod);
    f[12] = std::uint8_t(envPeriod >> 8);
    f[13] = Pick(3) == 0 ? 0xFF : std::uint8_t(Pick(256));
  }
};

// Makes most frames repeat the one before, with the envelope left running: states then last for
// many frames, so generators stay unheard (and are jumped) over long stretches.
template <typename Frame> void HoldFrames(std::vector<Frame>& frames, RandomRegisters& r) {
  for (std::size_t f = 1; f < frames.size(); ++f) {
    if (r.Pick(6) == 0) continue;
    frames[f] = frames[f - 1];
    frames[f][13] = 0xFF;
  }
}

std::vector<std::uint8_t> RandomPlainSong(unsigned seed, int frames, bool held = false) {
  RandomRegisters r(seed);
  std::vector<Frame14> all(frames);
  for (auto& f : all) r.Fill(f);
  if (held) HoldFrames(all, r);
  return seed % 2 ? MakeYm3(all) : MakeYm3b(all, std::uint32_t(r.Pick(frames)));
}

std::vector<std::uint8_t> RandomEffectSong(unsigned seed, int frames, bool ym6, bool held = false) {
  RandomRegisters r(seed);
  Ym56Song s;
  s.Ym6 = ym6;
  s.Interleaved = seed % 2;
  s.Attributes = std::uint8_t(r.Pick(8));
  for (int d = 0; d < 4; ++d) {
    std::vector<std::uint8_t> drum(std::size_t(d == 3 ? 0 : r.Pick(400)));
    for (auto& b : drum) b = std::uint8_t(r.Pick(256));
    s.Drums.push_back(drum);
  }
  s.Loop = std::uint32_t(r.Pick(frames));
  s.Frames.resize(frames);
  for (auto& f : s.Frames) {
    r.Fill(f);
    // Effects in about half the frames, timers from very fast to slow.
    if (r.Pick(2)) f[1] = std::uint8_t((f[1] & 0x0F) | r.Pick(16) << 4);
    if (r.Pick(2)) f[3] = std::uint8_t((f[3] & 0x0F) | r.Pick(16) << 4);
    f[6] = std::uint8_t((f[6] & 0x1F) | r.Pick(8) << 5);
    f[8] = std::uint8_t((f[8] & 0x1F) | r.Pick(8) << 5);
    f[14] = std::uint8_t(r.Pick(3) ? 20 + r.Pick(236) : r.Pick(20));
    f[15] = std::uint8_t(r.Pick(3) ? 20 + r.Pick(236) : r.Pick(20));
  }
  if (held) HoldFrames(s.Frames, r);
  return MakeYm56(s);
}

std::vector<std::uint8_t> Render(const std::vector<std::uint8_t>& song, bool reference,
                                 int channels, int bits, std::uint8_t volume, int buffers) {
  CYmCore core;
  core.SetReferenceRendering(reference);
  core.ConfigureOutput(rmAveraged, channels, bits);
  core.LoadUnpackedSong(song);
  core.SetVolume(volume);
  core.SetLoop(true);
  core.ResetChip(false);
  return RenderBuffers(core, buffers);
}

// Random songs per test: KELVARO_RENDER_SEEDS raises it for long local runs.
unsigned SeedCount(unsigned usual) {
  const char* text = std::getenv("KELVARO_RENDER_SEEDS");
  const long n = text ? std::strtol(text, nullptr, 10) : 0;
  return n > 0 ? unsigned(n) : usual;
}

// The index of the first byte in which two renderings differ (their size when they agree).
std::size_t FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  return std::size_t(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

TEST(FastRenderer, MatchesTheReferenceOnRandomSongs) {
  struct Format { int channels, bits; std::uint8_t volume; } formats[] = {
      {2, 16, 255}, {2, 16, 100}, {2, 8, 255}, {1, 16, 200}, {1, 8, 255}};
  for (unsigned seed = 1; seed <= SeedCount(12); ++seed) {
    const std::vector<std::uint8_t> songs[] = {
        RandomPlainSong(seed, 24),           RandomEffectSong(seed, 24, false),
        RandomEffectSong(seed, 24, true),    RandomPlainSong(seed, 60, true),
        RandomEffectSong(seed, 60, true, true)};
    for (const auto& song : songs) {
      const Format& f = formats[seed % 5];
      SCOPED_TRACE(testing::Message() << "seed " << seed << " magic " << song[0] << song[1]
                                      << song[2] << song[3] << " " << f.channels << "ch " << f.bits);
      const auto fast = Render(song, false, f.channels, f.bits, f.volume, 3);
      const auto reference = Render(song, true, f.channels, f.bits, f.volume, 3);
      ASSERT_EQ(fast.size(), reference.size());
      ASSERT_EQ(FirstDifference(fast, reference), fast.size());
    }
  }
}

// A slice the buffer cut off carries the effect writes still due inside it: whichever renderer
// goes on with it, every write lands at its tick.
TEST(FastRenderer, SwitchingRenderersBetweenBuffersKeepsTheEffectEventsInPlace) {
  for (unsigned seed = 1; seed <= SeedCount(6); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const auto song = RandomEffectSong(seed, 60, seed % 2, seed % 3 == 0);
    const auto reference = Render(song, true, 2, 16, 255, 6);
    CYmCore core;
    core.LoadUnpackedSong(song);
    core.SetLoop(true);
    core.ResetChip(false);
    std::vector<std::uint8_t> mixed;
    for (int b = 0; b < 6; ++b) {
      core.SetReferenceRendering(b % 2 == 1);
      core.SelectOutBuffer(b & 1);
      core.FrameStepper();
      const std::uint8_t* data = core.BufferData(b & 1);
      mixed.insert(mixed.end(), data, data + 2 * core.OutCount());
    }
    ASSERT_EQ(mixed.size(), reference.size());
    ASSERT_EQ(FirstDifference(mixed, reference), mixed.size());
  }
}

TEST(FastRenderer, MatchesTheReferenceOnTheTestSongsOfTheSequencer) {
  // Held notes with a sounding envelope and noise, the cases the event search has to get right.
  for (int shape = 0; shape < 16; ++shape) {
    Frame14 f{};
    f[0] = 50;
    f[2] = 1;
    f[6] = std::uint8_t(shape);
    f[7] = std::uint8_t(shape % 2 ? 0x30 : 0x06);
    f[8] = 0x10;
    f[9] = 0x10;
    f[10] = 12;
    f[11] = std::uint8_t(shape * 3);
    f[13] = std::uint8_t(shape);
    const auto song = MakeYm3(std::vector<Frame14>(8, f));
    EXPECT_TRUE(Render(song, false, 2, 16, 255, 2) == Render(song, true, 2, 16, 255, 2)) << shape;
  }
}

}  // namespace
