// hint_source.cpp: hints from the solver, with the pattern database loaded on a worker thread.
#include "game/hint_source.h"

#include <chrono>
#include <string>

#include "platform/base/visible_text.h"

HintSource::DatabaseLoader HintSource::CachedDatabase() {
  return [] { return LoadOrBuildPatternDatabase(DefaultHintCacheDirectory()); };
}

HintSource::HintSource(DatabaseLoader loader, std::uint64_t nodeBudget)
    : Loader(std::move(loader)), Solver(nodeBudget) {}

HintSource::~HintSource() {
  if (Search.valid()) Search.wait();
  if (Pending.valid()) Pending.wait();
}

std::optional<std::int32_t> HintSource::NextMove(const BoardModel& board) {
  // The solver is the worker's until its search is done; this answer replaces those asked for.
  EndSearch();
  Next.reset();
  if (board.BoardCols >= 4) StartLoading();
  TakeDatabaseWhenReady(false);
  const Hint hint = Solver.NextMove(HintPositionOf(board.BoardCols, board.Grid));
  if (hint.Kind != HintKind::Move) return std::nullopt;
  return hint.Cell;
}

std::optional<std::int32_t> HintSource::Ask(const BoardModel& board) {
  if (board.BoardCols < 4 && !Search.valid()) return NextMove(board);
  StartLoading();
  Question question{board.Layout(), HintPositionOf(board.BoardCols, board.Grid)};
  if (Search.valid()) Next = std::move(question);
  else StartSearch(std::move(question));
  return std::nullopt;
}

void HintSource::StartSearch(Question question) {
  TakeDatabaseWhenReady(false);
  Search = std::async(std::launch::async, [this, question = std::move(question)] {
    const Hint hint = Solver.NextMove(question.Position);
    return Found{question.Layout, hint.Kind == HintKind::Move ? std::optional(hint.Cell) : std::nullopt};
  });
}

std::optional<HintSource::Found> HintSource::TakeFound() {
  if (!Search.valid() || Search.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  Found found = Search.get();
  EndSearch();
  if (Next) {
    StartSearch(std::move(*Next));
    Next.reset();
  }
  return found;
}

void HintSource::EndSearch() {
  if (Search.valid()) Search.wait();
  Search = {};
  if (ForgetAfterSearch) Solver.Forget();  // a new level came while the search ran
  ForgetAfterSearch = false;
}

void HintSource::Forget() {
  Next.reset();
  if (Search.valid()) ForgetAfterSearch = true;
  else Solver.Forget();
}

void HintSource::WaitForDatabase() { TakeDatabaseWhenReady(true); }

void HintSource::StartLoading() {
  if (!Loader || Pending.valid() || DatabaseGiven) return;
  Pending = std::async(std::launch::async, Loader);
}

void HintSource::TakeDatabaseWhenReady(bool wait) {
  if (!Pending.valid() || Search.valid()) return;  // never while a search uses the solver
  if (!wait && Pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  try {
    PatternDatabaseLoad load = Pending.get();
    if (!load.Warning.empty()) PrintWarning("kelvaro", load.Warning);
    Solver.SetPatternDatabase(std::move(load.Database));
    DatabaseGiven = true;
  } catch (const std::exception& error) {
    // Without the database (no memory for the build, say) hints go on with the weaker bound.
    PrintWarning("kelvaro", std::string("the hint database could not be made: ") + error.what());
    Loader = nullptr;
  }
}
