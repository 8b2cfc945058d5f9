// move_queue.h: the moves a player asked for since the last frame pass, kept in order.
//
// No tap is lost: when the pass comes, each move in turn first ends the slide still running at
// once (the tile jumps into its cell) and then starts its own, so that quick taps give as many
// moves as taps and the board is never more than one slide behind the player. An arrow is kept
// as a direction and a click as the cell clicked; both are looked at afresh against the board
// when their turn comes, since the board has changed by then. Plain C++ with no Qt, like the
// board it works on; one thread is its only user.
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
  // Far more taps than any hand makes in one frame pass; only a flood of synthetic key events
  // reaches it, and the rest of such a flood is dropped.
  static constexpr std::size_t Capacity = 64;

  // False, and the move dropped, when the queue is full.
  bool Push(const QueuedMove& move);
  void Clear() { Moves.clear(); }
  bool Empty() const { return Moves.empty(); }
  std::size_t Size() const { return Moves.size(); }

  // Makes every move in order. Before each, `finishSlide()` ends a slide still running and
  // answers whether moves may go on (false once the picture is complete: the rest are dropped).
  // A move that can't be made on the board as it is then is dropped. The number of moves started.
  template <class FinishSlide, class TryMove>
  int PerformAll(const BoardModel& board, FinishSlide&& finishSlide, TryMove&& tryMove) {
    int started = 0;
    while (!Moves.empty()) {
      if (board.Sliding && !finishSlide()) break;
      const QueuedMove move = Moves.front();
      Moves.pop_front();
      const std::int32_t cell = move.TargetCell(board);
      if (cell >= 0 && tryMove(cell)) ++started;
    }
    Moves.clear();
    return started;
  }

 private:
  std::deque<QueuedMove> Moves;
};
