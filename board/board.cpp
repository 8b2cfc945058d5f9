// board.cpp: the puzzle board's moves, shuffle, completion test, slide steps and countdown.
#include "board/board.h"

#include <cstdlib>
#include <utility>

// Keeps the puzzle as a grid of tile numbers plus at most one pending slide. FixGeometry comes
// first, then SetDimension, which fits the tiles to that size; SolveBoard or Shuffle then fills
// the grid. TryMove only notes the two cells of a move, AnimateSlide moves the pixel offset on,
// and FinishSlide swaps the tiles and clears the slide.
void BoardModel::FixGeometry(int bufferWidth, int bufferHeight) {
  BoardSize = bufferHeight - 60;
  BoardLeft = (bufferWidth - BoardSize) / 2;
  BoardTop = (bufferHeight - BoardSize) / 2 + 20;
}

// Needs n from 1 to 7. With BoardSize 540 and n = 7 the size drops to 539 and TileSize is 77;
// BoardLeft and BoardTop stay put, so the lost pixel comes off the right and bottom edges.
void BoardModel::SetDimension(std::int32_t n) {
  BoardCols = n;
  BoardRows = n;
  while (BoardSize % n != 0) --BoardSize;
  TileSize = BoardSize / n;
  Looks = IdentityLooks();
}

std::vector<std::int32_t> BoardModel::Layout() const {
  std::vector<std::int32_t> cells;
  cells.reserve(std::size_t(BoardCols) * std::size_t(BoardRows));
  for (std::int32_t c = 0; c < BoardCols; ++c)
    for (std::int32_t r = 0; r < BoardRows; ++r) cells.push_back(Grid[c][r]);
  return cells;
}

std::int32_t BoardModel::FindBlank() const {
  const std::int32_t blank = Blank();
  for (std::int32_t c = 0; c < BoardCols; ++c)
    for (std::int32_t r = 0; r < BoardRows; ++r)
      if (Grid[c][r] == blank) return CellIndex(c, r);
  return 0;
}

std::int32_t BoardModel::CellAt(std::int32_t x, std::int32_t y) const {
  if (TileSize <= 0) return -1;
  // The far edges are exclusive: at 7 x 7 with 77-pixel tiles the last offset, 538, gives 6, never
  // 7.
  if (x < BoardLeft || x >= BoardLeft + BoardSize || y < BoardTop || y >= BoardTop + BoardSize)
    return -1;
  return CellIndex((x - BoardLeft) / TileSize, (y - BoardTop) / TileSize);
}

bool BoardModel::TryMove(std::int32_t i) {
  const std::int32_t c = CellCol(i);
  const std::int32_t r = CellRow(i);
  // Turns away indexes outside the grid: on 4 x 4, cell -1 gives row -1 and cell 16 gives column
  // 4.
  if (!OnBoard(c, r)) return false;
  static constexpr std::pair<int, int> Neighbours[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (auto [dc, dr] : Neighbours) {
    const std::int32_t nc = c + dc;
    const std::int32_t nr = r + dr;
    if (OnBoard(nc, nr) && Grid[nc][nr] == Blank()) {
      Sliding = true;
      SlideTo = CellIndex(nc, nr);
      SlideFrom = CellIndex(c, r);
      return true;
    }
  }
  return false;
}

void BoardModel::SolveBoard() {
  std::int32_t k = 0;
  for (std::int32_t c = 0; c < BoardCols; ++c)
    for (std::int32_t r = 0; r < BoardRows; ++r) Grid[c][r] = k++;
}

// Makes only legal blank moves from the solved order, so every result can be solved.
int BoardModel::Shuffle(std::mt19937& random) {
  SolveBoard();
  if (BoardCols <= 0 || BoardRows <= 0) return 0;
  Grid[BoardCols - 1][BoardRows - 1] = Blank();
  std::int32_t bc = BoardCols - 1;
  std::int32_t br = BoardRows - 1;
  std::uniform_int_distribution<int> axis(0, 1);
  std::uniform_int_distribution<int> offset(0, 2);  // 2 stands for -1
  // An odd number of blank moves: the blank then ends on a cell of the other colour of the
  // checkerboard than the bottom-right one, so a shuffled board never starts out solved.
  const int steps = BoardCols * BoardRows * 100 + 1;
  for (int step = 0; step < steps; ++step) {
    std::int32_t dc = 0;
    std::int32_t dr = 0;
    // The offset not drawn keeps its value from the attempt before, on purpose: resetting it
    // would draw other boards from the same seed. A diagonal or still pair is simply redrawn.
    for (;;) {
      if (axis(random) == 0) {
        const int v = offset(random);
        dc = v == 2 ? -1 : v;
      } else {
        const int v = offset(random);
        dr = v == 2 ? -1 : v;
      }
      // Both offsets lie in -1 to 1, so unequal sizes mean exactly one is nonzero: a single step
      // to a neighbour.
      if (OnBoard(bc + dc, br + dr) && std::abs(dc) != std::abs(dr)) break;
    }
    std::swap(Grid[bc][br], Grid[bc + dc][br + dr]);
    bc += dc;
    br += dr;
  }
  return steps;
}

bool BoardModel::IsSolvedOrder() const {
  // Looks are compared, not tile numbers: if tiles 3 and 7 both have look 3, either may lie in
  // either cell.
  const auto look = [this](std::int32_t tile) {
    return tile >= 0 && tile < TileCapacity ? Looks[static_cast<std::size_t>(tile)] : -1;
  };
  for (std::int32_t c = 0; c < BoardCols; ++c)
    for (std::int32_t r = 0; r < BoardRows; ++r) {
      if (c == BoardCols - 1 && r == BoardRows - 1) continue;
      // Cell k is tile k's home.
      if (look(Grid[c][r]) != look(CellIndex(c, r))) return false;
    }
  return true;
}

bool BoardModel::AnimateSlide(std::int32_t speed) {
  if (!Sliding) return false;
  // Cells count down the columns, so on 4 x 4 a slide from 5 to 6 (d = 1) goes down and from 5 to
  // 9 (d = 4) goes right.
  const std::int32_t d = SlideTo - SlideFrom;
  if (d == 1)
    SlideDY += speed;
  else if (d > 1)
    SlideDX += speed;
  else if (d == -1)
    SlideDY -= speed;
  else if (d < -1)
    SlideDX -= speed;
  // With 77-pixel tiles and speed 10 the eighth step reaches 80 and ends the slide; ClearSlide
  // discards the overshoot.
  if (-TileSize < SlideDX && SlideDX < TileSize && -TileSize < SlideDY && SlideDY < TileSize)
    return false;
  return FinishSlide();
}

bool BoardModel::FinishSlide() {
  if (!Sliding) return false;
  const std::int32_t fc = CellCol(SlideFrom), fr = CellRow(SlideFrom);
  const std::int32_t tc = CellCol(SlideTo), tr = CellRow(SlideTo);
  if (OnBoard(fc, fr) && OnBoard(tc, tr)) std::swap(Grid[fc][fr], Grid[tc][tr]);
  ClearSlide();
  return true;
}

void BoardModel::ClearSlide() {
  Sliding = false;
  SlideFrom = -1;
  SlideTo = -1;
  SlideDX = 0;
  SlideDY = 0;
}

bool CountdownTick(TGameState& state, bool timerOn, std::int32_t& timeLeft) {
  if (state != gsPlaying || !timerOn) return false;
  --timeLeft;
  // Only the step from 1 to 0 ends the game, so timeLeft must start at 1 or more.
  if (timeLeft != 0) return false;
  state = gsGameOver;
  return true;
}
