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
  bool BudgetHit = false;     // the optimal search of the 4 x 4 block ran out of budget
};

// A complete solution of a solvable board. The first line (cells (k, k..N-1)) and then the first
// column (cells (k+1..N-1, k)) of the unsolved block are placed, one or two tiles at a time by a
// breadth-first search that leaves placed tiles alone, and the block shrinks by one. A 4 x 4
// block is handed to the optimal search within `nodeBudget`; when that runs out, to the nearly
// optimal search within an eighth of it, and when that runs out too the reduction goes on. A
// 3 x 3 block is always solved optimally. Nothing only for a board no moves solve.
std::optional<StrategyResult> SolveByStrategy(const PuzzleBoard& board,
                                              const PatternDatabase* database,
                                              std::uint64_t nodeBudget);
