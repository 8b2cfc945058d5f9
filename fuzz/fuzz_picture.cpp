// fuzz_picture.cpp: the picture path of the level loader, without a window.
//
// Input: a control byte (see PictureControl), then a JPEG file. The target stores it as level 0
// of a two-level gamepack, reads it back as the loader does (2,048-byte blocks, unscrambled with
// the trailing bytes of the next picture), decodes it with the size bounds for the board, draws
// it stretched onto a back buffer of the paint box's size and cuts the tiles down each column.
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/fuzz_inputs.h"
#include "gamepack/gamepack.h"
#include "picture/picture.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr int PaintBoxWidth = 315;
constexpr int PaintBoxHeight = 305;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const PictureControl control = PictureControl::Decode(data[0]);
  const std::vector<std::uint8_t> jpeg(data + 1, data + size);

  GamepackContent content;
  content.DimensionIndex = control.DimensionIndex;
  content.Levels = {{"Picture", "", jpeg, {}}, {"Next", "", jpeg, {}}};
  std::string file;
  try {
    auto bytes = WriteGamepack(content);
    file.assign(bytes.begin(), bytes.end());
  } catch (const GamepackError&) {
    return 0;
  }
  std::istringstream stream(file);
  auto header = ReadHeader(stream);
  Check(header.has_value());
  auto blobs = ReadLevelBlobs(stream, *header, 0);
  Check(blobs.has_value() && blobs->Picture.size() >= jpeg.size());

  int boardSize = control.BoardSize();
  std::string error;
  PictureReport report;
  auto picture = DecodePicture(blobs->Picture, boardSize, error, report);
  if (!picture) {
    Check(!error.empty());
    return 0;
  }
  Check(picture->Width > 0 && picture->Height > 0);
  Check(static_cast<std::int64_t>(picture->Width) * picture->Height <= MaxPicturePixels);
  Check(picture->Pixels.size() == static_cast<std::size_t>(picture->Width) * picture->Height * 3);

  QImage backBuffer(PaintBoxWidth, PaintBoxHeight, QImage::Format_RGB32);
  backBuffer.fill(Qt::black);
  const QImage source(picture->Pixels.data(), picture->Width, picture->Height,
                      picture->Width * 3, QImage::Format_RGB888);
  {
    QPainter painter(&backBuffer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, boardSize, boardSize), source);
  }

  const int n = *DimensionOf(header->DimensionIndex);
  while (boardSize % n != 0) --boardSize;
  const int tileSize = boardSize / n;
  // A board shrunk to nothing (only many loads of changing dimensions get there) has empty tiles;
  // QImage::copy takes an empty rectangle as the whole image, which is harmless as it is never
  // drawn larger than the tile size.
  if (tileSize == 0) return 0;
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < n; ++r) {
      QImage tile = backBuffer.copy(c * tileSize, r * tileSize, tileSize, tileSize);
      Check(tile.width() == tileSize && tile.height() == tileSize);
    }
  return 0;
}
