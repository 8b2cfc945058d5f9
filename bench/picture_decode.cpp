// picture_decode.cpp: decoding a 2,000 x 2,000 progressive JPEG for a 245-pixel board.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "picture/picture.h"

namespace {

// A 2,000 x 2,000 progressive photo-like picture (smooth ramps with fine detail), quality 85.
std::vector<std::uint8_t> MakeLargeProgressiveJpeg() {
  const int side = 2000;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 3);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * side + x) * 3];
      p[0] = static_cast<std::uint8_t>(x * 255 / side);
      p[1] = static_cast<std::uint8_t>(y * 255 / side);
      p[2] = static_cast<std::uint8_t>(((x ^ y) & 31) * 8);
    }
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = side;
  info.image_height = side;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 85, TRUE);
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = &pixels[static_cast<std::size_t>(info.next_scanline) * side * 3];
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> file(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return file;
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
