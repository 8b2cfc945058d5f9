// level_picture.cpp: stretching a level's picture and cutting its tiles.
#include "game/level_picture.h"

#include <QPainter>

void StretchPicture(QImage& canvas, const RgbImage& picture, std::int32_t boardSize) {
  const QImage source(picture.Pixels.data(), picture.Width, picture.Height,
                      static_cast<qsizetype>(picture.Width) * 3, QImage::Format_RGB888);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(0, 0, boardSize, boardSize), source);
}

void CutTiles(const QImage& canvas, std::int32_t n, std::int32_t tileSize,
              std::array<QImage, TileCapacity>& tiles) {
  for (std::int32_t c = 0; c < n; ++c)
    for (std::int32_t r = 0; r < n; ++r)
      tiles[c * n + r] = canvas.copy(c * tileSize, r * tileSize, tileSize, tileSize);
  tiles[n * n] = QImage(tileSize, tileSize, QImage::Format_RGB32);
  tiles[n * n].fill(Qt::white);
}
