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

  // The search's view of a move: what the bound is after it, then the move made and taken back.
  // Here the bound after a move is found by making it on the board, measuring the tile's
  // distance and the four lines through its cells, and taking it back; the step keeps what was
  // measured, so that making the move for the search measures nothing again.
  struct Step {
    int Tile, From, To;
    int DistanceAfter = 0, SumAfter = 0;
    int Lines[4] = {}, Values[4] = {};
  };
  Step Preview(PuzzleBoard&, int tile, int from, int to) const { return {tile, from, to}; }
  int ValueAfter(PuzzleBoard& board, Step& step) const {
    const int n = Board.N, blank = step.To;
    ApplyMove(board, blank, step.From);
    step.DistanceAfter = Distance + TileDistance(blank) - DistanceOf(board.Cells[std::size_t(blank)], step.From);
    const int lines[4] = {step.From / n, blank / n, n + step.From % n, n + blank % n};
    step.SumAfter = ConflictSum;
    for (int k = 0; k < 4; ++k) {
      const int line = lines[k];
      step.Lines[k] = line;
      step.Values[k] = line < n ? LineConflicts(board, true, line) : LineConflicts(board, false, line - n);
      // A line through both cells is counted once.
      if (std::find(lines, lines + k, line) == lines + k) step.SumAfter += step.Values[k] - Conflicts[line];
    }
    ApplyMove(board, step.From, blank);
    return step.DistanceAfter + step.SumAfter;
  }
  void Apply(const Step& step) {
    Distance = step.DistanceAfter;
    ConflictSum = step.SumAfter;
    for (int k = 0; k < 4; ++k) Conflicts[step.Lines[k]] = step.Values[k];
  }
  void Undo(const Step& step) { Move(step.Tile, step.To, step.From); }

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

// The pattern database's bound, kept up to date as tiles move: a move changes the cell of one
// tile of one group, so one group's placement, table index and value. The mirrored board (cell
// (a, b) to (b, a), tile likewise) is tracked in a second set of placements. The tables are far
// larger than any cache: most of a node's cost is waiting for their entries.
class PatternHeuristic {
 public:
  PatternHeuristic(const PatternDatabase& database, const PuzzleBoard& board) {
    static const Layout layout;
    Map = &layout;
    for (int g = 0; g < PatternDatabase::GroupCount; ++g) Tables[g] = database.Table(g);
    for (int cell = 0; cell < 16; ++cell) {
      const int tile = board.Cells[std::size_t(cell)];
      if (tile == 15) continue;
      Cells[Map->Group[tile]][Map->Slot[tile]] = cell;
      const int mirrored = Mirror(tile);
      MirroredCells[Map->Group[mirrored]][Map->Slot[mirrored]] = Mirror(cell);
    }
    for (int g = 0; g < PatternDatabase::GroupCount; ++g) {
      Index[g] = int(PlacementIndex(Cells[g], Map->Size[g]));
      MirroredIndex[g] = int(PlacementIndex(MirroredCells[g], Map->Size[g]));
      Plain[g] = Tables[g][Index[g]];
      MirroredPart[g] = Tables[g][MirroredIndex[g]];
      PlainSum += Plain[g];
      MirroredSum += MirroredPart[g];
    }
  }
  int Value() const { return std::max(PlainSum, MirroredSum); }

  // A move previewed: the table entries of the two groups it changes (the plain reading's and
  // the mirrored one's), asked for from memory at once, so that the children of a node are
  // looked up together rather than one after the other.
  struct Step {
    int Group, Slot, From, To, NewIndex;
    int MirroredGroup, MirroredSlot, MirroredFrom, MirroredTo, NewMirroredIndex;
    int OldValue, OldMirroredValue;  // set by Apply, for Undo
  };
  Step Preview(const PuzzleBoard&, int tile, int from, int to) const {
    Step step;
    step.Group = Map->Group[tile];
    step.Slot = Map->Slot[tile];
    step.From = from;
    step.To = to;
    step.NewIndex = IndexAfter(step.Group, Cells[step.Group], Index[step.Group], step.Slot, to);
    const int mirroredTile = Mirror(tile);
    step.MirroredGroup = Map->Group[mirroredTile];
    step.MirroredSlot = Map->Slot[mirroredTile];
    step.MirroredFrom = Mirror(from);
    step.MirroredTo = Mirror(to);
    step.NewMirroredIndex = IndexAfter(step.MirroredGroup, MirroredCells[step.MirroredGroup],
                                       MirroredIndex[step.MirroredGroup], step.MirroredSlot, step.MirroredTo);
    __builtin_prefetch(Tables[step.Group] + step.NewIndex);
    __builtin_prefetch(Tables[step.MirroredGroup] + step.NewMirroredIndex);
    return step;
  }
  int ValueAfter(const PuzzleBoard&, const Step& step) const {
    const int plain = PlainSum - Plain[step.Group] + Tables[step.Group][step.NewIndex];
    const int mirrored = MirroredSum - MirroredPart[step.MirroredGroup] +
                         Tables[step.MirroredGroup][step.NewMirroredIndex];
    return std::max(plain, mirrored);
  }
  void Apply(Step& step) {
    const int g = step.Group, m = step.MirroredGroup;
    Cells[g][step.Slot] = step.To;
    std::swap(Index[g], step.NewIndex);  // the step keeps the index it replaced, for Undo
    step.OldValue = Plain[g];
    Plain[g] = Tables[g][Index[g]];
    PlainSum += Plain[g] - step.OldValue;
    MirroredCells[m][step.MirroredSlot] = step.MirroredTo;
    std::swap(MirroredIndex[m], step.NewMirroredIndex);
    step.OldMirroredValue = MirroredPart[m];
    MirroredPart[m] = Tables[m][MirroredIndex[m]];
    MirroredSum += MirroredPart[m] - step.OldMirroredValue;
  }
  // Takes back a step that Apply made.
  void Undo(const Step& step) {
    const int g = step.Group, m = step.MirroredGroup;
    Cells[g][step.Slot] = step.From;
    Index[g] = step.NewIndex;
    PlainSum += step.OldValue - Plain[g];
    Plain[g] = step.OldValue;
    MirroredCells[m][step.MirroredSlot] = step.MirroredFrom;
    MirroredIndex[m] = step.NewMirroredIndex;
    MirroredSum += step.OldMirroredValue - MirroredPart[m];
    MirroredPart[m] = step.OldMirroredValue;
  }

 private:
  static constexpr int MaxGroupTiles = 7;
  struct Layout {
    int Group[15];
    int Slot[15];
    int Size[PatternDatabase::GroupCount];
    // What a unit of slot j's digit weighs in a group's table index.
    int Weight[PatternDatabase::GroupCount][MaxGroupTiles];
    Layout() {
      for (int g = 0; g < PatternDatabase::GroupCount; ++g) {
        const auto tiles = PatternGroupTiles(g);
        Size[g] = int(tiles.size());
        for (std::size_t j = 0; j < tiles.size(); ++j) {
          Group[tiles[j]] = g;
          Slot[tiles[j]] = int(j);
        }
        int weight = 1;
        for (int j = Size[g] - 1; j >= 0; --j) {
          Weight[g][j] = weight;
          weight *= 16 - j;
        }
      }
    }
  };
  static int Mirror(int cell) { return (cell & 3) * 4 + (cell >> 2); }

  // Group g's table index after the tile in `slot` moves from its cell to `to`, from the index
  // before: slot j's digit counts the cells below its own that earlier slots hold, so the
  // moved tile's digit changes with its cell and with the earlier slots it passes, and each
  // later slot's digit by one when the tile passes its cell.
  int IndexAfter(int g, const int* cells, int index, int slot, int to) const {
    const int from = cells[slot];
    const int* weight = Map->Weight[g];
    int passed = 0;  // earlier slots below `to` less those below `from`
    for (int m = 0; m < slot; ++m) passed += int(cells[m] < to) - int(cells[m] < from);
    index += (to - from - passed) * weight[slot];
    for (int m = slot + 1; m < Map->Size[g]; ++m)
      index += (int(from < cells[m]) - int(to < cells[m])) * weight[m];
    return index;
  }

  const Layout* Map = nullptr;
  const std::uint8_t* Tables[PatternDatabase::GroupCount] = {};
  int Cells[PatternDatabase::GroupCount][MaxGroupTiles] = {};
  int MirroredCells[PatternDatabase::GroupCount][MaxGroupTiles] = {};
  int Index[PatternDatabase::GroupCount] = {};
  int MirroredIndex[PatternDatabase::GroupCount] = {};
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
      const int next = Search(blank, -1, 0, Bound.Value(), bound);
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
  // The smallest total over the bound seen below this node (INT_MAX when none). Each child is
  // scored before it is entered, so that one over the bound is never entered at all.
  int Search(int blank, int previousBlank, int depth, int h, int bound) {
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
    typename Heuristic::Step steps[4];
    int cells[4], children = 0;
    for (int i = 0; i < count; ++i) {
      const int cell = around[i];
      if (cell == previousBlank) continue;
      steps[children] = Bound.Preview(Board, Board.Cells[std::size_t(cell)], cell, blank);
      cells[children++] = cell;
    }
    int smallest = INT_MAX;
    for (int i = 0; i < children; ++i) {
      const int cell = cells[i];
      const int childH = Bound.ValueAfter(Board, steps[i]);
      const int childTotal = 2 * (depth + 1) + HalfWeight * childH;
      if (childTotal > bound) {
        smallest = std::min(smallest, childTotal);
        continue;
      }
      ApplyMove(Board, blank, cell);
      Bound.Apply(steps[i]);
      Path.push_back(std::uint8_t(cell));
      const int below = Search(cell, blank, depth + 1, childH, bound);
      if (Solved) return below;
      Path.pop_back();
      ApplyMove(Board, cell, blank);
      Bound.Undo(steps[i]);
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
