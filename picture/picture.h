// picture.h: decoding a level picture (a JPEG file in memory) into a plain RGB image.
//
// Baseline, progressive, grayscale and CMYK JPEGs are decoded. The picture's size is read from
// its header and checked against MaxPicturePixels before any pixel is decoded; a large picture
// is decoded with DCT scaling (1/2, 1/4, 1/8) to the smallest scale whose width and height are
// both still at least `minimumSide`. Never reads past the given bytes; trailing bytes after the
// image's end marker are ignored.
//
// Details of this implementation:
// - A picture smaller than `minimumSide` is decoded at full size; pass a large `minimumSide`
//   (INT_MAX) to always get the full size.
// - CMYK and YCCK pictures are converted to RGB; with an Adobe marker (what Photoshop writes)
//   the stored values are taken as inverted, which is how Photoshop stores them.
// - Damaged data that the decoder can work around (a picture cut short, where the rest is filled
//   in grey; stray bytes before a marker) is accepted: the picture is returned and the damage is
//   counted in PictureReport. Only data the decoder cannot make a picture from is an error.
// - The cost of a decoding is bounded, so that a small hostile file can neither take much memory
//   nor keep the decoder busy for long: a picture is refused before decoding when its header
//   claims more than MaxPicturePixels, and while decoding when it has more than MaxScans scans,
//   when its scans together would make the decoder visit more than MaxBlockVisits blocks of
//   8 x 8 samples (an arithmetic-coded block counting ArithmeticBlockCost times, as it costs that
//   much more to decode), or when the decoder's working memory would pass
//   DecoderMemoryLimit. Within these, every photograph a camera or an editor writes (up to
//   30 megapixels, baseline or progressive, any subsampling, grayscale, colour or CMYK) decodes;
//   the costliest hostile picture inside the bounds decodes in about half a second, the
//   costliest photograph (24 megapixels, progressive CMYK) in about a second, both in under
//   260 MB (bench/picture_budget.cpp measures every kind).
// - Thread-safe: no shared state; each call has its own decoder.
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

// The largest board is about 2,000 pixels square, so a picture needs no more than 4 megapixels;
// the cap is set by the photographs users pick: 24-megapixel cameras are common, and the cap
// leaves room for 26 and 30 megapixels.
inline constexpr std::int64_t MaxPicturePixels = std::int64_t{30} * 1000 * 1000;

// Working memory the decoder may take: a progressive (or multi-scan) picture keeps every DCT
// coefficient of the full-size picture (2 bytes per coefficient, up to 4 full-resolution
// components), plus room for the decoder's smaller tables.
inline constexpr std::int64_t DecoderMemoryLimit = MaxPicturePixels * 4 * 2 + 16 * 1024 * 1024;

// A real progressive picture has about ten scans (eighteen for CMYK, a few dozen from tools that
// search for the smallest file); hundreds only come from hostile files.
inline constexpr int MaxScans = 100;
// How many Huffman-coded blocks one arithmetic-coded block costs to decode: 3.4 as measured
// (bench/picture_budget.cpp: 12 scans of 5,000 x 6,000 CMYK, 3.15 s against 0.91 s), rounded up.
inline constexpr std::int64_t ArithmeticBlockCost = 4;

// Every scan makes the decoder walk all blocks of its components, even when the scan holds no
// data, so the scans' blocks are what decoding costs. A real progressive picture visits each
// block six to ten times; the budget allows sixteen for the largest CMYK picture and bounds the
// worst case to well under a second.
inline constexpr std::int64_t MaxBlockVisits = MaxPicturePixels / 64 * 4 * 16;

// What a decoding found besides the pixels.
struct PictureReport {
  int SourceWidth = 0;       // from the header (0 if the header could not be read)
  int SourceHeight = 0;
  int ScaleDenominator = 1;  // DCT scaling used: 1, 2, 4 or 8
  int WarningCount = 0;      // damaged-data warnings the decoder worked around
  std::string FirstWarning;  // the first of them, readable; empty if there were none
};

// The decoded picture, or nothing with a readable reason in `error`.
std::optional<RgbImage> DecodePicture(std::span<const std::uint8_t> jpeg, int minimumSide,
                                      std::string& error);

// The same, also filling `report` (on success and on failure).
std::optional<RgbImage> DecodePicture(std::span<const std::uint8_t> jpeg, int minimumSide,
                                      std::string& error, PictureReport& report);
