// strategy.h: solving any board by reduction: first line and first column, then the rest.
#pragma once

#include <cstdint>
#include <optional>

#include "solver/puzzle.h"

class PatternDatabase;

struct StrategyResult {
  MovePlan Moves;             // from the board to the solved board
  bool Optimal = false;       // the whole plan came from one optimal search
  std::uint64_t Nodes = 0;    // positions the optimal searches expanded
  bool BudgetHit = false;     // an optimal search ran out of budget and the reduction went on
};

// A complete solution of a solvable board. The first line (cells (k, k..N-1)) and then the first
// column (cells (k+1..N-1, k)) of the unsolved block are placed, one or two tiles at a time by a
// breadth-first search that leaves placed tiles alone, and the block shrinks by one. A 4 x 4
// block is handed to the optimal search within `nodeBudget` (the reduction goes on when it runs
// out), a 3 x 3 block always is. Nothing only for a board no sequence of moves solves.
std::optional<StrategyResult> SolveByStrategy(const PuzzleBoard& board,
                                              const PatternDatabase* database,
                                              std::uint64_t nodeBudget);
