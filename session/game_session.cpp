// game_session.cpp: the rules of play.
#include "session/game_session.h"

#include <algorithm>
#include <cstring>

namespace {

// Where the tile an arrow moves lies, seen from the blank.
struct ArrowOffset {
  std::int32_t DC, DR;
};

constexpr ArrowOffset OffsetOf(Direction d) {
  switch (d) {
    case Direction::Left: return {1, 0};
    case Direction::Right: return {-1, 0};
    case Direction::Up: return {0, 1};
    case Direction::Down: return {0, -1};
  }
  return {0, 0};
}

bool IsHeld(const HeldKeys& held, Direction d) {
  switch (d) {
    case Direction::Left: return held.Left;
    case Direction::Right: return held.Right;
    case Direction::Up: return held.Up;
    case Direction::Down: return held.Down;
  }
  return false;
}

constexpr Direction Arrows[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};

}  // namespace

GameSession::GameSession(std::int32_t frameWidth, std::int32_t frameHeight, std::uint32_t seed,
                         Clock clock, HintProvider hints)
    : Random(seed), Now(std::move(clock)), Hints(std::move(hints)) {
  TheBoard.FixGeometry(frameWidth, frameHeight);
}

SessionEvents GameSession::TakeEvents() {
  UpdateStopwatch();
  SessionEvents events;
  events.swap(Out);
  return events;
}

SessionEvents GameSession::Handle(const Command& command) {
  switch (command.What) {
    case Command::Tap:
      // Taps made while the board can't take them (paused, loading, peeking) don't act later.
      if (Current == Phase::Playing && !Peeking())
        PendingMoves.Push(QueuedMove::ArrowMove(OffsetOf(command.Arrow).DC, OffsetOf(command.Arrow).DR));
      break;
    case Command::Keys: Held = command.Held; break;
    case Command::Press: Press(command.X, command.Y); break;
    case Command::GoOn: GoOn(); break;
    case Command::Pause: TogglePause(); break;
    case Command::LostPlayer: PauseByItself(); break;
    case Command::Undo: Step(true); break;
    case Command::Redo: Step(false); break;
    case Command::Restart: Restart(); break;
    case Command::Hint: AskHint(); break;
    case Command::HintFound:
      // Shown only where it was asked: the same board, still playing, nothing else meanwhile.
      if (HintAwaited && Current == Phase::Playing && !TheBoard.Sliding && command.Level >= 0 &&
          command.Layout == TheBoard.Layout()) {
        HintAt = command.Level;
        Progress.Hinted = true;
      }
      HintAwaited = false;
      break;
    case Command::Peek:
      if (Current != Phase::Playing) break;
      PeekLatched = true;
      HintAt = -1;
      break;
    case Command::KeyPressed:
      if (command.Key == Command::HintKey) {
        PeekLatched = false;
      } else if (command.Key != Command::ModifierKey) {
        ClearAids();
        if (command.Key == Command::PeekKey) Held.Peek = true;
      }
      break;
    case Command::NewGame: NewGame(); break;
    case Command::WindowBusy: Busy = command.On; break;
    case Command::ChooseLevel: ChooseLevel(command.Level); break;
    case Command::SkipLevel: SkipLevel(); break;
  }
  return TakeEvents();
}

SessionEvents GameSession::Advance() {
  TheBoard.AnimateSlide(SlideSpeed);
  RunPendingHint();
  PollKeys();
  return TakeEvents();
}

SessionEvents GameSession::CountdownSecond() {
  TGameState state = GameState();
  if (CountdownTick(state, CountdownOn, SecondsLeft)) {
    Enter(Phase::GameOver);
    Sound(sndAppl);  // heard whether or not sound effects are on
  }
  return TakeEvents();
}

// ---- states ----

void GameSession::Enter(Phase phase) {
  Current = phase;
  UpdateStopwatch();
}

TGameState GameSession::GameState() const {
  switch (Current) {
    case Phase::Loading: return gsLoading;
    case Phase::Playing: return gsPlaying;
    case Phase::PausedByPlayer:
    case Phase::PausedByItself: return gsPaused;
    case Phase::LevelComplete:
    case Phase::PackComplete: return gsLevelComplete;
    case Phase::GameOver:
    case Phase::LevelUnplayable: return gsGameOver;
  }
  return gsLoading;
}

void GameSession::StartClock() {
  if (ClockStarted) return;
  ClockStarted = true;
  UpdateStopwatch();  // from this very move
}

void GameSession::UpdateStopwatch() {
  if (Now) Progress.Time.Report(Current == Phase::Playing && !Busy && ClockStarted, Now());
}

void GameSession::Sound(SoundIndex sound) {
  if (sound != sndAppl && !SoundEffects) return;
  SessionEvent event;
  event.What = SessionEvent::PlaySound;
  event.Sound = sound;
  Emit(event);
}

void GameSession::TogglePause() {
  if (Current != Phase::Playing && !Paused()) return;
  // The mark and the state may differ: a new game started while paused keeps the mark.
  PauseMark = !PauseMark;
  Enter(PauseMark ? Phase::PausedByPlayer : Phase::Playing);
}

void GameSession::PauseByItself() {
  if (!CountdownOn || Current != Phase::Playing) return;
  PauseMark = true;
  Enter(Phase::PausedByItself);
}

void GameSession::RequestLoad(std::int32_t level) {
  SessionEvent load;
  load.What = SessionEvent::LoadLevel;
  load.Level = level;
  Emit(load);
}

void GameSession::GoOn() {
  if (Current == Phase::LevelComplete || Current == Phase::PackComplete) {
    ++LevelIndex;
    // After the last level the pack starts again from its first.
    if (LevelIndex + 1 > LevelHeader.LevelCount) {
      NewGame();
      return;
    }
  } else if (Current != Phase::GameOver && Current != Phase::LevelUnplayable) {
    return;
  }
  // After game over the level is played again; after a failed load it is tried again.
  RequestLoad(LevelIndex);
}

void GameSession::NewGame() { ChooseLevel(0); }

void GameSession::ChooseLevel(std::int32_t level) {
  LevelIndex = std::max(level, 0);
  RequestLoad(LevelIndex);
}

void GameSession::SkipLevel() {
  if (Current != Phase::LevelUnplayable) return;
  // Past the last level the pack starts again from its first.
  const std::int32_t next = LevelIndex + 1;
  ChooseLevel(LevelHeader.LevelCount > 0 && next >= LevelHeader.LevelCount ? 0 : next);
}

// ---- loading ----

void GameSession::BeginLoad() { Enter(Phase::Loading); }

void GameSession::StartLevel(const GamepackHeader& header) {
  LevelHeader = header;
  LevelTexts = TextsOf(header);
  CountdownOn = header.TimerIndex != 0;
  if (CountdownOn) SecondsLeft = CountdownSecondsOf(header.TimerIndex).value_or(0);
  TheBoard.SetDimension(DimensionOf(header.DimensionIndex).value_or(TheBoard.BoardCols));
  TheBoard.ClearSlide();  // a slide of the previous board must not run on over this one
  PendingMoves.Clear();
  Shuffle();
  Enter(Phase::Playing);
  StartLevelProgress();
}

void GameSession::LevelFailed() {
  PendingMoves.Clear();
  Enter(Phase::LevelUnplayable);
}

void GameSession::StartLevelProgress() {
  std::memcpy(StartGrid, TheBoard.Grid, sizeof StartGrid);
  History.Clear();
  Progress.Reset();
  ClockStarted = false;
  UpdateStopwatch();
  ClearAids();
  NewRecord = false;
}

void GameSession::ClearAids() {
  HintAt = -1;
  HintWanted = false;
  HintAwaited = false;
  PeekLatched = false;
}

// ---- moves ----

bool GameSession::Peeking() const {
  return Current == Phase::Playing && (PeekLatched || Held.Peek);
}

bool GameSession::TryMove(std::int32_t cell) {
  if (Peeking() || !TheBoard.TryMove(cell)) return false;
  History.Record(TheBoard.SlideFrom, TheBoard.SlideTo);
  ++Progress.Moves;
  StartClock();
  HintAt = -1;
  Sound(sndSlide);
  return true;
}

void GameSession::Shuffle() { TheBoard.Shuffle(Random); }

bool GameSession::CheckSolved() {
  if (!TheBoard.IsSolvedOrder()) return false;
  Sound(sndGood);
  Enter(LevelIndex + 1 >= LevelHeader.LevelCount ? Phase::PackComplete : Phase::LevelComplete);
  ClearAids();
  PendingMoves.Clear();
  NewRecord = false;
  SessionEvent finished;
  finished.What = SessionEvent::LevelFinished;
  finished.Result = {LevelIndex + 1, Progress.Moves, Progress.Time.ElapsedSeconds(), Progress.Hinted, {}};
  finished.CountsForRecords = !Progress.SolveUsed;
  Emit(finished);
  return true;
}

void GameSession::Press(std::int32_t x, std::int32_t y) {
  if (PeekLatched) {
    // The press that ends the peek moves nothing: the board was not in sight.
    PeekLatched = false;
    return;
  }
  if (Current == Phase::PausedByItself) {
    // The press only brings the player back; it moves nothing.
    TogglePause();
    return;
  }
  if (Current != Phase::Playing) {
    // Going on from a complete level or retrying moves nothing on the new board either.
    GoOn();
    return;
  }
  const std::int32_t cell = TheBoard.CellAt(x, y);
  if (cell < 0) return;
  // A press during a slide ends that slide at once and starts its own.
  if (TheBoard.Sliding && !FinishSlideAtOnce()) return;
  TryMove(cell);
  CheckSolved();
}

bool GameSession::FinishSlideAtOnce() {
  TheBoard.FinishSlide();
  return !CheckSolved();
}

void GameSession::PollKeys() {
  if ((Current == Phase::LevelComplete || Current == Phase::PackComplete || Current == Phase::GameOver ||
       Current == Phase::LevelUnplayable) &&
      Held.Space)
    GoOn();
  if (Current != Phase::Playing) {
    PendingMoves.Clear();  // taps made before a pause or a load don't act after it
    return;
  }
  // Every tap counts: each ends the slide before it at once and starts its own, so the board is
  // never more than one slide behind the player.
  if (!PendingMoves.Empty()) {
    PendingMoves.PerformAll(TheBoard, [this] { return FinishSlideAtOnce(); },
                            [this](std::int32_t cell) { return TryMove(cell); });
    if (Current != Phase::Playing) return;
  }
  if (TheBoard.Sliding) return;
  // The slide that just ended may have finished the picture: no move starts on a finished board.
  if (CheckSolved()) return;
  for (Direction d : Arrows) {
    if (!IsHeld(Held, d)) continue;
    const std::int32_t b = TheBoard.FindBlank();
    const std::int32_t c = TheBoard.CellCol(b) + OffsetOf(d).DC, r = TheBoard.CellRow(b) + OffsetOf(d).DR;
    if (TheBoard.OnBoard(c, r)) TryMove(TheBoard.CellIndex(c, r));
  }
  if (Held.SolveCombination) {
    TheBoard.SolveBoard();
    Progress.SolveUsed = true;
  }
  CheckSolved();
}

// ---- undo, redo, restart, hints ----

void GameSession::Step(bool undo) {
  if (Current != Phase::Playing || Peeking()) return;
  // Like a tap, a step during a slide ends that slide at once; none follows a finished picture.
  if (TheBoard.Sliding && !FinishSlideAtOnce()) return;
  StartHistorySlide(undo ? History.Undo() : History.Redo());
}

bool GameSession::StartHistorySlide(std::optional<std::int32_t> cell) {
  if (!cell || !TheBoard.TryMove(*cell)) return false;
  ++Progress.Moves;
  StartClock();
  HintAt = -1;
  Sound(sndSlide);
  return true;
}

void GameSession::RunPendingHint() {
  if (!HintWanted || TheBoard.Sliding) return;
  HintWanted = false;
  // The slide that just ended may have finished the picture: no hint is shown for it.
  if (!TheBoard.IsSolvedOrder()) ShowHint();
}

void GameSession::Restart() {
  if (Current != Phase::Playing && !Paused()) return;
  TheBoard.ClearSlide();
  std::memcpy(TheBoard.Grid, StartGrid, sizeof StartGrid);
  if (CountdownOn) SecondsLeft = CountdownSecondsOf(LevelHeader.TimerIndex).value_or(SecondsLeft);
  StartLevelProgress();
}

void GameSession::AskHint() {
  if (Current != Phase::Playing) return;
  PeekLatched = false;
  if (TheBoard.Sliding) {
    HintWanted = true;
    return;
  }
  ShowHint();
}

bool GameSession::CanHint() const {
  return Current == Phase::Playing && !Peeking() && !TheBoard.IsSolvedOrder() && static_cast<bool>(Hints);
}

void GameSession::ShowHint() {
  if (Current != Phase::Playing || TheBoard.IsSolvedOrder() || !Hints) return;
  const std::optional<std::int32_t> cell = Hints(TheBoard);
  HintAwaited = !cell;
  if (!cell) return;
  HintAt = *cell;
  Progress.Hinted = true;
}

SessionView GameSession::View() const {
  return SessionView{GameState(),        TheBoard,          LevelHeader,     LevelTexts,      LevelIndex,
                     CountdownOn,        SecondsLeft,       Current == Phase::GameOver,
                     Current == Phase::LevelUnplayable,
                     Progress.Moves,     Progress.Time.ElapsedSeconds(),    NewRecord,
                     Progress.Hinted,    HintAt,            Peeking()};
}
