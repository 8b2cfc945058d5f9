// The place a player leaves a pack at: what the session keeps in each state, a board taken up
// again with its moves, time, countdown and history, and saved places that do not fit refused.
// Also tiles that look alike, which complete the picture in either order.
#include <gtest/gtest.h>

#include "tests/session/session_fixture.h"

namespace {

// A 3 x 3 place: the blank moved up once from the solved corner (one move made).
LevelPlace OneMoveIn() {
  LevelPlace place;
  place.Dimension = 3;
  place.StartTiles = {0, 1, 2, 3, 4, 5, 6, 7, 9};
  place.Tiles = {0, 1, 2, 3, 4, 5, 6, 9, 7};  // tile 7 slid down from cell 7 into cell 8
  place.Done = {{7, 8}};
  place.Moves = 1;
  place.ElapsedMs = 12'345;
  return place;
}

}  // namespace

TEST_F(Session, ABoardLeftIsTakenUpAgainWithItsMovesTimeCountdownAndHistory) {
  Pack = Header(3, 1, 2);  // 4 x 4, 60 s
  Start(Pack);
  Send(Command::LevelOf(1));
  Game.SetSlideSpeed(16);
  const Cells start = Grid();
  const BoardModel& b = Game.Board();
  for (int step = 0; step < 3; ++step) {
    const int blank = b.FindBlank();
    ASSERT_TRUE(Game.TryMove(blank >= b.BoardCols ? blank - b.BoardCols : blank + b.BoardCols));
    Settle();
  }
  Send(Command::Undo);
  Settle();
  Clock += 4'000;
  Carry(Game.CountdownSecond());
  Pass();
  const Cells left = Grid();
  const PackPlace place = Game.Place({});
  EXPECT_EQ(place.Level, 1);
  EXPECT_EQ(place.Furthest, 1);
  ASSERT_TRUE(place.Board);
  EXPECT_EQ(place.Board->Moves, 4);
  EXPECT_EQ(place.Board->TimeLeft, 59);
  EXPECT_EQ(place.Board->Done.size(), 2u);
  EXPECT_EQ(place.Board->Undone.size(), 1u);

  // Another game: the level loaded again and taken up where it was left.
  GameSession again{315, 305, 99u, [this] { return Clock; }};
  std::string problem;
  again.BeginLoad();
  ASSERT_TRUE(again.ResumeLevel(Pack, *place.Board, &problem)) << problem;
  Cells cells;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) cells.push_back(again.Board().Grid[c][r]);
  EXPECT_EQ(cells, left);
  EXPECT_EQ(again.Tally().Moves, 4);
  EXPECT_EQ(again.Tally().Time.ElapsedMs(), 4'000);
  EXPECT_EQ(again.TimeLeft(), 59);
  EXPECT_TRUE(again.CanRedo());
  Clock += 9'000;
  (void)again.Advance();
  EXPECT_EQ(again.Tally().Time.ElapsedMs(), 4'000) << "the clock runs again from the next move";
  // Restart goes back to the level's own shuffle.
  (void)again.Handle(Command::Of(Command::Restart));
  cells.clear();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) cells.push_back(again.Board().Grid[c][r]);
  EXPECT_EQ(cells, start);
}

TEST_F(Session, ThePlaceKeptAfterALevelAfterTheLastAndAfterGameOver) {
  Pack = Header(2, 0);
  Start(Pack);
  Game.SetSlideSpeed(16);
  PlaceBlank(2, 1);
  Move(2, 2);
  ASSERT_EQ(Game.CurrentPhase(), Phase::LevelComplete);
  PackPlace place = Game.Place({});
  EXPECT_EQ(place.Level, 1) << "play goes on at the next level";
  EXPECT_FALSE(place.Board);
  EXPECT_EQ(place.Furthest, 1);
  Send(Command::GoOn);
  PlaceBlank(2, 1);
  Move(2, 2);
  ASSERT_EQ(Game.CurrentPhase(), Phase::PackComplete);
  place = Game.Place(place);
  EXPECT_EQ(place.Level, 0) << "a finished pack starts again from its first level";
  EXPECT_TRUE(place.Finished);
  EXPECT_EQ(place.Furthest, 1);
  // What was reached before is never forgotten.
  Send(Command::GoOn);
  EXPECT_EQ(Game.Place(place).Furthest, 1);
  EXPECT_TRUE(Game.Place(place).Finished);

  Pack = Header(2, 0, 1);
  Start(Pack);
  Game.SetTimeLeft(1);
  Carry(Game.CountdownSecond());
  ASSERT_EQ(Game.CurrentPhase(), Phase::GameOver);
  EXPECT_FALSE(Game.Place({}).Board) << "after game over the level starts afresh";
}

TEST(SavedPlace, PlacesThatDoNotFitTheLevelAreRefused) {
  const GamepackHeader header = Header(1, 0, 1);  // 3 x 3, 30 s
  LevelPlace fits = OneMoveIn();
  fits.TimeLeft = 10;
  EXPECT_EQ(PlaceProblem(header, fits), "");
  struct Case {
    const char* What;
    void (*Spoil)(LevelPlace&);
  };
  const Case cases[] = {
      {"another size", [](LevelPlace& p) { p.Dimension = 4; }},
      {"a cell missing", [](LevelPlace& p) { p.Tiles.pop_back(); }},
      {"a tile twice", [](LevelPlace& p) { p.Tiles[0] = 1; }},
      {"a tile that is no tile", [](LevelPlace& p) { p.Tiles[0] = 8; }},
      {"two tiles swapped: no slides reach it", [](LevelPlace& p) { std::swap(p.Tiles[0], p.Tiles[1]); }},
      {"a start no slides reach", [](LevelPlace& p) { std::swap(p.StartTiles[0], p.StartTiles[1]); }},
      {"a history that does not lead to the start", [](LevelPlace& p) { p.Done.clear(); }},
      {"a history move that is no slide", [](LevelPlace& p) { p.Done = {{0, 8}}; }},
      {"a redo that can't be made", [](LevelPlace& p) { p.Undone = {{0, 1}}; }},
      {"negative moves", [](LevelPlace& p) { p.Moves = -1; }},
      {"no countdown left", [](LevelPlace& p) { p.TimeLeft = 0; }},
      {"more countdown than the level has", [](LevelPlace& p) { p.TimeLeft = 31; }},
  };
  for (const Case& c : cases) {
    LevelPlace spoilt = fits;
    c.Spoil(spoilt);
    EXPECT_NE(PlaceProblem(header, spoilt), "") << c.What;
  }
  // Refused, the session is left as it was.
  GameSession game{315, 305, 1u, [] { return std::int64_t{0}; }};
  LevelPlace wrong = fits;
  wrong.Dimension = 5;
  std::string problem;
  EXPECT_FALSE(game.ResumeLevel(header, wrong, &problem));
  EXPECT_EQ(game.GameState(), gsLoading);
  EXPECT_FALSE(problem.empty());
}

TEST_F(Session, TilesThatLookAlikeCompleteThePictureInEitherOrder) {
  Start(Header(1, 0));
  Game.SetSlideSpeed(16);
  PlaceBlank(2, 1);
  BoardModel& b = Game.Board();
  std::swap(b.Grid[0][0], b.Grid[0][1]);  // tiles 0 and 1 change places
  Move(2, 2);
  EXPECT_EQ(Game.GameState(), gsPlaying) << "different pictures: not complete";
  Start(Header(1, 0));
  PlaceBlank(2, 1);
  std::swap(b.Grid[0][0], b.Grid[0][1]);
  b.Looks[1] = 0;  // tile 1's picture has exactly tile 0's pixels
  Move(2, 2);
  EXPECT_EQ(Game.GameState(), gsLevelComplete);
}
