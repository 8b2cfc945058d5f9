// level_tally.cpp: the level's stopwatch.
#include "progress/level_tally.h"

void Stopwatch::Report(bool running, std::int64_t nowMs) {
  // A clock that went backwards (it should not) adds nothing rather than taking time away.
  if (Running && nowMs > Last) Elapsed += nowMs - Last;
  Last = nowMs;
  Running = running;
}

void Stopwatch::Reset() { *this = Stopwatch{}; }
