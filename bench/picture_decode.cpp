// picture_decode.cpp: decoding a 2,000 x 2,000 progressive JPEG for a 245-pixel board.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "picture/picture.h"
#include "tests/support/jpeg_writer.h"

namespace {

// A 2,000 x 2,000 progressive photo-like picture (smooth ramps with fine detail), quality 85.
std::vector<std::uint8_t> MakeLargeProgressiveJpeg() {
  const int side = 2000;
  RgbImage image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 3)};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      std::uint8_t* p = &image.Pixels[(static_cast<std::size_t>(y) * side + x) * 3];
      p[0] = static_cast<std::uint8_t>(x * 255 / side);
      p[1] = static_cast<std::uint8_t>(y * 255 / side);
      p[2] = static_cast<std::uint8_t>(((x ^ y) & 31) * 8);
    }
  return EncodeJpeg(image, true, 85);
}

void BM_DecodeLargeProgressiveForBoard(benchmark::State& state) {
  const std::vector<std::uint8_t> file = MakeLargeProgressiveJpeg();
  std::string error;
  for (auto _ : state) {
    auto image = DecodePicture(file, 245, error);
    if (!image) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(image->Pixels.data());
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_DecodeLargeProgressiveForBoard)->Unit(benchmark::kMillisecond);

// The same picture at full size, to show what the DCT scaling saves.
void BM_DecodeLargeProgressiveFullSize(benchmark::State& state) {
  const std::vector<std::uint8_t> file = MakeLargeProgressiveJpeg();
  std::string error;
  for (auto _ : state) {
    auto image = DecodePicture(file, 1 << 30, error);
    if (!image) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(image->Pixels.data());
  }
}
BENCHMARK(BM_DecodeLargeProgressiveFullSize)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
