// png_writer.h: making small PNG files in tests (level pictures that kvx create converts).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A PNG of `width` x `height` pixels from `pixels`: rows of width x `channels` bytes, with
// `channels` 3 (RGB) or 4 (RGB and alpha).
std::vector<std::uint8_t> EncodePng(int width, int height, int channels,
                                    std::span<const std::uint8_t> pixels);
