// zoom.cpp: the game window's layout at any size: the stage at the largest factor that fits the
// client area (any factor, centred on black), the zoom steps that size the window, full screen,
// the back buffer at the factor times the screen's pixel ratio, and the tiles cut again for it.
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "game/level_picture.h"
#include "game/main.h"

namespace {

// The layout at 100 %: the client area, the panel and the paint box (the back buffer's size).
constexpr int ClientWidth = 326;
constexpr int ClientHeight = 315;
// Texts are laid out at 96 dots per inch on every screen, so that they measure the same.
constexpr int BufferDotsPerMeter = 3780;

// The window's client area: the stage of the game's layout stands centred in it, as large as it
// fits, on black. It never asks for more than the 100 % size, so the window can be dragged to any
// size from there up.
class StageArea : public QWidget {
 public:
  StageArea(QWidget* parent, std::function<void()> resized) : QWidget(parent), Resized(std::move(resized)) {}
  QWidget* Stage = nullptr;
  QSize sizeHint() const override { return {ClientWidth, ClientHeight}; }
  QSize minimumSizeHint() const override { return {ClientWidth, ClientHeight}; }

 protected:
  void resizeEvent(QResizeEvent*) override { Resized(); }

 private:
  std::function<void()> Resized;
};

int Scaled(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

}  // namespace

void TForm1::BuildStage() {
  auto* client = new StageArea(this, [this] { LayOutStage(); });
  QPalette blackScreen = client->palette();
  blackScreen.setColor(QPalette::Window, Qt::black);
  client->setPalette(blackScreen);
  client->setAutoFillBackground(true);
  client->setMinimumSize(ClientWidth, ClientHeight);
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
}

int FittingZoom(int wanted, const QSize& area, const QSize& extra) {
  int zoom = std::clamp(wanted, 1, MaxZoom);
  while (zoom > 1 && (ClientWidth * zoom + extra.width() > area.width() ||
                      ClientHeight * zoom + extra.height() > area.height()))
    --zoom;
  return zoom;
}

int FirstStartZoom(const QSize& area, const QSize& extra) {
  // The largest whole zoom whose window takes at most two thirds of the free height.
  int zoom = MaxZoom;
  while (zoom > 1 && (ClientHeight * zoom + extra.height() > area.height() * 2 / 3 ||
                      ClientWidth * zoom + extra.width() > area.width()))
    --zoom;
  return zoom;
}

double StageFactor(const QSize& area) {
  return std::min(area.width() / double(ClientWidth), area.height() / double(ClientHeight));
}

QSize TForm1::WindowExtra() const {
  // The menu bar above the client area, and the frame once the window has one.
  const QSize frame = frameGeometry().size() - geometry().size();
  return {frame.width(), frame.height() + MainMenu1->sizeHint().height()};
}

bool TForm1::ZoomFits(int zoom) const {
  const QScreen* screen = this->screen();
  if (!screen) return zoom == 1;
  return FittingZoom(zoom, screen->availableGeometry().size(), WindowExtra()) == zoom;
}

void TForm1::SizeAtStartUp() {
  const QScreen* screen = this->screen();
  const QSize area = screen ? screen->availableGeometry().size() : QSize(ClientWidth, ClientHeight);
  const QSize extra = WindowExtra();
  WindowZoom = Options.Zoom;
  QSize client;
  if (Options.WindowWidth >= ClientWidth && Options.WindowHeight >= ClientHeight) {
    // The size the window had, as far as this screen takes it.
    client = QSize(std::min(Options.WindowWidth, area.width() - extra.width()),
                   std::min(Options.WindowHeight, area.height() - extra.height()))
                 .expandedTo(QSize(ClientWidth, ClientHeight));
  } else {
    // No size yet: a zoom chosen before sizes were kept, or the first start's.
    if (WindowZoom < 1) WindowZoom = FirstStartZoom(area, extra);
    while (WindowZoom > 1 && !ZoomFits(WindowZoom)) --WindowZoom;
    client = QSize(ClientWidth, ClientHeight) * WindowZoom;
  }
  SizeClientArea(client);
}

void TForm1::LayOutStage() {
  // Windowed, the window never gets below the 100 % size; a screen smaller than that in full
  // screen shows the game smaller.
  const QSize area = centralWidget()->size();
  const double fit = StageFactor(area);
  ShownScale = FullScreenLayout ? std::max(fit, 0.25) : std::max(fit, 1.0);
  const double f = ShownScale;
  const QSize stage(Scaled(ClientWidth, f), Scaled(ClientHeight, f));
  Stage->setGeometry((area.width() - stage.width()) / 2, (area.height() - stage.height()) / 2,
                     stage.width(), stage.height());
  Panel1->setGeometry(Scaled(4, f), Scaled(2, f), Scaled(317, f), Scaled(307, f));
  Panel1->setLineWidth(std::max(1, Scaled(1, f)));  // the bevel stays one layout pixel wide
  PaintBox1->setGeometry(Panel1->contentsRect());
  PaintBox1->SetScale(f);
  MatchBufferScale();
  UpdateViewMenu();
  if (!FullScreenLayout && !isMaximized() && !isFullScreen()) WindowedSize = area;
  WakeLoop();  // the frame at the new size now
}

void TForm1::SizeClientArea(const QSize& client) {
  // The central widget takes what the menu bar leaves; the window is sized to give it `client`.
  const int menu = MainMenu1->isVisible() || !isVisible() ? MainMenu1->sizeHint().height() : 0;
  resize(client.width(), client.height() + menu);
  if (QLayout* frame = layout()) {
    // The client area takes its size now, not at the next events (a hidden window gets none).
    frame->invalidate();
    frame->activate();
  }
  LayOutStage();
}

void TForm1::KeepOnScreen(const QRect& before) {
  // The window grows or shrinks around its centre and stays inside the screen's free area. (Where
  // the window system places windows itself, as Wayland does, the move is only a wish.)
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
  Options.Zoom = zoom;
  WindowZoom = zoom;
  const QRect before = frameGeometry();
  if (isMaximized()) showNormal();
  SizeClientArea(QSize(ClientWidth, ClientHeight) * zoom);
  if (isVisible()) KeepOnScreen(before);
}

void TForm1::ZoomIn1Click() {
  // The next whole zoom above the size shown, as far as the screen takes it.
  const int next = static_cast<int>(std::floor(ShownScale + 1e-9)) + 1;
  if (next <= MaxZoom && ZoomFits(next)) ChooseZoom(next);
}

void TForm1::ZoomOut1Click() {
  const int next = static_cast<int>(std::ceil(ShownScale - 1e-9)) - 1;
  ChooseZoom(std::max(next, 1));
}

void TForm1::FullScreen1Click() {
  if (isFullScreen()) {
    showNormal();
    ApplyWindowMode();
    if (isVisible()) move(WindowedPlace);  // where the window stood, also without a manager
  } else {
    WindowedPlace = pos();
    SizeBeforeFullScreen = WindowedSize;
    showFullScreen();
    ApplyWindowMode();
    // Without a window manager nobody makes the window cover the screen. (On the native window:
    // a widget's own new geometry would end its full-screen state.)
    if (QWindow* window = windowHandle(); window && screen() && !IsWayland() &&
                                          window->geometry() != screen()->geometry())
      window->setGeometry(screen()->geometry());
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
  if (full) {
    LayOutStage();
  } else if (!isMaximized()) {
    SizeClientArea(SizeBeforeFullScreen.isValid() ? SizeBeforeFullScreen : QSize(ClientWidth, ClientHeight) * WindowZoom);
  } else {
    LayOutStage();
  }
}

bool TForm1::IsWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

double TForm1::BufferScale() const { return ShownScale * PaintBox1->devicePixelRatioF(); }

void TForm1::MatchBufferScale() {
  const double scale = BufferScale();
  if (!Buffer.isNull() && Buffer.devicePixelRatio() == scale) return;
  Buffer = QImage(static_cast<int>(std::lround(FrameWidth * scale)),
                      static_cast<int>(std::lround(FrameHeight * scale)), QImage::Format_RGB32);
  Buffer.setDevicePixelRatio(scale);
  Buffer.setDotsPerMeterX(BufferDotsPerMeter);
  Buffer.setDotsPerMeterY(BufferDotsPerMeter);
  ClearBuffer();
  CutLevelPicture();
}

void TForm1::CutLevelPicture() {
  if (LevelPicture.empty() || Game.Board().BoardCols <= 0) return;
  std::string error;
  const std::optional<RgbImage> picture =
      DecodePicture(LevelPicture, DeviceSide(Buffer, PictureSide), error);
  // It decoded when the level loaded; should it fail now, the tiles made then are drawn scaled.
  if (!picture) return;
  StretchPicture(Buffer, *picture, PictureSide);
  CutBoardTiles();
  ClearBuffer();
}

void TForm1::CutBoardTiles() {
  ++TilesCut;
  CutTiles(Buffer, Game.Board().BoardCols, Game.Board().TileSize, TilePictures);
  MakeInsetTiles(TilePictures, Game.Board().BoardCols, InsetTiles);
}

void TForm1::UpdateViewMenu() {
  const bool full = FullScreenLayout;
  // A zoom's mark shows when the game is shown at exactly that zoom.
  for (int zoom = 1; zoom <= MaxZoom; ++zoom) {
    QAction* item = ZoomItems[zoom - 1];
    item->setChecked(!full && std::abs(ShownScale - zoom) < 1e-9);
    item->setEnabled(!full && (zoom == 1 || ZoomFits(zoom)));
  }
  const int above = static_cast<int>(std::floor(ShownScale + 1e-9)) + 1;
  ZoomIn1->setEnabled(!full && above <= MaxZoom && ZoomFits(above));
  ZoomOut1->setEnabled(!full && ShownScale > 1 + 1e-9);
  FullScreen1->setChecked(full);
  LeaveFullScreen1->setEnabled(full);
}
