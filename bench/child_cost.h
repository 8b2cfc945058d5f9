// child_cost.h: running one piece of work in a child process, for its own time and peak memory.
//
// ru_maxrss of the benchmark process only ever grows, so a case's peak memory is taken from a
// child (wait4's rusage) instead; the child starts with what the parent had resident (the
// benchmark and its input), which is counted in the peak.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

struct ChildCost {
  double Seconds = 0;
  double PeakMegabytes = 0;
  int Status = -1;  // what `work` returned, or -1 if the child did not exit normally
};

inline ChildCost MeasureInChild(const std::function<int()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) _exit(work());
  int status = 0;
  rusage usage{};
  ChildCost cost;
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return cost;
  cost.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  cost.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return cost;
}

// The benchmark loop for work measured in a child: each iteration's time is the child's, and
// "peak_mb" the largest child's peak. Returns what the last child's work returned.
inline int MeasureIterationsInChildren(benchmark::State& state, const std::function<int()>& work) {
  double peak = 0;
  int status = -1;
  for (auto _ : state) {
    const ChildCost cost = MeasureInChild(work);
    state.SetIterationTime(cost.Seconds);
    peak = std::max(peak, cost.PeakMegabytes);
    status = cost.Status;
  }
  state.counters["peak_mb"] = peak;
  return status;
}

// Registers a benchmark of one iteration, timed by its children (see above).
template <class... Args>
void RegisterChildBenchmark(const char* name, Args&&... args) {
  benchmark::RegisterBenchmark(name, std::forward<Args>(args)...)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}
