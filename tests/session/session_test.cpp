// The rules of play against the game session alone, without a window: moves and the taps made
// during a slide, completion and the end of the pack, the countdown and its retry, pauses, undo,
// restart, hints, the peek and the tally.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "tests/session/session_fixture.h"

TEST_F(Session, StartsLoadingAndALevelStartsShuffledWithTheBoardLaidOut) {
  EXPECT_EQ(Game.GameState(), gsLoading);
  EXPECT_EQ(Game.Board().BoardLeft, 35);
  EXPECT_EQ(Game.Board().BoardTop, 50);
  Start(Header(1, 1, 1));
  EXPECT_EQ(Game.GameState(), gsPlaying);
  EXPECT_EQ(Game.Board().BoardCols, 4);
  EXPECT_EQ(Game.Board().TileSize, 61);
  EXPECT_TRUE(Game.TimerOn());
  EXPECT_EQ(Game.TimeLeft(), 30);
  EXPECT_FALSE(Game.Board().IsSolvedOrder());
}

TEST_F(Session, PressesAndHeldArrowsMoveTheTileNextToTheBlank) {
  Start(Header(1, 0));  // 3 x 3
  Game.SetSlideSpeed(16);
  PlaceBlank(2, 0);
  Send(PressOn(0, 0));
  EXPECT_FALSE(Game.Board().Sliding) << "not next to the blank";
  Send(Command::PressAt(0, 0));
  EXPECT_FALSE(Game.Board().Sliding) << "outside the board";
  // Right held: tile after tile without a pause, until the blank reaches the first column.
  HeldKeys right;
  right.Right = true;
  int passes = 0;
  while (Game.Board().FindBlank() != 0 || Game.Board().Sliding) {
    Pass(right);
    ASSERT_LT(++passes, 100);
  }
  EXPECT_EQ(passes, 1 + 2 * 6);  // 81 pixels at 16 a pass, rounded up, for each of two slides
  EXPECT_EQ(Count(sndSlide), 2);
  EXPECT_EQ(Game.Tally().Moves, 2);

  // Effects off: slides are silent.
  Game.SetSoundEffects(false);
  Send(PressOn(1, 0));
  EXPECT_TRUE(Game.Board().Sliding);
  EXPECT_EQ(Count(sndSlide), 2);
}

TEST_F(Session, EveryTapAndPressDuringASlideEndsItAtOnceAndMakesItsOwnMove) {
  Start(Header(1, 2));  // 5 x 5
  Game.SetSlideSpeed(1);
  PlaceBlank(4, 0);
  Send(PressOn(3, 0));
  ASSERT_TRUE(Game.Board().Sliding);
  Pass();
  // Three Right taps within one pass: each ends the slide before it and starts the next one.
  for (int tap = 0; tap < 3; ++tap) Send(Command::TapOf(Direction::Right));
  Pass();
  EXPECT_TRUE(Game.Board().Sliding) << "the last one slides as usual";
  EXPECT_EQ(Game.Board().SlideFrom, Game.Board().CellIndex(0, 0));
  EXPECT_EQ(Game.Tally().Moves, 4);
  // A press during that slide ends it and moves the tile below the blank.
  Send(PressOn(0, 1));
  EXPECT_EQ(Game.Board().SlideFrom, Game.Board().CellIndex(0, 1));
  Settle();
  EXPECT_EQ(Game.Board().FindBlank(), Game.Board().CellIndex(0, 1));
  EXPECT_EQ(Game.Tally().Moves, 5);
  EXPECT_EQ(Count(sndSlide), 5);
}

TEST_F(Session, QuickTapsGiveExactlyTheBoardTheirMovesGiveAtEverySpeed) {
  for (const int speed : {1, 3, 10, 16}) {
    SCOPED_TRACE(speed);
    Start(Header(1, 1));  // 4 x 4
    Game.SetSlideSpeed(speed);
    BoardModel expected = Game.Board();
    std::mt19937 random(static_cast<std::uint32_t>(speed));
    for (int tap = 0; tap < 40; ++tap) {
      const Direction d = std::array{Direction::Left, Direction::Right, Direction::Up, Direction::Down}[random() % 4];
      // The same arrow on a board whose every slide ends at once.
      const int dc[] = {1, -1, 0, 0}, dr[] = {0, 0, 1, -1};
      const int b = expected.FindBlank();
      const int c = expected.CellCol(b) + dc[int(d)], r = expected.CellRow(b) + dr[int(d)];
      if (expected.OnBoard(c, r) && expected.TryMove(expected.CellIndex(c, r))) expected.FinishSlide();
      ASSERT_FALSE(expected.IsSolvedOrder()) << "pick another walk";
      Send(Command::TapOf(d));
      Pass();
      Pass();  // 60 ms apart: two frame passes
    }
    Settle();
    EXPECT_EQ(std::memcmp(Game.Board().Grid, expected.Grid, sizeof expected.Grid), 0);
  }
}

TEST_F(Session, CompletingALevelReportsItsTallyAndGoingOnMovesNothing) {
  Start(Header(2, 1));
  Game.SetSlideSpeed(16);
  PlaceBlank(2, 3);
  ASSERT_TRUE(Game.TryMove(Game.Board().CellIndex(3, 3)));
  Clock = 5'000;
  Settle();
  Pass();
  ASSERT_EQ(Game.CurrentPhase(), Phase::LevelComplete);
  EXPECT_EQ(Count(sndGood), 1);
  ASSERT_EQ(Results.size(), 1u);
  EXPECT_EQ(Results[0].Result.Level, 1);
  EXPECT_EQ(Results[0].Result.Moves, 1);
  EXPECT_EQ(Results[0].Result.Seconds, 5);
  EXPECT_TRUE(Results[0].CountsForRecords);
  EXPECT_EQ(Game.Board().FindBlank(), 15) << "the board stays as the player left it";

  // A press goes on to the next level and slides nothing there.
  Send(PressOn(3, 2));
  EXPECT_EQ(Loads, std::vector<std::int32_t>{1});
  EXPECT_EQ(Game.Level(), 1);
  EXPECT_EQ(Game.GameState(), gsPlaying);
  EXPECT_FALSE(Game.Board().Sliding);
  EXPECT_EQ(Game.Tally().Moves, 0);

  // The last level: the pack is complete; Space starts it again from its first level.
  HeldKeys solve;
  solve.SolveCombination = true;
  Pass(solve);
  EXPECT_EQ(Game.CurrentPhase(), Phase::PackComplete);
  EXPECT_EQ(Game.GameState(), gsLevelComplete);
  EXPECT_FALSE(Results.back().CountsForRecords) << "the solve combination sets no record";
  HeldKeys space;
  space.Space = true;
  Pass(space);
  EXPECT_EQ(Loads, (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(Game.Level(), 0);
  EXPECT_EQ(Game.GameState(), gsPlaying);
}

TEST_F(Session, CountdownRunsOnlyWhilePlayingAndItsGameOverOffersARetry) {
  Pack = Header(1, 1, 1);
  Start(Pack);
  Game.SetSoundEffects(false);
  Carry(Game.CountdownSecond());
  EXPECT_EQ(Game.TimeLeft(), 29);
  Send(Command::Pause);
  Carry(Game.CountdownSecond());
  Send(Command::Pause);
  EXPECT_EQ(Game.TimeLeft(), 29) << "a pause stops it";
  Game.SetTimeLeft(1);
  Carry(Game.CountdownSecond());
  EXPECT_EQ(Game.CurrentPhase(), Phase::GameOver);
  EXPECT_EQ(Sounds, std::vector<SoundIndex>{sndAppl}) << "heard with sound effects off";
  EXPECT_TRUE(Game.View().RetryOffered);
  Send(Command::Pause);
  EXPECT_EQ(Game.CurrentPhase(), Phase::GameOver) << "pause does nothing after game over";

  // A press plays the level again with the full countdown; so does Space.
  Send(PressOn(1, 1));
  EXPECT_EQ(Loads, std::vector<std::int32_t>{0});
  EXPECT_EQ(Game.TimeLeft(), 30);
  EXPECT_FALSE(Game.Board().Sliding);
  Game.SetTimeLeft(1);
  Carry(Game.CountdownSecond());
  HeldKeys space;
  space.Space = true;
  Pass(space);
  EXPECT_EQ(Loads.size(), 2u);

  // A level that failed to load is no dead end: a press tries it again, and it can be skipped
  // (past the last level, to the first).
  Game.BeginLoad();
  Game.LevelFailed();
  EXPECT_EQ(Game.GameState(), gsGameOver);
  EXPECT_FALSE(Game.View().RetryOffered);
  EXPECT_TRUE(Game.View().LoadFailed);
  Send(PressOn(1, 1));
  EXPECT_EQ(Loads, (std::vector<std::int32_t>{0, 0, 0}));
  Pack = Header(3, 1);
  Start(Pack);
  Send(Command::LevelOf(2));
  Game.BeginLoad();
  Game.LevelFailed();
  Send(Command::SkipLevel);
  EXPECT_EQ(Loads.back(), 0) << "skipping the last level goes round to the first";
  Game.BeginLoad();
  Game.LevelFailed();
  Send(Command::SkipLevel);
  EXPECT_EQ(Loads.back(), 1);
  EXPECT_EQ(Game.GameState(), gsPlaying);
  Send(Command::SkipLevel);
  EXPECT_EQ(Loads.back(), 1) << "only a level that failed can be skipped";
}

TEST_F(Session, ThePauseMarkAndTheStatesItActsIn) {
  Start(Header(1, 1));
  Send(Command::Pause);
  EXPECT_EQ(Game.GameState(), gsPaused);
  EXPECT_TRUE(Game.PauseMarked());
  // New game while paused plays again but keeps the mark; the first P clears it and plays on.
  Send(Command::NewGame);
  EXPECT_EQ(Game.GameState(), gsPlaying);
  EXPECT_TRUE(Game.PauseMarked());
  Send(Command::Pause);
  EXPECT_EQ(Game.GameState(), gsPlaying);
  EXPECT_FALSE(Game.PauseMarked());
  // Moves wait while paused; a slide in progress runs to its end.
  PlaceBlank(2, 3);
  ASSERT_TRUE(Game.TryMove(Game.Board().CellIndex(3, 3)));
  Send(Command::Pause);
  Settle();
  EXPECT_EQ(Game.GameState(), gsPaused) << "the completion is seen only once play goes on";
  Send(Command::Pause);
  Pass();
  EXPECT_EQ(Game.GameState(), gsLevelComplete);
  Send(Command::Pause);
  EXPECT_EQ(Game.GameState(), gsLevelComplete);
  EXPECT_FALSE(Game.PauseMarked());
}

TEST_F(Session, OnlyCountdownLevelsPauseThemselvesAndAPressBringsThePlayerBack) {
  Start(Header(1, 1));
  Send(Command::LostPlayer);
  EXPECT_EQ(Game.GameState(), gsPlaying) << "no countdown: nothing to lose";
  Start(Header(1, 1, 1));
  PlaceBlank(2, 3);
  Send(Command::LostPlayer);
  EXPECT_EQ(Game.CurrentPhase(), Phase::PausedByItself);
  EXPECT_TRUE(Game.PauseMarked());
  Send(PressOn(3, 3));
  EXPECT_EQ(Game.GameState(), gsPlaying);
  EXPECT_FALSE(Game.PauseMarked());
  EXPECT_FALSE(Game.Board().Sliding) << "the press only brings the player back";
  // A pause by the player is ended by Pause alone.
  Send(Command::Pause);
  Send(PressOn(3, 3));
  EXPECT_EQ(Game.GameState(), gsPaused);
}

TEST_F(Session, UndoReachesTheStartRedoGoesForwardAndStepsWaitForTheSlide) {
  Start(Header(1, 1));
  Game.SetSlideSpeed(16);
  const Cells start = Grid();
  std::vector<Cells> seen = {start};
  int previous = -1;
  for (int step = 0; step < 8; ++step) {
    const BoardModel& b = Game.Board();
    const int blank = b.FindBlank();
    for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int c = b.CellCol(blank) + dc, r = b.CellRow(blank) + dr;
      if (b.OnBoard(c, r) && b.CellIndex(c, r) != previous) {
        ASSERT_TRUE(Game.TryMove(b.CellIndex(c, r)));
        break;
      }
    }
    previous = blank;
    Settle();
    seen.push_back(Grid());
  }
  for (int step = 7; step >= 0; --step) {
    Send(Command::Undo);
    EXPECT_TRUE(Game.Board().Sliding);
    Settle();
    ASSERT_EQ(Grid(), seen[std::size_t(step)]);
  }
  EXPECT_FALSE(Game.CanUndo());
  Send(Command::Undo);
  EXPECT_FALSE(Game.Board().Sliding) << "nothing before the start";
  // Three redos asked for during one slide run after it, one slide each.
  Send(Command::Redo);
  Send(Command::Redo);
  Send(Command::Redo);
  Send(Command::Redo);
  Settle();
  EXPECT_EQ(Grid(), seen[4]);
  EXPECT_EQ(Game.Tally().Moves, 8 + 8 + 4);
}

TEST_F(Session, AnUndoAskedForDuringTheFinishingSlideLeavesThePictureWhole) {
  Start(Header(1, 0));
  PlaceBlank(1, 2);
  ASSERT_TRUE(Game.TryMove(Game.Board().CellIndex(2, 2)));
  NextHint = 0;
  Send(Command::Undo);
  Send(Command::Hint);
  Settle();
  Pass();
  EXPECT_EQ(Game.GameState(), gsLevelComplete);
  EXPECT_EQ(Game.Tally().Moves, 1);
  EXPECT_FALSE(Game.Tally().Hinted);
}

TEST_F(Session, RestartGoesBackToTheSameShuffleWithTallyAndCountdownReset) {
  Start(Header(1, 1, 1));
  Game.SetSlideSpeed(16);
  const Cells start = Grid();
  const BoardModel& b = Game.Board();
  const int blank = b.FindBlank();
  ASSERT_TRUE(Game.TryMove(blank >= b.BoardCols ? blank - b.BoardCols : blank + b.BoardCols));
  Settle();
  Clock += 8'000;
  Carry(Game.CountdownSecond());
  Pass();
  ASSERT_EQ(Game.Tally().Time.ElapsedSeconds(), 8);
  Send(Command::Restart);
  EXPECT_EQ(Grid(), start);
  EXPECT_EQ(Game.Tally().Moves, 0);
  EXPECT_EQ(Game.Tally().Time.ElapsedMs(), 0);
  EXPECT_EQ(Game.TimeLeft(), 30);
  EXPECT_FALSE(Game.CanUndo());
  Clock += 1'000;
  Pass();
  EXPECT_EQ(Game.Tally().Time.ElapsedMs(), 0) << "the clock waits for the first move again";
}

TEST_F(Session, TimeCountsFromTheFirstMoveOnlyWhileTheLevelIsPlayedAndTheWindowIsFree) {
  Start(Header(1, 0));
  Clock = 5'000;
  Pass();
  EXPECT_EQ(Game.Tally().Time.ElapsedMs(), 0) << "looking at the board before the first move is free";
  PlaceBlank(2, 0);
  Send(PressOn(1, 0));
  Clock = 10'000;
  Pass();
  EXPECT_EQ(Game.Tally().Time.ElapsedMs(), 5'000);
  Send(Command::Pause);
  Clock = 14'000;
  Send(Command::Pause);
  Clock = 15'500;
  Pass();
  EXPECT_EQ(Game.Tally().Time.ElapsedMs(), 6'500) << "paused time does not count";
  Send(Command::Busy(true));
  Clock += 60'000;
  Send(Command::Busy(false));
  Clock += 500;
  Pass();
  EXPECT_EQ(Game.Tally().Time.ElapsedMs(), 7'000) << "nor time with a dialog or a menu open";
  EXPECT_EQ(Game.View().Seconds, 7);
}

TEST_F(Session, AHintIsFramedUntilATileMovesOrAnotherKeyIsPressed) {
  Start(Header(1, 0));
  Game.SetSlideSpeed(16);
  PlaceBlank(1, 2);
  NextHint = Game.Board().CellIndex(2, 2);
  Send(Command::Hint);
  EXPECT_EQ(Game.HintCell(), *NextHint);
  EXPECT_TRUE(Game.Tally().Hinted);
  EXPECT_EQ(Game.Tally().Moves, 0);
  Send(Command::KeyOf(Command::ModifierKey));
  Send(Command::KeyOf(Command::HintKey));
  EXPECT_EQ(Game.HintCell(), *NextHint) << "modifiers and H itself leave it";
  Send(Command::KeyOf(Command::OtherKey));
  EXPECT_EQ(Game.HintCell(), -1);
  Send(Command::Hint);
  Send(PressOn(1, 1));  // a move
  EXPECT_EQ(Game.HintCell(), -1);
  // Asked for during a slide, the hint comes when it ends.
  Settle();
  ASSERT_TRUE(Game.TryMove(Game.Board().CellIndex(1, 2)));
  NextHint = Game.Board().CellIndex(1, 1);
  Send(Command::Hint);
  EXPECT_EQ(Game.HintCell(), -1);
  Settle();
  EXPECT_EQ(Game.HintCell(), *NextHint);
}

TEST_F(Session, AHintSearchedElsewhereIsFramedOnlyOnTheBoardItWasAskedFor) {
  Start(Header(1, 1));
  Game.SetSlideSpeed(16);
  PlaceBlank(2, 3);
  NextHint.reset();  // the provider answers later, as a search on a worker does
  Send(Command::Hint);
  EXPECT_EQ(Game.HintCell(), -1);
  EXPECT_FALSE(Game.Tally().Hinted);
  const Cells asked = Game.Board().Layout();
  Send(Command::HintFoundOf(asked, Game.Board().CellIndex(3, 3)));
  EXPECT_EQ(Game.HintCell(), Game.Board().CellIndex(3, 3));
  EXPECT_TRUE(Game.Tally().Hinted);
  Send(Command::HintFoundOf(asked, Game.Board().CellIndex(1, 3)));
  EXPECT_EQ(Game.HintCell(), Game.Board().CellIndex(3, 3)) << "only an answer that was awaited";

  // The board changed, or another key ended the hint, before the answer came: it is dropped.
  Send(Command::KeyOf(Command::OtherKey));
  Send(Command::Hint);
  Move(2, 2);
  Send(Command::HintFoundOf(asked, Game.Board().CellIndex(3, 3)));
  EXPECT_EQ(Game.HintCell(), -1);
  Send(Command::Hint);
  Send(Command::KeyOf(Command::OtherKey));
  Send(Command::HintFoundOf(Game.Board().Layout(), Game.Board().CellIndex(2, 3)));
  EXPECT_EQ(Game.HintCell(), -1);
}

TEST_F(Session, APeekHidesTheBoardFromMovesUntilReleasedOrEnded) {
  Start(Header(1, 1));
  PlaceBlank(2, 3);
  HeldKeys peek;
  peek.Peek = true;
  peek.Left = true;
  Pass(peek);
  EXPECT_TRUE(Game.View().Peek);
  EXPECT_FALSE(Game.Board().Sliding) << "no tile moves behind the picture";
  Pass();
  EXPECT_FALSE(Game.View().Peek);
  Send(Command::KeyOf(Command::PeekKey));
  EXPECT_TRUE(Game.View().Peek) << "at once, before the next pass polls the key";
  Pass();

  // The command: until a key, or until a press, which moves nothing.
  Send(Command::Peek);
  EXPECT_TRUE(Game.View().Peek);
  Send(Command::Undo);
  Send(Command::KeyOf(Command::OtherKey));
  EXPECT_FALSE(Game.View().Peek);
  Send(Command::Peek);
  Send(PressOn(3, 3));
  EXPECT_FALSE(Game.View().Peek);
  EXPECT_FALSE(Game.Board().Sliding);
  EXPECT_EQ(Game.Tally().Moves, 0);
}
