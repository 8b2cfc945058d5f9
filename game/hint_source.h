// hint_source.h: the game's hints: the solver, and its 4 x 4 pattern database loaded off the GUI
// thread.
//
// The first hint on a board of 4 x 4 or larger starts loading the database (read from the hint
// cache, or built and saved there) on a worker thread; until it arrives the solver answers
// without it, so a hint never waits for it. The database is handed to the solver at the next hint
// after it is ready. Hints on boards of 4 x 4 and larger are searched on a worker thread too (a
// search can take a good part of a second), one at a time: Ask starts one and TakeFound hands
// its answer over once it has ended. Owned and called by the GUI thread only.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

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
  // The same without waiting: on a 3 x 3 board the answer at once; on larger ones nothing, and
  // the search for `board` runs on a worker (a later Ask replaces one not yet started).
  std::optional<std::int32_t> Ask(const BoardModel& board);
  struct Found {
    std::vector<std::int32_t> Layout;  // the board searched (BoardModel::Layout)
    std::optional<std::int32_t> Cell;
  };
  // The answer of a search that has ended, once; the search asked for meanwhile then starts.
  std::optional<Found> TakeFound();
  bool Searching() const { return Search.valid(); }
  // A new level: the old plan is dropped (after the search in progress, if any).
  void Forget();

  // Whether the database is in the solver's hands; and waiting for a load started (tests).
  bool HasDatabase() const { return DatabaseGiven; }
  void WaitForDatabase();

 private:
  void StartLoading();
  void TakeDatabaseWhenReady(bool wait);

  struct Question {
    std::vector<std::int32_t> Layout;
    HintPosition Position;
  };
  void StartSearch(Question question);
  void EndSearch();  // waits for the search in progress, then drops a plan forgotten meanwhile

  DatabaseLoader Loader;
  HintSolver Solver;  // used by the search's worker while one runs, else by the GUI thread
  std::future<Found> Search;
  std::optional<Question> Next;  // asked while a search ran
  bool ForgetAfterSearch = false;
  std::future<PatternDatabaseLoad> Pending;
  bool DatabaseGiven = false;
};
