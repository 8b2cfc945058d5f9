// shuffled_position.h: a board shuffled by the game's own BoardModel::Shuffle, as a hint position.
#pragma once

#include <random>

#include "board/board.h"
#include "solver/hint_solver.h"

// The n x n board that Shuffle makes with std::mt19937(seed).
inline HintPosition ShuffledHintPosition(int n, unsigned seed) {
  BoardModel board;
  board.SetDimension(n);
  std::mt19937 random(seed);
  board.Shuffle(random);
  return HintPositionOf(n, board.Grid);
}
