// main.h: the game window TForm1: an adapter between Qt and the game session.
//
// The rules of play live in the session (session/game_session.h). The window turns keys, presses
// and menu commands into the session's commands, runs the frame timer that advances it, paints
// its view with the frame painter (frame_painter.h) and carries out its events: sounds, level
// loads (the level loader, level_loader.h, and the level picture, level_picture.h) and results
// for the records. It owns the long-lived objects of the program: the back buffer and the tile
// pictures, the sound effects, the typed settings (settings/game_settings.h), the music player,
// the records and the hints. The window shows the game at the largest factor that fits its
// client area (any factor, centred on black); the back buffer is drawn at that factor times the
// screen's pixel ratio, while the board's geometry stays in the layout pixels of 100 %
// (zoom.cpp). The menu is built in menu.cpp. Everything runs on the GUI thread; no exception
// leaves a handler: errors are shown in a message box and the game goes on.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/frame_painter.h"
#include "game/hint_source.h"
#include "game/paint_box.h"
#include "game/sound_output.h"
#include "progress/places.h"
#include "progress/recent.h"
#include "progress/records.h"
#include "packbuild/picture_pack.h"
#include "session/game_session.h"
#include "settings/game_settings.h"

class QAction;
class QFrame;
class QKeySequence;
class QMenu;
class QMenuBar;
class QTimer;
class KeyState;

// The largest zoom from `wanted` down to 1 whose client area (326 x 315 at 100 %), with `extra`
// around it (menu bar, window frame), fits into `area`; 1 when none does.
int FittingZoom(int wanted, const QSize& area, const QSize& extra);
// The zoom of a first start: the largest whole one whose window takes at most two thirds of the
// free area's height (and fits its width).
int FirstStartZoom(const QSize& area, const QSize& extra);
// The factor the game's layout is shown at in a client area: the largest that fits it.
double StageFactor(const QSize& area);

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // Runs the whole start-up, the first level load included. Without a player or an effect
  // output the program's own are made. When the first load fails the application has been
  // told to end (QuitRequested()); the caller should not show the window then.
  // `startPack`, when given, is a gamepack path (opened as it is, not looked up) played in
  // place of the saved gamepack for this run, without changing GamepackName. When it can't be
  // loaded the player is told why and the game goes on with the saved one.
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
  QAction* OpenPicture1 = nullptr;
  QAction* OpenGamepack1 = nullptr;
  QAction* NewGamepack1 = nullptr;
  QMenu* Recent1 = nullptr;
  QAction* N9 = nullptr;
  QAction* NewGame1 = nullptr;
  QAction* Restart1 = nullptr;
  QAction* Pause1 = nullptr;
  QAction* N4 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* Redo1 = nullptr;
  QAction* Hint1 = nullptr;
  QAction* Peek1 = nullptr;
  QAction* N5 = nullptr;
  QAction* Levels1 = nullptr;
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
  QAction* HighContrast1 = nullptr;
  QMenu* View1 = nullptr;
  QAction* ZoomIn1 = nullptr;
  QAction* ZoomOut1 = nullptr;
  QAction* N7 = nullptr;
  std::array<QAction*, MaxZoom> ZoomItems{};  // "Zoom100" .. "Zoom400", zoom 1 .. 4
  QAction* N8 = nullptr;
  QAction* FullScreen1 = nullptr;
  QAction* LeaveFullScreen1 = nullptr;  // Escape, in full screen only; not in the menu
  QMenu* Help1 = nullptr;
  QAction* HowToPlay1 = nullptr;
  QAction* About1 = nullptr;

  // The game in play: the board, the state, the level, the countdown and the player's progress.
  GameSession& Session() { return Game; }
  const GameSession& Session() const { return Game; }
  const GameSettings& Settings() const { return Options; }
  const QString& VersionText() const { return Version; }
  const QImage& BackBuffer() const { return Buffer; }
  const std::array<QImage, TileCapacity>& Tiles() const { return TilePictures; }
  bool LoopRunning() const { return Looping; }
  // The factor the game's layout is shown at: the largest that fits the client area (1 at 100 %).
  double ShownFactor() const { return ShownScale; }
  // True once the application has been told to end; no frame or load runs after that.
  bool QuitRequested() const { return EndRequested; }

  // Loads one level; a bare name is looked up along the gamepack search path. False when the
  // level could not be loaded: either the application has been told to end (an unreadable
  // gamepack, "Can't load gamepack!") or the level's picture was unusable (message shown, the
  // game over, the previous level's board and song kept).
  bool LoadLevel(const QString& FileName, std::int32_t LevelIndex);

  // Handlers of the menu, the timer and the paint box.
  void NewGame1Click();
  void Pause1Click();
  void Exit1Click();
  void Settings1Click();
  void About1Click();
  void OnTop1Click();
  void Music1Click();
  void SoundFX1Click();
  void Timer1Timer();
  void PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y);
  void SwitchMusic(bool On);
  void NextLevel();
  // One pass of the frame loop (the session advances, then the frame is drawn), unless the loop
  // is held or the end was asked for. The pacing timer calls it; tests may call it directly
  // after StopFramePacing().
  void GameLoop();
  void StopFramePacing();
  // Draws the session's view into the back buffer and shows it.
  void DrawFrame();
  // The frames painted by the frame loop so far; a pass whose frame would look like the last one
  // paints none.
  std::uint64_t FramesPainted() const { return Painted; }
  void ClearBuffer();
  // Shows the window and gives it the keyboard focus.
  void ShowAndFocus();

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormClose
  void changeEvent(QEvent* event) override;      // minimised: the player is gone; full screen
  // Keeps the menu bar out of keyboard navigation (see BuildMenu).
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A picture or a gamepack dropped on the window is played (own_files.cpp).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The paint box at 100 %: the back buffer's size in layout pixels, which the board is laid out in.
  static constexpr int FrameWidth = 315;
  static constexpr int FrameHeight = 305;

  void FormCreate();
  void FormDestroy();
  void BuildMenu();  // menu.cpp
  void BuildFileMenu();
  void BuildViewMenu();
  void BuildOptionsAndHelpMenus();
  void BuildBoardKeys();
  QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                      const QKeySequence& shortcut, void (TForm1::*handler)());
  void ConnectAction(QAction* action, void (TForm1::*handler)());
  void LeaveMenuBarKeyboardMode();
  void LoadSounds();
  void WriteSettings();

  // The session's side: commands in, events out.
  void Send(const Command& command);
  void Carry(const SessionEvents& events);
  void PlayEffect(SoundIndex sound);
  void ReportBusy();      // tells the session whether the player can play right now
  void SyncMenu();        // every check mark from the session and the settings
  void SyncPauseMark();   // the one mark the session's commands change
  void SyncCommands();    // Undo, Redo and Hint enabled only when they can act
  void KeyPressed(int key);
  void WakeLoop();  // the next pass at once when the loop rests
  HeldKeys PolledKeys() const;
  FrameView View() const;

  // Menu commands of the session.
  void Restart1Click();
  void Undo1Click();
  void Redo1Click();
  void Hint1Click();
  void Peek1Click();
  void Records1Click();
  void Levels1Click();
  void HowToPlay1Click();
  void ShowTally1Click();
  void TileNumbers1Click();
  void HighContrast1Click();

  // Dialogs (dialog_commands.cpp). RunDialog runs `show` (which shows one modally) with the
  // frame loop held, then gives the keyboard back to the window.
  template <class Show>
  void RunDialog(Show&& show);
  void ApplySettings(const GameSettings& edited, bool otherPack);  // otherPack: start it
  void ApplyOnTop(bool on);
  void TakeFocus();  // asks for the keyboard focus when the window is shown
  void ShowError(const QString& text);
  template <class Action>
  void Guarded(Action&& action);

  // Packs and levels (level_flow.cpp).
  const QString& PackInPlay() const { return StartPack.isEmpty() ? Options.GamepackName : StartPack; }
  void FailurePath();
  // Opens the pack in play where the player left it, saying which of its levels are damaged.
  // `savedAtStartUp`: it is the saved choice, which gives way to the default pack when it can't
  // be played.
  void OpenPack(bool savedAtStartUp);
  bool LoadLevelSteps(QString FileName, std::int32_t LevelIndex);  // a copy: the start pack may be cleared
  void StartOrResume(const GamepackHeader& header, std::int32_t level);
  // A level failed to load: the player skips it or tries again; when no level of the pack can
  // be loaded, the next pack (NextPack) is played.
  void LevelCannotBePlayed(const QString& FileName, std::int32_t LevelIndex, std::int32_t levelCount,
                           const std::string& reason);
  // The pack in play can no longer be opened or read as a whole: try again, or leave it for the
  // next pack (NextPack).
  void PackCannotBePlayed(const QString& FileName, const std::string& reason);
  QString NextPack() const;  // the pack that stands in when the one in play gives way
  void GiveWay();            // plays NextPack
  // After a load that failed: a box with `leave` and "Try again"; run once the load has returned.
  void AskAfterFailedLoad(const QString& text, const QString& leave, std::function<void()> onLeave);
  void SubmitRecord(CompletedLevel completed);  // dated today
  void KeepPlace();  // the player's place in the pack in play, saved for the next game
  void IdentifyPackInPlay(const QString& name);
  // Asks whether to go on with a command that throws moves away; `ask` is cleared for good when
  // the player ticks "Don't ask again".
  bool Confirm(const QString& question, bool& ask);

  // Files of the player's own (own_files.cpp): a picture played as a pack of one level, a pack
  // opened for this run, File > Recent.
  void OpenPicture1Click();
  void OpenGamepack1Click();
  void NewGamepack1Click();
  bool SaveNewGamepack(const PackPlan& plan, const QString& fileName);  // false: the dialog stays
  void OpenFile(const QString& path);  // a picture or a pack, told apart by their first bytes
  void PlayPictureFile(const QString& path);
  // Whether the stored picture's tiles differ on the chosen board, or the player takes the
  // largest board on which they do (then in `choice`); false when it can't be played.
  bool TilesCanBeToldApart(const std::vector<std::uint8_t>& stored, PictureChoice& choice);
  // Plays the pack for this run; `title` is what File > Recent will show (by default its name and
  // description).
  void OpenGamepackFile(const QString& path, QString title = {});
  void PlayPackForThisRun(const QString& path, const QString& title);  // and remembered in Recent
  void FillRecentMenu();

  // The board for assistive technologies and the keyboard (board_access.cpp).
  AccessibleBoard AccessibleView() const;
  void MoveBoardFocus(int columns, int rows);  // Ctrl and an arrow
  void SlideFocusedTile();                     // Enter
  void AnnounceAccessibleChanges();            // after each frame pass, when a reader listens

  // Layout, zoom and full screen (zoom.cpp).
  void BuildStage();              // the client area, Panel1 and PaintBox1
  void SizeAtStartUp();           // the saved size, else the saved zoom, else the first start's
  void ZoomIn1Click();
  void ZoomOut1Click();
  void ChooseZoom(int zoom);  // the window sized to a zoom, 1 .. 4, saved as the setting
  void FullScreen1Click();
  void LeaveFullScreen1Click();
  bool ZoomFits(int zoom) const;  // the window at this zoom fits the screen's free area
  QSize WindowExtra() const;      // what the window adds around its client area
  void SizeClientArea(const QSize& client);  // the window sized so that its client area is this
  void LayOutStage();             // the stage at the factor the client area gives, buffer and tiles
  void KeepOnScreen(const QRect& before);
  static bool IsWayland();
  void ApplyWindowMode();         // the layout of full screen or of the window, as it stands
  double BufferScale() const;     // back-buffer pixels per layout pixel
  void MatchBufferScale();        // a new back buffer and tiles when BufferScale() changed
  void CutLevelPicture();         // the tiles from LevelPicture at the back buffer's scale
  void CutBoardTiles();           // Tiles and InsetTiles from the picture on the back buffer
  void UpdateViewMenu();

  GameSession Game;
  GameSettings Options;
  QString Version;
  QImage Buffer;
  std::array<QImage, TileCapacity> TilePictures;
  std::array<QImage, TileCapacity> InsetTiles;  // made from the tiles whenever they are cut
  std::uint64_t TilesCut = 0;                   // how many times they were
  std::optional<FrameKey> LastFrame;            // what the last painted frame showed
  std::uint64_t Painted = 0;
  std::array<QByteArray, 3> SoundData;          // WAV images "appl", "good", "slide"
  std::unique_ptr<MusicPlayer> Player;
  std::unique_ptr<SoundEffectOutput> SoundOutput;
  // The gamepack given at start-up, while it is being played; empty once the player picks a
  // gamepack in the settings dialog, or when it can't be loaded.
  QString StartPack;
  // The level's picture as stored (JPEG) and the board side it is stretched over, so that a new
  // zoom or pixel ratio can cut the tiles again from the picture at its new size.
  std::vector<std::uint8_t> LevelPicture;
  std::int32_t PictureSide = 0;

  HintSource Hints;
  RecordBook Records;
  PlaceBook Places;
  RecentList Recent;
  PictureChoice LastPictureChoice;  // what the player chose for the last picture, offered again
  QString PendingPicture;           // a picture named on the command line, played once shown
  int BoardFocus = -1;              // the cell (row by row) the keyboard focus is on, once moved there
  AccessibleBoard LastAccessible;   // what assistive technologies were last told
  // The board of the level an opened pack goes on at, until that level has loaded.
  struct SavedBoard {
    std::string PackKey;
    std::int32_t Level = 0;
    LevelPlace Board;
  };
  std::optional<SavedBoard> PendingResume;
  bool OpeningSavedPack = false;        // the saved choice is being opened at start-up
  bool PackPlayed = false;              // a level of the pack in play has been loaded
  std::set<std::int32_t> FailedLevels;  // levels of the pack in play that failed to load
  std::optional<PackIdentity> PackInPlayIdentity;
  // The file the pack identity was made from, with its size and time, to make it only once.
  QString IdentifiedPath;
  qint64 IdentifiedSize = -1;
  qint64 IdentifiedTime = -1;

  std::unique_ptr<KeyState> Keys;
  std::unique_ptr<QObject> KeyPressWatcher;  // calls KeyPressed
  QTimer* FrameTimer = nullptr;
  bool Looping = false;       // the frame loop runs (held while a dialog is open)
  bool EndRequested = false;
  bool FramePacing = true;
  bool ReportedBusy = false;
  bool Resting = false;  // the last pass found nothing to paint and nothing that changes by itself
  int ErrorBoxes = 0;  // message boxes of errors open: no frame runs meanwhile

  // The last zoom step of the window in this run: the chosen one, or the largest below it that
  // fits the screen. ShownScale is the factor the game is shown at: the largest that fits the
  // client area, whatever its size (1 at 100 %).
  int WindowZoom = 1;
  double ShownScale = 1;
  QSize WindowedSize;             // the client area's size while neither maximised nor full screen
  QSize SizeBeforeFullScreen;
  QWidget* Stage = nullptr;       // the game's layout at ShownScale, holding Panel1, centred
  bool FullScreenLayout = false;  // the layout is that of full screen
  QPoint WindowedPlace;           // the window's position before full screen
};

template <class Show>
void TForm1::RunDialog(Show&& show) {
  Looping = false;
  ReportBusy();
  show();
  if (!EndRequested) {
    Looping = true;
    TakeFocus();
    WakeLoop();
  }
}

template <class Action>
void TForm1::Guarded(Action&& action) {
  try {
    action();
  } catch (const std::bad_alloc&) {
    // Never the library's own text: say what happened.
    ShowError(QStringLiteral("There was not enough memory to do this; the game goes on as it was."));
  } catch (const std::exception& error) {
    ShowError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowError(QStringLiteral("An unexpected error occurred."));
  }
}
