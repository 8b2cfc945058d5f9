// strategy.cpp: the reduction strategy and its searches for placing one or two tiles.
#include "solver/strategy.h"

#include <algorithm>
#include <vector>

#include "solver/optimal_search.h"

namespace {

// A 3 x 3 search needs at most a few hundred thousand nodes; this bound is never reached and
// only guards against a fault.
constexpr std::uint64_t SmallBoardBudget = std::uint64_t{1} << 32;

// The nearly shortest search after a shortest one ran out gets this share of the budget, so
// that both together stay close to the budget's time.
constexpr std::uint64_t FallbackBudgetShare = 8;

// Moves that bring `tiles` (one or two) to their home cells without touching the cells in
// `fixed`, found by breadth-first search over (blank cell, cells of the tiles). Other tiles may
// go anywhere. Appends to `plan` and applies the moves to `board`; false when impossible.
bool PlaceTiles(PuzzleBoard& board, std::uint64_t fixed, const int* tiles, int count,
                MovePlan& plan) {
  const int size = board.Size();
  int start[3] = {board.BlankCell(), 0, 0};
  for (int i = 0; i < count; ++i)
    for (int cell = 0; cell < size; ++cell)
      if (board.Cells[std::size_t(cell)] == tiles[i]) start[i + 1] = cell;
  const auto encode = [&](const int* s) {
    int key = 0;
    for (int i = count; i >= 0; --i) key = key * size + s[i];
    return key;
  };
  const auto decode = [&](int key, int* s) {
    for (int i = 0; i <= count; ++i) {
      s[i] = key % size;
      key /= size;
    }
  };
  int states = size;
  for (int i = 0; i < count; ++i) states *= size;
  std::vector<int> parent(std::size_t(states), -1);
  std::vector<int> queue{encode(start)};
  parent[std::size_t(queue[0])] = queue[0];
  int goalKey = -1;
  for (std::size_t head = 0; head < queue.size() && goalKey < 0; ++head) {
    int s[3];
    decode(queue[head], s);
    bool home = true;
    for (int i = 0; i < count; ++i) home = home && s[i + 1] == tiles[i];
    if (home) {
      goalKey = queue[head];
      break;
    }
    int around[4];
    const int n = NeighbourCells(board.N, s[0], around);
    for (int a = 0; a < n; ++a) {
      const int cell = around[a];
      if (fixed >> cell & 1) continue;
      int t[3] = {cell, s[1], s[2]};
      for (int i = 1; i <= count; ++i)
        if (s[i] == cell) t[i] = s[0];
      const int key = encode(t);
      if (parent[std::size_t(key)] >= 0) continue;
      parent[std::size_t(key)] = queue[head];
      queue.push_back(key);
    }
  }
  if (goalKey < 0) return false;
  MovePlan moves;
  for (int key = goalKey; parent[std::size_t(key)] != key; key = parent[std::size_t(key)])
    moves.push_back(std::uint8_t(key % size));  // the blank's cell after the move
  std::reverse(moves.begin(), moves.end());
  for (const std::uint8_t cell : moves) ApplyMove(board, board.BlankCell(), cell);
  plan.insert(plan.end(), moves.begin(), moves.end());
  return true;
}

// Places the cells of one line in order, the last two together (placing them one by one would
// have to move the first again), the others in pairs from the end where possible.
bool PlaceLine(PuzzleBoard& board, std::uint64_t& fixed, const std::vector<int>& cells,
               MovePlan& plan) {
  std::size_t i = 0;
  if (cells.size() % 2 == 1) {
    if (!PlaceTiles(board, fixed, &cells[0], 1, plan)) return false;
    fixed |= std::uint64_t{1} << cells[0];
    i = 1;
  }
  for (; i < cells.size(); i += 2) {
    if (!PlaceTiles(board, fixed, &cells[i], 2, plan)) return false;
    fixed |= std::uint64_t{1} << cells[i] | std::uint64_t{1} << cells[i + 1];
  }
  return true;
}

// The unsolved m x m block from (k, k) as a board of its own: tiles renumbered by their home in
// the block (every tile still there belongs there).
PuzzleBoard Block(const PuzzleBoard& board, int k) {
  PuzzleBoard block;
  block.N = board.N - k;
  const int n = board.N, m = block.N;
  for (int a = 0; a < m; ++a)
    for (int b = 0; b < m; ++b) {
      const int tile = board.Cells[std::size_t((a + k) * n + b + k)];
      block.Cells[std::size_t(a * m + b)] = std::uint8_t((tile / n - k) * m + tile % n - k);
    }
  return block;
}

}  // namespace

std::optional<StrategyResult> SolveByStrategy(const PuzzleBoard& start,
                                              const PatternDatabase* database,
                                              std::uint64_t nodeBudget) {
  StrategyResult result;
  PuzzleBoard board = start;
  std::uint64_t fixed = 0;
  const int n = board.N;
  for (int k = 0;; ++k) {
    const int m = n - k;
    if (m <= 4) {
      const PuzzleBoard block = Block(board, k);
      OptimalSearchResult search =
          SolveOptimally(block, database, m == 4 ? nodeBudget : SmallBoardBudget);
      result.Nodes += search.Nodes;
      const bool optimal = search.Found;
      if (!search.Found && m == 4) {
        result.BudgetHit = true;
        search = SolveNearlyOptimally(block, database, nodeBudget / FallbackBudgetShare);
        result.Nodes += search.Nodes;
      }
      if (search.Found) {
        for (const std::uint8_t cell : search.Moves)
          result.Moves.push_back(std::uint8_t((cell / m + k) * n + cell % m + k));
        result.Optimal = optimal && k == 0;
        return result;
      }
      if (m == 3) return std::nullopt;
    }
    std::vector<int> line, column;
    for (int b = k; b < n; ++b) line.push_back(k * n + b);
    for (int a = k + 1; a < n; ++a) column.push_back(a * n + k);
    if (!PlaceLine(board, fixed, line, result.Moves) ||
        !PlaceLine(board, fixed, column, result.Moves))
      return std::nullopt;
  }
}
