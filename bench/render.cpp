// render.cpp: rendering speed of the YM engine in multiples of real time on one core, for a plain
// YM3 song and for a YM6 song with SID and digidrum effects running, with the player's averaged
// 16-bit stereo renderer (fast, and the plain tick-by-tick reference for comparison).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_songs.h"
#include "music/ymcore.h"

namespace {

using namespace benchsongs;

// The same music as YM6 with a SID voice on A (about 1 kHz) and a digidrum on C (about 8 kHz).
std::vector<std::uint8_t> EffectSong() {
  std::vector<std::uint8_t> song{'Y', 'M', '6', '!', 'L', 'e', 'O', 'n', 'A', 'r', 'D', '!'};
  Put(song, Frames, 4);
  Put(song, 1, 4);  // interleaved, unsigned 8-bit drum samples
  Put(song, 1, 2);
  Put(song, 2000000, 4);
  Put(song, 50, 2);
  Put(song, 0, 4);
  Put(song, 0, 2);
  const int drumSize = 2000;
  Put(song, drumSize, 4);
  for (int i = 0; i < drumSize; ++i) song.push_back(std::uint8_t(128 + (i * 37 % 255 - 127) * (drumSize - i) / drumSize));
  for (int t = 0; t < 3; ++t) song.push_back(0);
  std::vector<std::array<std::uint8_t, 16>> frames;
  for (int f = 0; f < Frames; ++f) {
    auto r = SongFrame(f);
    r[1] = std::uint8_t((r[1] & 0x0F) | 0x10);           // SID on A
    r[6] = std::uint8_t((r[6] & 0x1F) | 1 << 5);          // prescaler 4
    r[14] = 250;                                          // 100 ticks: 1,250 Hz toggles
    if (f % 24 == 0) {
      r[3] = std::uint8_t((r[3] & 0x0F) | 0x30 | 0x40);   // digidrum on C
      r[8] = std::uint8_t((r[8] & 0x1F) | 1 << 5);
      r[10] = 0;                                          // drum 0
      r[15] = 78;                                         // 31.2 ticks: about 8 kHz
    }
    frames.push_back(r);
  }
  for (int r = 0; r < 16; ++r)
    for (const auto& f : frames) song.push_back(f[r]);
  song.insert(song.end(), {'E', 'n', 'd', '!'});
  return song;
}

// The first 40 buffers (15 s) of the fast renderer against the tick-by-tick reference.
bool SameAsReference(const std::vector<std::uint8_t>& song) {
  std::vector<std::uint8_t> rendered[2];
  for (bool reference : {false, true}) {
    CYmCore core;
    core.SetReferenceRendering(reference);
    core.LoadUnpackedSong(song);
    core.SetLoop(true);
    core.ResetChip(false);
    for (int b = 0; b < 40; ++b) {
      core.SelectOutBuffer(b & 1);
      core.FrameStepper();
      const std::uint8_t* data = core.BufferData(b & 1);
      rendered[reference].insert(rendered[reference].end(), data, data + 2 * core.OutCount());
    }
  }
  return rendered[0] == rendered[1];
}

void RenderSong(benchmark::State& state, const std::vector<std::uint8_t>& song, bool reference) {
  if (!reference && !SameAsReference(song)) {
    state.SkipWithError("the fast renderer differs from the reference");
    return;
  }
  CYmCore core;
  core.SetReferenceRendering(reference);
  core.LoadUnpackedSong(song);
  core.SetLoop(true);
  core.ResetChip(false);
  std::int64_t values = 0;
  int buffer = 0;
  for (auto _ : state) {
    core.SelectOutBuffer(buffer ^= 1);
    core.FrameStepper();
    values += core.OutCount();
    benchmark::DoNotOptimize(core.BufferData(buffer));
  }
  // Seconds of music per second of processor time.
  state.counters["x_realtime"] = benchmark::Counter(double(values) / 2 / 44100, benchmark::Counter::kIsRate);
}

void BM_RenderPlainYm3(benchmark::State& state) { RenderSong(state, PlainSong(), false); }
void BM_RenderYm6Effects(benchmark::State& state) { RenderSong(state, EffectSong(), false); }
void BM_RenderPlainYm3Reference(benchmark::State& state) { RenderSong(state, PlainSong(), true); }
void BM_RenderYm6EffectsReference(benchmark::State& state) { RenderSong(state, EffectSong(), true); }

BENCHMARK(BM_RenderPlainYm3);
BENCHMARK(BM_RenderYm6Effects);
BENCHMARK(BM_RenderPlainYm3Reference);
BENCHMARK(BM_RenderYm6EffectsReference);

}  // namespace

BENCHMARK_MAIN();
