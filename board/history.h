// history.h: the moves of one level, for undo and redo back to its starting position.
//
// A move is the cell a tile slid from and the cell it slid into (the blank's). Undoing it slides
// the tile back, from the second cell into the first; redoing slides it again. A new move drops
// whatever had been undone. Every move of a level is kept, so that undo always reaches the start.
// Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct BoardMove {
  std::int8_t From = 0;  // cell the tile left
  std::int8_t To = 0;    // cell it moved into
  bool operator==(const BoardMove&) const = default;
};

class MoveHistory {
 public:
  // A move the player made: it becomes the last one and nothing is left to redo.
  void Record(std::int32_t from, std::int32_t to);
  // The cell whose tile slides back for the last move, which moves to the redo side; nothing at
  // the start.
  std::optional<std::int32_t> Undo();
  // The cell whose tile slides again for the last undone move; nothing when none is left.
  std::optional<std::int32_t> Redo();
  void Clear();
  // The history as it was kept: the moves made, oldest first, and the undone ones, the last
  // undone last (a level taken up again where it was left).
  void Restore(std::vector<BoardMove> done, std::vector<BoardMove> undone) {
    Done = std::move(done);
    Undone = std::move(undone);
  }
  const std::vector<BoardMove>& DoneMoves() const { return Done; }
  const std::vector<BoardMove>& UndoneMoves() const { return Undone; }

  bool CanUndo() const { return !Done.empty(); }
  bool CanRedo() const { return !Undone.empty(); }
  std::size_t Size() const { return Done.size(); }

 private:
  std::vector<BoardMove> Done;
  std::vector<BoardMove> Undone;  // the last undone move last
};
