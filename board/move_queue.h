// move_queue.h: the moves a player asks for while a tile is still sliding, kept in order.
//
// A tap of an arrow key or a click on a tile that arrives during a slide is not lost: it waits
// here and is made when the slide ends, one move per slide, so that quick taps give as many
// moves as taps. An arrow is kept as a direction and a click as the cell clicked; both are
// looked at afresh against the board when their turn comes, since the board has changed by
// then. Plain C++ with no Qt, like the board it works on; one thread is its only user.
#pragma once

#include <cstdint>
#include <deque>

#include "board/board.h"

struct QueuedMove {
  enum Kind : std::uint8_t { Arrow, Cell };
  Kind What = Cell;
  // Arrow: where the tile to move lies, seen from the blank (Left is +1, 0: the tile right of
  // the blank moves left).
  std::int32_t DC = 0, DR = 0;
  std::int32_t CellIndex = -1;  // Cell: the cell clicked

  static QueuedMove ArrowMove(std::int32_t dc, std::int32_t dr) { return {Arrow, dc, dr, -1}; }
  static QueuedMove CellMove(std::int32_t cell) { return {Cell, 0, 0, cell}; }
  // The cell whose tile this move would slide on `board`, or -1 when there is none (an arrow
  // towards the board's edge).
  std::int32_t TargetCell(const BoardModel& board) const;
};

class MoveQueue {
 public:
  // More taps than this during one slide are more than a player means to queue.
  static constexpr std::size_t Capacity = 3;

  // False, and the move dropped, when the queue is full.
  bool Push(const QueuedMove& move);
  void Clear() { Moves.clear(); }
  bool Empty() const { return Moves.empty(); }
  std::size_t Size() const { return Moves.size(); }

  // Takes moves from the front until `tryMove(cell)` starts one (true); a move that can't be
  // made on the board as it is now is dropped. True when a move started.
  template <class TryMove>
  bool PerformNext(const BoardModel& board, TryMove&& tryMove) {
    while (!Moves.empty()) {
      const QueuedMove move = Moves.front();
      Moves.pop_front();
      const std::int32_t cell = move.TargetCell(board);
      if (cell >= 0 && tryMove(cell)) return true;
    }
    return false;
  }

 private:
  std::deque<QueuedMove> Moves;
};
