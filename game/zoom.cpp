// zoom.cpp: the game window's layout, zoom and full screen: the stage at a whole zoom, the back
// buffer at the zoom times the screen's pixel ratio, and the tiles cut again for it.
#include <QFrame>
#include <QResizeEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "game/level_picture.h"
#include "game/main.h"

namespace {

// The layout at 100 %: the client area and the paint box (the back buffer's layout size).
constexpr int ClientWidth = 326;
constexpr int ClientHeight = 315;
// Texts are laid out at 96 dots per inch on every screen, so that they measure the same.
constexpr int BufferDotsPerMeter = 3780;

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

}  // namespace

void TForm1::BuildStage() {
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
}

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
  Options.Zoom = zoom;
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
  CutTiles(Buffer, Game.Board().BoardCols, Game.Board().TileSize, TilePictures);
  MakeInsetTiles(TilePictures, Game.Board().BoardCols, InsetTiles);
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

