// optimal_search.h: shortest solutions of 3 x 3 and 4 x 4 boards by IDA* within a node budget.
#pragma once

#include <cstdint>

#include "solver/puzzle.h"

class PatternDatabase;

struct OptimalSearchResult {
  bool Found = false;      // false only when the budget ran out first
  MovePlan Moves;          // a shortest solution when found
  std::uint64_t Nodes = 0; // positions expanded, over every iteration
};

// A shortest solution of `board` (N = 3 or 4). On 4 x 4 the pattern database bounds the search
// when given, else Manhattan distance with linear conflicts does (much weaker, and each node
// costs more, so it gets an eighth of the budget). Gives up after expanding `nodeBudget`
// positions, so the budget alone decides when a search is too long.
OptimalSearchResult SolveOptimally(const PuzzleBoard& board, const PatternDatabase* database,
                                   std::uint64_t nodeBudget);

// A solution at most half as long again as a shortest one (the bound weighted by 1.5), found
// with far fewer nodes; the fallback when the shortest search runs out of budget.
OptimalSearchResult SolveNearlyOptimally(const PuzzleBoard& board,
                                         const PatternDatabase* database,
                                         std::uint64_t nodeBudget);

// Manhattan distance plus linear conflicts: a lower bound on the moves left, for any N.
int ManhattanWithConflicts(const PuzzleBoard& board);
