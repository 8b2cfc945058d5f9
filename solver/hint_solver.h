// hint_solver.h: the next move towards the solved board, for the game's hint.
//
// A position is the game's board as plain numbers: the dimension N (3 to 7) and the tile in
// every cell, cell c * N + r for column c, row r; tile k belongs in cell k, tile N * N is the
// blank and belongs in the bottom-right cell N * N - 1. A hint names the cell whose tile should
// slide into the blank next.
//
// On 3 x 3 and 4 x 4 boards the hint is the first move of a shortest solution, found by IDA*
// (on 4 x 4 bounded by the pattern database, see pattern_database.h). A 4 x 4 search that
// expands more than the node budget's positions gives up; the hint then comes from a nearly
// shortest solution (IDA* trusting the bound by half as much again, within an eighth of the
// budget), or when even that runs out from the reduction strategy (first line and column, then
// the 3 x 3 rest, optimally). Boards from 5 x 5 to 7 x 7 always use the strategy, which hands
// the last 4 x 4 block to the same searches. Without a pattern database (while it is still being
// built) 4 x 4 searches use a weaker bound (Manhattan distance with linear conflicts) and fall
// back more often. The budget, not the clock, decides, so hints do not depend on the machine.
//
// The solver keeps the plan it made: while the position is one the plan passes through (the
// player followed the hints, or took some back), the next hint comes from the plan without any
// search, so following the hints always completes the board. Another position makes a new plan.
// Not thread-safe: one owner (the GUI thread) calls it; the pattern database may be built on
// another thread and handed over with SetPatternDatabase.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "solver/puzzle.h"

class PatternDatabase;

struct HintPosition {
  int Dimension = 0;
  std::array<std::int32_t, MaxHintCells> Tiles{};  // Tiles[c * Dimension + r]
};

// The position of a grid indexed grid[column][row] (the game's BoardModel::Grid).
template <class Grid>
HintPosition HintPositionOf(int dimension, const Grid& grid) {
  HintPosition position;
  position.Dimension = dimension;
  if (dimension < 0 || dimension > MaxHintDimension) return position;
  for (int c = 0; c < dimension; ++c)
    for (int r = 0; r < dimension; ++r) position.Tiles[std::size_t(c * dimension + r)] = grid[c][r];
  return position;
}

enum class HintKind : std::uint8_t {
  Move,     // Cell holds the tile to move
  Solved,   // nothing to do
  Invalid,  // not a board of this game (Error says why)
};

struct Hint {
  HintKind Kind = HintKind::Invalid;
  int Cell = -1;         // Move: the tile in this cell slides into the blank beside it
  bool Optimal = false;  // Move: the move begins a shortest solution
  std::string Error;     // Invalid: a readable reason
};

// What the last NextMove did, for measurements and tests.
struct HintStats {
  bool Planned = false;     // a new plan was made (otherwise the hint came from the old one)
  bool BudgetHit = false;   // the plan's shortest-solution search ran out of budget
  std::uint64_t Nodes = 0;  // positions the plan's searches expanded
  std::size_t PlanLength = 0;
};

// Empty when `position` is a board of this game that moves can solve, else the reason.
std::string CheckHintPosition(const HintPosition& position);

class HintSolver {
 public:
  // A 4 x 4 search with the database expands over 20 million positions a second on a desktop
  // machine, so this and the fallback's eighth end within about 150 ms; about 99 % of shuffled
  // 4 x 4 boards need fewer.
  static constexpr std::uint64_t DefaultNodeBudget = 3'000'000;

  explicit HintSolver(std::uint64_t nodeBudget = DefaultNodeBudget) : NodeBudget(nodeBudget) {}

  // The database for 4 x 4 searches; may be given at any time, or null to search without one.
  // A plan that is not a shortest one is dropped, so the next hint can be.
  void SetPatternDatabase(std::shared_ptr<const PatternDatabase> database);

  Hint NextMove(const HintPosition& position);

  const HintStats& LastStats() const { return Stats; }
  // Drops the plan (a new level); the next hint plans afresh.
  void Forget();

 private:
  std::uint64_t NodeBudget;
  std::shared_ptr<const PatternDatabase> Database;
  std::vector<PuzzleBoard> PlanBoards;  // the positions the plan passes through, the goal last
  MovePlan PlanMoves;                   // PlanMoves[i] leads from PlanBoards[i] on
  bool PlanOptimal = false;
  std::size_t Cursor = 0;               // the plan position of the last hint
  HintStats Stats;
};
