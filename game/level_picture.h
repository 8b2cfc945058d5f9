// level_picture.h: a level's picture made into tiles (Qt Gui only, no widgets).
//
// The decoded picture is stretched onto a canvas (the game's back buffer) over the board's size,
// then, once the board has its dimension, cut into square tiles down each column. Sizes are in
// layout pixels; the canvas's device pixel ratio says how many of its pixels one of them takes,
// so that at a zoom or on a dense screen the tiles hold the picture at the size they are shown.
// Shared by the game and the picture fuzz target, so that both run the same code.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "board/board.h"
#include "picture/picture.h"

// Draws `picture` smoothly stretched into the square (0, 0)..(boardSize, boardSize) of `canvas`.
void StretchPicture(QImage& canvas, const RgbImage& picture, std::int32_t boardSize);

// The side in canvas pixels of `side` layout pixels: what a picture is decoded for.
int DeviceSide(const QImage& canvas, std::int32_t side);

// Tile c * n + r is the canvas square of column c, row r, `tileSize` layout pixels wide (and
// DeviceSide(canvas, tileSize) pixels, with the canvas's device pixel ratio); tile n * n, the
// blank, is white. Pixels right of and below n tiles belong to no tile.
void CutTiles(const QImage& canvas, std::int32_t n, std::int32_t tileSize,
              std::array<QImage, TileCapacity>& tiles);

// Tiles 0 to n * n as the board in play shows them: each picture shrunk by one layout pixel each
// way (a line stays at the right and the bottom of every cell), made once so that a frame only
// copies them.
void MakeInsetTiles(const std::array<QImage, TileCapacity>& tiles, std::int32_t n,
                    std::array<QImage, TileCapacity>& insets);

// Which of the n * n parts of a picture have identical pixels when it is cut as the board shows it
// at 100 % (`boardSize` layout pixels over tiles of `tileSize`), whatever the zoom: looks[k] is the
// smallest part whose pixels are part k's. Any other tile (the blank) looks like itself alone.
std::array<std::int32_t, TileCapacity> LookAlikeTiles(const RgbImage& picture, std::int32_t boardSize,
                                                      std::int32_t n, std::int32_t tileSize);
