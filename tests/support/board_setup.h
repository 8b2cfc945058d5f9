// board_setup.h: boards the tests arrange by hand.
#pragma once

#include <utility>

#include "board/board.h"

// The board in solved order with the blank moved from the bottom-right corner up its column to
// row r, then left along that row to column c, so that it is not complete:
// (n - 1 - r) + (n - 1 - c) moves from complete.
inline void PlaceBlank(BoardModel& b, int c, int r) {
  const int n = b.BoardCols;
  b.SolveBoard();
  b.Grid[n - 1][n - 1] = b.Blank();
  int bc = n - 1, br = n - 1;
  while (br > r) { std::swap(b.Grid[bc][br], b.Grid[bc][br - 1]); --br; }
  while (bc > c) { std::swap(b.Grid[bc][br], b.Grid[bc - 1][br]); --bc; }
}
