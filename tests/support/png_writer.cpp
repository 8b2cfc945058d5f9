// png_writer.cpp: PNG encoding for tests with libpng's simplified interface.
#include "tests/support/png_writer.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::vector<std::uint8_t> EncodePng(int width, int height, int channels,
                                    std::span<const std::uint8_t> pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // A failure here is a fault in the test itself; stop loudly.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
    std::fprintf(stderr, "png_writer: %s\n", image.message);
    std::abort();
  }
  std::vector<std::uint8_t> file(size);
  if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr)) {
    std::fprintf(stderr, "png_writer: %s\n", image.message);
    std::abort();
  }
  file.resize(size);
  return file;
}
