// move_queue.cpp: queued moves and where each lands on the board.
#include "board/move_queue.h"

std::int32_t QueuedMove::TargetCell(const BoardModel& board) const {
  if (What == Cell) return CellIndex;
  const std::int32_t b = board.FindBlank();
  const std::int32_t c = board.CellCol(b) + DC, r = board.CellRow(b) + DR;
  return board.OnBoard(c, r) ? board.CellIndex(c, r) : -1;
}

bool MoveQueue::Push(const QueuedMove& move) {
  if (Moves.size() >= Capacity) return false;
  Moves.push_back(move);
  return true;
}
