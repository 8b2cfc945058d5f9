// main.cpp: the game window: start-up, frame loop, states, menu, countdown, drawing, levels.
#include "game/main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QSignalBlocker>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "picture/picture.h"
#include "platform/desktop/gamepack_paths.h"
#include "platform/desktop/keystate.h"
#include "platform/desktop/settings.h"

#include "dialogs/about.h"
#include "dialogs/options.h"

static void InitGameResources() {
  Q_INIT_RESOURCE(kelvaro);
#ifdef KELVARO_FALLBACK_FONT
  Q_INIT_RESOURCE(kelvaro_font);
#endif
}

namespace {

constexpr int ClientWidth = 326;
constexpr int ClientHeight = 315;
constexpr int FrameWaitMs = 31;  // a pass is followed by more than 30 ms of window messages
// Texts are laid out at 96 dots per inch on every screen, so that they measure the same.
constexpr int BufferDotsPerMeter = 3780;

const QColor Aqua(0, 255, 255);
const QColor Lime(0, 255, 0);
const QColor Fuchsia(255, 0, 255);

const char* const DefaultGamepack = "default.kvx";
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

// "Arial" at a size in points, as a 96-dpi screen gives it: the character height is the size
// times 96 / 72 rounded to whole pixels (8 points are 11 pixels). Texts are drawn without
// smoothing, so that every pixel of a text has exactly the text's colour.
QFont ArialFont(int pointSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize((pointSize * 96 + 36) / 72);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel glyphs and advances
  return font;
}

// A number setting: the stored text when it is a whole number in [low, high], else the default.
QString NumberSetting(const std::optional<QString>& stored, int low, int high,
                      const QString& fallback) {
  if (!stored || stored->isEmpty()) return fallback;
  bool ok = false;
  const int value = stored->toInt(&ok);
  if (!ok || value < low || value > high) return fallback;
  return *stored;
}

QString HeaderText(const auto& field) {
  return QString::fromStdString(Cp1252ToUtf8(RawText(field)));
}

// The hourglass while a level loads; the previous cursor comes back however the load ends.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

bool IsRegularFile(const QString& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(QFile::encodeName(path).toStdString(), error);
}

bool OpenGamepack(const QString& name, std::ifstream& file) {
  const QString path = ResolveGamepack(name);
  if (!IsRegularFile(path)) return false;
  file.open(QFile::encodeName(path).toStdString(), std::ios::binary);
  return file.is_open();
}

}  // namespace

// ---- paint box ----

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::ShowFrame(const QImage& frame) {
  // A frame like the one on screen needs no repaint: most frames of a level in play are.
  // (QImage's own comparison goes pixel by pixel; the frames share one format, so bytes do.)
  if (frame.isNull() && Shown.isNull()) return;
  if (!frame.isNull() && frame.size() == Shown.size() && frame.format() == Shown.format() &&
      std::memcmp(frame.constBits(), Shown.constBits(), frame.sizeInBytes()) == 0)
    return;
  Shown = frame;
  update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (Shown.isNull())
    painter.fillRect(rect(), Qt::black);
  else
    painter.drawImage(QRect(0, 0, Shown.width(), Shown.height()), Shown);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit MouseDown(event->button(), at.x(), at.y());
}

// ---- window ----

TForm1::TForm1(std::unique_ptr<MusicPlayer> player, std::unique_ptr<SoundEffectOutput> soundOutput,
               QWidget* parent)
    : QMainWindow(parent), Player(std::move(player)), SoundOutput(std::move(soundOutput)) {
  RegisterFonts();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kelvaro!"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QStringLiteral(":/icons/kelvaro.png")));

  auto* client = new QWidget(this);
  client->setFixedSize(ClientWidth, ClientHeight);
  Panel1 = new QFrame(client);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(4, 2, 317, 307);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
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
  PaintBox1->setGeometry(Panel1->contentsRect());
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
      [this] { return isActiveWindow(); });

  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }

  FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::BuildMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  auto command = [this](QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, void (TForm1::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    ConnectAction(action, handler);
    return action;
  };
  auto separator = [](QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  auto checkable = [](QAction* action, bool checked) {
    action->setCheckable(true);
    action->setChecked(checked);
  };

  File1 = MainMenu1->addMenu(QStringLiteral("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  NewGame1 = command(File1, "NewGame1", QStringLiteral("&New game"), QKeySequence(Qt::CTRL | Qt::Key_N),
                     &TForm1::NewGame1Click);
  Pause1 = command(File1, "Pause1", QStringLiteral("&Pause"), QKeySequence(Qt::Key_P),
                   &TForm1::Pause1Click);
  checkable(Pause1, false);
  N1 = separator(File1, "N1");
  Exit1 = command(File1, "Exit1", QStringLiteral("E&xit"), QKeySequence(Qt::ALT | Qt::Key_X),
                  &TForm1::Exit1Click);

  Options1 = MainMenu1->addMenu(QStringLiteral("&Options"));
  Options1->setObjectName(QStringLiteral("Options1"));
  Settings1 = command(Options1, "Settings1", QStringLiteral("Se&ttings"),
                      QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::Settings1Click);
  N2 = separator(Options1, "N2");
  OnTop1 = command(Options1, "OnTop1", QStringLiteral("Stay On To&p"),
                   QKeySequence(Qt::CTRL | Qt::Key_P), &TForm1::OnTop1Click);
  checkable(OnTop1, false);
  N3 = separator(Options1, "N3");
  Music1 = command(Options1, "Music1", QStringLiteral("&Music"), QKeySequence(Qt::CTRL | Qt::Key_M),
                   &TForm1::Music1Click);
  checkable(Music1, true);
  SoundFX1 = command(Options1, "SoundFX1", QStringLiteral("Sound &FX"),
                     QKeySequence(Qt::CTRL | Qt::Key_F), &TForm1::SoundFX1Click);
  checkable(SoundFX1, true);

  Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  About1 = command(Help1, "About1", QStringLiteral("&About"), QKeySequence(Qt::ALT | Qt::Key_F1),
                   &TForm1::About1Click);
}

void TForm1::ConnectAction(QAction* action, void (TForm1::*handler)()) {
  connect(action, &QAction::triggered, this, [this, action, handler] {
    // Qt has already toggled a checkable item; the handlers invert the mark themselves, and
    // Pause must be able to leave it alone.
    if (action->isCheckable()) {
      QSignalBlocker block(action);
      action->setChecked(!action->isChecked());
    }
    Guarded([&] { (this->*handler)(); });
  });
}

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

void TForm1::ShowError(const QString& text) {
  ++ErrorBoxes;
  QMessageBox::critical(this, QStringLiteral("Kelvaro!"), text);
  --ErrorBoxes;
  TakeFocus();
}

// ---- start-up and shut-down ----

void TForm1::FormCreate() {
  VersionText = QStringLiteral("1.02");
  Random.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  ReadSettings();
  LoadSounds();
  GameState = gsLoading;
  ClearSlide();
  BackBuffer = QImage(PaintBox1->width(), PaintBox1->height(), QImage::Format_RGB32);
  BackBuffer.setDotsPerMeterX(BufferDotsPerMeter);
  BackBuffer.setDotsPerMeterY(BufferDotsPerMeter);
  ClearBuffer();
  FixGeometry(BackBuffer.width(), BackBuffer.height());
  if (!Player) Player = MakeMusicPlayer();
  if (!SoundOutput) SoundOutput = MakeSoundEffectOutput();
  Player->SetLoop(true);
  Player->SetVolume(static_cast<std::uint8_t>(MusicVolume.toInt() & 0xFF));
  for (QImage& tile : Tiles) tile = QImage();
  Level = 0;
  const bool loaded = LoadLevel(GamepackName, 0);
  if (EndRequested) return;
  ApplyOnTop(OnTop != QLatin1String("0"));
  LoopRunning = true;
  if (loaded) GameState = gsPlaying;
  FrameTimer->start(0);  // the first pass runs once the event loop is idle
}

void TForm1::ReadSettings() {
  std::unique_ptr<SettingsKey> key = SettingsKey::Open();
  auto read = [&](const char* name) -> std::optional<QString> {
    if (!key) return std::nullopt;
    return key->Read(QString::fromLatin1(name));
  };
  const bool music = read("PlayMusic") != QStringLiteral("0");
  const bool effects = read("PlaySoundFX") != QStringLiteral("0");
  const bool onTop = read("OnTop") == QStringLiteral("1");
  Music1->setChecked(music);
  SoundFX1->setChecked(effects);
  OnTop1->setChecked(onTop);
  PlayMusic = music ? QStringLiteral("1") : QStringLiteral("0");
  PlaySoundFX = effects ? QStringLiteral("1") : QStringLiteral("0");
  OnTop = onTop ? QStringLiteral("1") : QStringLiteral("0");
  MusicVolume = NumberSetting(read("MusicVolume"), 0, 255, QStringLiteral("128"));
  SlideSpeed = NumberSetting(read("SlideSpeed"), 1, 16, QStringLiteral("10"));
  const std::optional<QString> gamepack = read("GamepackName");
  GamepackName = gamepack && !gamepack->isEmpty() ? *gamepack : QString::fromLatin1(DefaultGamepack);
}

void TForm1::WriteSettings() {
  std::unique_ptr<SettingsKey> key = SettingsKey::Open();
  if (!key) return;
  auto flag = [](QAction* action) {
    return action->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  };
  key->Write(QStringLiteral("PlayMusic"), flag(Music1));
  key->Write(QStringLiteral("PlaySoundFX"), flag(SoundFX1));
  key->Write(QStringLiteral("OnTop"), flag(OnTop1));
  key->Write(QStringLiteral("MusicVolume"), MusicVolume);
  key->Write(QStringLiteral("GamepackName"), GamepackName);
  key->Write(QStringLiteral("SlideSpeed"), SlideSpeed);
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

// ---- menu ----

void TForm1::NewGame1Click() {
  Level = 0;
  if (LoadLevel(GamepackName, 0)) GameState = gsPlaying;
}

void TForm1::Pause1Click() {
  if (GameState != gsPlaying && GameState != gsPaused) return;
  Pause1->setChecked(!Pause1->isChecked());
  GameState = Pause1->isChecked() ? gsPaused : gsPlaying;
}

void TForm1::Exit1Click() { close(); }

void TForm1::Settings1Click() {
  LoopRunning = false;
  {
    TForm2 dialog(*this, this);
    dialog.exec();
  }
  if (!EndRequested) {
    LoopRunning = true;
    TakeFocus();
  }
}

void TForm1::About1Click() {
  LoopRunning = false;
  {
    TForm3 dialog(VersionText, this);
    dialog.exec();
  }
  if (!EndRequested) {
    LoopRunning = true;
    TakeFocus();
  }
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

void TForm1::Timer1Timer() {
  if (CountdownTick(GameState, TimerOn, TimeLeft)) PlayEffect(sndAppl);
}

void TForm1::NextLevel() {
  Level = Level + 1;
  if (Level + 1 <= Header.LevelCount)
    LoadLevel(GamepackName, Level);
  else
    NewGame1Click();
}

// ---- frame loop ----

void TForm1::GameLoop() {
  if (!LoopRunning || EndRequested || ErrorBoxes > 0) return;
  Guarded([this] {
    DrawFrame();
    AnimateSlide();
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
  if (!BoardModel::TryMove(i)) return false;
  if (PlaySoundFX != QLatin1String("0")) PlayEffect(sndSlide);
  return true;
}

void TForm1::Shuffle() { BoardModel::Shuffle(Random); }

bool TForm1::CheckSolved() {
  if (!IsSolvedOrder()) return false;
  if (PlaySoundFX != QLatin1String("0")) PlayEffect(sndGood);
  GameState = gsLevelComplete;
  return true;
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, int X, int Y) {
  if (GameState == gsLevelComplete) NextLevel();
  if (EndRequested || GameState != gsPlaying || Sliding) return;
  const std::int32_t i = CellAt(X, Y);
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
  if (EndRequested || GameState != gsPlaying || Sliding) return;
  if (Keys->IsDown(Qt::Key_Left)) {
    const std::int32_t b = FindBlank();
    if (CellCol(b) < BoardCols - 1) TryMove(CellIndex(CellCol(b) + 1, CellRow(b)));
  }
  if (Keys->IsDown(Qt::Key_Right)) {
    const std::int32_t b = FindBlank();
    if (CellCol(b) > 0) TryMove(CellIndex(CellCol(b) - 1, CellRow(b)));
  }
  if (Keys->IsDown(Qt::Key_Up)) {
    const std::int32_t b = FindBlank();
    if (CellRow(b) < BoardRows - 1) TryMove(CellIndex(CellCol(b), CellRow(b) + 1));
  }
  if (Keys->IsDown(Qt::Key_Down)) {
    const std::int32_t b = FindBlank();
    if (CellRow(b) > 0) TryMove(CellIndex(CellCol(b), CellRow(b) - 1));
  }
  if (Keys->IsDown(Qt::Key_Tab) && Keys->IsDown(Qt::Key_Control) && Keys->IsDown(Qt::Key_End) &&
      Keys->IsDown(Qt::Key_Insert))
    SolveBoard();
  CheckSolved();
}

std::int32_t TForm1::SlideSpeedValue() const {
  bool ok = false;
  const int speed = SlideSpeed.toInt(&ok);
  return ok && speed >= 1 && speed <= 16 ? speed : 10;
}

void TForm1::AnimateSlide() { BoardModel::AnimateSlide(SlideSpeedValue()); }

// ---- drawing ----

void TForm1::ClearBuffer() { BackBuffer.fill(Qt::black); }

void TForm1::DrawFrame() {
  ClearBuffer();
  switch (GameState) {
    case gsPlaying:
      DrawBoard();
      DrawStatus();
      break;
    case gsPaused:
      DrawBoard();
      DrawPaused();
      break;
    case gsLevelComplete:
      DrawComplete();
      break;
    case gsGameOver:
      DrawGameOver();
      break;
    case gsLoading:
      DrawLoading();
      break;
  }
  PaintBox1->ShowFrame(BackBuffer);
}

namespace {

const QImage& TileOf(const std::array<QImage, TileCapacity>& tiles, std::int32_t tile) {
  static const QImage none;
  return tile >= 0 && tile < TileCapacity ? tiles[tile] : none;
}

void DrawTile(QPainter& painter, const QRect& target, const QImage& tile) {
  if (!tile.isNull() && target.width() > 0 && target.height() > 0) painter.drawImage(target, tile);
}

// Writes a text with its top-left corner at (x, y).
void WriteText(QPainter& painter, int x, int y, const QString& text) {
  painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

int TextWidth(QPainter& painter, const QString& text) {
  return painter.fontMetrics().horizontalAdvance(text);
}

}  // namespace

void TForm1::DrawBoard() {
  QPainter painter(&BackBuffer);
  auto innerRect = [this](std::int32_t c, std::int32_t r) {
    return QRect(BoardLeft + c * TileSize, BoardTop + r * TileSize, TileSize - 1, TileSize - 1);
  };
  for (std::int32_t c = 0; c < BoardCols; ++c)
    for (std::int32_t r = 0; r < BoardRows; ++r)
      DrawTile(painter, innerRect(c, r), TileOf(Tiles, Grid[c][r]));
  if (Sliding) {
    const std::int32_t fc = CellCol(SlideFrom), fr = CellRow(SlideFrom);
    const std::int32_t tc = CellCol(SlideTo), tr = CellRow(SlideTo);
    if (!OnBoard(fc, fr) || !OnBoard(tc, tr)) return;
    const QRect from = innerRect(fc, fr);
    DrawTile(painter, from, TileOf(Tiles, Grid[tc][tr]));
    DrawTile(painter, from.translated(SlideDX, SlideDY), TileOf(Tiles, Grid[fc][fr]));
  }
}

void TForm1::DrawStatus() {
  QPainter painter(&BackBuffer);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::black);
  painter.setFont(ArialFont(8));
  painter.setPen(Aqua);
  const bool levelKnown = Level >= 0 && Level < MaxLevels;
  const QString screenName = levelKnown ? HeaderText(Header.ScreenNames[Level]) : QString();
  // Joined piece by piece: a title may itself hold "%2" or "%3".
  WriteText(painter, 10, 4,
            QStringLiteral("Screen: ") + screenName + QStringLiteral(" [") +
                QString::number(Level + 1) + QLatin1Char('/') + QString::number(Header.LevelCount) +
                QLatin1Char(']'));
  painter.setPen(Qt::yellow);
  if (levelKnown && Header.MusicSizes[Level] != 0)
    WriteText(painter, 10, 18, QStringLiteral("Music: ") + HeaderText(Header.MusicNames[Level]));
  else
    WriteText(painter, 10, 18, QStringLiteral("Music: none"));
  if (TimerOn) {
    painter.setFont(ArialFont(14));
    painter.setPen(TimeLeft > 15 ? Lime : QColor(Qt::red));
    const QString text = QString::fromStdString(FormatTime(TimeLeft));
    WriteText(painter, BackBuffer.width() - TextWidth(painter, text) - 10, 6, text);
  }
}

void TForm1::DrawPaused() {
  QPainter painter(&BackBuffer);
  painter.setFont(ArialFont(10));
  painter.setPen(Fuchsia);
  const QString text = QStringLiteral("game paused, press \"P\" to play");
  WriteText(painter, (BackBuffer.width() - TextWidth(painter, text)) / 2, 8, text);
}

void TForm1::DrawComplete() {
  if (BoardCols > 0 && BoardRows > 0) Grid[BoardCols - 1][BoardRows - 1] = BoardCols * BoardRows - 1;
  QPainter painter(&BackBuffer);
  for (std::int32_t c = 0; c < BoardCols; ++c)
    for (std::int32_t r = 0; r < BoardRows; ++r)
      DrawTile(painter,
               QRect(BoardLeft + c * TileSize, BoardTop + r * TileSize, TileSize, TileSize),
               TileOf(Tiles, Grid[c][r]));
  painter.setFont(ArialFont(16));
  painter.setPen(Qt::white);
  const QString text = QStringLiteral("Very Good!");
  WriteText(painter, (BackBuffer.width() - TextWidth(painter, text)) / 2, 12, text);
}

void TForm1::DrawGameOver() { DrawCentredNotice(QStringLiteral("Game Over"), Qt::blue); }

void TForm1::DrawLoading() { DrawCentredNotice(QStringLiteral("Loading..."), Qt::yellow); }

// An 18-point text centred by its measured width, 20 pixels above the middle of the buffer.
void TForm1::DrawCentredNotice(const QString& text, const QColor& colour) {
  QPainter painter(&BackBuffer);
  painter.setFont(ArialFont(18));
  painter.setPen(colour);
  WriteText(painter, (BackBuffer.width() - TextWidth(painter, text)) / 2,
            BackBuffer.height() / 2 - 20, text);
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
  ++ErrorBoxes;
  QMessageBox::warning(this, QStringLiteral("Kelvaro!"), QStringLiteral("Can't load gamepack!"));
  --ErrorBoxes;
  QCoreApplication::exit(1);
}

bool TForm1::LoadLevelSteps(const QString& FileName, std::int32_t LevelIndex) {
  const std::int32_t k = LevelIndex;
  std::optional<BusyCursor> cursor(std::in_place);
  GameState = gsLoading;

  std::ifstream file;
  if (!OpenGamepack(FileName, file)) {
    GamepackName = QString::fromLatin1(DefaultGamepack);
    if (!OpenGamepack(GamepackName, file)) {
      FailurePath();
      return false;
    }
  }
  const std::optional<GamepackHeader> header = ReadHeader(file);
  // A header whose values lie outside their tables is refused like an unreadable one.
  if (!header || !HeaderUsable(*header, k)) {
    FailurePath();
    return false;
  }

  // The picture: whole 2,048-byte blocks, unscrambled as one unit, then decoded.
  LevelStream = ReadBlobBlocks(file, PictureOffset(*header, k).value(), header->PictureSizes[k]);
  const bool pictureCut = static_cast<std::int64_t>(LevelStream.size()) < header->PictureSizes[k];
  Scramble(LevelStream);
  std::string pictureError;
  std::optional<RgbImage> picture;
  if (pictureCut)
    pictureError = "the picture is cut short by the end of the file";
  else
    picture = DecodePicture(LevelStream, BoardSize, pictureError);
  LevelStream.clear();
  LevelStream.shrink_to_fit();
  if (!picture) {
    // The level can't be shown. The board and song of the previous level stay as they were;
    // the game waits in the game-over state for New game or another gamepack.
    cursor.reset();
    GameState = gsGameOver;
    ShowError(QStringLiteral("Level %1 of the gamepack \"%2\" can't be shown: %3.")
                  .arg(k + 1)
                  .arg(FileName, QString::fromStdString(pictureError)));
    return false;
  }
  {
    const QImage source(picture->Pixels.data(), picture->Width, picture->Height,
                        static_cast<qsizetype>(picture->Width) * 3, QImage::Format_RGB888);
    QPainter painter(&BackBuffer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, BoardSize, BoardSize), source);
  }
  picture.reset();
  Header = *header;

  // The song, as stored; LoadSong stops the previous one.
  LevelStream = ReadBlobBlocks(file, SongOffset(Header, k).value(), Header.MusicSizes[k]);
  Guarded([&] { Player->LoadSong(LevelStream); });
  LevelStream.clear();
  LevelStream.shrink_to_fit();
  file.close();
  if (PlayMusic != QLatin1String("0")) SwitchMusic(true);

  if (Header.TimerIndex != 0) {
    TimerOn = true;
    TimeLeft = CountdownSecondsOf(Header.TimerIndex).value();
  } else {
    TimerOn = false;
  }

  const std::int32_t n = DimensionOf(Header.DimensionIndex).value();
  SetDimension(n);
  for (std::int32_t c = 0; c < n; ++c)
    for (std::int32_t r = 0; r < n; ++r)
      Tiles[c * n + r] = BackBuffer.copy(c * TileSize, r * TileSize, TileSize, TileSize);
  Tiles[n * n] = QImage(TileSize, TileSize, QImage::Format_RGB32);
  Tiles[n * n].fill(Qt::white);

  ClearBuffer();
  ClearSlide();  // a slide of the previous board must not run on over this one
  Shuffle();
  GameState = gsPlaying;
  return true;
}
