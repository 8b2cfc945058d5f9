// optimal_search.cpp: IDA* with the pattern database or Manhattan distance and linear conflicts.
#include "solver/optimal_search.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "solver/pattern_database.h"

namespace {

// Moves within one line (fixed first or second coordinate) that Manhattan distance misses: of
// the tiles already in their home line, all but a longest run in home order must step aside and
// back, two moves each.
int LineConflicts(const PuzzleBoard& board, bool firstFixed, int line) {
  const int n = board.N;
  int homes[MaxHintDimension];
  int count = 0;
  for (int step = 0; step < n; ++step) {
    const int cell = firstFixed ? line * n + step : step * n + line;
    const int tile = board.Cells[std::size_t(cell)];
    if (tile == board.BlankTile()) continue;
    if ((firstFixed ? tile / n : tile % n) == line)
      homes[count++] = firstFixed ? tile % n : tile / n;
  }
  int longest = 0, runs[MaxHintDimension];
  for (int i = 0; i < count; ++i) {
    runs[i] = 1;
    for (int j = 0; j < i; ++j)
      if (homes[j] < homes[i]) runs[i] = std::max(runs[i], runs[j] + 1);
    longest = std::max(longest, runs[i]);
  }
  return 2 * (count - longest);
}

// Manhattan distance and linear conflicts kept up to date: a move changes one tile's distance
// and the conflicts of the (at most four) lines through its two cells.
class ConflictHeuristic {
 public:
  explicit ConflictHeuristic(const PuzzleBoard& board) : Board(board) {
    const int n = board.N;
    for (int cell = 0; cell < board.Size(); ++cell) Distance += TileDistance(cell);
    for (int line = 0; line < n; ++line) {
      Conflicts[line] = LineConflicts(board, true, line);
      Conflicts[n + line] = LineConflicts(board, false, line);
    }
    for (int i = 0; i < 2 * n; ++i) ConflictSum += Conflicts[i];
  }
  // Called with the board as it is after the move.
  void Move(int, int from, int to) {
    const int n = Board.N;
    Distance += TileDistance(to) - DistanceOf(Board.Cells[std::size_t(to)], from);
    for (const int line : {from / n, to / n, n + from % n, n + to % n}) {
      const int now =
          line < n ? LineConflicts(Board, true, line) : LineConflicts(Board, false, line - n);
      ConflictSum += now - Conflicts[line];
      Conflicts[line] = now;
    }
  }
  int Value() const { return Distance + ConflictSum; }

 private:
  int DistanceOf(int tile, int cell) const {
    if (tile == Board.BlankTile()) return 0;
    const int n = Board.N;
    return std::abs(tile / n - cell / n) + std::abs(tile % n - cell % n);
  }
  int TileDistance(int cell) const { return DistanceOf(Board.Cells[std::size_t(cell)], cell); }

  const PuzzleBoard& Board;
  int Distance = 0;
  int Conflicts[2 * MaxHintDimension] = {};
  int ConflictSum = 0;
};

// The pattern database's bound, kept up to date as tiles move: each group's table index is the
// sum of its tiles' cells shifted into place, so a move changes one term of one index and one
// table value. The mirrored board (cell (a, b) to (b, a), tile likewise) is tracked in a second
// set of indices.
class PatternHeuristic {
 public:
  PatternHeuristic(const PatternDatabase& database, const PuzzleBoard& board) {
    static const Layout layout;
    Map = &layout;
    for (int g = 0; g < PatternDatabase::GroupCount; ++g) Tables[g] = database.Table(g);
    for (int cell = 0; cell < 16; ++cell) {
      const int tile = board.Cells[std::size_t(cell)];
      if (tile == 15) continue;
      Index[Map->Group[tile]] += cell << Map->Shift[tile];
      const int mirrored = Mirror(tile);
      Mirrored[Map->Group[mirrored]] += Mirror(cell) << Map->Shift[mirrored];
    }
    for (int g = 0; g < PatternDatabase::GroupCount; ++g) {
      Plain[g] = Tables[g][Index[g]];
      MirroredPart[g] = Tables[g][Mirrored[g]];
      PlainSum += Plain[g];
      MirroredSum += MirroredPart[g];
    }
  }
  void Move(int tile, int from, int to) {
    const int g = Map->Group[tile];
    Index[g] += (to - from) * (1 << Map->Shift[tile]);
    PlainSum += Tables[g][Index[g]] - Plain[g];
    Plain[g] = Tables[g][Index[g]];
    const int mirrored = Mirror(tile);
    const int m = Map->Group[mirrored];
    Mirrored[m] += (Mirror(to) - Mirror(from)) * (1 << Map->Shift[mirrored]);
    MirroredSum += Tables[m][Mirrored[m]] - MirroredPart[m];
    MirroredPart[m] = Tables[m][Mirrored[m]];
  }
  int Value() const { return std::max(PlainSum, MirroredSum); }

 private:
  struct Layout {
    int Group[15];
    int Shift[15];
    Layout() {
      for (int g = 0; g < PatternDatabase::GroupCount; ++g) {
        const auto tiles = PatternGroupTiles(g);
        for (std::size_t j = 0; j < tiles.size(); ++j) {
          Group[tiles[j]] = g;
          Shift[tiles[j]] = int(4 * j);
        }
      }
    }
  };
  static int Mirror(int cell) { return (cell & 3) * 4 + (cell >> 2); }

  const Layout* Map = nullptr;
  const std::uint8_t* Tables[PatternDatabase::GroupCount] = {};
  int Index[PatternDatabase::GroupCount] = {};
  int Mirrored[PatternDatabase::GroupCount] = {};
  // Each group's table value for both readings, and their sums.
  int Plain[PatternDatabase::GroupCount] = {};
  int MirroredPart[PatternDatabase::GroupCount] = {};
  int PlainSum = 0;
  int MirroredSum = 0;
};

template <class Heuristic>
class IdaStar {
 public:
  // Works on `board` in place (and leaves it as it was); `heuristic` follows its moves.
  // `halfWeight` counts the heuristic in half moves: 2 for shortest solutions, more to trust it
  // further and find longer solutions sooner.
  IdaStar(PuzzleBoard& board, Heuristic& heuristic, std::uint64_t budget, int halfWeight)
      : Board(board), Bound(heuristic), Budget(budget), HalfWeight(halfWeight) {}

  OptimalSearchResult Run() {
    OptimalSearchResult result;
    const int blank = Board.BlankCell();
    for (int bound = HalfWeight * Bound.Value();;) {
      const int next = Search(blank, -1, 0, bound);
      if (Solved) {
        result.Found = true;
        result.Moves = Path;
        break;
      }
      if (OutOfBudget || next == INT_MAX) break;
      bound = next;
    }
    result.Nodes = Nodes;
    return result;
  }

 private:
  // The smallest total over the bound seen below this node (INT_MAX when none).
  int Search(int blank, int previousBlank, int depth, int bound) {
    const int h = Bound.Value();
    const int total = 2 * depth + HalfWeight * h;
    if (total > bound) return total;
    if (h == 0) {
      Solved = Board.IsSolved();
      if (Solved) return total;
    }
    if (++Nodes > Budget) {
      OutOfBudget = true;
      return INT_MAX;
    }
    int around[4];
    const int count = NeighbourCells(Board.N, blank, around);
    int smallest = INT_MAX;
    for (int i = 0; i < count; ++i) {
      const int cell = around[i];
      if (cell == previousBlank) continue;
      const int tile = Board.Cells[std::size_t(cell)];
      ApplyMove(Board, blank, cell);
      Bound.Move(tile, cell, blank);
      Path.push_back(std::uint8_t(cell));
      const int below = Search(cell, blank, depth + 1, bound);
      if (Solved) return below;
      Path.pop_back();
      ApplyMove(Board, cell, blank);
      Bound.Move(tile, blank, cell);
      if (OutOfBudget) return INT_MAX;
      smallest = std::min(smallest, below);
    }
    return smallest;
  }

  PuzzleBoard& Board;
  Heuristic& Bound;
  std::uint64_t Budget;
  int HalfWeight;
  std::uint64_t Nodes = 0;
  bool Solved = false;
  bool OutOfBudget = false;
  MovePlan Path;
};

}  // namespace

int ManhattanWithConflicts(const PuzzleBoard& board) {
  const int n = board.N;
  int total = 0;
  for (int cell = 0; cell < board.Size(); ++cell) {
    const int tile = board.Cells[std::size_t(cell)];
    if (tile == board.BlankTile()) continue;
    total += std::abs(tile / n - cell / n) + std::abs(tile % n - cell % n);
  }
  for (int line = 0; line < n; ++line)
    total += LineConflicts(board, true, line) + LineConflicts(board, false, line);
  return total;
}

namespace {

OptimalSearchResult Solve(const PuzzleBoard& board, const PatternDatabase* database,
                          std::uint64_t nodeBudget, int halfWeight) {
  PuzzleBoard work = board;
  if (board.N == 4 && database) {
    PatternHeuristic heuristic(*database, work);
    return IdaStar<PatternHeuristic>(work, heuristic, nodeBudget, halfWeight).Run();
  }
  // A node costs about eight times as much with this bound, so the budget buys about the same
  // time as with the database.
  constexpr std::uint64_t ConflictNodeCost = 8;
  ConflictHeuristic heuristic(work);
  return IdaStar<ConflictHeuristic>(work, heuristic, nodeBudget / ConflictNodeCost, halfWeight)
      .Run();
}

}  // namespace

OptimalSearchResult SolveOptimally(const PuzzleBoard& board, const PatternDatabase* database,
                                   std::uint64_t nodeBudget) {
  return Solve(board, database, nodeBudget, 2);
}

OptimalSearchResult SolveNearlyOptimally(const PuzzleBoard& board,
                                         const PatternDatabase* database,
                                         std::uint64_t nodeBudget) {
  return Solve(board, database, nodeBudget, 3);
}
