// score_budget.cpp: what hostile scores cost kvx compose's compiler: repeats that expand to
// nothing but passes, and 10 MB scores (one long line, millions of short lines). Each must be
// compiled or refused quickly, in memory proportional to its size (10 MB in under 300 MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/child_cost.h"
#include "tools/mml.h"

namespace {

constexpr std::size_t TenMegabytes = 10 * 1024 * 1024;

std::string Repeated(const std::string& piece, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + piece.size());
  while (text.size() + piece.size() <= bytes) text += piece;
  return text;
}

struct Case {
  const char* Name;
  std::string (*Make)();
};

const Case Cases[] = {
    // 85 bytes: 16 empty repeats nested, each 255 times.
    {"nested_empty_repeats", [] { return "A " + std::string(16, '[') + Repeated("]255", 64) + " c\n"; }},
    {"one_10mb_line_for_three_voices", [] { return "ABC " + Repeated("c", TenMegabytes) + "\n"; }},
    {"10mb_of_short_lines", [] { return Repeated("ABC r\n", TenMegabytes); }},
    {"10mb_of_commands_that_take_no_time", [] { return Repeated("ABC v8\n", TenMegabytes); }},
};

void BM_CompileHostileScore(benchmark::State& state, const Case& c) {
  const std::string score = c.Make();
  const int status = MeasureIterationsInChildren(state, [&] {
    ScoreError error;
    return CompileScore(score, error) ? 1 : 2;
  });
  if (status != 1 && status != 2) state.SkipWithError("the compiling process crashed");
  state.counters["score_bytes"] = static_cast<double>(score.size());
}

const bool Registered = [] {
  for (const Case& c : Cases) RegisterChildBenchmark(c.Name, BM_CompileHostileScore, c);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
