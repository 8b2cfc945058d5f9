// board.h: the puzzle board without widgets: grid, moves, shuffle, completion, slide, countdown.
//
// Cells are numbered down each column: cell index c * BoardCols + r for column c, row r. Tile k
// shows the picture's part in column k / N, row k % N; tile N * N is the blank. The game session
// holds one BoardModel and adds the rules of play around it. Plain C++ with no Qt, so
// that it can be tested and fuzzed on its own. Not thread-safe: one thread is its only user.
#pragma once

#include <array>
#include <cstdint>
#include <vector>
#include <random>

enum TGameState : std::uint8_t {
  gsPlaying = 0,
  gsGameOver = 1,
  gsLoading = 2,
  gsLevelComplete = 3,
  gsPaused = 4,
};

inline constexpr int GridCapacity = 8;   // one more than the largest board, 7 x 7
inline constexpr int TileCapacity = 51;  // tile pictures: 7 x 7 parts, the blank, one spare

struct BoardModel {
  // Geometry in layout pixels, the pixels of the frame at 100 % (whatever the zoom).
  std::int32_t BoardLeft = 0;
  std::int32_t BoardTop = 0;
  std::int32_t BoardSize = 0;
  std::int32_t TileSize = 0;
  // Dimension N; both are always equal. 0 until the first level is loaded.
  std::int32_t BoardCols = 0;
  std::int32_t BoardRows = 0;
  // The slide in progress: Grid is changed only when it ends.
  bool Sliding = false;
  std::int32_t SlideFrom = -1;  // cell of the moving tile
  std::int32_t SlideTo = -1;    // cell of the blank it moves into
  std::int32_t SlideDX = 0;     // pixel offset of the moving tile from its cell
  std::int32_t SlideDY = 0;
  std::int32_t Grid[GridCapacity][GridCapacity] = {};  // Grid[column][row] = tile number
  // Tiles whose pictures have identical pixels (a plain sky) show the same picture: Looks[k] is
  // the smallest tile number whose picture is tile k's. Every tile its own until told otherwise.
  std::array<std::int32_t, TileCapacity> Looks = IdentityLooks();

  std::int32_t Blank() const { return BoardCols * BoardRows; }
  std::int32_t CellIndex(std::int32_t c, std::int32_t r) const { return c * BoardCols + r; }
  std::int32_t CellCol(std::int32_t i) const { return BoardCols > 0 ? i / BoardCols : 0; }
  std::int32_t CellRow(std::int32_t i) const { return BoardRows > 0 ? i % BoardRows : 0; }
  bool OnBoard(std::int32_t c, std::int32_t r) const {
    return c >= 0 && c < BoardCols && r >= 0 && r < BoardRows;
  }

  // The start-up geometry for a back buffer of the given size: the board is the height less
  // 60 pixels, centred across and 20 pixels below the middle, leaving room for the status line.
  void FixGeometry(int bufferWidth, int bufferHeight);
  // Sets the dimension; BoardSize shrinks to a multiple of n and never grows back. Every tile
  // looks like itself alone again.
  void SetDimension(std::int32_t n);

  // The first cell holding the blank, columns then rows; 0 when there is none.
  std::int32_t FindBlank() const;
  // The tile of every cell in cell order: a snapshot to tell whether the board has changed.
  std::vector<std::int32_t> Layout() const;
  // The cell under a point in layout pixels, or -1 outside the board.
  std::int32_t CellAt(std::int32_t x, std::int32_t y) const;
  // Starts a slide of the tile in cell i when the blank is one of its four neighbours, tried
  // below, above, right, left. True when a slide started. Does not look at Sliding.
  bool TryMove(std::int32_t i);
  // Every cell gets its solved tile, the bottom-right one included (no blank).
  void SolveBoard();
  // Solved order with the blank bottom right, then N * N * 100 + 1 random blank moves.
  // Returns the number of moves made.
  int Shuffle(std::mt19937& random);
  // Whether every cell but the bottom-right one shows its own part of the picture (its tile, or
  // one that looks the same); the bottom-right cell may hold anything.
  bool IsSolvedOrder() const;
  // Advances a running slide by `speed` pixels; true when the slide ended in this step (the
  // two cells have then been swapped).
  bool AnimateSlide(std::int32_t speed);
  // Ends the slide in progress at once: the tile jumps into its cell. False when none runs.
  bool FinishSlide();
  void ClearSlide();

  static constexpr std::array<std::int32_t, TileCapacity> IdentityLooks() {
    std::array<std::int32_t, TileCapacity> looks{};
    for (std::int32_t k = 0; k < TileCapacity; ++k) looks[static_cast<std::size_t>(k)] = k;
    return looks;
  }
};

// One second of the countdown: only while playing with a countdown. True when it ran out in
// this tick (the state is then gsGameOver).
bool CountdownTick(TGameState& state, bool timerOn, std::int32_t& timeLeft);
