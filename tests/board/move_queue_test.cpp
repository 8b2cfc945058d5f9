// Moves queued during a slide: kept in order up to the capacity, each looked at afresh against
// the board when its turn comes, a move that can't be made dropped for the next one.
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

// Performs every queued move, finishing each slide at once; the cells moved, in order.
std::vector<int> PlayOut(BoardModel& board, MoveQueue& queue) {
  std::vector<int> moved;
  while (queue.PerformNext(board, [&](std::int32_t cell) { return board.TryMove(cell); })) {
    moved.push_back(board.SlideFrom);
    while (!board.AnimateSlide(board.TileSize)) {}
  }
  return moved;
}

}  // namespace

TEST(MoveQueue, KeepsThreeMovesInOrderAndLooksAtEachAgainstTheBoardAsItIsThen) {
  BoardModel board = MiddleBlankBoard();  // blank at cell 4 (column 1, row 1)
  MoveQueue queue;
  // Left twice: the second finds the blank at the right edge and is dropped; then a click on
  // the cell the blank left (4) and an arrow the full queue refuses.
  EXPECT_TRUE(queue.Push(QueuedMove::ArrowMove(1, 0)));
  EXPECT_TRUE(queue.Push(QueuedMove::ArrowMove(1, 0)));
  EXPECT_TRUE(queue.Push(QueuedMove::CellMove(4)));
  EXPECT_FALSE(queue.Push(QueuedMove::ArrowMove(0, 1)));
  EXPECT_EQ(queue.Size(), MoveQueue::Capacity);
  EXPECT_EQ(PlayOut(board, queue), (std::vector<int>{7, 4}));
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(board.FindBlank(), 4);

  // Moves that can't be made at all are all dropped, and nothing starts.
  queue.Push(QueuedMove::CellMove(0));   // not next to the blank
  queue.Push(QueuedMove::CellMove(-1));  // outside the board
  EXPECT_FALSE(queue.PerformNext(board, [&](std::int32_t cell) { return board.TryMove(cell); }));
  EXPECT_TRUE(queue.Empty());
  EXPECT_FALSE(board.Sliding);
}
