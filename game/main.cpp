// main.cpp: the game window: start-up, shut-down, menu handlers, frame loop, board moves, levels.
#include "game/main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QDateTime>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>

#include "game/level_loader.h"
#include "game/level_picture.h"
#include "game/settings_table.h"
#include "platform/base/fileio.h"
#include "platform/desktop/gamepack_paths.h"
#include "platform/desktop/keystate.h"
#include "platform/desktop/settings.h"

#include "dialogs/about.h"
#include "dialogs/how_to_play.h"
#include "dialogs/options.h"
#include "dialogs/records.h"
#include "kelvaro/version.h"

static void InitGameResources() {
  Q_INIT_RESOURCE(kelvaro);
#ifdef KELVARO_FALLBACK_FONT
  Q_INIT_RESOURCE(kelvaro_font);
#endif
}

namespace {

// The layout at 100 %: the client area and the paint box (the back buffer's layout size).
constexpr int ClientWidth = 326;
constexpr int ClientHeight = 315;
constexpr int FrameWidth = 315;
constexpr int FrameHeight = 305;
constexpr int FrameWaitMs = 31;  // a pass is followed by more than 30 ms of window messages
// Texts are laid out at 96 dots per inch on every screen, so that they measure the same.
constexpr int BufferDotsPerMeter = 3780;

const char* const SoundNames[3] = {"appl", "good", "slide"};

void RegisterFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  InitGameResources();
  // The bundled Liberation Sans measures like Arial; it stands in where no Arial is installed.
  if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")) >= 0)
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

// The window's client area: the stage of the game's layout, centred (in full screen the area is
// larger than the stage). A layout would make the stage's size the window's minimum, and a
// window growing to a new minimum leaves full screen.
class StageArea : public QWidget {
 public:
  using QWidget::QWidget;
  QWidget* Stage = nullptr;
  void Centre() {
    if (Stage) Stage->move((width() - Stage->width()) / 2, (height() - Stage->height()) / 2);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { Centre(); }
};

// Every key pressed in the window, seen before shortcuts and widgets take it, for
// TForm1::KeyPressed. Auto-repeat is not a new press.
class KeyPressFilter : public QObject {
 public:
  explicit KeyPressFilter(TForm1* window) : Window(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // A key bound to a shortcut reaches the filter only as ShortcutOverride; other keys come
    // as both, which does no harm.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (widget && widget->window() == Window && !key->isAutoRepeat()) Window->KeyPressed(key->key());
    return false;
  }

 private:
  TForm1* Window;
};

// The hourglass while a level loads; the previous cursor comes back however the load ends.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

// ---- window ----

TForm1::TForm1(std::unique_ptr<MusicPlayer> player, std::unique_ptr<SoundEffectOutput> soundOutput,
               QWidget* parent, const QString& startPack)
    : QMainWindow(parent),
      Player(std::move(player)),
      // Absolute, so that the pack is opened as given and never looked up on the search path.
      StartPack(startPack.isEmpty() ? QString() : QFileInfo(startPack).absoluteFilePath()),
      SoundOutput(std::move(soundOutput)) {
  MonotonicMs = [] {
    return std::int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count());
  };
  RegisterFonts();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kelvaro!"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QStringLiteral(":/icons/kelvaro.png")));

  // The client area at the zoom is the stage; in full screen it stands centred on black.
  auto* client = new StageArea(this);
  QPalette blackScreen = client->palette();
  blackScreen.setColor(QPalette::Window, Qt::black);
  client->setPalette(blackScreen);
  Stage = new QWidget(client);
  client->Stage = Stage;
  Panel1 = new QFrame(Stage);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A lowered bevel of one pixel: shadow grey along the top and left, white along the bottom
  // and right, whatever the style's own shades.
  QPalette black = Panel1->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::Dark, QColor(128, 128, 128));
  black.setColor(QPalette::Light, Qt::white);
  Panel1->setPalette(black);
  Panel1->setAutoFillBackground(true);
  PaintBox1 = new TPaintBox(Panel1);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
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
    if (FramePacing && !EndRequested) FrameTimer->start(FrameWaitMs);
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
            if (state != Qt::ApplicationActive && isVisible()) PauseByItself();
          });
  KeyPressWatcher = std::make_unique<KeyPressFilter>(this);
  qApp->installEventFilter(KeyPressWatcher.get());

  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::ShowError(const QString& text) {
  ++ErrorBoxes;
  UpdateStopwatch();
  QMessageBox::critical(this, QStringLiteral("Kelvaro!"), text);
  --ErrorBoxes;
  TakeFocus();
}

// ---- start-up and shut-down ----

void TForm1::FormCreate() {
  VersionText = QString::fromLatin1(KelvaroVersion);
  Random.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  ReadSettings();
  std::string warning;
  Records = RecordBook::Load(DefaultRecordsFile(), &warning);
  if (!warning.empty()) std::cerr << "kelvaro: " << warning << '\n';
  LoadSounds();
  GameState = gsLoading;
  ClearSlide();
  // The saved zoom, or for this run the largest below it that fits the screen.
  WindowZoom = ZoomFactor(Zoom);
  while (WindowZoom > 1 && !ZoomFits(WindowZoom)) --WindowZoom;
  ShowAtZoom(WindowZoom);  // the back buffer too, at the paint box's size
  if (QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  FixGeometry(FrameWidth, FrameHeight);
  if (!Player) Player = MakeMusicPlayer();
  if (!SoundOutput) SoundOutput = MakeSoundEffectOutput();
  Player->SetLoop(true);
  Player->SetVolume(static_cast<std::uint8_t>(MusicVolume.toInt() & 0xFF));
  for (QImage& tile : Tiles) tile = QImage();
  for (QImage& tile : InsetTiles) tile = QImage();
  Level = 0;
  if (!StartPack.isEmpty()) {
    if (const std::string problem = GamepackProblem(StartPack); !problem.empty()) {
      // The same message as for a saved gamepack that went bad; the saved one is then played.
      ShowError(QStringLiteral("The gamepack \"%1\" can't be played: %2. The game goes on with \"%3\".")
                    .arg(StartPack, QString::fromStdString(problem), GamepackName));
      StartPack.clear();
    }
  }
  bool loaded = false;
  // Only the saved gamepack gives way to the default one when it fails; a gamepack given at
  // start-up has been checked above.
  Guarded([&] { loaded = LoadLevelSteps(PackInPlay(), 0, StartPack.isEmpty()); });
  if (EndRequested) return;
  ApplyOnTop(OnTop != QLatin1String("0"));
  LoopRunning = true;
  if (loaded) GameState = gsPlaying;
  FrameTimer->start(0);  // the first pass runs once the event loop is idle
}

void TForm1::ReadSettings() {
  const std::unique_ptr<SettingsKey> key = SettingsKey::Open();
  ReadSettingRows(*this, key.get());
}

void TForm1::WriteSettings() {
  std::unique_ptr<SettingsKey> key = SettingsKey::Open();
  if (!key) return;
  WriteSettingRows(*this, *key);
  key->Flush();
}

void TForm1::LoadSounds() {
  for (int i = 0; i < 3; ++i) {
    QFile file(QStringLiteral(":/wav/") + QString::fromLatin1(SoundNames[i]));
    SoundData[i] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
}

void TForm1::FormDestroy() {
  LoopRunning = false;
  KeyPressWatcher.reset();
  Keys.reset();
  for (QByteArray& sound : SoundData) sound.clear();
  if (Player) {
    try {
      if (Player->IsPlaying()) Player->Stop();
    } catch (const std::exception&) {
      // The window is going away; there is nobody left to tell.
    }
    MusicVolume = QString::number(Player->Volume());
  }
  WriteSettings();
}

void TForm1::closeEvent(QCloseEvent* event) {
  LoopRunning = false;
  FramePacing = false;
  FrameTimer->stop();
  event->accept();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && isMinimized()) PauseByItself();
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ApplyWindowMode();
}

// ---- menu ----

void TForm1::NewGame1Click() {
  Level = 0;
  if (LoadLevel(PackInPlay(), 0)) GameState = gsPlaying;
}

void TForm1::Pause1Click() {
  if (GameState != gsPlaying && GameState != gsPaused) return;
  Pause1->setChecked(!Pause1->isChecked());
  GameState = Pause1->isChecked() ? gsPaused : gsPlaying;
  AutoPaused = false;
  UpdateStopwatch();
}

void TForm1::PauseByItself() {
  if (!TimerOn || GameState != gsPlaying || EndRequested) return;
  Pause1->setChecked(true);
  GameState = gsPaused;
  AutoPaused = true;
  UpdateStopwatch();
}

void TForm1::Exit1Click() { close(); }

template <class Dialog, class... Args>
void TForm1::RunDialog(Args&&... args) {
  LoopRunning = false;
  UpdateStopwatch();
  const QString saved = GamepackName;
  {
    Dialog dialog(std::forward<Args>(args)...);
    dialog.exec();
  }
  // A gamepack picked in the dialog replaces the one given at start-up.
  if (GamepackName != saved) StartPack.clear();
  if (!EndRequested) {
    LoopRunning = true;
    TakeFocus();
  }
}

void TForm1::Settings1Click() { RunDialog<TForm2>(*this, this); }

void TForm1::About1Click() { RunDialog<TForm3>(VersionText, this); }

void TForm1::Records1Click() {
  const std::optional<PackIdentity> current = PackInPlayIdentity;
  RunDialog<TRecordsDialog>(Records, current, this);
}

void TForm1::ShowTally1Click() {
  ShowTally1->setChecked(!ShowTally1->isChecked());
  ShowMovesAndTime = ShowTally1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void TForm1::TileNumbers1Click() {
  TileNumbers1->setChecked(!TileNumbers1->isChecked());
  ShowTileNumbers = TileNumbers1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void TForm1::HowToPlay1Click() {
  RunDialog<QMessageBox>(QMessageBox::Information, QStringLiteral("How to play"), HowToPlayText(),
                         QMessageBox::Ok, this);
}

void TForm1::ApplyOnTop(bool on) {
  const Qt::WindowFlags flags = on ? windowFlags() | Qt::WindowStaysOnTopHint
                                   : windowFlags() & ~Qt::WindowStaysOnTopHint;
  if (QWindow* window = windowHandle()) {
    // The native window exists: only its stacking hint changes. (setWindowFlags would make a
    // new native window, hiding the game for a moment and taking the keyboard focus away.)
    overrideWindowFlags(flags);
    window->setFlags(flags);
  } else {
    setWindowFlags(flags);
  }
}

void TForm1::TakeFocus() {
  // Without a window manager nobody hands the keyboard back to the window when a dialog
  // closes or the window is shown again; the board keys act only while it has the focus.
  if (isVisible()) activateWindow();
}

void TForm1::OnTop1Click() {
  OnTop1->setChecked(!OnTop1->isChecked());
  OnTop = OnTop1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  ApplyOnTop(OnTop1->isChecked());
}

void TForm1::Music1Click() {
  Music1->setChecked(!Music1->isChecked());
  SwitchMusic(Music1->isChecked());
}

void TForm1::SoundFX1Click() {
  SoundFX1->setChecked(!SoundFX1->isChecked());
  PlaySoundFX = SoundFX1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void TForm1::SwitchMusic(bool On) {
  if (On) {
    if (Level >= 0 && Level < MaxLevels && Header.MusicSizes[Level] != 0) {
      try {
        Player->Play();
      } catch (const std::exception&) {
        // No sound device: the game goes on in silence, with the check mark kept.
      }
    }
    PlayMusic = QStringLiteral("1");
  } else {
    Player->Stop();
    PlayMusic = QStringLiteral("0");
  }
}

// ---- zoom and full screen ----

int FittingZoom(int wanted, const QSize& area, const QSize& extra) {
  int zoom = std::clamp(wanted, 1, MaxZoom);
  while (zoom > 1 && (ClientWidth * zoom + extra.width() > area.width() ||
                      ClientHeight * zoom + extra.height() > area.height()))
    --zoom;
  return zoom;
}

bool TForm1::ZoomFits(int zoom) const {
  const QScreen* screen = this->screen();
  if (!screen) return zoom == 1;
  // The menu bar above the client area, and the frame once the window has one.
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize extra(frame.width(), frame.height() + MainMenu1->sizeHint().height());
  return FittingZoom(zoom, screen->availableGeometry().size(), extra) == zoom;
}

void TForm1::ShowAtZoom(int zoom) {
  ShownZoom = zoom;
  const QSize stage(ClientWidth * zoom, ClientHeight * zoom);
  Stage->setFixedSize(stage);
  if (FullScreenLayout) {
    centralWidget()->setMinimumSize(0, 0);
    centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    centralWidget()->setFixedSize(stage);
  }
  static_cast<StageArea*>(centralWidget())->Centre();
  Panel1->setGeometry(4 * zoom, 2 * zoom, 317 * zoom, 307 * zoom);
  Panel1->setLineWidth(zoom);  // the bevel stays one layout pixel wide
  PaintBox1->setGeometry(Panel1->contentsRect());
  PaintBox1->SetZoom(zoom);
  layout()->activate();  // the window takes its new size now, not at the next events
  MatchBufferScale();
  UpdateViewMenu();
}

void TForm1::KeepCentre(const QRect& before) {
  // The window grows or shrinks around its centre and stays inside the screen's free area.
  QRect frame = frameGeometry();
  frame.moveCenter(before.center());
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
  }
  move(frame.topLeft());
}

void TForm1::ChooseZoom(int zoom) {
  if (FullScreenLayout || zoom < 1 || zoom > MaxZoom) return;
  Zoom = QString::number(zoom * 100);
  WindowZoom = zoom;
  const QRect before = frameGeometry();
  ShowAtZoom(zoom);
  if (isVisible()) KeepCentre(before);
}

void TForm1::ZoomIn1Click() {
  if (WindowZoom < MaxZoom && ZoomFits(WindowZoom + 1)) ChooseZoom(WindowZoom + 1);
}

void TForm1::ZoomOut1Click() {
  if (WindowZoom > 1) ChooseZoom(WindowZoom - 1);
}

void TForm1::FullScreen1Click() {
  if (isFullScreen()) {
    showNormal();
    ApplyWindowMode();
    if (isVisible()) move(WindowedPlace);  // where the window stood, also without a manager
  } else {
    WindowedPlace = pos();
    // A window of fixed size can't be made larger; the constraint comes back on leaving.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    ApplyWindowMode();
    // Without a window manager nobody makes the window cover the screen. (On the native window:
    // a widget's own new geometry would end its full-screen state.)
    if (QWindow* window = windowHandle(); window && screen()) window->setGeometry(screen()->geometry());
  }
  TakeFocus();
}

void TForm1::LeaveFullScreen1Click() {
  if (isFullScreen()) FullScreen1Click();
}

void TForm1::ApplyWindowMode() {
  const bool full = isFullScreen();
  if (full == FullScreenLayout) return;
  FullScreenLayout = full;
  // In full screen only the game shows: no menu bar (its shortcuts go on working), black around.
  MainMenu1->setVisible(!full);
  centralWidget()->setAutoFillBackground(full);
  if (full) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QScreen* screen = this->screen();
    ShowAtZoom(screen ? FittingZoom(MaxZoom, screen->geometry().size(), QSize()) : 1);
  } else {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ShowAtZoom(WindowZoom);
  }
}

double TForm1::BufferScale() const { return ShownZoom * PaintBox1->devicePixelRatioF(); }

void TForm1::MatchBufferScale() {
  const double scale = BufferScale();
  if (!BackBuffer.isNull() && BackBuffer.devicePixelRatio() == scale) return;
  BackBuffer = QImage(static_cast<int>(std::lround(FrameWidth * scale)),
                      static_cast<int>(std::lround(FrameHeight * scale)), QImage::Format_RGB32);
  BackBuffer.setDevicePixelRatio(scale);
  BackBuffer.setDotsPerMeterX(BufferDotsPerMeter);
  BackBuffer.setDotsPerMeterY(BufferDotsPerMeter);
  ClearBuffer();
  CutLevelPicture();
}

void TForm1::CutLevelPicture() {
  if (LevelPicture.empty() || BoardCols <= 0) return;
  std::string error;
  const std::optional<RgbImage> picture =
      DecodePicture(LevelPicture, DeviceSide(BackBuffer, PictureSide), error);
  // It decoded when the level loaded; should it fail now, the tiles made then are drawn scaled.
  if (!picture) return;
  StretchPicture(BackBuffer, *picture, PictureSide);
  CutBoardTiles();
  ClearBuffer();
}

void TForm1::CutBoardTiles() {
  CutTiles(BackBuffer, BoardCols, TileSize, Tiles);
  MakeInsetTiles(Tiles, BoardCols, InsetTiles);
}

void TForm1::UpdateViewMenu() {
  const bool full = FullScreenLayout;
  for (int zoom = 1; zoom <= MaxZoom; ++zoom) {
    QAction* item = ZoomItems[zoom - 1];
    item->setChecked(zoom == WindowZoom);
    item->setEnabled(!full && (zoom == 1 || ZoomFits(zoom)));
  }
  ZoomIn1->setEnabled(!full && WindowZoom < MaxZoom && ZoomFits(WindowZoom + 1));
  ZoomOut1->setEnabled(!full && WindowZoom > 1);
  FullScreen1->setChecked(full);
  LeaveFullScreen1->setEnabled(full);
}

void TForm1::Timer1Timer() {
  if (!CountdownTick(GameState, TimerOn, TimeLeft)) return;
  CountdownRanOut = true;
  PlayEffect(sndAppl);
}

void TForm1::NextLevel() {
  Level = Level + 1;
  if (Level + 1 <= Header.LevelCount)
    LoadLevel(PackInPlay(), Level);
  else
    NewGame1Click();
}

void TForm1::RetryLevel() { LoadLevel(PackInPlay(), Level); }

// ---- frame loop ----

void TForm1::GameLoop() {
  if (!LoopRunning || EndRequested || ErrorBoxes > 0) return;
  Guarded([this] {
    UpdateStopwatch();
    DrawFrame();
    AnimateSlide();
    RunPendingHistory();
    PollKeys();
  });
}

void TForm1::ShowAndFocus() {
  show();
  raise();
  TakeFocus();
}

void TForm1::StopFramePacing() {
  FramePacing = false;
  FrameTimer->stop();
}

// ---- board ----

void TForm1::PlayEffect(SoundIndex sound) {
  const QByteArray& image = SoundData[sound];
  try {
    SoundOutput->PlayWave(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(image.constData()), image.size()));
  } catch (...) {
    // A sound effect that can't play is simply not heard.
  }
}

bool TForm1::TryMove(std::int32_t i) {
  if (Peeking() || !Board.TryMove(i)) return false;
  History.Record(SlideFrom, SlideTo);
  ++Tally.Moves;
  HintCell = -1;
  if (PlaySoundFX != QLatin1String("0")) PlayEffect(sndSlide);
  return true;
}

bool TForm1::StartHistorySlide(std::optional<std::int32_t> cell) {
  if (!cell || !Board.TryMove(*cell)) return false;
  ++Tally.Moves;
  HintCell = -1;
  if (PlaySoundFX != QLatin1String("0")) PlayEffect(sndSlide);
  return true;
}

void TForm1::Undo1Click() {
  if (GameState != gsPlaying || Peeking()) return;
  if (Sliding) {
    --PendingHistory;
    return;
  }
  StartHistorySlide(History.Undo());
}

void TForm1::Redo1Click() {
  if (GameState != gsPlaying || Peeking()) return;
  if (Sliding) {
    ++PendingHistory;
    return;
  }
  StartHistorySlide(History.Redo());
}

void TForm1::RunPendingHistory() {
  if (GameState != gsPlaying) PendingHistory = 0;
  if (Sliding) return;
  if (IsSolvedOrder()) {
    // The slide that just ended finished the picture: nothing queued may undo it.
    PendingHistory = 0;
    HintWanted = false;
    return;
  }
  if (HintWanted) {
    HintWanted = false;
    ShowHint();
  }
  if (PendingHistory == 0) return;
  // Steps asked for during a slide run one slide at a time; one that has nothing to take back
  // or redo drops the rest.
  const bool undo = PendingHistory < 0;
  PendingHistory += undo ? 1 : -1;
  if (!StartHistorySlide(undo ? History.Undo() : History.Redo())) PendingHistory = 0;
}

void TForm1::Restart1Click() {
  if (GameState != gsPlaying && GameState != gsPaused) return;
  ClearSlide();
  std::memcpy(Grid, StartGrid, sizeof Grid);
  if (Header.TimerIndex != 0) TimeLeft = CountdownSecondsOf(Header.TimerIndex).value();
  StartLevelProgress();
}

void TForm1::StartLevelProgress() {
  std::memcpy(StartGrid, Grid, sizeof Grid);
  History.Clear();
  Tally.Reset();
  UpdateStopwatch();
  HintCell = -1;
  HintWanted = false;
  PendingHistory = 0;
  PeekLatched = false;
  NewRecordSet = false;
}

void TForm1::Hint1Click() {
  if (GameState != gsPlaying) return;
  PeekLatched = false;
  if (Sliding) {
    HintWanted = true;
    return;
  }
  ShowHint();
}

void TForm1::ShowHint() {
  if (GameState != gsPlaying || IsSolvedOrder()) return;
  const std::optional<std::int32_t> cell = Hints.NextMove(Board);
  if (!cell) return;
  HintCell = *cell;
  Tally.Hinted = true;
}

void TForm1::Peek1Click() {
  if (GameState != gsPlaying) return;
  PeekLatched = true;
  HintCell = -1;
}

bool TForm1::Peeking() const {
  return GameState == gsPlaying && (PeekLatched || (Keys && Keys->IsDown(Qt::Key_Q)));
}

void TForm1::KeyPressed(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
      break;
    case Qt::Key_H:
      PeekLatched = false;
      break;
    default:
      // Any other key ends the hint and the peek shown by the menu command.
      HintCell = -1;
      HintWanted = false;
      PeekLatched = false;
  }
}

void TForm1::UpdateStopwatch() {
  // A minimised window is not being played either.
  const bool playing = GameState == gsPlaying && LoopRunning && ErrorBoxes == 0 &&
                       !EndRequested && !isMinimized();
  Tally.Time.Report(playing, MonotonicMs());
}

void TForm1::Shuffle() { Board.Shuffle(Random); }

bool TForm1::CheckSolved() {
  if (!IsSolvedOrder()) return false;
  if (PlaySoundFX != QLatin1String("0")) PlayEffect(sndGood);
  GameState = gsLevelComplete;
  UpdateStopwatch();
  HintCell = -1;
  PeekLatched = false;
  PendingHistory = 0;
  SubmitRecord();
  return true;
}

void TForm1::SubmitRecord() {
  NewRecordSet = false;
  if (Tally.SolveUsed || !PackInPlayIdentity) return;
  CompletedLevel result;
  result.Level = Level + 1;
  result.Moves = Tally.Moves;
  result.Seconds = Tally.Time.ElapsedSeconds();
  result.Hinted = Tally.Hinted;
  result.Date = TodayDate();
  NewRecordSet = Records.Submit(*PackInPlayIdentity, result).Any();
  SaveRecords();
}

void TForm1::SaveRecords() {
  std::string error;
  if (!Records.Save(&error)) std::cerr << "kelvaro: the records could not be saved: " << error << '\n';
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, int X, int Y) {
  if (PeekLatched) {
    // The click that ends the peek moves nothing: the board was not in sight.
    PeekLatched = false;
    return;
  }
  if (GameState == gsGameOver && CountdownRanOut) {
    RetryLevel();
    return;
  }
  if (GameState == gsPaused && AutoPaused) {
    // The click only brings the player back; it moves nothing.
    Pause1Click();
    return;
  }
  if (GameState == gsLevelComplete) NextLevel();
  if (EndRequested || GameState != gsPlaying) return;
  const std::int32_t i = CellAt(X, Y);
  if (Sliding) {
    if (i >= 0) PendingMoves.Push(QueuedMove::CellMove(i));
    return;
  }
  if (i >= 0) TryMove(i);
  CheckSolved();
}

void TForm1::PollKeys() {
  // Keys tapped since the last poll count in this one only, whichever way it ends.
  struct PollEnd {
    KeyState& keys;
    ~PollEnd() { keys.EndPoll(); }
  } pollEnd{*Keys};
  if (GameState == gsLevelComplete && Keys->IsDown(Qt::Key_Space)) NextLevel();
  if (GameState == gsGameOver && CountdownRanOut && Keys->IsDown(Qt::Key_Space)) RetryLevel();
  if (EndRequested || GameState != gsPlaying) {
    PendingMoves.Clear();  // taps made before a pause or a load don't act after it
    return;
  }
  // An arrow moves the tile on the arrow's far side of the blank towards it: Left moves the
  // tile right of the blank to the left.
  struct Arrow {
    Qt::Key Key;
    std::int32_t DC, DR;  // where the tile to move lies, seen from the blank
  };
  static constexpr Arrow Arrows[] = {
      {Qt::Key_Left, 1, 0}, {Qt::Key_Right, -1, 0}, {Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}};
  // Taps since the last poll wait their turn behind a running slide and the taps before them.
  auto queueTaps = [this] {
    for (int key : Keys->PressesSincePoll())
      for (const Arrow& arrow : Arrows)
        if (arrow.Key == key) PendingMoves.Push(QueuedMove::ArrowMove(arrow.DC, arrow.DR));
  };
  if (Sliding) {
    queueTaps();
    return;
  }
  // The slide that just ended may have finished the picture: no move starts on a finished board.
  if (CheckSolved()) {
    PendingMoves.Clear();
    return;
  }
  if (!PendingMoves.Empty()) {
    queueTaps();
    // A queued move takes this frame; a key still held acts again only when it ends.
    if (PendingMoves.PerformNext(Board, [this](std::int32_t cell) { return TryMove(cell); })) return;
  }
  for (const Arrow& arrow : Arrows) {
    if (!Keys->IsDown(arrow.Key)) continue;
    const std::int32_t b = FindBlank();
    const std::int32_t c = CellCol(b) + arrow.DC, r = CellRow(b) + arrow.DR;
    if (OnBoard(c, r)) TryMove(CellIndex(c, r));
  }
  if (Keys->IsDown(Qt::Key_Tab) && Keys->IsDown(Qt::Key_Control) && Keys->IsDown(Qt::Key_End) &&
      Keys->IsDown(Qt::Key_Insert)) {
    SolveBoard();
    Tally.SolveUsed = true;
  }
  CheckSolved();
}

std::int32_t TForm1::SlideSpeedValue() const {
  bool ok = false;
  const int speed = SlideSpeed.toInt(&ok);
  return ok && speed >= MinSlideSpeed && speed <= MaxSlideSpeed ? speed : DefaultSlideSpeed;
}

void TForm1::AnimateSlide() { Board.AnimateSlide(SlideSpeedValue()); }

// ---- drawing ----

FrameView TForm1::View() const {
  FrameView view{GameState, Board, Tiles, InsetTiles, Header, Level, TimerOn, TimeLeft, CountdownRanOut};
  view.ShowTally = ShowTally1->isChecked();
  view.Moves = Tally.Moves;
  view.Seconds = Tally.Time.ElapsedSeconds();
  view.NewRecord = NewRecordSet;
  view.HintCell = HintCell;
  view.Peek = Peeking();
  view.TileNumbers = TileNumbers1->isChecked();
  return view;
}

void TForm1::ClearBuffer() { BackBuffer.fill(Qt::black); }

void TForm1::DrawFrame() {
  MatchBufferScale();  // the window may have moved to a screen of another pixel ratio
  // The finished picture shows the last tile in the blank's corner; the board keeps it so.
  if (GameState == gsLevelComplete) Board.CompletePicture();
  PaintFrame(View(), BackBuffer);
  PaintBox1->ShowFrame(BackBuffer);
}

void TForm1::DrawBoard() { PaintBoard(View(), BackBuffer); }
void TForm1::DrawStatus() { PaintStatus(View(), BackBuffer); }
void TForm1::DrawPaused() { PaintPaused(BackBuffer); }
void TForm1::DrawComplete() {
  Board.CompletePicture();
  PaintComplete(View(), BackBuffer);
}
void TForm1::DrawGameOver() { PaintGameOver(BackBuffer); }
void TForm1::DrawLoading() { PaintLoading(BackBuffer); }
void TForm1::DrawCentredNotice(const QString& text, const QColor& colour) {
  PaintCentredNotice(BackBuffer, text, colour);
}

// ---- level loading ----

bool TForm1::LoadLevel(const QString& FileName, std::int32_t LevelIndex) {
  if (EndRequested) return false;
  bool loaded = false;
  Guarded([&] { loaded = LoadLevelSteps(FileName, LevelIndex); });
  return loaded;
}

void TForm1::FailurePath() {
  LoopRunning = false;
  EndRequested = true;
  ShowCantLoad();
  QCoreApplication::exit(1);
}

void TForm1::ShowCantLoad() {
  ++ErrorBoxes;
  QMessageBox::warning(this, QStringLiteral("Kelvaro!"), QStringLiteral("Can't load gamepack!"));
  --ErrorBoxes;
}

bool TForm1::LoadLevelSteps(const QString& FileName, std::int32_t LevelIndex, bool savedAtStartUp) {
  const std::int32_t k = LevelIndex;
  std::optional<BusyCursor> cursor(std::in_place);
  GameState = gsLoading;
  CountdownRanOut = false;
  AutoPaused = false;

  LevelRead read = ReadLevel(FileName, k, DeviceSide(BackBuffer, BoardSize));
  if (read.UsedDefault && !StartPack.isEmpty() && FileName == StartPack) {
    // The gamepack given at start-up has gone away: back to the saved one, whose name stays.
    StartPack.clear();
    read = ReadLevel(GamepackName, k, DeviceSide(BackBuffer, BoardSize));
  }
  if (read.UsedDefault) GamepackName = QString::fromLatin1(DefaultGamepack);
  if (savedAtStartUp && read.Result != LevelRead::Loaded && !read.UsedDefault &&
      FileName != QLatin1String(DefaultGamepack)) {
    // A saved gamepack that went bad would otherwise stop every later start the same way.
    cursor.reset();
    const std::string& reason = read.Result == LevelRead::PictureUnusable
                                    ? "the picture of its first level can't be shown: " + read.PictureError
                                    : read.GamepackError;
    ShowError(QStringLiteral("The gamepack \"%1\" can't be played: %2. The game goes on with \"%3\".")
                  .arg(FileName, QString::fromStdString(reason), QLatin1String(DefaultGamepack)));
    GamepackName = QString::fromLatin1(DefaultGamepack);
    return LoadLevelSteps(GamepackName, LevelIndex);
  }
  if (read.Result == LevelRead::NoGamepack) {
    FailurePath();
    return false;
  }
  if (read.Result == LevelRead::PictureUnusable) {
    // The level can't be shown. The board and song of the previous level stay as they were;
    // the game waits in the game-over state for New game or another gamepack.
    cursor.reset();
    GameState = gsGameOver;
    ShowError(QStringLiteral("Level %1 of the gamepack \"%2\" can't be shown: %3.")
                  .arg(k + 1)
                  .arg(FileName, QString::fromStdString(read.PictureError)));
    return false;
  }
  IdentifyPackInPlay(read.UsedDefault ? QString::fromLatin1(DefaultGamepack) : FileName);
  StretchPicture(BackBuffer, *read.Picture, BoardSize);
  read.Picture.reset();
  LevelPicture = std::move(read.PictureData);
  PictureSide = BoardSize;
  Header = read.Header;

  // The song, as stored; LoadSong stops the previous one.
  LevelStream = std::move(read.Song);
  Guarded([&] { Player->LoadSong(LevelStream); });
  LevelStream.clear();
  LevelStream.shrink_to_fit();
  if (PlayMusic != QLatin1String("0")) SwitchMusic(true);

  if (Header.TimerIndex != 0) {
    TimerOn = true;
    TimeLeft = CountdownSecondsOf(Header.TimerIndex).value();
  } else {
    TimerOn = false;
  }

  const std::int32_t n = DimensionOf(Header.DimensionIndex).value();
  SetDimension(n);
  CutBoardTiles();

  ClearBuffer();
  ClearSlide();  // a slide of the previous board must not run on over this one
  PendingMoves.Clear();
  Shuffle();
  GameState = gsPlaying;
  Hints.Forget();
  StartLevelProgress();
  return true;
}

void TForm1::IdentifyPackInPlay(const QString& name) {
  const QFileInfo file(ResolveGamepack(name));
  const QString path = file.absoluteFilePath();
  const qint64 time = file.lastModified().toMSecsSinceEpoch();
  if (PackInPlayIdentity && path == IdentifiedPath && file.size() == IdentifiedSize &&
      time == IdentifiedTime)
    return;
  IdentifiedPath = path;
  IdentifiedSize = file.size();
  IdentifiedTime = time;
  std::string error;
  const std::optional<std::vector<std::uint8_t>> bytes =
      ReadFileBytes(QFile::encodeName(path).toStdString(), error);
  if (!bytes) {
    // Without the pack's bytes its records can't be told from another's: none are kept.
    PackInPlayIdentity.reset();
    std::cerr << "kelvaro: no records for this gamepack: " << error << '\n';
    return;
  }
  PackInPlayIdentity = IdentifyPack(file.fileName().toStdString(), *bytes);
}
