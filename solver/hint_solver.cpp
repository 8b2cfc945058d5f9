// hint_solver.cpp: checking positions, planning by search or strategy, answering from the plan.
#include "solver/hint_solver.h"

#include <algorithm>
#include <cstdlib>

#include "solver/pattern_database.h"
#include "solver/strategy.h"

namespace {

PuzzleBoard ToPuzzleBoard(const HintPosition& position) {
  PuzzleBoard board;
  board.N = position.Dimension;
  const int size = board.Size();
  for (int cell = 0; cell < size; ++cell) {
    const int tile = position.Tiles[std::size_t(cell)];
    board.Cells[std::size_t(cell)] = std::uint8_t(tile == size ? size - 1 : tile);
  }
  return board;
}

}  // namespace

std::string CheckHintPosition(const HintPosition& position) {
  const int n = position.Dimension;
  if (n < MinHintDimension || n > MaxHintDimension)
    return "the board must be 3 x 3 to 7 x 7, not " + std::to_string(n) + " x " +
           std::to_string(n);
  const int size = n * n;
  std::array<bool, MaxHintCells + 1> seen{};
  for (int cell = 0; cell < size; ++cell) {
    const int tile = position.Tiles[std::size_t(cell)];
    if (tile < 0 || tile > size || tile == size - 1)
      return "cell " + std::to_string(cell) + " holds tile " + std::to_string(tile) +
             ", which a " + std::to_string(n) + " x " + std::to_string(n) + " board has not";
    if (seen[std::size_t(tile)])
      return "tile " + std::to_string(tile) + " is on the board twice";
    seen[std::size_t(tile)] = true;
  }
  // Every move swaps the blank with a neighbour: it flips the permutation's parity and the
  // parity of the blank's distance from its home, so only boards where both agree are solvable.
  const PuzzleBoard board = ToPuzzleBoard(position);
  bool odd = false;
  std::array<bool, MaxHintCells> visited{};
  for (int cell = 0; cell < size; ++cell) {
    int length = 0;
    for (int i = cell; !visited[std::size_t(i)]; i = board.Cells[std::size_t(i)]) {
      visited[std::size_t(i)] = true;
      ++length;
    }
    if (length > 0 && length % 2 == 0) odd = !odd;
  }
  const int blank = board.BlankCell();
  const int distance = (n - 1 - blank / n) + (n - 1 - blank % n);
  if (odd != (distance % 2 == 1)) return "no sequence of moves solves this board";
  return {};
}

void HintSolver::SetPatternDatabase(std::shared_ptr<const PatternDatabase> database) {
  Database = std::move(database);
  if (!PlanOptimal) Forget();
}

void HintSolver::Forget() {
  PlanBoards.clear();
  PlanMoves.clear();
  PlanOptimal = false;
  Cursor = 0;
}

Hint HintSolver::NextMove(const HintPosition& position) {
  Stats = {};
  Hint hint;
  hint.Error = CheckHintPosition(position);
  if (!hint.Error.empty()) return hint;
  const PuzzleBoard board = ToPuzzleBoard(position);
  if (board.IsSolved()) {
    hint.Kind = HintKind::Solved;
    return hint;
  }
  // Looking from the last hint on first: a plan may pass a position twice, and answering from
  // the earlier visit again and again would never reach the end.
  const auto first = PlanBoards.begin(), last = PlanBoards.end();
  const auto cursor = first + std::ptrdiff_t(Cursor);
  auto at = std::find(cursor, last, board);
  if (at == last) {
    at = std::find(first, cursor, board);
    if (at == cursor) at = last;
  }
  if (at == last) {
    auto plan = SolveByStrategy(board, Database.get(), NodeBudget);
    if (!plan) {
      // The position was checked to be solvable, so this is a fault of the strategy itself.
      Forget();
      hint.Error = "no plan found for this board";
      return hint;
    }
    Stats.Planned = true;
    Stats.BudgetHit = plan->BudgetHit;
    Stats.Nodes = plan->Nodes;
    PlanMoves = std::move(plan->Moves);
    PlanOptimal = plan->Optimal;
    PlanBoards.assign(1, board);
    PuzzleBoard step = board;
    for (const std::uint8_t cell : PlanMoves) {
      ApplyMove(step, step.BlankCell(), cell);
      PlanBoards.push_back(step);
    }
    Cursor = 0;
  } else {
    Cursor = std::size_t(at - first);
  }
  Stats.PlanLength = PlanMoves.size();
  hint.Kind = HintKind::Move;
  hint.Cell = PlanMoves[Cursor];
  hint.Optimal = PlanOptimal;
  return hint;
}
