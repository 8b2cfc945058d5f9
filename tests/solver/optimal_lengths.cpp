// optimal_lengths.cpp: shortest solution lengths of shuffled 4 x 4 boards, for the hint tests.
//
// A deliberately plain solver that shares nothing with the hint solver: IDA* with Manhattan
// distance and linear conflicts on the game's own Grid, positions made by BoardModel::Shuffle
// with std::mt19937(seed). Slow (seconds to minutes a board). Prints "seed length" lines.
// Built on request only: `cmake --build --preset release --target solver_optimal_lengths`, then
// `build/release/tests/solver/solver_optimal_lengths SEED...`.
#include <cstdio>
#include <cstdlib>
#include <random>

#include "board/board.h"

namespace {

constexpr int N = 4;
int Grid[N][N];  // Grid[column][row], 16 = blank
long long Expanded = 0;

int HomeColumn(int tile) { return tile / N; }
int HomeRow(int tile) { return tile % N; }

int Bound() {
  int total = 0;
  for (int c = 0; c < N; ++c)
    for (int r = 0; r < N; ++r)
      if (Grid[c][r] != 16)
        total += std::abs(HomeColumn(Grid[c][r]) - c) + std::abs(HomeRow(Grid[c][r]) - r);
  // Linear conflicts: per column and per row, tiles at home in that line, out of order.
  for (int line = 0; line < N; ++line)
    for (int pass = 0; pass < 2; ++pass) {
      int order[N], count = 0;
      for (int i = 0; i < N; ++i) {
        const int tile = pass == 0 ? Grid[line][i] : Grid[i][line];
        if (tile == 16) continue;
        if (pass == 0 && HomeColumn(tile) == line) order[count++] = HomeRow(tile);
        if (pass == 1 && HomeRow(tile) == line) order[count++] = HomeColumn(tile);
      }
      int best[N], longest = 0;
      for (int i = 0; i < count; ++i) {
        best[i] = 1;
        for (int j = 0; j < i; ++j)
          if (order[j] < order[i] && best[j] + 1 > best[i]) best[i] = best[j] + 1;
        if (best[i] > longest) longest = best[i];
      }
      total += 2 * (count - longest);
    }
  return total;
}

int Search(int bc, int br, int fromC, int fromR, int depth, int limit, bool& found) {
  const int h = Bound();
  if (depth + h > limit) return depth + h;
  if (h == 0) {
    found = true;
    return depth;
  }
  ++Expanded;
  int next = 1 << 30;
  static const int Steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const auto& step : Steps) {
    const int c = bc + step[0], r = br + step[1];
    if (c < 0 || c >= N || r < 0 || r >= N || (c == fromC && r == fromR)) continue;
    std::swap(Grid[bc][br], Grid[c][r]);
    const int t = Search(c, r, bc, br, depth + 1, limit, found);
    std::swap(Grid[bc][br], Grid[c][r]);
    if (found) return t;
    if (t < next) next = t;
  }
  return next;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const unsigned seed = unsigned(std::strtoul(argv[i], nullptr, 10));
    BoardModel board;
    board.SetDimension(N);
    std::mt19937 random(seed);
    board.Shuffle(random);
    int bc = 0, br = 0;
    for (int c = 0; c < N; ++c)
      for (int r = 0; r < N; ++r) {
        Grid[c][r] = board.Grid[c][r];
        if (Grid[c][r] == 16) bc = c, br = r;
      }
    bool found = false;
    int limit = Bound();
    while (!found) limit = Search(bc, br, -1, -1, 0, limit, found);
    std::printf("%u %d\n", seed, limit);
    std::fflush(stdout);
  }
}
