// resume.cpp: a level taken up again where the player left it, and the place kept for that.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "session/game_session.h"

namespace {

// The cells' tiles as a grid; false when the counts don't match the board.
bool FillGrid(std::int32_t (&grid)[GridCapacity][GridCapacity], const std::vector<std::int32_t>& tiles,
              std::int32_t n) {
  if (static_cast<std::int32_t>(tiles.size()) != n * n) return false;
  for (std::int32_t i = 0; i < n * n; ++i) grid[i / n][i % n] = tiles[static_cast<std::size_t>(i)];
  return true;
}

// Whether the tiles are the board's N * N - 1 tiles and its blank, once each, in an order the
// slides can reach from the solved board. Each slide swaps the blank with a neighbour: it changes
// the permutation's parity and the blank's distance from its home corner by one, so the two
// parities agree on every reachable board and on no other.
bool Solvable(const std::vector<std::int32_t>& tiles, std::int32_t n) {
  const std::int32_t count = n * n;
  const std::int32_t blank = count;
  if (static_cast<std::int32_t>(tiles.size()) != count) return false;
  std::vector<std::int32_t> order(tiles.size());
  std::vector<bool> seen(static_cast<std::size_t>(count), false);
  std::int32_t blankCell = -1;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t tile = tiles[static_cast<std::size_t>(i)];
    if (tile == blank) {
      blankCell = i;
      tile = count - 1;  // the blank's home is the last cell
    } else if (tile < 0 || tile >= count - 1) {
      return false;
    }
    if (seen[static_cast<std::size_t>(tile)]) return false;
    seen[static_cast<std::size_t>(tile)] = true;
    order[static_cast<std::size_t>(i)] = tile;
  }
  int swaps = 0;
  for (std::int32_t i = 0; i < count; ++i)
    while (order[static_cast<std::size_t>(i)] != i) {
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]);
      ++swaps;
    }
  const std::int32_t distance = std::abs(n - 1 - blankCell / n) + std::abs(n - 1 - blankCell % n);
  return swaps % 2 == distance % 2;
}

// Whether `move` is a slide that can be taken back on `grid`: the tile now in To came from From,
// a neighbour where the blank now is. Takes it back when so.
bool TakeBack(std::int32_t (&grid)[GridCapacity][GridCapacity], std::int32_t n, const PlaceMove& move) {
  const std::int32_t cells = n * n;
  if (move.From < 0 || move.From >= cells || move.To < 0 || move.To >= cells) return false;
  const std::int32_t fc = move.From / n, fr = move.From % n, tc = move.To / n, tr = move.To % n;
  if (std::abs(fc - tc) + std::abs(fr - tr) != 1 || grid[fc][fr] != cells) return false;
  std::swap(grid[fc][fr], grid[tc][tr]);
  return true;
}

bool MakeAgain(std::int32_t (&grid)[GridCapacity][GridCapacity], std::int32_t n, const PlaceMove& move) {
  return TakeBack(grid, n, {move.To, move.From});
}

bool SameGrid(const std::int32_t (&a)[GridCapacity][GridCapacity], const std::int32_t (&b)[GridCapacity][GridCapacity]) {
  return std::memcmp(a, b, sizeof a) == 0;
}

}  // namespace

std::string PlaceProblem(const GamepackHeader& header, const LevelPlace& place) {
  const std::optional<int> n = DimensionOf(header.DimensionIndex);
  if (!n || place.Dimension != *n) return "the board is not the level's size";
  if (!Solvable(place.Tiles, *n)) return "the board is not one the level's tiles can make";
  if (!Solvable(place.StartTiles, *n)) return "the level's start is not one its tiles can make";
  if (place.Moves < 0 || place.ElapsedMs < 0) return "the moves or the time are negative";
  if (header.TimerIndex != 0) {
    const int full = CountdownSecondsOf(header.TimerIndex).value_or(0);
    if (place.TimeLeft < 1 || place.TimeLeft > full) return "the countdown left is outside the level's";
  }
  // Taking back every move leads to the start; making the undone ones again is possible too.
  std::int32_t grid[GridCapacity][GridCapacity] = {}, start[GridCapacity][GridCapacity] = {};
  FillGrid(grid, place.Tiles, *n);
  FillGrid(start, place.StartTiles, *n);
  std::int32_t redo[GridCapacity][GridCapacity];
  std::memcpy(redo, grid, sizeof redo);
  for (auto move = place.Done.rbegin(); move != place.Done.rend(); ++move)
    if (!TakeBack(grid, *n, *move)) return "the undo history does not fit the board";
  if (!SameGrid(grid, start)) return "the undo history does not lead back to the level's start";
  for (auto move = place.Undone.rbegin(); move != place.Undone.rend(); ++move)
    if (!MakeAgain(redo, *n, *move)) return "the redo history does not fit the board";
  return {};
}

bool GameSession::ResumeLevel(const GamepackHeader& header, const LevelPlace& place, std::string* problem) {
  if (std::string why = PlaceProblem(header, place); !why.empty()) {
    if (problem) *problem = std::move(why);
    return false;
  }
  StartLevel(header);
  const std::int32_t n = place.Dimension;
  FillGrid(TheBoard.Grid, place.Tiles, n);
  FillGrid(StartGrid, place.StartTiles, n);
  std::vector<BoardMove> done, undone;
  for (const PlaceMove& m : place.Done) done.push_back({static_cast<std::int8_t>(m.From), static_cast<std::int8_t>(m.To)});
  for (const PlaceMove& m : place.Undone) undone.push_back({static_cast<std::int8_t>(m.From), static_cast<std::int8_t>(m.To)});
  History.Restore(std::move(done), std::move(undone));
  Progress.Moves = place.Moves;
  Progress.Hinted = place.Hinted;
  Progress.Time.StopAt(place.ElapsedMs);  // it runs again from the next move
  if (CountdownOn) SecondsLeft = place.TimeLeft;
  return true;
}

bool GameSession::BoardHasMoves() const {
  return (Current == Phase::Playing || Paused()) && Progress.Moves > 0;
}

PackPlace GameSession::Place(const PackPlace& before) const {
  PackPlace place = before;
  switch (Current) {
    case Phase::Loading:
      return before;  // nothing new is known yet
    case Phase::Playing:
    case Phase::PausedByPlayer:
    case Phase::PausedByItself: {
      place.Level = LevelIndex;
      LevelPlace board;
      const std::int32_t n = TheBoard.BoardCols;
      board.Dimension = n;
      // A slide in progress is kept as ended: the tile stands where it was going.
      BoardModel settled = TheBoard;
      settled.FinishSlide();
      for (std::int32_t i = 0; i < n * n; ++i) {
        board.Tiles.push_back(settled.Grid[i / n][i % n]);
        board.StartTiles.push_back(StartGrid[i / n][i % n]);
      }
      board.Moves = Progress.Moves;
      board.ElapsedMs = Progress.Time.ElapsedMs();
      board.TimeLeft = CountdownOn ? SecondsLeft : 0;
      board.Hinted = Progress.Hinted;
      for (const BoardMove& m : History.DoneMoves()) board.Done.push_back({m.From, m.To});
      for (const BoardMove& m : History.UndoneMoves()) board.Undone.push_back({m.From, m.To});
      // A board not yet touched is kept as well: its shuffle is the one the player saw.
      place.Board = std::move(board);
      break;
    }
    case Phase::LevelComplete:
      place.Level = LevelIndex + 1;
      place.Board.reset();
      break;
    case Phase::PackComplete:
      place.Level = 0;
      place.Board.reset();
      place.Finished = true;
      break;
    case Phase::GameOver:
    case Phase::LevelUnplayable:
      place.Level = LevelIndex;
      place.Board.reset();
      break;
  }
  place.Furthest = std::max(place.Furthest, place.Level);
  if (Current == Phase::PackComplete) place.Furthest = std::max(place.Furthest, LevelIndex);
  return place;
}
