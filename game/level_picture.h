// level_picture.h: a level's picture made into tiles (Qt Gui only, no widgets).
//
// The decoded picture is stretched onto a canvas (the game's back buffer) over the board's size,
// then, once the board has its dimension, cut into square tiles down each column. Shared by
// the game and the picture fuzz target, so that both run the same code.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "board/board.h"
#include "picture/picture.h"

// Draws `picture` smoothly stretched into the square (0, 0)..(boardSize, boardSize) of `canvas`.
void StretchPicture(QImage& canvas, const RgbImage& picture, std::int32_t boardSize);

// Tile c * n + r is the canvas square of column c, row r, `tileSize` pixels wide; tile n * n,
// the blank, is white. Pixels right of and below n * tileSize belong to no tile.
void CutTiles(const QImage& canvas, std::int32_t n, std::int32_t tileSize,
              std::array<QImage, TileCapacity>& tiles);
