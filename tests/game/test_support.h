// test_support.h: what the game window tests share: a clean environment, pictures, gamepacks,
// a player and an effect output that record their calls, and a watcher for message boxes.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <QMessageBox>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "game/sound_output.h"
#include "gamepack/gamepack.h"

// The temporary folder of the whole test run, made by RunGuiTests.
extern QString TestRoot;
// The main of a GUI test program: a fresh temporary HOME, XDG folders and runtime folder, the
// offscreen platform and SDL's dummy audio, then every test. With a `screenSize` the offscreen
// screen has that size in device pixels (else the platform's own 800 x 600); a `scaleFactor`
// other than 1 is the toolkit's scale factor, the screen's device pixel ratio.
// `beforeApplication`, when given, runs once the private environment is set (its runtime folder
// in XDG_RUNTIME_DIR) and before the application starts: it may choose another platform.
int RunGuiTests(int argc, char** argv, const char* name, QSize screenSize = QSize(),
                double scaleFactor = 1, const std::function<void()>& beforeApplication = {});

// The failure path asks the application to end; with no event loop running, Qt keeps that
// request and would end every later modal loop at once. Running and ending a loop clears it.
void ForgetApplicationEnd();

// A baseline JPEG of `cols` x `rows` blocks of solid, clearly different colours.
std::vector<std::uint8_t> BlockJpeg(int width, int height, int cols, int rows);
// The colour that BlockJpeg gives block (c, r).
void BlockColour(int c, int r, std::uint8_t rgb[3]);

// Whether every channel of `pixel` is within `tolerance` of `rgb`.
bool Near(QRgb pixel, const std::uint8_t rgb[3], int tolerance = 24);
// The bounding box of the pixels in `area` that `match` accepts.
QRect InkBox(const QImage& frame, const QRect& area, const std::function<bool(QRgb)>& match);
// A text pixel of a colour drawn on black: the colour scaled down by the antialiasing.
std::function<bool(QRgb)> Shade(int r, int g, int b);

// A gamepack of `levels` levels of dimension index `dimensionIndex`, each with a block picture
// matching the dimension and, when `songBytes` is not empty, that song.
GamepackContent BlockPack(int levels, int dimensionIndex, int timerIndex = 0,
                          std::vector<std::uint8_t> songBytes = {});
void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes);

// Where a window test starts: a fresh temporary folder as the current one, no settings file.
// LeaveTestFolder goes back to the run's folder and removes the test's.
void EnterTestFolder(std::optional<QTemporaryDir>& folder);
void LeaveTestFolder(std::optional<QTemporaryDir>& folder);
class TForm1;
// Shows the window and waits until it has the keyboard focus.
void ShowActive(TForm1& form);
// `count` passes of the frame loop.
void RunFrames(TForm1& form, int count);
// Draws the frame of the state as it is and returns what the paint box shows.
QImage DrawnFrame(TForm1& form);
// A board in solved order with the blank moved from the bottom-right corner up its column to
// row r, then left along that row to column c, so that it is not complete:
// (n - 1 - r) + (n - 1 - c) moves from complete.
void PlaceBlank(TForm1& form, int c, int r);

// Puts the window's session in a game state, or at a level, as it stands (no transition runs).
// A game over arranged this way offers no retry.
void SetState(TForm1& form, TGameState state);
void SetLevel(TForm1& form, int level);
// The zoom the window shows now (the paint box over its 100 % width), and a zoom chosen in the
// View menu.
int ShownZoom(const TForm1& form);
void ChooseZoom(TForm1& form, int zoom);

// The INI file of the settings, written before the window starts.
void WriteSettingsFile(const QStringList& lines);
QString ReadSettingsValue(const QString& name);
void RemoveSettingsFile();

struct PlayerLog {
  int LoadSongs = 0;
  int Plays = 0;
  int Stops = 0;
  std::vector<std::uint8_t> LastSong;
  bool Playing = false;
  std::uint8_t Volume = 255;
  bool Loop = false;
  bool FailStop = false;  // Stop throws as a failing sound device would
  bool FailPlay = false;
};

class RecordingPlayer : public MusicPlayer {
 public:
  explicit RecordingPlayer(std::shared_ptr<PlayerLog> log) : Log(std::move(log)) {}
  void SetLoop(bool on) override { Log->Loop = on; }
  void SetVolume(std::uint8_t volume) override { Log->Volume = volume; }
  std::uint8_t Volume() const override { return Log->Volume; }
  bool LoadSong(std::span<const std::uint8_t> levelStream) override;
  void Play() override;
  void Stop() override;
  bool IsPlaying() const override { return Log->Playing; }

 private:
  std::shared_ptr<PlayerLog> Log;
};

// Which effects played, by their WAV images' sizes mapped back to names.
struct EffectLog {
  std::vector<std::string> Played;
};
class RecordingEffects : public SoundEffectOutput {
 public:
  explicit RecordingEffects(std::shared_ptr<EffectLog> log) : Log(std::move(log)) {}
  void PlayWave(std::span<const std::uint8_t> wavImage) override;

 private:
  std::shared_ptr<EffectLog> Log;
};
// The name of a sound resource ("appl", "good", "slide") whose image equals these bytes.
std::string SoundNameOf(std::span<const std::uint8_t> wavImage);

// Closes every message box and dialog that opens while it lives, noting their texts.
class ModalWatcher : public QObject {
 public:
  ModalWatcher();
  QStringList Texts;    // message-box texts
  QList<Qt::TextFormat> Formats;  // and how each was shown
  QStringList Dialogs;  // object names or titles of other modal dialogs
  bool LoopRunningSeen = true;
  std::function<void()> WhileOpen;  // runs once in each modal dialog before it is closed
  // How message boxes are answered (Ok, Yes for a question), and whether a box's check box
  // ("Don't ask again") is ticked first.
  QMessageBox::StandardButton Answer = QMessageBox::Ok;
  bool TickCheckBox = false;
  // A box with buttons of its own is answered with the one of this text (mnemonics left out);
  // after one box the text is cleared, so the next box gets Answer.
  QString Click;
  bool AcceptDialogs = false;  // other dialogs are accepted (after WhileOpen) instead of rejected

 private:
  void Poll();
  QTimer Timer;
};
