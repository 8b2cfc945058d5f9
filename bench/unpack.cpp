// unpack.cpp: "-lh5-" unpacking throughput (MB/s of output) for a 1 MB song, beside lhasa.
//
// The song is the generated "busy" YM5 dump of lha_inputs.h (65,536 interleaved frames of 16
// registers), packed with our packer (to about 9 % of its size, as real songs pack).
// BM_Decrunch is the game's unpacker on it, BM_Pack our packer; BM_LhasaTest runs `lhasa tq` (unpack and check the
// CRC, no output written) on the same archive as a whole process, when lhasa is installed.
// lha_compare.sh adds archives of other data with --archive.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/lha_inputs.h"
#include "music/decruncher.h"
#include "lha/lh5packer.h"

namespace {

const std::vector<std::uint8_t>& Song() {
  static const std::vector<std::uint8_t> song = lhainputs::BusyDump(65536);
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

// The packer on the first BYTES of the song: 200 KB packs with the thorough effort, 1 MB with
// the fast one (kvx create, pack).
void BM_Pack(benchmark::State& state) {
  const std::span<const std::uint8_t> input(Song().data(), std::min<std::size_t>(Song().size(), std::size_t(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(PackLh5(input));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(input.size()));
}
BENCHMARK(BM_Pack)->Arg(200'000)->Arg(1'048'576)->Unit(benchmark::kMillisecond);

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

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    std::uint8_t chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
      bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
  }
  return bytes;
}

// The game's unpacker on an archive given with --archive=PATH.
void DecrunchFile(benchmark::State& state, const std::vector<std::uint8_t>& archive) {
  CYmDecruncher decruncher;
  for (auto _ : state) {
    if (!decruncher.Decrunch(archive)) state.SkipWithError("unpacking failed");
    benchmark::DoNotOptimize(decruncher.UnpackedData());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * decruncher.UnpackedSize());
}

}  // namespace

// Besides the benchmark library's own flags:
//   --write-archive=PATH            saves the 1 MB song's archive, for timing other tools by hand
//   --write-input=STYLE:BYTES:PATH  writes a generated YM dump (see lha_inputs.h) and exits
//   --archive=PATH                  adds BM_DecrunchFile/NAME, the unpacker on that archive
int main(int argc, char** argv) {
  std::vector<char*> rest;
  std::vector<std::vector<std::uint8_t>> archives;
  archives.reserve(std::size_t(argc));
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const std::string& prefix) {
      return arg.rfind(prefix, 0) == 0 ? std::optional(arg.substr(prefix.size())) : std::nullopt;
    };
    if (auto path = value("--write-archive=")) {
      if (!WriteFile(*path, Archive())) return 1;
    } else if (auto request = value("--write-input=")) {
      const auto colon = request->find(':'), second = request->find(':', colon + 1);
      if (colon == std::string::npos || second == std::string::npos) return 2;
      const auto bytes = lhainputs::YmDump(request->substr(0, colon),
                                           std::stoul(request->substr(colon + 1, second - colon - 1)));
      return !bytes.empty() && WriteFile(request->substr(second + 1), bytes) ? 0 : 1;
    } else if (auto path = value("--archive=")) {
      archives.push_back(ReadFile(*path));
      if (archives.back().empty()) return 1;
      const std::string name = path->substr(path->find_last_of('/') + 1);
      benchmark::RegisterBenchmark(("BM_DecrunchFile/" + name).c_str(), DecrunchFile,
                                   std::cref(archives.back()))
          ->Unit(benchmark::kMillisecond);
    } else {
      rest.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
