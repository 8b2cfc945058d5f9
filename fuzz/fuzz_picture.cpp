// fuzz_picture.cpp: the picture path of the level loader, without a window.
//
// Input: a control byte (see PictureControl), then a JPEG file. The target stores it as level 0
// of a two-level gamepack, reads it back as the loader does (2,048-byte blocks, unscrambled with
// the trailing bytes of the next picture), decodes it with the size bounds for the board, and
// with the game's own code draws it stretched onto a back buffer of the paint box's size,
// shrinks the board to the dimension and cuts the tiles down each column.
#include <QImage>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "board/board.h"
#include "fuzz/fuzz_inputs.h"
#include "game/level_picture.h"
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
  StretchPicture(backBuffer, *picture, boardSize);

  BoardModel board;
  board.BoardSize = boardSize;
  board.SetDimension(*DimensionOf(header->DimensionIndex));
  const int n = board.BoardCols;
  const int tileSize = board.TileSize;
  // A board shrunk to nothing (only many loads of changing dimensions get there) has empty tiles;
  // QImage::copy takes an empty rectangle as the whole image, which is harmless as it is never
  // drawn larger than the tile size.
  if (tileSize == 0) return 0;
  std::array<QImage, TileCapacity> tiles;
  CutTiles(backBuffer, n, tileSize, tiles);
  for (int k = 0; k < n * n; ++k)
    Check(tiles[k].width() == tileSize && tiles[k].height() == tileSize);
  Check(tiles[n * n].width() == tileSize && tiles[n * n].pixel(0, 0) == qRgb(255, 255, 255));
  return 0;
}
