// Moves asked for within one frame pass: made in order, each ending the slide before it at once,
// each looked at afresh against the board when its turn comes, a move that can't be made dropped
// for the next one, and the rest dropped once the picture is complete.
#include <gtest/gtest.h>

#include <vector>

#include "board/move_queue.h"

namespace {

// A 3 x 3 board in solved order with the blank in the middle cell.
BoardModel MiddleBlankBoard() {
  BoardModel board;
  board.FixGeometry(315, 305);
  board.SetDimension(3);
  board.SolveBoard();
  board.Grid[2][2] = board.Blank();
  std::swap(board.Grid[2][2], board.Grid[2][1]);
  std::swap(board.Grid[2][1], board.Grid[1][1]);
  return board;
}

}  // namespace

TEST(MoveQueue, MakesEveryMoveInOrderEachEndingTheSlideBeforeIt) {
  BoardModel board = MiddleBlankBoard();  // blank at cell 4 (column 1, row 1)
  MoveQueue queue;
  // Left twice: the second finds the blank at the right edge and is dropped; then a click on
  // the cell the blank left (4), then Up.
  for (const QueuedMove& move : {QueuedMove::ArrowMove(1, 0), QueuedMove::ArrowMove(1, 0),
                                 QueuedMove::CellMove(4), QueuedMove::ArrowMove(0, 1)})
    EXPECT_TRUE(queue.Push(move));
  std::vector<int> moved;
  int finished = 0;
  const int started = queue.PerformAll(
      board, [&] { ++finished; return board.FinishSlide(); },
      [&](std::int32_t cell) {
        if (!board.TryMove(cell)) return false;
        moved.push_back(cell);
        return true;
      });
  EXPECT_EQ(started, 3);
  EXPECT_EQ(moved, (std::vector<int>{7, 4, 5}));
  EXPECT_EQ(finished, 2) << "a slide still running ends before the next move, once for each";
  EXPECT_TRUE(board.Sliding) << "the last move's slide runs on as usual";
  EXPECT_TRUE(queue.Empty());

  // Once finishing a slide completes the picture, no further move is made.
  board.FinishSlide();
  queue.Push(QueuedMove::CellMove(4));
  queue.Push(QueuedMove::CellMove(5));
  ASSERT_TRUE(board.TryMove(4));
  EXPECT_EQ(queue.PerformAll(board, [] { return false; }, [&](std::int32_t c) { return board.TryMove(c); }), 0);
  EXPECT_TRUE(queue.Empty());

  // Moves that can't be made at all are all dropped, and nothing starts.
  board.FinishSlide();
  queue.Push(QueuedMove::CellMove(0));   // not next to the blank
  queue.Push(QueuedMove::CellMove(-1));  // outside the board
  EXPECT_EQ(queue.PerformAll(board, [&] { return board.FinishSlide(); },
                             [&](std::int32_t cell) { return board.TryMove(cell); }),
            0);
  EXPECT_FALSE(board.Sliding);
}

TEST(MoveQueue, AFloodBeyondAnyHandIsCutAtTheCapacity) {
  MoveQueue queue;
  for (std::size_t k = 0; k < MoveQueue::Capacity; ++k) ASSERT_TRUE(queue.Push(QueuedMove::CellMove(0)));
  EXPECT_FALSE(queue.Push(QueuedMove::CellMove(0)));
  EXPECT_EQ(queue.Size(), MoveQueue::Capacity);
}
