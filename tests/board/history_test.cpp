// The move history: undo back to the start, redo forward again, a new move drops the redo side,
// replayed on the board model itself.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board/board.h"
#include "board/history.h"

namespace {

std::vector<std::int32_t> CellsOf(const BoardModel& board) {
  std::vector<std::int32_t> cells;
  for (int c = 0; c < board.BoardCols; ++c)
    for (int r = 0; r < board.BoardRows; ++r) cells.push_back(board.Grid[c][r]);
  return cells;
}

// Slides the tile in `cell` at once, as a whole slide would; records it when `history` is given.
bool Slide(BoardModel& board, std::int32_t cell, MoveHistory* history) {
  if (!board.TryMove(cell)) return false;
  if (history) history->Record(board.SlideFrom, board.SlideTo);
  while (!board.AnimateSlide(board.TileSize)) {
  }
  return true;
}

}  // namespace

TEST(MoveHistory, UndoReachesTheStartAndRedoTheEndOnEveryDimension) {
  for (int n = 3; n <= 7; ++n) {
    SCOPED_TRACE("N = " + std::to_string(n));
    BoardModel board;
    board.FixGeometry(315, 305);
    board.SetDimension(n);
    std::mt19937 random{unsigned(n)};
    board.Shuffle(random);
    MoveHistory history;
    std::vector<std::vector<std::int32_t>> seen = {CellsOf(board)};
    for (int step = 0; step < 40; ++step) {
      const std::int32_t cell = std::int32_t(random() % std::uint32_t(n * n));
      if (Slide(board, cell, &history)) seen.push_back(CellsOf(board));
    }
    ASSERT_EQ(history.Size() + 1, seen.size());
    for (std::size_t i = seen.size() - 1; i-- > 0;) {
      ASSERT_TRUE(Slide(board, history.Undo().value(), nullptr));
      ASSERT_EQ(CellsOf(board), seen[i]);
    }
    EXPECT_FALSE(history.Undo());
    for (std::size_t i = 1; i < seen.size(); ++i) {
      ASSERT_TRUE(Slide(board, history.Redo().value(), nullptr));
      ASSERT_EQ(CellsOf(board), seen[i]);
    }
    EXPECT_FALSE(history.Redo());
  }
}

TEST(MoveHistory, ANewMoveDropsWhatWasUndone) {
  MoveHistory history;
  history.Record(1, 0);
  history.Record(2, 1);
  EXPECT_EQ(history.Undo(), 1);
  EXPECT_TRUE(history.CanRedo());
  history.Record(4, 1);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), 1);
  EXPECT_EQ(history.Undo(), 0);
  EXPECT_FALSE(history.CanUndo());
  history.Clear();
  EXPECT_FALSE(history.CanRedo());
}
