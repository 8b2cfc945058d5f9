// fuzz_convert.cpp: the picture path of kvx create for a PNG or JPEG file an author names.
//
// Input: a picture file. A PNG is decoded; either kind is cropped to its centred square,
// encoded as JPEG, decoded again for the board and measured for look-alike tiles on a 3 x 3 and
// a 7 x 7 board, as kvx create does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "picture/convert.h"
#include "picture/picture.h"
#include "picture/tiles.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Keeps one run short: the encoder and the measure are linear in the pixels.
constexpr std::int64_t MaxFuzzedPixels = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  std::string error;
  std::optional<RgbImage> picture;
  if (LooksLikePng(file)) {
    picture = DecodePng(file, error);
  } else {
    PictureReport report;
    if (!DecodePicture(file, 1, error, report)) return 0;
    if (std::int64_t{report.SourceWidth} * report.SourceHeight > MaxFuzzedPixels) return 0;
    picture = DecodePicture(file, 1 << 20, error);
  }
  if (!picture) {
    Check(!error.empty());
    return 0;
  }
  Check(picture->Pixels.size() == std::size_t(picture->Width) * std::size_t(picture->Height) * 3);
  if (std::int64_t{picture->Width} * picture->Height > MaxFuzzedPixels) return 0;
  const RgbImage square = CropToCentredSquare(*picture);
  Check(square.Width == square.Height);
  std::optional<std::vector<std::uint8_t>> jpeg = CompressJpeg(square, 75, error);
  Check(jpeg.has_value());
  std::optional<RgbImage> again = DecodePicture(*jpeg, BoardSide, error);
  Check(again.has_value());
  for (int dimension : {3, 7})
    for (const TilePair& pair : LookAlikeTiles(*again, dimension))
      Check(pair.First < pair.Second && pair.Second < dimension * dimension - 1 &&
            pair.Difference >= 0 && pair.Difference < LookAlikeThreshold);
  return 0;
}
