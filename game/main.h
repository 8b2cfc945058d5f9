// main.h: the game window TForm1: start-up, frame loop, states, menu handlers, board moves.
//
// TForm1 owns every long-lived object of the game: the loaded gamepack header, the board (the
// Board member), the back buffer and the tile pictures, the three sound effects, the settings
// and the music player. It ties the units beside it together: the level loader reads a level
// (level_loader.h), the level picture makes the tiles (level_picture.h), the frame painter draws
// a read-only view of the state (frame_painter.h), the settings table reads and writes the
// settings (settings_table.h), the menu is built in menu.cpp and shown frames go to the paint
// box (paint_box.h). The window shows the game at a zoom (whole factors, see ShownZoom): its
// client area, the panel and the paint box are that many times their 100 % sizes, and the back
// buffer is drawn at the zoom times the screen's pixel ratio, while the board's geometry stays in
// the layout pixels of 100 %. Everything runs on the GUI thread. No exception leaves a handler: errors
// from the player or from a level's picture are shown in a message box and the game goes on.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QMainWindow>
#include <QString>
#include <QSize>
#include <QTimer>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "board/board.h"
#include "board/history.h"
#include "board/move_queue.h"
#include "game/frame_painter.h"
#include "game/hint_source.h"
#include "game/paint_box.h"
#include "game/sound_output.h"
#include "gamepack/gamepack.h"
#include "progress/level_tally.h"
#include "progress/records.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class KeyState;

enum SoundIndex { sndAppl = 0, sndGood = 1, sndSlide = 2 };

// The largest zoom from `wanted` down to 1 whose client area (326 x 315 at 100 %), with `extra`
// around it (menu bar, window frame), fits into `area`; 1 when none does.
int FittingZoom(int wanted, const QSize& area, const QSize& extra);

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // Runs the whole start-up, the first level load included. Without a player or an effect
  // output the program's own are made. When the first load fails the application has been
  // told to end (QuitRequested()); the caller should not show the window then.
  // `startPack`, when given, is a gamepack path (opened as it is, not looked up) played in
  // place of the saved gamepack for this run, without changing GamepackName. When it can't be
  // loaded the player is told "Can't load gamepack!" and the game goes on with the saved one.
  explicit TForm1(std::unique_ptr<MusicPlayer> player = nullptr,
                  std::unique_ptr<SoundEffectOutput> soundOutput = nullptr,
                  QWidget* parent = nullptr, const QString& startPack = QString());
  ~TForm1() override;  // shut-down: stops the music, writes the settings

  // Components (object names as the fields).
  QFrame* Panel1 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QTimer* Timer1 = nullptr;
  QMenu* File1 = nullptr;
  QAction* NewGame1 = nullptr;
  QAction* Restart1 = nullptr;
  QAction* Pause1 = nullptr;
  QAction* N4 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* Redo1 = nullptr;
  QAction* Hint1 = nullptr;
  QAction* Peek1 = nullptr;
  QAction* N5 = nullptr;
  QAction* Records1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Options1 = nullptr;
  QAction* Settings1 = nullptr;
  QAction* N2 = nullptr;
  QAction* OnTop1 = nullptr;
  QAction* N3 = nullptr;
  QAction* Music1 = nullptr;
  QAction* SoundFX1 = nullptr;
  QAction* N6 = nullptr;
  QAction* ShowTally1 = nullptr;
  QAction* TileNumbers1 = nullptr;
  QMenu* View1 = nullptr;
  QAction* ZoomIn1 = nullptr;
  QAction* ZoomOut1 = nullptr;
  QAction* N7 = nullptr;
  std::array<QAction*, 4> ZoomItems{};  // "Zoom100" .. "Zoom400", zoom 1 .. 4
  QAction* N8 = nullptr;
  QAction* FullScreen1 = nullptr;
  QAction* LeaveFullScreen1 = nullptr;  // Escape, in full screen only; not in the menu
  QMenu* Help1 = nullptr;
  QAction* HowToPlay1 = nullptr;
  QAction* About1 = nullptr;

  // The board: grid, geometry and the slide in progress.
  BoardModel Board;
  // The board's fields under their own names, as the window's.
  std::int32_t& BoardLeft = Board.BoardLeft;
  std::int32_t& BoardTop = Board.BoardTop;
  std::int32_t& BoardSize = Board.BoardSize;
  std::int32_t& TileSize = Board.TileSize;
  std::int32_t& BoardCols = Board.BoardCols;
  std::int32_t& BoardRows = Board.BoardRows;
  bool& Sliding = Board.Sliding;
  std::int32_t& SlideFrom = Board.SlideFrom;
  std::int32_t& SlideTo = Board.SlideTo;
  std::int32_t& SlideDX = Board.SlideDX;
  std::int32_t& SlideDY = Board.SlideDY;
  std::int32_t (&Grid)[GridCapacity][GridCapacity] = Board.Grid;

  GamepackHeader Header{};
  TGameState GameState = gsLoading;
  bool LoopRunning = false;
  bool TimerOn = false;
  QImage BackBuffer;
  std::int32_t TimeLeft = 0;
  std::array<QImage, TileCapacity> Tiles;
  std::array<QImage, TileCapacity> InsetTiles;  // made from Tiles whenever they are cut
  std::array<QByteArray, 3> SoundData;  // WAV images "appl", "good", "slide"
  QString VersionText;
  std::vector<std::uint8_t> LevelStream;  // the song on its way to the player, inside LoadLevel
  std::unique_ptr<MusicPlayer> Player;
  // The settings, as stored (see settings_table.h).
  QString PlayMusic;
  QString PlaySoundFX;
  QString GamepackName;
  QString MusicVolume;
  QString SlideSpeed;
  QString OnTop;
  QString Zoom;  // the chosen zoom as a percentage, "100" to "400"
  QString ShowMovesAndTime;
  QString ShowTileNumbers;
  std::int32_t Level = 0;
  // The gamepack given at start-up, while it is being played; empty once the player picks a
  // gamepack in the settings dialog, or when it can't be loaded.
  QString StartPack;
  // The gamepack whose levels New game and the next level load.
  const QString& PackInPlay() const { return StartPack.isEmpty() ? GamepackName : StartPack; }
  // Taps and clicks made during a slide, made one by one as each slide ends.
  MoveQueue PendingMoves;
  // The pause was made by the game itself (the window was minimised or another application took
  // the focus on a countdown pack): a click on the board ends it as well as P.
  bool AutoPaused = false;
  // Game over came from the countdown: Space or a click plays the level again.
  bool CountdownRanOut = false;

  // The zoom of the window in this run: the chosen one, or the largest below it that fits the
  // screen. In full screen ShownZoom is the largest zoom that fits the screen, else WindowZoom.
  int WindowZoom = 1;
  int ShownZoom = 1;
  // The level's picture as stored (JPEG) and the board side it is stretched over, so that a new
  // zoom or pixel ratio can cut the tiles again from the picture at its new size.
  std::vector<std::uint8_t> LevelPicture;
  std::int32_t PictureSide = 0;

  // Loads one level; a bare name is looked up along the gamepack search path. False when the
  // level could not be loaded: either the application has been told to end (an unreadable
  // gamepack, "Can't load gamepack!") or the level's picture was unusable (message shown,
  // state gsGameOver, the previous level's board and song kept).
  bool LoadLevel(const QString& FileName, std::int32_t LevelIndex);
  // True once the application has been told to end; no frame or load runs after that.
  bool QuitRequested() const { return EndRequested; }

  // Menu handlers.
  void NewGame1Click();
  void Pause1Click();
  void Exit1Click();
  void Settings1Click();
  void About1Click();
  void HowToPlay1Click();
  void OnTop1Click();
  void Music1Click();
  void SoundFX1Click();
  void ZoomIn1Click();
  void ZoomOut1Click();
  void ChooseZoom(int zoom);  // a zoom of the window, 1 .. 4, saved as the setting
  void FullScreen1Click();
  void LeaveFullScreen1Click();
  void Restart1Click();   // the level's starting position again, moves and time reset
  void Undo1Click();      // takes the last move back (after the slide in progress)
  void Redo1Click();
  void Hint1Click();      // frames the tile to move next
  void Peek1Click();      // the whole picture until the next key or click
  void Records1Click();
  void ShowTally1Click();
  void TileNumbers1Click();
  void Timer1Timer();
  void PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y);

  void SwitchMusic(bool On);
  void NextLevel();
  void RetryLevel();  // the level in play again: a fresh shuffle and the full countdown
  // Pauses a countdown pack while nobody can play it; nothing on packs without a countdown.
  void PauseByItself();
  // One pass of the frame loop (draw, slide step, keys), unless LoopRunning is false or the
  // end was asked for. The pacing timer calls it; tests may call it directly after
  // StopFramePacing().
  void GameLoop();
  void StopFramePacing();
  // Shows the window and gives it the keyboard focus.
  void ShowAndFocus();

  // Board operations with their sounds and state changes.
  bool TryMove(std::int32_t i);     // plays "slide" when a slide starts
  void Shuffle();                   // with the window's random source
  bool CheckSolved();               // plays "good" and enters gsLevelComplete when complete
  void PollKeys();
  std::int32_t SlideSpeedValue() const;  // SlideSpeed as pixels per frame, 1..16
  void AnimateSlide();              // one slide step at SlideSpeedValue()

  // The board's operations under their own names, as the window's.
  std::int32_t Blank() const { return Board.Blank(); }
  std::int32_t CellIndex(std::int32_t c, std::int32_t r) const { return Board.CellIndex(c, r); }
  std::int32_t CellCol(std::int32_t i) const { return Board.CellCol(i); }
  std::int32_t CellRow(std::int32_t i) const { return Board.CellRow(i); }
  bool OnBoard(std::int32_t c, std::int32_t r) const { return Board.OnBoard(c, r); }
  void FixGeometry(int bufferWidth, int bufferHeight) { Board.FixGeometry(bufferWidth, bufferHeight); }
  void SetDimension(std::int32_t n) { Board.SetDimension(n); }
  std::int32_t FindBlank() const { return Board.FindBlank(); }
  std::int32_t CellAt(std::int32_t x, std::int32_t y) const { return Board.CellAt(x, y); }
  void SolveBoard() { Board.SolveBoard(); }
  bool IsSolvedOrder() const { return Board.IsSolvedOrder(); }
  void ClearSlide() { Board.ClearSlide(); }

  // The player's progress in the level in play. Tally.Time runs on MonotonicMs, which tests
  // may replace.
  LevelTally Tally;
  MoveHistory History;
  std::function<std::int64_t()> MonotonicMs;
  // The cell of the tile framed as the hint, -1 for none; cleared when a tile moves or another
  // key is pressed.
  std::int32_t HintCell = -1;
  // The whole picture is shown: Q held, or the peek command until the next key or click.
  bool PeekLatched = false;
  bool Peeking() const;
  HintSource Hints;
  // The records, and the identity of the gamepack in play (none when its file can't be read).
  RecordBook Records;
  std::optional<PackIdentity> PackInPlayIdentity;
  bool NewRecordSet = false;  // the completed level set a record
  // The grid the level started from, for Restart level.
  std::int32_t StartGrid[GridCapacity][GridCapacity] = {};

  // Undo or redo steps, or a hint, waiting for the slide in progress to end.
  bool StepsPending() const { return PendingHistory != 0 || HintWanted; }
  // A key pressed in the window (not an auto-repeat): it ends a hint or a peek.
  void KeyPressed(int key);
  // Reports to the stopwatch whether the level is being played right now.
  void UpdateStopwatch();

  // What the frame painter draws: a read-only view of the state.
  FrameView View() const;
  // Drawing into BackBuffer with the frame painter; DrawFrame also shows the frame.
  void DrawFrame();
  void ClearBuffer();
  void DrawBoard();
  void DrawStatus();
  void DrawPaused();
  void DrawComplete();
  void DrawGameOver();
  void DrawLoading();
  void DrawCentredNotice(const QString& text, const QColor& colour);

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormClose
  void changeEvent(QEvent* event) override;      // minimised: PauseByItself; full screen
  // Keeps the menu bar out of keyboard navigation (see BuildMenu).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormDestroy();
  void BuildMenu();
  void ReadSettings();
  void WriteSettings();
  void LoadSounds();
  // Runs a modal dialog with the frame loop held, then gives the keyboard back to the window.
  template <class Dialog, class... Args>
  void RunDialog(Args&&... args);
  void PlayEffect(SoundIndex sound);
  void ApplyOnTop(bool on);
  void TakeFocus();  // asks for the keyboard focus when the window is shown
  void FailurePath();
  void ShowCantLoad();      // the "Can't load gamepack!" message box
  // With `savedAtStartUp`, a gamepack that opens but can't be played gives way to the default
  // one after its message.
  bool LoadLevelSteps(const QString& FileName, std::int32_t LevelIndex, bool savedAtStartUp = false);
  void LeaveMenuBarKeyboardMode();
  void ShowError(const QString& text);
  template <class Action>
  void Guarded(Action&& action);
  void ConnectAction(QAction* action, void (TForm1::*handler)());
  // Zoom and full screen.
  bool ZoomFits(int zoom) const;  // the window at this zoom fits the screen's free area
  void ShowAtZoom(int zoom);      // sizes the client area, then the back buffer and tiles
  void KeepCentre(const QRect& before);
  void ApplyWindowMode();         // the layout of full screen or of the window, as it stands
  double BufferScale() const;     // back-buffer pixels per layout pixel
  void MatchBufferScale();        // a new back buffer and tiles when BufferScale() changed
  void CutLevelPicture();         // the tiles from LevelPicture at the back buffer's scale
  void CutBoardTiles();           // Tiles and InsetTiles from the picture on the back buffer
  void UpdateViewMenu();

  QWidget* Stage = nullptr;  // the client area at the zoom, holding Panel1; centred in full screen
  bool FullScreenLayout = false;  // the layout is that of full screen
  QPoint WindowedPlace;           // the window's position before full screen

  void StartLevelProgress();  // a fresh tally and history for the board just shuffled
  bool StartHistorySlide(std::optional<std::int32_t> cell);
  void RunPendingHistory();
  void ShowHint();
  void SubmitRecord();
  void IdentifyPackInPlay(const QString& name);
  void SaveRecords();

  std::unique_ptr<SoundEffectOutput> SoundOutput;
  std::unique_ptr<KeyState> Keys;
  std::unique_ptr<QObject> KeyPressWatcher;  // calls KeyPressed
  QTimer* FrameTimer = nullptr;
  std::mt19937 Random;
  bool EndRequested = false;
  bool FramePacing = true;
  int ErrorBoxes = 0;  // message boxes of errors open: no frame runs meanwhile
  int PendingHistory = 0;  // undo (negative) or redo steps asked for during a slide
  bool HintWanted = false; // a hint asked for during a slide, shown when it ends
  // The file the pack identity was made from, with its size and time, to make it only once.
  QString IdentifiedPath;
  qint64 IdentifiedSize = -1;
  qint64 IdentifiedTime = -1;
};

template <class Action>
void TForm1::Guarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ShowError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowError(QStringLiteral("An unexpected error occurred."));
  }
}
