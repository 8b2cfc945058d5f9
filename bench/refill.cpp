// refill.cpp: the work of one completion notification, refilling a 32,640-value buffer
// (16,320 stereo frames), against the 370 ms for which the other buffer plays.
//
// "core" times the frame sequencer and emulator alone; "player" times what the notification
// thread does in the real player: the completion hand-off, the refill and the requeue (on the
// in-memory backend, so that no sound card paces it). The songs are a busy plain YM3 song and
// the same music as YM5 with a SID voice running at about 12,000 events per second.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/bench_songs.h"
#include "music/ymcore.h"
#include "music/ymplayer.h"
#include "music/ymrates.h"
#include "platform/audio/memory_waveout.h"

namespace {

// How long one buffer plays: 16,320 stereo frames.
constexpr double BufferPlayMs = 16320 * 1000.0 / ymrates::SampleRate;

// The busy music, with a SID voice on voice A when `sid` is set.
std::array<std::uint8_t, 16> SongFrame(int f, bool sid) {
  std::array<std::uint8_t, 16> r = benchsongs::SongFrame(f);
  if (sid) {
    r[1] |= 0x10;    // SID on voice A
    r[6] |= 1 << 5;  // prescaler 4
    r[14] = 50;      // timer count
  }
  return r;
}

std::vector<std::uint8_t> Song(bool sid) {
  if (!sid) return benchsongs::PlainSong();
  Ym56File song;
  song.Ym6 = false;  // YM5!
  song.Name = "bench";
  song.Author = "kelvaro";
  for (int f = 0; f < benchsongs::Frames; ++f) song.Frames.push_back(SongFrame(f, true));
  return WriteYm56Song(song);
}

// Plain figures beside the time column: milliseconds per refill and the share of the 370 ms.
void Report(benchmark::State& state, std::chrono::steady_clock::duration spent) {
  if (state.iterations() == 0) return;
  const double ms =
      std::chrono::duration<double, std::milli>(spent).count() / double(state.iterations());
  state.counters["ms_per_refill"] = ms;
  state.counters["percent_of_370ms"] = 100.0 * ms / BufferPlayMs;
}

void BM_RefillCore(benchmark::State& state) {
  auto core = std::make_unique<CYmCore>();
  core->LoadUnpackedSong(Song(state.range(0) != 0));
  core->SetLoop(true);
  core->ResetChip(false);
  int buffer = 0;
  std::chrono::steady_clock::duration spent{};
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    core->SelectOutBuffer(buffer);
    core->FrameStepper();
    benchmark::DoNotOptimize(core->OutCount());
    spent += std::chrono::steady_clock::now() - start;
    buffer ^= 1;
  }
  Report(state, spent);
}
BENCHMARK(BM_RefillCore)->ArgName("sid")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RefillPlayer(benchmark::State& state) {
  auto out = std::make_unique<MemoryWaveOut>();
  MemoryWaveOut* device = out.get();
  device->SetRecording(false);
  CYmEngine player(std::move(out));
  player.SetLoop(true);
  player.LoadUnpackedSong(Song(state.range(0) != 0));
  player.Play();
  std::chrono::steady_clock::duration spent{};
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    device->PlayNext();            // hands the oldest buffer back...
    device->WaitForCompletions();  // ...and waits until the notification has requeued it
    spent += std::chrono::steady_clock::now() - start;
  }
  player.Stop();
  Report(state, spent);
}
BENCHMARK(BM_RefillPlayer)
    ->ArgName("sid")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
