// session_fixture.h: a game session driven as the window drives it, for the session's tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "session/game_session.h"
#include "tests/support/board_setup.h"

using Cells = std::vector<std::int32_t>;

inline GamepackHeader Header(int levels, int dimensionIndex, int timerIndex = 0) {
  GamepackHeader header{};
  header.LevelCount = levels;
  header.DimensionIndex = dimensionIndex;
  header.TimerIndex = timerIndex;
  return header;
}

class Session : public ::testing::Test {
 protected:
  // A level of `header` started, as the window starts one once its load succeeded.
  void Start(const GamepackHeader& header) {
    Game.BeginLoad();
    Game.StartLevel(header);
  }
  // Runs the events as the window would: sounds noted, loads carried out with `Pack`.
  void Carry(const SessionEvents& events) {
    for (const SessionEvent& event : events) {
      switch (event.What) {
        case SessionEvent::PlaySound: Sounds.push_back(event.Sound); break;
        case SessionEvent::LevelFinished: Results.push_back(event); break;
        case SessionEvent::LoadLevel:
          Loads.push_back(event.Level);
          Start(Pack);
          break;
      }
    }
  }
  void Send(const Command& command) { Carry(Game.Handle(command)); }
  void Send(Command::Kind kind) { Send(Command::Of(kind)); }
  void Pass(const HeldKeys& held = {}) {
    Send(Command::KeysOf(held));
    Carry(Game.Advance());
  }
  // Passes until the slide and any steps queued behind it are over.
  void Settle() {
    for (int pass = 0; pass < 1000 && (Game.Board().Sliding || Game.StepsPending() || Game.QueuedMoves());
         ++pass)
      Pass();
    ASSERT_FALSE(Game.Board().Sliding);
  }
  void PlaceBlank(int c, int r) { ::PlaceBlank(Game.Board(), c, r); }
  // A press in the middle of cell (c, r).
  Command PressOn(int c, int r) const {
    const BoardModel& b = Game.Board();
    return Command::PressAt(b.BoardLeft + c * b.TileSize + b.TileSize / 2,
                            b.BoardTop + r * b.TileSize + b.TileSize / 2);
  }
  void Move(int c, int r) {
    ASSERT_TRUE(Game.TryMove(Game.Board().CellIndex(c, r)));
    Settle();
    Pass();
  }
  Cells Grid() const {
    Cells cells;
    const BoardModel& b = Game.Board();
    for (int c = 0; c < b.BoardCols; ++c)
      for (int r = 0; r < b.BoardRows; ++r) cells.push_back(b.Grid[c][r]);
    return cells;
  }
  int Count(SoundIndex sound) const { return int(std::count(Sounds.begin(), Sounds.end(), sound)); }

  std::int64_t Clock = 0;
  std::optional<std::int32_t> NextHint;
  GameSession Game{315, 305, 1u, [this] { return Clock; },
                   [this](const BoardModel&) { return NextHint; }};
  GamepackHeader Pack = Header(2, 1);  // what a load starts
  std::vector<SoundIndex> Sounds;
  std::vector<SessionEvent> Results;  // the levels finished
  std::vector<std::int32_t> Loads;
};
