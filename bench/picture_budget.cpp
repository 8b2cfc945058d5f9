// picture_budget.cpp: what each kind of picture costs to decode for the largest board (2,000
// pixels), hostile headers and 24-megapixel photographs alike: time, and the decoding
// process's peak memory. Every case must decode or be refused within 2 s and 300 MB.
//
// Each decoding runs in a child process (see child_cost.h); "parent_mb" is the largest the
// benchmark process itself has been, making the test files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/child_cost.h"
#include "picture/picture.h"
#include "tests/support/hostile_jpeg.h"

namespace {

// Passed to DecodePicture as the board size for every case, so results differ only by the input
// file.
constexpr int LargestBoard = 2000;

// One benchmark row. IsPhoto selects which description is used to make the file; the other one is
// left value-initialized and is not read.
struct Case {
  const char* Name;
  HeaderOnlyJpeg Hostile;
  PhotoJpeg Photo;
  bool IsPhoto;
};

HeaderOnlyJpeg Headers(int width, int height, int components, bool progressive, bool arithmetic,
                       int scans, bool withData = false) {
  return {width, height, components, progressive, arithmetic, scans, withData};
}

// All photographs are 6000 x 4000, which is 24,000,000 pixels; only the coding, chroma and colour
// options vary.
PhotoJpeg Photo(bool progressive, bool fullChroma, bool cmyk, bool arithmetic = false) {
  return {6000, 4000, progressive, fullChroma, cmyk, arithmetic, 90};
}

// Many rows differ from a neighbour in one property, so their times can be compared directly. Size
// matters most for progressive files, whose coefficients build up over several scans: 5000 x 6000
// with four full-size components is 120 million coefficients, or 240 MB at two bytes each, while
// 10000 x 10000 would need 800 MB.
const Case Cases[] = {
    {"hostile/progressive_cmyk_10000x10000_1000_scans", Headers(10000, 10000, 4, true, false, 1000), {}, false},
    {"hostile/arithmetic_progressive_cmyk_10000x10000_1000_scans", Headers(10000, 10000, 4, true, true, 1000), {}, false},
    {"hostile/arithmetic_progressive_cmyk_10000x10000_100_scans", Headers(10000, 10000, 4, true, true, 100), {}, false},
    {"hostile/progressive_cmyk_10000x10000_1_scan", Headers(10000, 10000, 4, true, false, 1), {}, false},
    {"hostile/progressive_cmyk_5000x6000_1000_scans", Headers(5000, 6000, 4, true, false, 1000), {}, false},
    {"hostile/progressive_cmyk_5000x6000_40_scans", Headers(5000, 6000, 4, true, false, 40), {}, false},
    {"hostile/progressive_cmyk_5000x6000_12_scans_with_data", Headers(5000, 6000, 4, true, false, 12, true), {}, false},
    {"hostile/arithmetic_progressive_cmyk_5000x6000_12_scans_with_data", Headers(5000, 6000, 4, true, true, 12, true), {}, false},
    {"hostile/arithmetic_progressive_cmyk_5000x6000_100_scans", Headers(5000, 6000, 4, true, true, 100), {}, false},
    {"hostile/arithmetic_sequential_cmyk_5000x6000_100_scans", Headers(5000, 6000, 4, false, true, 100), {}, false},
    {"hostile/progressive_gray_5000x6000_100_scans_with_data", Headers(5000, 6000, 1, true, false, 100, true), {}, false},
    {"hostile/sequential_ycc_5000x6000_1000_scans", Headers(5000, 6000, 3, false, false, 1000), {}, false},
    {"hostile/baseline_cmyk_5000x6000_1_scan", Headers(5000, 6000, 4, false, false, 1), {}, false},
    {"photo_24mp/baseline_420", {}, Photo(false, false, false), true},
    {"photo_24mp/baseline_444", {}, Photo(false, true, false), true},
    {"photo_24mp/progressive_420", {}, Photo(true, false, false), true},
    {"photo_24mp/progressive_444", {}, Photo(true, true, false), true},
    {"photo_24mp/baseline_cmyk", {}, Photo(false, false, true), true},
    {"photo_24mp/progressive_cmyk", {}, Photo(true, false, true), true},
    {"photo_24mp/arithmetic_progressive_420", {}, Photo(true, false, false, true), true},
};

// RUSAGE_SELF leaves the decoding children out. On Linux ru_maxrss is in kilobytes, hence the
// division, and it never falls, so a case that follows a larger one still shows the larger figure.
double ParentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_DecodeForLargestBoard(benchmark::State& state, const Case& c) {
  // Built in the parent before the loop, so making the file is not in the measured time; each
  // child gets it through fork.
  const std::vector<std::uint8_t> file =
      c.IsPhoto ? MakePhotoJpeg(c.Photo) : MakeHeaderOnlyJpeg(c.Hostile);
  // The result travels back as the child's exit status, so it must fit in 8 bits. Using 1 and 2
  // keeps both answers apart from a plain exit with 0 and from the -1 that stands for a child
  // ended by a signal.
  const int outcome = MeasureIterationsInChildren(state, [&] {  // 1 decoded, 2 refused
    // The message stays in the child's memory and is lost when it exits; only the status reaches
    // the parent.
    std::string error;
    return DecodePicture(file, LargestBoard, error) ? 1 : 2;
  });
  if (outcome != 1 && outcome != 2) state.SkipWithError("the decoding process crashed");
  state.counters["file_bytes"] = static_cast<double>(file.size());
  state.counters["parent_mb"] = ParentMegabytes();
  // A refusal is a valid result and is counted here, not reported as an error.
  state.counters["refused"] = outcome == 2 ? 1 : 0;
}

// Initializing this constant registers the cases before main runs. It must stay below Cases, since
// objects in one source file are initialized in order of definition and the loop reads that table.
const bool Registered = [] {
  for (const Case& c : Cases) RegisterChildBenchmark(c.Name, BM_DecodeForLargestBoard, c);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
