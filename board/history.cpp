// history.cpp: the undo and redo stacks of a level's moves.
#include "board/history.h"

// Keeps two stacks that a move passes between unchanged, so undo and redo differ only in which of
// its cells they return.
void MoveHistory::Record(std::int32_t from, std::int32_t to) {
  Done.push_back({static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)});
  Undone.clear();
}

std::optional<std::int32_t> MoveHistory::Undo() {
  if (Done.empty()) return std::nullopt;
  const BoardMove move = Done.back();
  Done.pop_back();
  Undone.push_back(move);
  // The move left its tile in To, so the slide back starts there.
  return move.To;
}

std::optional<std::int32_t> MoveHistory::Redo() {
  if (Undone.empty()) return std::nullopt;
  const BoardMove move = Undone.back();
  Undone.pop_back();
  Done.push_back(move);
  return move.From;
}

void MoveHistory::Clear() {
  Done.clear();
  Undone.clear();
}
