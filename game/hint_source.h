// hint_source.h: the game's hints: the solver, and its 4 x 4 pattern database loaded off the GUI
// thread.
//
// The first hint on a board of 4 x 4 or larger starts loading the database (read from the hint
// cache, or built and saved there) on a worker thread; until it arrives the solver answers
// without it, so a hint never waits for it. The database is handed to the solver at the next hint
// after it is ready. Owned and called by the GUI thread only.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "board/board.h"
#include "solver/hint_solver.h"
#include "solver/pattern_database.h"

class HintSource {
 public:
  // Makes the pattern database; runs on the worker thread. Empty: hints never use one.
  using DatabaseLoader = std::function<PatternDatabaseLoad()>;

  // The loader reads and writes the user's hint cache folder.
  static DatabaseLoader CachedDatabase();

  explicit HintSource(DatabaseLoader loader = CachedDatabase(),
                      std::uint64_t nodeBudget = HintSolver::DefaultNodeBudget);
  ~HintSource();  // waits for a database load in progress
  HintSource(const HintSource&) = delete;
  HintSource& operator=(const HintSource&) = delete;

  // The cell whose tile should slide into the blank next; nothing when the board is solved or
  // not one the solver knows.
  std::optional<std::int32_t> NextMove(const BoardModel& board);
  // A new level: the old plan is dropped.
  void Forget() { Solver.Forget(); }

  // Whether the database is in the solver's hands; and waiting for a load started (tests).
  bool HasDatabase() const { return DatabaseGiven; }
  void WaitForDatabase();

 private:
  void StartLoading();
  void TakeDatabaseWhenReady(bool wait);

  DatabaseLoader Loader;
  HintSolver Solver;
  std::future<PatternDatabaseLoad> Pending;
  bool DatabaseGiven = false;
};
