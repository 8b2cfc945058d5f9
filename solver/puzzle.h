// puzzle.h: the solver's own board (tiles renumbered so that the blank is N * N - 1) and moves.
//
// Cell i is (i / N, i % N), the numbering the game uses: down each column. The solver never
// needs to know which of the two coordinates is the column; the grid looks the same both ways.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

inline constexpr int MinHintDimension = 3;
inline constexpr int MaxHintDimension = 7;
inline constexpr int MaxHintCells = MaxHintDimension * MaxHintDimension;

struct PuzzleBoard {
  int N = 0;
  std::array<std::uint8_t, MaxHintCells> Cells{};  // tile in each cell; tile k belongs in cell k

  int Size() const { return N * N; }
  int BlankTile() const { return N * N - 1; }
  int BlankCell() const {
    for (int i = 0; i < Size(); ++i)
      if (Cells[std::size_t(i)] == BlankTile()) return i;
    return -1;
  }
  bool IsSolved() const {
    for (int i = 0; i < Size(); ++i)
      if (Cells[std::size_t(i)] != i) return false;
    return true;
  }
  bool operator==(const PuzzleBoard&) const = default;
};

// Cells whose tile slides into the blank, in order.
using MovePlan = std::vector<std::uint8_t>;

// The up to four cells beside cell i; returns how many were written to `out`.
inline int NeighbourCells(int n, int i, int out[4]) {
  int count = 0;
  const int a = i / n, b = i % n;
  if (a > 0) out[count++] = i - n;
  if (a < n - 1) out[count++] = i + n;
  if (b > 0) out[count++] = i - 1;
  if (b < n - 1) out[count++] = i + 1;
  return count;
}

inline bool AreNeighbours(int n, int i, int j) {
  const int d = i > j ? i - j : j - i;
  return d == n || (d == 1 && i / n == j / n);
}

// Slides the tile in `cell` into the blank beside it.
inline void ApplyMove(PuzzleBoard& board, int blankCell, int cell) {
  std::swap(board.Cells[std::size_t(blankCell)], board.Cells[std::size_t(cell)]);
}
