// picture.cpp: placeholder until the picture decoder is built.
#include "picture/picture.h"

std::optional<RgbImage> DecodePicture(std::span<const std::uint8_t>, int, std::string& error) {
  error = "picture decoding is not built yet";
  return std::nullopt;
}
