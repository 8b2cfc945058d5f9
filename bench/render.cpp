// render.cpp: rendering speed of the YM engine in multiples of real time on one core, with the
// player's averaged 16-bit stereo renderer, for songs that each stress one part of the engine,
// for the shipped gamepack songs, and with the tick-by-tick reference renderer for comparison.
// Every fast measurement first checks that its output equals the reference's byte for byte.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/bench_songs.h"
#include "music/ymcore.h"
#include "music/ymrates.h"

namespace {

using namespace benchsongs;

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
  state.counters["x_realtime"] =
      benchmark::Counter(double(values) / 2 / ymrates::SampleRate, benchmark::Counter::kIsRate);
}

// The shipped songs, as the build composed them (next to the benchmark in the build tree).
std::vector<std::filesystem::path> ShippedSongs() {
  std::vector<std::filesystem::path> songs;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(KELVARO_SHIPPED_SONGS, error))
    if (entry.path().extension() == ".ym") songs.push_back(entry.path());
  std::sort(songs.begin(), songs.end());
  return songs;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Named {
  const char* Name;
  std::vector<std::uint8_t> (*Make)();
};

int RegisterAll() {
  const Named songs[] = {
      {"PlainYm3", PlainSong},
      {"Ym6Effects", EffectSong},
      {"NoiseHeavy", NoiseHeavySong},
      {"EnvelopeHeavy", EnvelopeHeavySong},
      {"EnvelopeRestarts", EnvelopeRestartsSong},
      {"SyncBuzzer", [] { return SyncBuzzerSong(true); }},
      {"SyncBuzzerWithoutEffects", [] { return SyncBuzzerSong(false); }},
      {"SyncBuzzerFastEnvelope", [] { return SyncBuzzerSong(true, true); }},
      {"SyncBuzzerFastSaw", [] { return SyncBuzzerSong(true, true, 8); }},
      {"AllEffects", [] { return AllEffectsSong(true); }},
      {"AllEffectsWithoutEffects", [] { return AllEffectsSong(false); }},
      {"HighTones", HighTonesSong},
      {"WorstCase", WorstCaseSong},
  };
  for (const Named& s : songs) {
    auto song = s.Make();
    benchmark::RegisterBenchmark((std::string("BM_Render/") + s.Name).c_str(),
                                 [song](benchmark::State& st) { RenderSong(st, song, false); });
  }
  for (const auto& path : ShippedSongs()) {
    auto song = ReadFile(path);
    benchmark::RegisterBenchmark(("BM_RenderShipped/" + path.stem().string()).c_str(),
                                 [song](benchmark::State& st) { RenderSong(st, song, false); });
  }
  for (const Named& s : {songs[0], songs[1]}) {
    auto song = s.Make();
    benchmark::RegisterBenchmark((std::string("BM_RenderReference/") + s.Name).c_str(),
                                 [song](benchmark::State& st) { RenderSong(st, song, true); });
  }
  return 0;
}

const int Registered = RegisterAll();

}  // namespace

BENCHMARK_MAIN();
