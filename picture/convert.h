// convert.h: turning a level picture into the JPEG file a gamepack stores: PNG decoding and
// JPEG encoding, for the pack-making tool.
//
// - DecodePng reads any PNG (palette, grey, 16-bit, interlaced, with or without alpha) into
//   8-bit RGB; transparent parts are laid over white. The size in the header is checked against
//   MaxPicturePixels before any pixel is decoded. Never reads past the given bytes.
// - CompressJpeg writes a baseline JPEG of the given quality (1 to 100) with 4:2:0 chroma.
// - Thread-safe: no shared state.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "picture/picture.h"

// Whether `bytes` start with the PNG signature.
bool LooksLikePng(std::span<const std::uint8_t> bytes);

// The decoded picture, or nothing with a readable reason in `error`.
std::optional<RgbImage> DecodePng(std::span<const std::uint8_t> png, std::string& error);

// `image` as a JPEG file, or nothing with a readable reason in `error` (an empty picture, or the
// encoder running out of memory).
std::optional<std::vector<std::uint8_t>> CompressJpeg(const RgbImage& image, int quality,
                                                      std::string& error);
