// The board model: cell numbering, moves, shuffle, completion test, slide steps, countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/board.h"

namespace {

// A board of dimension n at the start-up geometry of the 315 x 305 back buffer, in solved order
// with the blank bottom right.
BoardModel SolvedBoard(int n) {
  BoardModel board;
  board.FixGeometry(315, 305);
  board.SetDimension(n);
  board.SolveBoard();
  board.Grid[n - 1][n - 1] = board.Blank();
  return board;
}

}  // namespace

TEST(BoardGeometry, StartAndShrinkOverLoadsOfDifferentDimensions) {
  BoardModel board;
  board.FixGeometry(315, 305);
  EXPECT_EQ(board.BoardSize, 245);
  EXPECT_EQ(board.BoardLeft, 35);
  EXPECT_EQ(board.BoardTop, 50);
  struct Step { int n, size, tile; };
  // 4, then 3, then 7: the board never grows back.
  for (Step step : {Step{4, 244, 61}, Step{3, 243, 81}, Step{7, 238, 34}}) {
    board.SetDimension(step.n);
    EXPECT_EQ(board.BoardSize, step.size) << "N = " << step.n;
    EXPECT_EQ(board.TileSize, step.tile) << "N = " << step.n;
  }
  EXPECT_EQ(board.BoardLeft, 35);
  EXPECT_EQ(board.BoardTop, 50);
  // First loads from 245.
  for (Step step : {Step{3, 243, 81}, Step{5, 245, 49}, Step{6, 240, 40}, Step{7, 245, 35}}) {
    BoardModel fresh;
    fresh.FixGeometry(315, 305);
    fresh.SetDimension(step.n);
    EXPECT_EQ(fresh.BoardSize, step.size) << "N = " << step.n;
    EXPECT_EQ(fresh.TileSize, step.tile) << "N = " << step.n;
  }
}

TEST(BoardCells, NumberingRunsDownEachColumn) {
  BoardModel board = SolvedBoard(4);
  EXPECT_EQ(board.CellIndex(1, 0), 4);
  EXPECT_EQ(board.CellCol(6), 1);
  EXPECT_EQ(board.CellRow(6), 2);
  EXPECT_EQ(board.Grid[0][1], 1);
  EXPECT_EQ(board.Grid[1][0], 4);
  EXPECT_EQ(board.FindBlank(), 15);
}

TEST(BoardCells, CellAtTheBoardsEdges) {
  BoardModel board = SolvedBoard(4);  // 244 pixels from (35, 50), tiles of 61
  struct Case { int x, y, cell; };
  for (Case c : {Case{35, 50, 0}, Case{34, 50, -1}, Case{35, 49, -1},
                 Case{35 + 60, 50, 0}, Case{35 + 61, 50, 4},  // the line belongs to the left cell
                 Case{35 + 243, 50 + 243, 15},
                 Case{35 + 244, 60, -1},                       // X = BoardLeft + BoardSize
                 Case{40, 50 + 244, -1}}) {
    EXPECT_EQ(board.CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
}

TEST(BoardMoves, OnlyDirectNeighboursOfTheBlankSlide) {
  BoardModel board = SolvedBoard(4);  // blank in cell 15 = (3, 3)
  EXPECT_FALSE(board.TryMove(15));    // the blank itself
  EXPECT_FALSE(board.TryMove(13));    // two cells above the blank
  EXPECT_FALSE(board.TryMove(7));     // two cells to the left
  EXPECT_FALSE(board.TryMove(10));    // diagonal
  EXPECT_FALSE(board.Sliding);
  ASSERT_TRUE(board.TryMove(14));     // above the blank
  EXPECT_TRUE(board.Sliding);
  EXPECT_EQ(board.SlideFrom, 14);
  EXPECT_EQ(board.SlideTo, 15);
  EXPECT_EQ(board.Grid[3][3], board.Blank()) << "the grid changes only when the slide ends";
}

TEST(BoardSlide, FrameCountsAndTheSwapAtTheEnd) {
  struct Case { int n, speed, frames; };
  // Tiles of 35 at 16: offsets 0, 16, 32; 49 at 10: 5 frames; 61 at 10, 16 and 1.
  for (Case c : {Case{7, 16, 3}, Case{5, 10, 5}, Case{4, 10, 7}, Case{4, 16, 4}, Case{4, 1, 61}}) {
    BoardModel board = SolvedBoard(c.n);
    const int blank = board.FindBlank();
    const int left = blank - c.n;  // the tile left of the blank slides right
    ASSERT_TRUE(board.TryMove(left));
    int frames = 0;
    while (board.Sliding) {
      ASSERT_LT(board.SlideDX, board.TileSize) << "an offset of a whole tile is never drawn";
      ++frames;
      board.AnimateSlide(c.speed);
    }
    EXPECT_EQ(frames, c.frames) << "N = " << c.n << ", speed " << c.speed;
    EXPECT_EQ(board.Grid[c.n - 1][c.n - 1], (c.n - 2) * c.n + c.n - 1);
    EXPECT_EQ(board.FindBlank(), left);
    EXPECT_EQ(board.SlideFrom, -1);
    EXPECT_EQ(board.SlideDX, 0);
  }
}

TEST(BoardSlide, DirectionsFollowTheCellDistance) {
  BoardModel board = SolvedBoard(3);
  board.Grid[2][2] = 8;
  board.Grid[1][1] = board.Blank();  // blank in the middle, cell 4
  struct Case { int from, dx, dy; };
  for (Case c : {Case{3, 0, 1}, Case{5, 0, -1}, Case{1, 1, 0}, Case{7, -1, 0}}) {
    BoardModel b = board;
    ASSERT_TRUE(b.TryMove(c.from));
    b.AnimateSlide(10);
    EXPECT_EQ(b.SlideDX, 10 * c.dx) << "from " << c.from;
    EXPECT_EQ(b.SlideDY, 10 * c.dy) << "from " << c.from;
  }
}

TEST(BoardShuffle, StepCountsAndAlwaysAValidSolvableBoard) {
  std::mt19937 random(12345);
  for (int n = 3; n <= 7; ++n) {
    BoardModel board = SolvedBoard(n);
    EXPECT_EQ(board.Shuffle(random), n * n * 100 + 1);
    // Every tile but the last once, and the blank once.
    std::multiset<int> tiles;
    for (int c = 0; c < n; ++c)
      for (int r = 0; r < n; ++r) tiles.insert(board.Grid[c][r]);
    std::multiset<int> expected;
    for (int k = 0; k < n * n - 1; ++k) expected.insert(k);
    expected.insert(n * n);
    EXPECT_EQ(tiles, expected) << "N = " << n;
    // Solvable: the permutation's parity matches the blank's distance from its home corner.
    std::vector<int> order;
    for (int c = 0; c < n; ++c)
      for (int r = 0; r < n; ++r) order.push_back(board.Grid[c][r]);
    int inversions = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
      for (std::size_t j = i + 1; j < order.size(); ++j) inversions += order[i] > order[j];
    const int blank = board.FindBlank();
    const int distance = (n - 1 - board.CellCol(blank)) + (n - 1 - board.CellRow(blank));
    EXPECT_EQ(inversions % 2, distance % 2) << "N = " << n;
  }
}

TEST(BoardCompletion, BottomRightCellMayHoldAnything) {
  BoardModel board = SolvedBoard(3);
  EXPECT_TRUE(board.IsSolvedOrder());
  board.SolveBoard();  // tile 8 in the corner instead of the blank
  EXPECT_TRUE(board.IsSolvedOrder());
  EXPECT_EQ(board.Grid[2][2], 8);
  std::swap(board.Grid[0][0], board.Grid[0][1]);
  EXPECT_FALSE(board.IsSolvedOrder());
  BoardModel blankElsewhere = SolvedBoard(3);
  std::swap(blankElsewhere.Grid[2][2], blankElsewhere.Grid[2][1]);
  EXPECT_FALSE(blankElsewhere.IsSolvedOrder());
}

TEST(Countdown, TicksOnlyWhilePlayingWithATimer) {
  struct Case { TGameState state; bool timerOn; int before, after; bool ranOut; TGameState then; };
  for (Case c : {Case{gsPlaying, true, 20, 19, false, gsPlaying},
                 Case{gsPlaying, true, 1, 0, true, gsGameOver},
                 Case{gsPlaying, false, 20, 20, false, gsPlaying},
                 Case{gsPaused, true, 20, 20, false, gsPaused},
                 Case{gsLevelComplete, true, 20, 20, false, gsLevelComplete},
                 Case{gsLoading, true, 20, 20, false, gsLoading},
                 Case{gsGameOver, true, 5, 5, false, gsGameOver}}) {
    TGameState state = c.state;
    std::int32_t timeLeft = c.before;
    EXPECT_EQ(CountdownTick(state, c.timerOn, timeLeft), c.ranOut);
    EXPECT_EQ(timeLeft, c.after);
    EXPECT_EQ(state, c.then);
  }
}
