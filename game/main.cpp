// main.cpp: the game window: start-up, shut-down, menu commands, the frame loop and the session's
// events.
#include "game/main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <chrono>

#include "game/key_press_filter.h"
#include "game/level_loader.h"
#include "game/resources.h"
#include "kelvaro/version.h"
#include "platform/base/visible_text.h"
#include "platform/desktop/keystate.h"
#include "platform/desktop/quoted_path.h"
#include "platform/desktop/settings.h"

namespace {

constexpr int FrameWaitMs = 31;  // a pass is followed by more than 30 ms of window messages
// While nothing on the frame can change by itself, the loop looks in this seldom; any input wakes
// it at once, so whatever moves keeps the cadence above.
constexpr int RestWaitMs = 250;

const char* const SoundNames[3] = {"appl", "good", "slide"};

// The arrow keys and the directions they move tiles in.
struct ArrowKey {
  Qt::Key Key;
  Direction Arrow;
};
constexpr ArrowKey ArrowKeys[] = {{Qt::Key_Left, Direction::Left},
                                  {Qt::Key_Right, Direction::Right},
                                  {Qt::Key_Up, Direction::Up},
                                  {Qt::Key_Down, Direction::Down}};

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// ---- window ----

TForm1::TForm1(std::unique_ptr<MusicPlayer> player, std::unique_ptr<SoundEffectOutput> soundOutput,
               QWidget* parent, const QString& startPack)
    : QMainWindow(parent),
      Game(FrameWidth, FrameHeight,
           static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()),
           SteadyMs, [this](const BoardModel& board) { return Hints.Ask(board); }),
      Player(std::move(player)),
      SoundOutput(std::move(soundOutput)),
      // Absolute, so that the pack is opened as given and never looked up on the search path.
      StartPack(startPack.isEmpty() ? QString() : QFileInfo(startPack).absoluteFilePath()) {
  RegisterGameResources();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kelvaro!"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QStringLiteral(":/icons/kelvaro.png")));
  setAcceptDrops(true);  // a picture or a gamepack dropped on the window is played

  BuildStage();
  InstallBoardAccessibility();
  PaintBox1->AccessibleState = [this] { return AccessibleView(); };
  connect(PaintBox1, &TPaintBox::MouseDown, this, [this](Qt::MouseButton button, int x, int y) {
    Guarded([&] { PaintBox1MouseDown(button, x, y); });
  });

  BuildMenu();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
  Timer1->start();

  FrameTimer = new QTimer(this);
  FrameTimer->setSingleShot(true);
  FrameTimer->setTimerType(Qt::PreciseTimer);
  connect(FrameTimer, &QTimer::timeout, this, [this] {
    GameLoop();
    if (FramePacing && !EndRequested) FrameTimer->start(Resting ? RestWaitMs : FrameWaitMs);
  });

  Keys = std::make_unique<KeyState>(
      this,
      [this](QObject* object) {
        auto* widget = qobject_cast<QWidget*>(object);
        return widget && widget->window() == this;
      },
      // An open popup (a menu) has the keyboard, though the window stays active.
      [this] { return isActiveWindow() && !QApplication::activePopupWidget(); });

  // Another application took the focus (the game's own dialogs keep it active).
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive && isVisible() && !EndRequested) {
              Send(Command::Of(Command::LostPlayer));
              KeepPlace();  // the player may not come back
            }
          });
  KeyPressWatcher = std::make_unique<KeyPressFilter>(this, [this](int key) { KeyPressed(key); });
  qApp->installEventFilter(KeyPressWatcher.get());

  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::ShowError(const QString& text) {
  ++ErrorBoxes;
  ReportBusy();
  // Plain text: a file name holding <b> or <img> is shown as it is, never as markup.
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvaro!"), text, QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  --ErrorBoxes;
  TakeFocus();
}

// ---- start-up and shut-down ----

void TForm1::FormCreate() {
  Version = QString::fromLatin1(KelvaroVersion);
  {
    const std::unique_ptr<SettingsKey> key = SettingsKey::Open();
    Options = ReadGameSettings(key.get());
  }
  Game.SetSlideSpeed(Options.SlideSpeed);
  Game.SetSoundEffects(Options.PlaySoundFX);
  std::string warning;
  const auto warn = [&warning] { if (!warning.empty()) PrintWarning("kelvaro", std::exchange(warning, {})); };
  Records = RecordBook::Load(DefaultRecordsFile(), &warning);
  warn();
  Places = PlaceBook::Load(DefaultPlacesFile(), &warning);
  warn();
  Recent = RecentList::Load(DefaultRecentFile(), &warning);
  warn();
  LoadSounds();
  SizeAtStartUp();  // the back buffer too, at the paint box's size
  if (QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  if (!Player) Player = MakeMusicPlayer();
  if (!SoundOutput) SoundOutput = MakeSoundEffectOutput();
  Player->SetLoop(true);
  Player->SetVolume(static_cast<std::uint8_t>(Options.MusicVolume & 0xFF));
  if (!StartPack.isEmpty() && StartsLikePicture(StartPack)) {
    PendingPicture = StartPack;  // its choice is asked once the window is shown
    StartPack.clear();
  }
  if (!StartPack.isEmpty()) {
    if (const std::string problem = GamepackProblem(StartPack); !problem.empty()) {
      // The same message as for a saved gamepack that went bad; the saved one is then played.
      ShowError(tr("The gamepack %1 can't be played: %2. The game goes on with %3.")
                    .arg(QuotedPath(StartPack), QString::fromStdString(problem), QuotedPath(Options.GamepackName)));
      StartPack.clear();
    }
  }
  // Only the saved gamepack gives way to the default one when it fails; a gamepack given at
  // start-up has been checked above.
  Guarded([&] { OpenPack(StartPack.isEmpty()); });
  if (EndRequested) return;
  ApplyOnTop(Options.OnTop);
  Looping = true;
  SyncMenu();
  FrameTimer->start(0);  // the first pass runs once the event loop is idle
  if (!PendingPicture.isEmpty())
    QTimer::singleShot(0, this, [this] { Guarded([this] { PlayPictureFile(std::exchange(PendingPicture, {})); }); });
}

void TForm1::WriteSettings() {
  std::unique_ptr<SettingsKey> key = SettingsKey::Open();
  if (!key) return;
  WriteGameSettings(Options, *key);
  key->Flush();
}

void TForm1::LoadSounds() {
  for (int i = 0; i < 3; ++i) SoundData[i] = SoundResource(SoundNames[i]);
}

void TForm1::FormDestroy() {
  Looping = false;
  KeepPlace();
  KeyPressWatcher.reset();
  Keys.reset();
  for (QByteArray& sound : SoundData) sound.clear();
  if (Player) {
    try {
      if (Player->IsPlaying()) Player->Stop();
    } catch (const std::exception&) {
      // The window is going away; there is nobody left to tell.
    }
    Options.MusicVolume = Player->Volume();
  }
  if (WindowedSize.isValid()) {
    Options.WindowWidth = WindowedSize.width();
    Options.WindowHeight = WindowedSize.height();
  }
  WriteSettings();
}

void TForm1::closeEvent(QCloseEvent* event) {
  Looping = false;
  FramePacing = false;
  FrameTimer->stop();
  event->accept();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && isMinimized() && !EndRequested) {
    Send(Command::Of(Command::LostPlayer));
    KeepPlace();
  }
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ApplyWindowMode();
}

// ---- the session ----

void TForm1::Send(const Command& command) { Carry(Game.Handle(command)); }

void TForm1::Carry(const SessionEvents& events) {
  for (const SessionEvent& event : events) {
    switch (event.What) {
      case SessionEvent::PlaySound: PlayEffect(event.Sound); break;
      case SessionEvent::LoadLevel: LoadLevel(PackInPlay(), event.Level); break;
      case SessionEvent::LevelFinished:
        if (event.CountsForRecords) SubmitRecord(event.Result);
        KeepPlace();
        break;
    }
  }
  SyncPauseMark();
}

void TForm1::PlayEffect(SoundIndex sound) {
  const QByteArray& image = SoundData[sound];
  try {
    SoundOutput->PlayWave(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(image.constData()), image.size()));
  } catch (...) {
    // A sound effect that can't play is simply not heard.
  }
}

void TForm1::ReportBusy() {
  // A minimised window is not being played either, nor one whose menu is open.
  const bool busy = !Looping || ErrorBoxes > 0 || EndRequested || isMinimized() ||
                    QApplication::activePopupWidget() != nullptr;
  Game.Handle(Command::Busy(busy));
}

void TForm1::SyncPauseMark() { Pause1->setChecked(Game.PauseMarked()); }

void TForm1::SyncCommands() {
  Undo1->setEnabled(Game.CanUndo());
  Redo1->setEnabled(Game.CanRedo());
  Hint1->setEnabled(Game.CanHint());
}

void TForm1::SyncMenu() {
  SyncPauseMark();
  SyncCommands();
  Music1->setChecked(Options.PlayMusic);
  SoundFX1->setChecked(Options.PlaySoundFX);
  OnTop1->setChecked(Options.OnTop);
  ShowTally1->setChecked(Options.ShowMovesAndTime);
  TileNumbers1->setChecked(Options.ShowTileNumbers);
  HighContrast1->setChecked(Options.HighContrastTexts);
}

void TForm1::WakeLoop() {
  if (!Resting) return;
  Resting = false;
  if (FramePacing && !EndRequested && Looping) FrameTimer->start(0);
}

void TForm1::KeyPressed(int key) {
  WakeLoop();
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: Send(Command::KeyOf(Command::ModifierKey)); break;
    case Qt::Key_H: Send(Command::KeyOf(Command::HintKey)); break;
    case Qt::Key_Q: Send(Command::KeyOf(Command::PeekKey)); break;
    default: Send(Command::KeyOf(Command::OtherKey));
  }
}

HeldKeys TForm1::PolledKeys() const {
  HeldKeys held;
  bool* const arrows[] = {&held.Left, &held.Right, &held.Up, &held.Down};
  for (std::size_t k = 0; k < std::size(ArrowKeys); ++k) *arrows[k] = Keys->IsDown(ArrowKeys[k].Key);
  held.Space = Keys->IsDown(Qt::Key_Space);
  held.Peek = Keys->IsDown(Qt::Key_Q);
  held.SolveCombination = Keys->IsDown(Qt::Key_Tab) && Keys->IsDown(Qt::Key_Control) &&
                          Keys->IsDown(Qt::Key_End) && Keys->IsDown(Qt::Key_Insert);
  return held;
}

// ---- frame loop ----

void TForm1::GameLoop() {
  if (!Looping || EndRequested || ErrorBoxes > 0) return;
  Guarded([this] {
    ReportBusy();
    // With Ctrl held the arrows move the board's keyboard focus, not the tiles.
    const bool focusKeys = Keys->IsDown(Qt::Key_Control);
    for (int key : Keys->PressesSincePoll())
      for (const ArrowKey& arrow : ArrowKeys)
        if (arrow.Key == key && !focusKeys) Send(Command::TapOf(arrow.Arrow));
    HeldKeys held = PolledKeys();
    if (focusKeys) held.Left = held.Right = held.Up = held.Down = false;
    Send(Command::KeysOf(held));
    Keys->EndPoll();
    if (std::optional<HintSource::Found> found = Hints.TakeFound())
      Send(Command::HintFoundOf(std::move(found->Layout), found->Cell.value_or(-1)));
    Carry(Game.Advance());
    SyncCommands();
    if (EndRequested) return;
    // A frame like the last one is not painted again: a paused game or a finished picture rests.
    MatchBufferScale();
    FrameKey key = KeyOf(View(), Buffer.devicePixelRatio(), TilesCut);
    if (LastFrame && *LastFrame == key) {
      // Unchanged, and nothing that changes by itself: no slide, no running clock, no key down.
      Resting = !Game.Board().Sliding && !Game.ClockRunning() && !Game.StepsPending() && !Keys->AnyDown() &&
                !Hints.Searching();
      return;
    }
    Resting = false;
    // What a screen reader is told changes only with the frame (board, status, focus, state).
    AnnounceAccessibleChanges();
    DrawFrame();
    LastFrame = std::move(key);
    ++Painted;
  });
}

void TForm1::StopFramePacing() {
  FramePacing = false;
  FrameTimer->stop();
}

void TForm1::ShowAndFocus() {
  show();
  raise();
  TakeFocus();
}

FrameView TForm1::View() const {
  // The keyboard focus is framed once it has been moved onto the board (a session cell index).
  const BoardModel& b = Game.Board();
  const std::int32_t focus = BoardFocus >= 0 && b.BoardCols > 0 ? b.CellIndex(BoardFocus % b.BoardCols, BoardFocus / b.BoardCols) : -1;
  return FrameView{Game.View(), TilePictures, InsetTiles, Options.ShowMovesAndTime,
                   Options.ShowTileNumbers, Options.HighContrastTexts, focus};
}

void TForm1::ClearBuffer() { Buffer.fill(Qt::black); }

void TForm1::DrawFrame() {
  MatchBufferScale();  // the window may have moved to a screen of another pixel ratio
  PaintFrame(View(), Buffer);
  PaintBox1->ShowFrame(Buffer);
}

// ---- commands ----

void TForm1::NewGame1Click() {
  if (Game.NewGameLoses() &&
      !Confirm(tr("Start a new game from the first level? The moves on this board are lost."),
               Options.AskBeforeNewGame))
    return;
  Send(Command::Of(Command::NewGame));
}
void TForm1::Pause1Click() { Send(Command::Of(Command::Pause)); }
void TForm1::NextLevel() { Send(Command::Of(Command::GoOn)); }
void TForm1::Restart1Click() {
  if (Game.RestartLoses() &&
      !Confirm(tr("Start this level again? Its moves and time are lost."), Options.AskBeforeRestart))
    return;
  Send(Command::Of(Command::Restart));
}
void TForm1::Undo1Click() { Send(Command::Of(Command::Undo)); }
void TForm1::Redo1Click() { Send(Command::Of(Command::Redo)); }
void TForm1::Hint1Click() { Send(Command::Of(Command::Hint)); }
void TForm1::Peek1Click() { Send(Command::Of(Command::Peek)); }
void TForm1::Timer1Timer() {
  WakeLoop();
  const Phase before = Game.CurrentPhase();
  Carry(Game.CountdownSecond());
  if (before != Phase::GameOver && Game.CurrentPhase() == Phase::GameOver) KeepPlace();
}
void TForm1::PaintBox1MouseDown(Qt::MouseButton, int X, int Y) {
  WakeLoop();
  Send(Command::PressAt(X, Y));
}
void TForm1::Exit1Click() { close(); }

void TForm1::Music1Click() { SwitchMusic(!Options.PlayMusic); }

void TForm1::SoundFX1Click() {
  Options.PlaySoundFX = !Options.PlaySoundFX;
  Game.SetSoundEffects(Options.PlaySoundFX);
}

void TForm1::OnTop1Click() {
  Options.OnTop = !Options.OnTop;
  ApplyOnTop(Options.OnTop);
}

void TForm1::ShowTally1Click() { Options.ShowMovesAndTime = !Options.ShowMovesAndTime; }
void TForm1::TileNumbers1Click() { Options.ShowTileNumbers = !Options.ShowTileNumbers; }
void TForm1::HighContrast1Click() { Options.HighContrastTexts = !Options.HighContrastTexts; }

void TForm1::SwitchMusic(bool On) {
  Options.PlayMusic = On;
  if (!On) {
    Player->Stop();
    return;
  }
  const std::int32_t level = Game.Level();
  if (level >= 0 && level < MaxLevels && Game.Header().MusicSizes[level] != 0) {
    try {
      Player->Play();
    } catch (const std::exception&) {
      // No sound device: the game goes on in silence, with the check mark kept.
    }
  }
}
