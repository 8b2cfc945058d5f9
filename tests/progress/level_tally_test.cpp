// The level's stopwatch: only the stretches reported as running count.
#include "progress/level_tally.h"

#include <gtest/gtest.h>

TEST(Stopwatch, CountsOnlyTheStretchesAfterARunningReport) {
  struct Report {
    bool Running;
    std::int64_t Now;
    std::int64_t Elapsed;  // after the report
  };
  const Report reports[] = {
      {true, 1'000, 0},       // starts
      {true, 3'500, 2'500},   // played on
      {false, 4'000, 3'000},  // paused: the last half second still counts
      {false, 60'000, 3'000}, // a dialog, still paused
      {true, 61'000, 3'000},  // playing again from here
      {true, 61'200, 3'200},
      {true, 61'100, 3'200},  // a clock that went back adds nothing
      {true, 62'100, 4'200},
  };
  Stopwatch watch;
  for (const Report& report : reports) {
    watch.Report(report.Running, report.Now);
    EXPECT_EQ(watch.ElapsedMs(), report.Elapsed) << "at " << report.Now;
  }
  EXPECT_EQ(watch.ElapsedSeconds(), 4);
  watch.Reset();
  watch.Report(true, 70'000);
  EXPECT_EQ(watch.ElapsedMs(), 0);
}
