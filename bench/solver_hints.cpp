// solver_hints.cpp: hint times on boards made by the game's shuffle, and the pattern database.
//
// BM_PatternDatabaseBuild builds the 4 x 4 database from scratch (counter: its size in MB).
// BM_FirstHint4x4 (also without the database) and BM_FirstHint5x5 to 7x7 ask a fresh solver for the
// first hint of each of a set of shuffled boards (seeds 1, 2, ...), which makes a whole plan;
// the counters give the median, the 99th percentile and the largest of those times in
// milliseconds, the share of plans whose search ran out of node budget, and the median number of
// nodes searched.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "solver/hint_solver.h"
#include "solver/pattern_database.h"
#include "tests/solver/shuffled_position.h"

namespace {

// The database from the user's cache, as the game loads it (built and saved there when missing,
// so that a run pinned to one core does not first build it on that core).
std::shared_ptr<const PatternDatabase> SharedDatabase() {
  static const auto database = LoadOrBuildPatternDatabase(DefaultHintCacheDirectory()).Database;
  return database;
}

void BM_PatternDatabaseBuild(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const PatternDatabase database = BuildPatternDatabase();
    bytes = database.Bytes().size();
    benchmark::DoNotOptimize(database.Bytes().data());
  }
  state.counters["size_MB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PatternDatabaseBuild)->Unit(benchmark::kMillisecond)->Iterations(1);

void FirstHints(benchmark::State& state, int n, bool withDatabase = true) {
  const int boards = int(state.range(0));
  const auto database = withDatabase ? SharedDatabase() : nullptr;
  std::vector<HintPosition> positions;
  for (int i = 0; i < boards; ++i) positions.push_back(ShuffledHintPosition(n, unsigned(i + 1)));
  std::vector<double> millis;
  std::vector<std::uint64_t> nodes;
  int budgetHits = 0;
  for (auto _ : state) {
    millis.clear();
    nodes.clear();
    budgetHits = 0;
    for (const HintPosition& position : positions) {
      HintSolver solver;
      solver.SetPatternDatabase(database);
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(solver.NextMove(position));
      const auto stop = std::chrono::steady_clock::now();
      millis.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
      nodes.push_back(solver.LastStats().Nodes);
      budgetHits += solver.LastStats().BudgetHit;
    }
  }
  std::sort(millis.begin(), millis.end());
  std::sort(nodes.begin(), nodes.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
  state.counters["max_ms"] = millis.back();
  state.counters["budget_hit_pct"] = 100.0 * budgetHits / double(boards);
  state.counters["median_nodes"] = double(nodes[nodes.size() / 2]);
}

void BM_FirstHint4x4(benchmark::State& state) { FirstHints(state, 4); }
BENCHMARK(BM_FirstHint4x4)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// While the database is being built: the weaker bound, mostly the fallbacks.
void BM_FirstHint4x4WithoutDatabase(benchmark::State& state) { FirstHints(state, 4, false); }
BENCHMARK(BM_FirstHint4x4WithoutDatabase)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FirstHint5x5(benchmark::State& state) { FirstHints(state, 5); }
BENCHMARK(BM_FirstHint5x5)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FirstHint6x6(benchmark::State& state) { FirstHints(state, 6); }
BENCHMARK(BM_FirstHint6x6)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FirstHint7x7(benchmark::State& state) { FirstHints(state, 7); }
BENCHMARK(BM_FirstHint7x7)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// A hint answered from the plan: what each key press costs while the player follows the hints.
void BM_FollowingHint7x7(benchmark::State& state) {
  HintSolver solver;
  solver.SetPatternDatabase(SharedDatabase());
  const HintPosition position = ShuffledHintPosition(7, 1);
  solver.NextMove(position);
  for (auto _ : state) benchmark::DoNotOptimize(solver.NextMove(position));
}
BENCHMARK(BM_FollowingHint7x7);

}  // namespace

BENCHMARK_MAIN();
