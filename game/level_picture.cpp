// level_picture.cpp: stretching a level's picture and cutting its tiles.
#include "game/level_picture.h"

#include <QPainter>
#include <cmath>

// Turns a decoded picture into board tiles: it is stretched over a canvas, cut along rounded pixel
// edges, and the tiles are then shrunk for play or compared with each other. Stretching must come
// before cutting, because CutTiles copies whatever the canvas holds. LookAlikeTiles repeats both
// steps on its own canvas at pixel ratio 1, so zoom can't change its answer.
void StretchPicture(QImage& canvas, const RgbImage& picture, std::int32_t boardSize) {
  // Wraps the picture's pixels without copying them. The row length is given because QImage
  // otherwise expects rows padded to four bytes.
  const QImage source(picture.Pixels.data(), picture.Width, picture.Height,
                      static_cast<qsizetype>(picture.Width) * 3, QImage::Format_RGB888);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(0, 0, boardSize, boardSize), source);
}

int DeviceSide(const QImage& canvas, std::int32_t side) {
  return static_cast<int>(std::lround(side * canvas.devicePixelRatio()));
}

void CutTiles(const QImage& canvas, std::int32_t n, std::int32_t tileSize,
              std::array<QImage, TileCapacity>& tiles) {
  const int side = DeviceSide(canvas, tileSize);
  // Edges rounded where the frame rounds them, so that at any factor the parts meet again.
  const auto edge = [&](std::int32_t k) { return DeviceSide(canvas, k * tileSize); };
  // Neighbours share an edge, so widths may differ by one: at ratio 1.25, tiles of 50 have edges
  // 0, 63 and 125.
  for (std::int32_t c = 0; c < n; ++c)
    for (std::int32_t r = 0; r < n; ++r)
      tiles[c * n + r] = canvas.copy(edge(c), edge(r), edge(c + 1) - edge(c), edge(r + 1) - edge(r));
  tiles[n * n] = QImage(side, side, QImage::Format_RGB32);
  tiles[n * n].setDevicePixelRatio(canvas.devicePixelRatio());
  tiles[n * n].fill(Qt::white);
}

void MakeInsetTiles(const std::array<QImage, TileCapacity>& tiles, std::int32_t n,
                    std::array<QImage, TileCapacity>& insets) {
  for (std::int32_t k = 0; k <= n * n && k < TileCapacity; ++k) {
    const QImage& tile = tiles[k];
    // Rounding back evens this out: widths 63 and 62 at 1.25 both give 50, hence insets of 61.
    const auto tileSize = static_cast<std::int32_t>(std::lround(tile.width() / tile.devicePixelRatio()));
    const int side = DeviceSide(tile, tileSize - 1);
    if (tile.isNull() || side <= 0) {
      insets[k] = QImage();
      continue;
    }
    QImage inset(side, side, QImage::Format_RGB32);
    {
      // The block ends the painter before the inset's ratio is set and the image moved.
      QPainter painter(&inset);  // in the inset's own pixels: the stretch the board would make
      painter.drawImage(QRect(0, 0, side, side), tile);
    }
    inset.setDevicePixelRatio(tile.devicePixelRatio());
    insets[k] = std::move(inset);
  }
}

std::array<std::int32_t, TileCapacity> LookAlikeTiles(const RgbImage& picture, std::int32_t boardSize,
                                                      std::int32_t n, std::int32_t tileSize) {
  std::array<std::int32_t, TileCapacity> looks = BoardModel::IdentityLooks();
  if (boardSize <= 0 || n <= 0 || n * n > TileCapacity) return looks;
  QImage canvas(boardSize, boardSize, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  StretchPicture(canvas, picture, boardSize);
  std::array<QImage, TileCapacity> tiles;
  CutTiles(canvas, n, tileSize, tiles);
  // Only parts that stand for themselves are compared: if 0, 2 and 5 match, both 2 and 5 get 0.
  for (std::int32_t k = 1; k < n * n; ++k)
    for (std::int32_t j = 0; j < k; ++j)
      if (looks[static_cast<std::size_t>(j)] == j && tiles[static_cast<std::size_t>(j)] == tiles[static_cast<std::size_t>(k)]) {
        looks[static_cast<std::size_t>(k)] = j;
        break;
      }
  return looks;
}
