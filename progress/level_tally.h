// level_tally.h: what one attempt at a level counts: moves, time spent on it, and the help taken.
//
// The time is a stopwatch driven by the caller's clock (milliseconds of any steady clock), so
// that it can be tested without waiting: the owner tells it, whenever the game's state may have
// changed, whether the level is being played right now. Only the stretches between a "running"
// report and the next report count, so the time stands still while the game is paused, a dialog
// is open or the level is complete. Plain C++, no Qt.
#pragma once

#include <cstdint>

class Stopwatch {
 public:
  // Counts the time since the last report when that one said running, then remembers `running`.
  void Report(bool running, std::int64_t nowMs);
  void Reset();
  // Stopped at `elapsedMs`, as a level taken up again was left.
  void StopAt(std::int64_t elapsedMs) { *this = Stopwatch{}; Elapsed = elapsedMs; }
  std::int64_t ElapsedMs() const { return Elapsed; }
  std::int64_t ElapsedSeconds() const { return Elapsed / 1000; }

 private:
  std::int64_t Elapsed = 0;
  std::int64_t Last = 0;
  bool Running = false;
};

struct LevelTally {
  std::int64_t Moves = 0;   // slides started, undo and redo slides included
  Stopwatch Time;
  bool Hinted = false;      // a hint was shown during the attempt
  bool SolveUsed = false;   // the solve combination finished it: no record
  void Reset() { *this = LevelTally{}; }
};
