// unpack.cpp: "-lh5-" unpacking throughput (MB/s of output) for a 1 MB song, beside lhasa.
//
// The song is generated: YM5-style interleaved register frames (65,536 frames of 16 registers)
// from patterns with arpeggios, vibrato, decaying volumes and drum noise, packed with our packer
// (to about 9 % of its size, as real songs pack). BM_Decrunch is the game's unpacker on it;
// BM_LhasaTest runs `lhasa tq` (unpack and check the CRC, no output written) on the same
// archive as a whole process, when lhasa is installed. --write-archive=PATH saves the archive
// for timing other tools by hand.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "music/decruncher.h"
#include "music/lh5packer.h"

namespace {

std::vector<std::uint8_t> MakeSong() {
  constexpr int Frames = 65536;
  constexpr int Registers = 16;
  std::mt19937 rng(2024);
  std::vector<std::vector<std::uint8_t>> regs(Registers, std::vector<std::uint8_t>(Frames));
  // 16 patterns of 64 rows: a note (period) per row and channel, 0 for none.
  std::vector<std::array<std::array<int, 3>, 64>> patterns(16);
  for (auto& pattern : patterns)
    for (auto& row : pattern)
      for (int& note : row) note = rng() % 3 ? 0 : 60 + int(rng() % 900);
  std::vector<int> order(Frames / (64 * 6) + 1);
  for (int& p : order) p = int(rng() % 16);
  std::array<int, 3> period{}, age{};
  int noise = 0;
  for (int f = 0; f < Frames; ++f) {
    const int row = (f / 6) % 64;
    const auto& pattern = patterns[std::size_t(order[std::size_t(f / (64 * 6))])];
    for (int ch = 0; ch < 3; ++ch) {
      if (f % 6 == 0 && pattern[std::size_t(row)][std::size_t(ch)] != 0) {
        period[std::size_t(ch)] = pattern[std::size_t(row)][std::size_t(ch)];
        age[std::size_t(ch)] = 0;
      }
      int p = period[std::size_t(ch)];
      if (ch == 0) p += (f % 3) * 12;         // arpeggio
      if (ch == 1) p += (f % 8 < 4) ? 1 : -1;  // vibrato
      regs[std::size_t(2 * ch)][std::size_t(f)] = static_cast<std::uint8_t>(p);
      regs[std::size_t(2 * ch + 1)][std::size_t(f)] = static_cast<std::uint8_t>((p >> 8) & 15);
      const int tremolo = rng() % 4 == 0 ? int(rng() % 3) : 0;
      regs[std::size_t(8 + ch)][std::size_t(f)] =
          static_cast<std::uint8_t>(std::max(0, 15 - age[std::size_t(ch)]++ / 3 - tremolo));
    }
    if ((row % 8 == 0 && f % 6 == 0) || rng() % 3 == 0) noise = int(rng() % 32);
    regs[6][std::size_t(f)] = static_cast<std::uint8_t>(noise);
    regs[7][std::size_t(f)] = row % 8 < 2 ? 0x30 : 0x38;
    regs[11][std::size_t(f)] = static_cast<std::uint8_t>(rng() % 16 == 0 ? rng() : 0x40);
    regs[13][std::size_t(f)] = row % 16 == 0 && f % 6 == 0 ? 10 : 0xFF;
  }
  std::vector<std::uint8_t> song = {'Y', 'M', '5', '!', 'L', 'e', 'O', 'n', 'A', 'r', 'D', '!'};
  auto be32 = [&](std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) song.push_back(static_cast<std::uint8_t>(v >> s));
  };
  be32(Frames);
  be32(1);  // interleaved
  song.push_back(0), song.push_back(0);  // no digidrums
  be32(2000000);
  song.push_back(0), song.push_back(50);
  be32(0);  // loop frame
  song.push_back(0), song.push_back(0);
  for (const char* text : {"Bench tune", "Kelvaro", "generated"})
    song.insert(song.end(), text, text + std::strlen(text) + 1);
  for (const auto& reg : regs) song.insert(song.end(), reg.begin(), reg.end());
  for (char c : std::string("End!")) song.push_back(static_cast<std::uint8_t>(c));
  return song;
}

const std::vector<std::uint8_t>& Song() {
  static const std::vector<std::uint8_t> song = MakeSong();
  return song;
}

const std::vector<std::uint8_t>& Archive() {
  static const std::vector<std::uint8_t> archive = [] {
    auto member = PackLh5Member(Song(), "bench.ym");
    member.push_back(0);
    return member;
  }();
  return archive;
}

void BM_Decrunch(benchmark::State& state) {
  const auto& archive = Archive();  // generated and packed before the timing starts
  CYmDecruncher decruncher;
  for (auto _ : state) {
    if (!decruncher.Decrunch(archive)) state.SkipWithError("unpacking failed");
    benchmark::DoNotOptimize(decruncher.UnpackedData());
  }
  if (decruncher.UnpackedSize() != std::int32_t(Song().size()) ||
      std::memcmp(decruncher.UnpackedData(), Song().data(), Song().size()) != 0)
    state.SkipWithError("unpacked bytes differ from the song");
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Song().size()));
  state.counters["packed_bytes"] = double(Archive().size());
  state.counters["song_bytes"] = double(Song().size());
}
BENCHMARK(BM_Decrunch)->Unit(benchmark::kMillisecond);

void BM_LhasaTest(benchmark::State& state) {
  if (std::system("command -v lhasa >/dev/null 2>&1") != 0) {
    state.SkipWithError("lhasa not installed");
    return;
  }
  const std::string path = "/tmp/kelvaro-bench-unpack-" + std::to_string(getpid()) + ".lzh";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(Archive().data(), 1, Archive().size(), file);
    std::fclose(file);
  }
  const std::string command = "lhasa tq " + path;
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("lhasa failed");
  std::remove(path.c_str());
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Song().size()));
}
BENCHMARK(BM_LhasaTest)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const char* prefix = "--write-archive=";
    if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
      if (FILE* file = std::fopen(argv[i] + std::strlen(prefix), "wb")) {
        std::fwrite(Archive().data(), 1, Archive().size(), file);
        std::fclose(file);
      }
      continue;
    }
    rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
