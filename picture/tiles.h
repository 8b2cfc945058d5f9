// tiles.h: how alike the tiles of a level look, and the scaling and cropping behind it.
//
// The game stretches a level picture onto a square board of BoardSide pixels and cuts it into
// N x N tiles of BoardSide div N pixels, numbered down the columns (tile k is column k div N,
// row k mod N). Two tiles that look the same let a player finish the picture by eye and still
// not have it accepted, so a pack author is warned about them. The measure is the mean absolute
// difference of the two tiles, over every pixel and the three colour channels (0 to 255), with
// the picture stretched by StretchImage; it need not match the game's toolkit to the pixel.
//
// The bottom-right tile never takes part: its cell holds the blank during play and the tile
// itself only appears when the picture is complete.
//
// Pure functions on plain images; thread-safe.
#pragma once

#include <vector>

#include "picture/picture.h"

// The board side the game stretches a picture onto when a pack is loaded first.
inline constexpr int BoardSide = 245;

// Tiles whose difference is below this look the same to a player. Chosen by looking at pairs
// of real pictures at board size: plain sky, sea and blurred backgrounds up to about 13.5 could
// not be told apart (fog 0.3, sky 1.8, a dark forest 8.9, blurred water 12.2 and 13.5), while
// pairs from 14 up showed a difference a player can use (clouds 15.0, ground cover 14.9).
inline constexpr double LookAlikeThreshold = 14.0;

// A picture scaled to width x height (both at least 1) with a tent filter: bilinear when
// enlarging, averaging over the covered source pixels when shrinking. An empty picture gives
// an empty one.
RgbImage StretchImage(const RgbImage& image, int width, int height);

// The centred square of a picture, as large as its shorter side.
RgbImage CropToCentredSquare(const RgbImage& image);

struct TilePair {
  int First = 0;   // tile numbers as the game counts them, First < Second
  int Second = 0;
  double Difference = 0;  // mean absolute RGB difference, 0 to 255
};

// Every pair of tiles of `picture` cut for a `dimension` x `dimension` board (3 to 7) whose
// difference is below `threshold`, most alike first. The picture is stretched to the board
// first, whatever its size.
std::vector<TilePair> LookAlikeTiles(const RgbImage& picture, int dimension,
                                     double threshold = LookAlikeThreshold);

// The most alike pair of all (there is always one: a board has at least 8 tiles in play).
TilePair MostAlikeTiles(const RgbImage& picture, int dimension);

// Where tile k (tiles are numbered down each column from 0) stands as a player reads the board:
// its number across the rows, its row and its column, all counted from 1.
struct TilePlace {
  int Number, Row, Column;
};
inline TilePlace PlaceOfTile(int tile, int dimension) {
  const int row = tile % dimension, column = tile / dimension;
  return {row * dimension + column + 1, row + 1, column + 1};
}

// "tile 3 (row 1, column 2) and tile 6 (row 1, column 3) look alike (difference 4.2, under
// 14)": rows and columns counted from 1, the way a player reads the board.
std::string DescribeLookAlike(const TilePair& pair, int dimension,
                              double threshold = LookAlikeThreshold);
