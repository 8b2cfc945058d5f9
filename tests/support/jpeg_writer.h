// jpeg_writer.h: making small JPEG files in tests (level pictures for gamepacks, decoder input).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "picture/picture.h"

// A picture with smooth colour ramps, so that every tile and every scale is distinguishable.
RgbImage GradientPicture(int width, int height);

// An RGB picture as a baseline (or progressive) JPEG file.
std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, bool progressive = false,
                                     int quality = 90);

// A one-component grayscale JPEG from `gray` (height rows of width bytes).
std::vector<std::uint8_t> EncodeGrayJpeg(int width, int height,
                                         std::span<const std::uint8_t> gray,
                                         bool progressive = false, int quality = 90);

// How a four-component picture is stored.
enum class CmykStorage {
  AdobeInverted,      // CMYK, values inverted, Adobe marker: what Photoshop writes
  AdobeInvertedYcck,  // the same, transformed to YCCK
  PlainNoMarker,      // CMYK ink values as they are, no Adobe marker
};

// A CMYK JPEG from `inks` (height rows of width x 4 bytes C, M, Y, K; 0 = no ink, 255 = full).
std::vector<std::uint8_t> EncodeCmykJpeg(int width, int height,
                                         std::span<const std::uint8_t> inks,
                                         CmykStorage storage = CmykStorage::AdobeInverted,
                                         int quality = 90);

// RGB (3 components) or CMYK (4, stored as they are, with an Adobe marker) pixels as a JPEG,
// with the coding choices a camera or an editor makes.
std::vector<std::uint8_t> EncodePixels(int width, int height, int components,
                                       std::span<const std::uint8_t> pixels, bool progressive,
                                       bool fullChroma, bool arithmetic, int quality);
