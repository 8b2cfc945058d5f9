// hint_test.cpp: hints are shortest moves on 3 x 3 and 4 x 4, complete every larger board, and
// the pattern database's cache file is checked and rebuilt when damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <unordered_map>
#include <vector>

#include "tests/support/file_bytes.h"
#include "solver/hint_solver.h"
#include "solver/pattern_database.h"
#include "tests/solver/shuffled_position.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t Unlimited = std::numeric_limits<std::uint64_t>::max();

int BlankCell(const HintPosition& position) {
  const int n = position.Dimension;
  for (int cell = 0; cell < n * n; ++cell)
    if (position.Tiles[std::size_t(cell)] == n * n) return cell;
  return -1;
}

// Slides the tile in `cell` into the blank; false when the blank is not beside it.
bool Slide(HintPosition& position, int cell) {
  const int n = position.Dimension, blank = BlankCell(position);
  if (cell < 0 || cell >= n * n) return false;
  const bool beside = (cell / n == blank / n && std::abs(cell - blank) == 1) ||
                      std::abs(cell - blank) == n;
  if (!beside) return false;
  std::swap(position.Tiles[std::size_t(cell)], position.Tiles[std::size_t(blank)]);
  return true;
}

// Follows the hints until the board is solved; the number of moves, or -1 when a hint is not a
// legal move or more than `limit` moves pass.
int FollowHints(HintSolver& solver, HintPosition position, int limit, bool requireOptimal) {
  for (int moves = 0; moves <= limit; ++moves) {
    const Hint hint = solver.NextMove(position);
    if (hint.Kind == HintKind::Solved) return moves;
    if (hint.Kind != HintKind::Move || !Slide(position, hint.Cell)) return -1;
    if (requireOptimal && !hint.Optimal) return -1;
  }
  return -1;
}

std::shared_ptr<const PatternDatabase> SharedDatabase() {
  static const auto load = LoadOrBuildPatternDatabase(KELVARO_TEST_HINT_CACHE);
  return load.Database;
}

// Every 3 x 3 position's distance from the goal, by breadth-first search backwards from it.
// Keys are the nine tiles, cell 0 first, one decimal digit each (the blank is 9).
std::unordered_map<std::uint64_t, int> AllDistances3x3() {
  const auto key = [](const std::array<int, 9>& tiles) {
    std::uint64_t k = 0;
    for (int t : tiles) k = k * 10 + std::uint64_t(t);
    return k;
  };
  std::array<int, 9> goal = {0, 1, 2, 3, 4, 5, 6, 7, 9};
  std::unordered_map<std::uint64_t, int> distance{{key(goal), 0}};
  std::vector<std::array<int, 9>> queue{goal};
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const auto tiles = queue[head];
    const int blank = int(std::find(tiles.begin(), tiles.end(), 9) - tiles.begin());
    const int d = distance[key(tiles)];
    for (const int step : {-3, 3, -1, 1}) {
      const int cell = blank + step;
      if (cell < 0 || cell >= 9 || ((step == 1 || step == -1) && cell / 3 != blank / 3)) continue;
      auto next = tiles;
      std::swap(next[std::size_t(blank)], next[std::size_t(cell)]);
      if (distance.emplace(key(next), d + 1).second) queue.push_back(next);
    }
  }
  return distance;
}

TEST(HintSolver, EveryThreeByThreeHintIsAShortestMove) {
  const auto distances = AllDistances3x3();
  ASSERT_EQ(distances.size(), 181440u);
  // A spread of positions at every distance, the two hardest (31 moves) among them.
  std::vector<std::uint64_t> table;
  std::vector<int> takenAt(32, 0);
  for (const auto& [key, d] : distances)
    if (d > 0 && takenAt[std::size_t(d)]++ < 12) table.push_back(key);
  ASSERT_EQ(takenAt[31], 2);
  for (const std::uint64_t key : table) {
    HintPosition position;
    position.Dimension = 3;
    std::uint64_t k = key;
    for (int cell = 8; cell >= 0; --cell, k /= 10) position.Tiles[std::size_t(cell)] = int(k % 10);
    HintSolver solver;
    const Hint hint = solver.NextMove(position);
    ASSERT_EQ(hint.Kind, HintKind::Move) << key;
    EXPECT_TRUE(hint.Optimal) << key;
    EXPECT_FALSE(solver.LastStats().BudgetHit) << key;
    HintPosition after = position;
    ASSERT_TRUE(Slide(after, hint.Cell)) << key;
    std::uint64_t afterKey = 0;
    for (int cell = 0; cell < 9; ++cell)
      afterKey = afterKey * 10 + std::uint64_t(after.Tiles[std::size_t(cell)]);
    EXPECT_EQ(distances.at(afterKey), distances.at(key) - 1) << key;
  }
}

// Shortest lengths of boards made by the game's shuffle with std::mt19937(seed), found by the
// independent solver in optimal_lengths.cpp (IDA*, Manhattan distance and linear conflicts).
struct KnownLength {
  unsigned Seed;
  int Moves;
};
constexpr KnownLength FourByFour[] = {
    {1, 55}, {3, 51}, {5, 47}, {6, 55}, {7, 49}, {10, 47}, {12, 57},
    {13, 55}, {16, 51}, {18, 45}, {19, 59}, {20, 45}, {21, 53}, {34, 57},
};

TEST(HintSolver, FollowingFourByFourHintsTakesTheShortestNumberOfMoves) {
  HintSolver solver(Unlimited);
  solver.SetPatternDatabase(SharedDatabase());
  for (const auto [seed, moves] : FourByFour)
    EXPECT_EQ(FollowHints(solver, ShuffledHintPosition(4, seed), 200, true), moves)
        << "seed " << seed;
}

// With a budget far too small for a shortest solution (with or without the database) the hint
// comes from the strategy, and following it still solves the board.
TEST(HintSolver, OutOfBudgetHintsStillCompleteTheBoard) {
  for (const bool withDatabase : {false, true}) {
    HintSolver solver(500);
    if (withDatabase) solver.SetPatternDatabase(SharedDatabase());
    const HintPosition position = ShuffledHintPosition(4, 2);
    const Hint first = solver.NextMove(position);
    EXPECT_TRUE(solver.LastStats().BudgetHit);
    EXPECT_FALSE(first.Optimal);
    EXPECT_GE(FollowHints(solver, position, 1000, false), 59) << withDatabase;  // 59 at best
  }
}

TEST(HintSolver, FollowingHintsCompletesLargerBoards) {
  struct Case {
    int N;
    unsigned Seed;
    bool WithDatabase;  // the last 4 x 4 block solved optimally, or by the strategy
  };
  const Case cases[] = {{5, 1, true}, {5, 2, false}, {6, 3, true}, {6, 4, false},
                        {7, 5, true}, {7, 6, false}, {7, 7, false}};
  for (const auto [n, seed, withDatabase] : cases) {
    HintSolver solver(withDatabase ? Unlimited : 1000);
    if (withDatabase) solver.SetPatternDatabase(SharedDatabase());
    EXPECT_GT(FollowHints(solver, ShuffledHintPosition(n, seed), 5000, false), 0)
        << n << " x " << n << ", seed " << seed;
  }
}

TEST(HintSolver, AnswersFromItsPlanUntilThePlayerLeavesIt) {
  HintSolver solver(Unlimited);
  solver.SetPatternDatabase(SharedDatabase());
  HintPosition position = ShuffledHintPosition(4, 7);
  const HintPosition start = position;
  const Hint first = solver.NextMove(position);
  EXPECT_TRUE(solver.LastStats().Planned);
  ASSERT_TRUE(Slide(position, first.Cell));
  const Hint second = solver.NextMove(position);
  EXPECT_FALSE(solver.LastStats().Planned);
  // Taken back: the plan still knows the position.
  EXPECT_EQ(solver.NextMove(start).Cell, first.Cell);
  EXPECT_FALSE(solver.LastStats().Planned);
  // A move of the player's own: a new plan, still a shortest one.
  int around[4], count = 0;
  const int blank = BlankCell(position);
  for (const int cell : {blank - 4, blank + 4, blank - 1, blank + 1}) {
    HintPosition probe = position;
    if (cell != second.Cell && Slide(probe, cell)) around[count++] = cell;
  }
  ASSERT_GT(count, 0);
  ASSERT_TRUE(Slide(position, around[0]));
  const Hint third = solver.NextMove(position);
  EXPECT_TRUE(solver.LastStats().Planned);
  EXPECT_TRUE(third.Optimal);
  // One move along a 49-move solution and one aside: 47 or 49 moves are left.
  const int rest = FollowHints(solver, position, 200, true);
  EXPECT_TRUE(rest == 47 || rest == 49) << rest;
}

TEST(HintSolver, ReportsSolvedAndRefusesPositionsOfNoGame) {
  HintSolver solver;
  HintPosition solved;
  solved.Dimension = 5;
  for (int cell = 0; cell < 24; ++cell) solved.Tiles[std::size_t(cell)] = cell;
  solved.Tiles[24] = 25;
  EXPECT_EQ(solver.NextMove(solved).Kind, HintKind::Solved);

  HintPosition tooSmall = solved, tooLarge = solved, twice = solved, lastTile = solved,
               swapped = solved, outOfRange = solved;
  tooSmall.Dimension = 2;
  tooLarge.Dimension = 8;
  twice.Tiles[3] = 4;
  lastTile.Tiles[24] = 24;  // the picture's last part instead of the blank
  std::swap(swapped.Tiles[0], swapped.Tiles[1]);
  outOfRange.Tiles[0] = -1;
  const std::pair<const HintPosition*, const char*> cases[] = {
      {&tooSmall, "the board must be 3 x 3 to 7 x 7, not 2 x 2"},
      {&tooLarge, "the board must be 3 x 3 to 7 x 7, not 8 x 8"},
      {&twice, "tile 4 is on the board twice"},
      {&lastTile, "cell 24 holds tile 24, which a 5 x 5 board has not"},
      {&swapped, "no sequence of moves solves this board"},
      {&outOfRange, "cell 0 holds tile -1, which a 5 x 5 board has not"},
  };
  for (const auto& [position, error] : cases) {
    const Hint hint = solver.NextMove(*position);
    EXPECT_EQ(hint.Kind, HintKind::Invalid) << error;
    EXPECT_EQ(hint.Error, error);
  }
}

class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "kelvaro-hints-XXXXXX").string();
    Path = mkdtemp(pattern.data());
  }
  ~TemporaryDirectory() { fs::remove_all(Path); }
  fs::path Path;
};

TEST(PatternDatabaseCache, DamagedImagesAreRefused) {
  const std::vector<std::uint8_t> image = SharedDatabase()->Serialize();
  ASSERT_EQ(image.size(), PatternDatabase::FileSize());
  ASSERT_TRUE(PatternDatabase::Parse(image));
  auto flippedTable = image, flippedChecksum = image, otherMagic = image, shorter = image;
  flippedTable[image.size() / 2] ^= 1;
  flippedChecksum.back() ^= 0x80;
  otherMagic[0] = 'X';
  shorter.pop_back();
  for (const auto* damaged : {&flippedTable, &flippedChecksum, &otherMagic, &shorter})
    EXPECT_FALSE(PatternDatabase::Parse(*damaged));
}

// Stands in for the build (seconds under the sanitizers): a copy of the shared database.
PatternDatabase CopyOfShared() { return *PatternDatabase::Parse(SharedDatabase()->Serialize()); }

TEST(PatternDatabaseCache, AShortFileIsRebuiltAndReplaced) {
  const auto shared = SharedDatabase();
  TemporaryDirectory cache;
  const fs::path file = cache.Path / PatternDatabaseFileName;
  std::vector<std::uint8_t> image = shared->Serialize();
  image.resize(image.size() / 3);
  WriteAll(file, image);

  const PatternDatabaseLoad load = LoadOrBuildPatternDatabase(cache.Path, CopyOfShared);
  EXPECT_TRUE(load.Built);
  EXPECT_NE(load.Warning.find(file.string()), std::string::npos) << load.Warning;
  EXPECT_TRUE(std::ranges::equal(load.Database->Bytes(), shared->Bytes()));
  EXPECT_EQ(ReadAll(file), shared->Serialize());

  // Read back as it is now.
  const PatternDatabaseLoad again = LoadOrBuildPatternDatabase(cache.Path, CopyOfShared);
  EXPECT_FALSE(again.Built);
  EXPECT_EQ(again.Warning, "");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(cache.Path), fs::directory_iterator{}), 1);
}

TEST(PatternDatabaseCache, LivesInTheUsersCacheFolder) {
  const char* savedCache = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string keepCache = savedCache ? savedCache : "", keepHome = savedHome ? savedHome : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CACHE_HOME", "/tmp/cache", 1);
  EXPECT_EQ(DefaultHintCacheDirectory(), fs::path("/tmp/cache/Kelvaro"));
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(DefaultHintCacheDirectory(), fs::path("/home/player/.cache/Kelvaro"));
  unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(DefaultHintCacheDirectory(), fs::path("/home/player/.cache/Kelvaro"));
  savedCache ? setenv("XDG_CACHE_HOME", keepCache.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
  savedHome ? setenv("HOME", keepHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
