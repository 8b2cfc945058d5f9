// game_session.h: one game of Kelvaro without widgets: every rule of play, driven by commands.
//
// The session owns the board, the slide in progress, the moves queued behind it, the history, the
// tally, the countdown, the game state and the hint and peek. Input enters through Handle (one
// command at a time); time moves it on through Advance (one frame pass) and CountdownSecond (one
// tick of the one-second timer). What the owner must do in return comes out as events: a sound to
// play, a level to load, a level finished with its tally. The owner loads levels itself and tells
// the session how the load went (BeginLoad, StartLevel, LevelFailed). View() is everything a frame
// shows; drawing never changes the session. Plain C++, no Qt; one thread is its only user.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/history.h"
#include "board/move_queue.h"
#include "gamepack/gamepack.h"
#include "progress/level_tally.h"
#include "progress/places.h"
#include "progress/records.h"

// The game's three sounds, in the order of their resources.
enum SoundIndex { sndAppl = 0, sndGood = 1, sndSlide = 2 };

// Where the session stands; the game states of the window (TGameState) are a coarser view of it.
enum class Phase : std::uint8_t {
  Loading,
  Playing,
  PausedByPlayer,
  PausedByItself,   // the window lost the player on a countdown pack; a click brings them back
  LevelComplete,
  PackComplete,     // the last level of the pack is complete
  GameOver,         // the countdown ran out: the level can be tried again
  LevelUnplayable,  // the level could not be loaded; the previous board stays
};

// An arrow key: the tile on the arrow's far side of the blank moves towards it (Left moves the
// tile right of the blank to the left).
enum class Direction : std::uint8_t { Left, Right, Up, Down };

// The keys the frame pass looks at as held (or tapped since the last pass).
struct HeldKeys {
  bool Left = false, Right = false, Up = false, Down = false;
  bool Space = false;
  bool Peek = false;              // Q: the whole picture while held
  bool SolveCombination = false;  // Tab, Ctrl, End and Insert together
};

struct Command {
  enum Kind : std::uint8_t {
    Tap,         // an arrow pressed since the last pass (Direction)
    Keys,        // the keys held for the coming pass (Held)
    Press,       // a mouse press on the board at a layout point (X, Y)
    GoOn,        // on from a complete level, or the level again after the countdown ran out
    Pause,       // the Pause command: on and off
    LostPlayer,  // the window was minimised or lost the focus to another application
    Undo,
    Redo,
    Restart,     // the level's starting position again
    Hint,
    Peek,        // the whole picture until the next key or press
    KeyPressed,  // any key pressed (Key): it ends a hint and a latched peek
    NewGame,
    WindowBusy,  // a dialog or message box is open, or the window is minimised (On)
    ChooseLevel, // play the level Level of the pack from its start
    SkipLevel,   // on from a level that could not be loaded, to the one after it
    HintFound,   // a hint searched for off the session's thread: the cell Level for the board Layout
  };
  // H leaves the hint it asks for; Q shows the picture at once, before the next pass polls it.
  enum KeyKind : std::uint8_t { ModifierKey, HintKey, PeekKey, OtherKey };

  Kind What = NewGame;
  Direction Arrow = Direction::Left;
  HeldKeys Held;
  std::int32_t X = 0, Y = 0;
  KeyKind Key = OtherKey;
  bool On = false;
  std::int32_t Level = 0;
  std::vector<std::int32_t> Layout;

  static Command Of(Kind kind) { Command c; c.What = kind; return c; }
  static Command TapOf(Direction d) { Command c; c.What = Tap; c.Arrow = d; return c; }
  static Command KeysOf(const HeldKeys& held) { Command c; c.What = Keys; c.Held = held; return c; }
  static Command PressAt(std::int32_t x, std::int32_t y) { Command c; c.What = Press; c.X = x; c.Y = y; return c; }
  static Command KeyOf(KeyKind key) { Command c; c.What = KeyPressed; c.Key = key; return c; }
  static Command Busy(bool on) { Command c; c.What = WindowBusy; c.On = on; return c; }
  static Command LevelOf(std::int32_t level) { Command c; c.What = ChooseLevel; c.Level = level; return c; }
  // The answer to a hint asked for on the board `layout` (BoardModel::Layout): shown only if the
  // board is still that one and the hint still wanted.
  static Command HintFoundOf(std::vector<std::int32_t> layout, std::int32_t cell) {
    Command c; c.What = HintFound; c.Layout = std::move(layout); c.Level = cell; return c;
  }
};

struct SessionEvent {
  enum Kind : std::uint8_t {
    PlaySound,      // Sound
    LoadLevel,      // the level Level of the pack in play
    LevelFinished,  // Result (its Date left for the owner), CountsForRecords
  };
  Kind What = PlaySound;
  SoundIndex Sound = sndAppl;
  std::int32_t Level = 0;
  CompletedLevel Result;
  bool CountsForRecords = true;  // false when the solve combination finished the level
};
using SessionEvents = std::vector<SessionEvent>;

// Everything a frame shows of the session.
struct SessionView {
  TGameState State;
  const BoardModel& Board;
  const GamepackHeader& Header;
  const GamepackTexts& Texts;  // the level's texts in UTF-8
  std::int32_t Level;  // index of the level in play
  bool TimerOn;        // a countdown runs; its pause hides the board
  std::int32_t TimeLeft;
  bool RetryOffered;   // game over from the countdown: Space or a press plays the level again
  bool LoadFailed;     // the level could not be loaded: Space or a press tries again
  std::int64_t Moves;
  std::int64_t Seconds;
  bool NewRecord;           // the level just finished set a record
  bool Hinted;              // hints were taken on the level in play (its records are kept apart)
  std::int32_t HintCell;    // cell of the tile to move next, framed; -1 for none
  bool Peek;                // the whole picture in place of the board while playing
};

// Why `place` can't be the board of a level of `header`, or an empty text when it can: the size
// must be the level's, the tiles and the start a permutation that can be solved, the undo history
// a chain of slides leading from the start to the tiles, the countdown within the level's.
std::string PlaceProblem(const GamepackHeader& header, const LevelPlace& place);

class GameSession {
 public:
  // The cell whose tile should slide next on the board, or nothing. A provider that searches
  // elsewhere returns nothing and later hands the answer in as a HintFound command.
  using HintProvider = std::function<std::optional<std::int32_t>(const BoardModel&)>;
  using Clock = std::function<std::int64_t()>;  // milliseconds of a steady clock

  // The board laid out for a frame of `frameWidth` x `frameHeight` layout pixels; shuffles use
  // `seed`.
  GameSession(std::int32_t frameWidth, std::int32_t frameHeight, std::uint32_t seed, Clock clock,
              HintProvider hints = {});

  SessionEvents Handle(const Command& command);
  // One frame pass: the slide steps on, queued steps run, the held keys act.
  SessionEvents Advance();
  // One second of the countdown.
  SessionEvents CountdownSecond();

  // Loading, as the owner does it: BeginLoad, then StartLevel with the level's header (its
  // board freshly shuffled) or LevelFailed (the previous board stays, the game is over).
  void BeginLoad();
  void StartLevel(const GamepackHeader& header);
  void LevelFailed();
  // Starts the level just loaded (its header given) at the board the player left, as StartLevel
  // does a fresh one. False, with the reason in `problem` and nothing changed, when the place
  // does not fit the level (see PlaceProblem); the owner then starts the level afresh.
  bool ResumeLevel(const GamepackHeader& header, const LevelPlace& place, std::string* problem);
  // Where the player stands in the pack, to be kept for the next game: the level play goes on at,
  // its board while it is being played, and the furthest level and the finish carried on from
  // `before` (what was kept for this pack until now).
  PackPlace Place(const PackPlace& before) const;
  // The owner found that the level just finished set a record.
  void MarkNewRecord() { NewRecord = true; }

  // Slide speed in pixels per frame (1..16), and whether "good" and "slide" are heard.
  void SetSlideSpeed(std::int32_t pixelsPerFrame) { SlideSpeed = pixelsPerFrame; }
  void SetSoundEffects(bool on) { SoundEffects = on; }
  void SetHintProvider(HintProvider hints) { Hints = std::move(hints); }
  void SetClock(Clock clock) { Now = std::move(clock); }

  SessionView View() const;
  Phase CurrentPhase() const { return Current; }
  TGameState GameState() const;
  std::int32_t Level() const { return LevelIndex; }
  const GamepackHeader& Header() const { return LevelHeader; }
  // The texts of the pack in play, as its file holds them (beyond Windows-1252 when it has a
  // text section); StartLevel and ResumeLevel take them from the header, and the owner sets the
  // file's own after either.
  void UseTexts(GamepackTexts texts) { LevelTexts = std::move(texts); }
  bool TimerOn() const { return CountdownOn; }
  std::int32_t TimeLeft() const { return SecondsLeft; }
  bool PauseMarked() const { return PauseMark; }  // the Pause command's check mark
  bool CanUndo() const { return Current == Phase::Playing && History.CanUndo(); }
  bool CanRedo() const { return Current == Phase::Playing && History.CanRedo(); }
  bool CanHint() const;
  // Whether New game or Restart would throw away something the player made: moves on the board,
  // or (New game) a level past the first.
  bool NewGameLoses() const { return LevelIndex > 0 || BoardHasMoves(); }
  bool RestartLoses() const { return BoardHasMoves(); }
  bool Peeking() const;
  // The level's clock runs now (its shown time changes by itself every second).
  bool ClockRunning() const { return Current == Phase::Playing && !Busy && ClockStarted; }
  std::int32_t HintCell() const { return HintAt; }
  const LevelTally& Tally() const { return Progress; }
  bool NewRecordSet() const { return NewRecord; }
  // A hint waiting for the slide in progress to end.
  bool StepsPending() const { return HintWanted; }
  std::size_t QueuedMoves() const { return PendingMoves.Size(); }

  // The board; tests and the level's set-up may arrange it.
  const BoardModel& Board() const { return TheBoard; }
  BoardModel& Board() { return TheBoard; }
  // Puts the countdown at `seconds`, and the session at `level` in `phase` as it stands, without
  // the side effects of a transition (tests arrange states with them).
  void SetTimeLeft(std::int32_t seconds) { SecondsLeft = seconds; }
  void Arrange(Phase phase, std::int32_t level) {
    Current = phase;
    LevelIndex = level;
  }

  // The board's rules with the session's bookkeeping, under the game's own names.
  bool TryMove(std::int32_t cell);  // a slide by the player: recorded, counted, "slide" heard
  void Shuffle();
  bool CheckSolved();               // complete: "good", the picture whole, the result out
  void PollKeys();

 private:
  void Enter(Phase phase);
  void StartLevelProgress();
  void UpdateStopwatch();
  void StartClock();
  void Emit(SessionEvent event) { Out.push_back(event); }
  void Sound(SoundIndex sound);
  bool Paused() const { return Current == Phase::PausedByPlayer || Current == Phase::PausedByItself; }
  void RequestLoad(std::int32_t level);
  void TogglePause();
  void PauseByItself();
  void GoOn();
  void Press(std::int32_t x, std::int32_t y);
  void Step(bool undo);
  bool StartHistorySlide(std::optional<std::int32_t> cell);
  bool FinishSlideAtOnce();  // ends the slide in progress; false when that completed the picture
  void RunPendingHint();
  void ChooseLevel(std::int32_t level);
  void SkipLevel();
  bool BoardHasMoves() const;
  void AskHint();
  void ShowHint();
  void NewGame();
  void Restart();
  void ClearAids();  // hint, hint asked for and latched peek
  SessionEvents TakeEvents();

  BoardModel TheBoard;
  GamepackHeader LevelHeader{};
  GamepackTexts LevelTexts;
  std::mt19937 Random;
  Clock Now;
  HintProvider Hints;
  Phase Current = Phase::Loading;
  std::int32_t LevelIndex = 0;
  bool CountdownOn = false;
  std::int32_t SecondsLeft = 0;
  bool PauseMark = false;
  bool Busy = false;
  HeldKeys Held;
  MoveQueue PendingMoves;       // arrows tapped since the last pass
  MoveHistory History;
  LevelTally Progress;
  std::int32_t StartGrid[GridCapacity][GridCapacity] = {};  // for Restart
  std::int32_t HintAt = -1;    // the cell framed as the hint
  bool HintWanted = false;     // a hint asked for during a slide
  bool HintAwaited = false;    // a hint asked of the provider that did not answer at once
  bool ClockStarted = false;   // the level's time runs from its first move
  bool PeekLatched = false;    // the Peek command, until the next key or press
  bool NewRecord = false;
  std::int32_t SlideSpeed = 10;
  bool SoundEffects = true;
  SessionEvents Out;
};
