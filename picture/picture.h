// picture.h: decoding a level picture (a JPEG file in memory) into a plain RGB image.
//
// CONTRACT (public part fixed; the picture-module implementation owns the rest).
// Baseline, progressive, grayscale and CMYK JPEGs are decoded. The picture's size is read from
// its header and checked against MaxPicturePixels before any pixel is decoded; a large picture
// is decoded with DCT scaling (1/2, 1/4, 1/8) to the smallest scale whose width and height are
// both still at least `minimumSide`. Never reads past the given bytes; trailing bytes after the
// image's end marker are ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct RgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Height rows of Width x 3 bytes (R, G, B), no padding
};

// Pictures whose header claims more pixels than this are refused before decoding.
inline constexpr std::int64_t MaxPicturePixels = std::int64_t{100} * 1000 * 1000;

// The decoded picture, or nothing with a readable reason in `error`.
std::optional<RgbImage> DecodePicture(std::span<const std::uint8_t> jpeg, int minimumSide,
                                      std::string& error);
