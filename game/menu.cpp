// menu.cpp: the game window's menu: every command with its caption, shortcut, check mark and
// handler, built in one place.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "game/main.h"

namespace {

QAction* Separator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

void Checkable(QAction* action, bool checked) {
  action->setCheckable(true);
  action->setChecked(checked);
}

}  // namespace

QAction* TForm1::AddCommand(QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut, void (TForm1::*handler)()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  addAction(action);  // the shortcut works while the menu bar is hidden (full screen) too
  ConnectAction(action, handler);
  return action;
}

void TForm1::BuildMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  BuildFileMenu();
  BuildViewMenu();
  BuildOptionsAndHelpMenus();
  BuildBoardKeys();
  // The arrow keys and Space belong to the board: a lone Alt, or Escape out of a menu opened
  // with the mouse, must not leave the menu bar holding the keyboard, where the arrows would
  // open menus and their releases go astray. Menus still open with the mouse and with their
  // Alt+letter accelerators, and navigate with the keys while open.
  MainMenu1->installEventFilter(this);
}

void TForm1::BuildFileMenu() {
  auto command = [this](auto&&... args) { return AddCommand(args...); };
  File1 = MainMenu1->addMenu(tr("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  OpenPicture1 = command(File1, "OpenPicture1", tr("Open p&icture..."),
                         QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::OpenPicture1Click);
  OpenGamepack1 = command(File1, "OpenGamepack1", tr("Open &gamepack..."),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &TForm1::OpenGamepack1Click);
  NewGamepack1 = command(File1, "NewGamepack1", tr("Ne&w gamepack..."), QKeySequence(),
                         &TForm1::NewGamepack1Click);
  Recent1 = File1->addMenu(tr("Recen&t"));
  Recent1->setObjectName(QStringLiteral("Recent1"));
  // Filled as it opens, so that files gone meanwhile are left out.
  connect(Recent1, &QMenu::aboutToShow, this, [this] { Guarded([this] { FillRecentMenu(); }); });
  N9 = Separator(File1, "N9");
  NewGame1 = command(File1, "NewGame1", tr("&New game"), QKeySequence(Qt::CTRL | Qt::Key_N),
                     &TForm1::NewGame1Click);
  Restart1 = command(File1, "Restart1", tr("&Restart level"),
                     QKeySequence(Qt::CTRL | Qt::Key_R), &TForm1::Restart1Click);
  Pause1 = command(File1, "Pause1", tr("&Pause"), QKeySequence(Qt::Key_P),
                   &TForm1::Pause1Click);
  Checkable(Pause1, false);
  N4 = Separator(File1, "N4");
  Undo1 = command(File1, "Undo1", tr("&Undo move"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                  &TForm1::Undo1Click);
  Redo1 = command(File1, "Redo1", tr("R&edo move"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TForm1::Redo1Click);
  Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  Hint1 = command(File1, "Hint1", tr("&Hint"), QKeySequence(Qt::Key_H),
                  &TForm1::Hint1Click);
  // Q is watched as a held key by the frame loop; the command shows the picture until the next
  // key or click.
  Peek1 = command(File1, "Peek1", tr("Pee&k at the picture (hold Q)"), QKeySequence(),
                  &TForm1::Peek1Click);
  N5 = Separator(File1, "N5");
  Levels1 = command(File1, "Levels1", tr("&Levels..."), QKeySequence(Qt::CTRL | Qt::Key_L),
                    &TForm1::Levels1Click);
  Records1 = command(File1, "Records1", tr("Rec&ords..."), QKeySequence(),
                     &TForm1::Records1Click);
  N1 = Separator(File1, "N1");
  Exit1 = command(File1, "Exit1", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                  &TForm1::Exit1Click);
  // The menu shows the first: Ctrl+Q, as on the rest of the desktop.
  Exit1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::Key_X)});
}

void TForm1::BuildViewMenu() {
  auto command = [this](auto&&... args) { return AddCommand(args...); };

  View1 = MainMenu1->addMenu(tr("&View"));
  View1->setObjectName(QStringLiteral("View1"));
  ZoomIn1 = command(View1, "ZoomIn1", tr("Zoom &In"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                    &TForm1::ZoomIn1Click);
  // Ctrl and the key that has "+" on it, with or without Shift.
  ZoomIn1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  ZoomOut1 = command(View1, "ZoomOut1", tr("Zoom &Out"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                     &TForm1::ZoomOut1Click);
  N7 = Separator(View1, "N7");
  auto* zooms = new QActionGroup(this);
  // At a size between two zooms none is marked.
  zooms->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (int zoom = 1; zoom <= MaxZoom; ++zoom) {
    QAction* item = View1->addAction(tr("&%1 %").arg(zoom * 100));
    item->setObjectName(QStringLiteral("Zoom%1").arg(zoom * 100));
    item->setCheckable(true);
    item->setActionGroup(zooms);
    addAction(item);
    connect(item, &QAction::triggered, this, [this, zoom] { Guarded([&] { ChooseZoom(zoom); }); });
    ZoomItems[zoom - 1] = item;
  }
  ZoomItems[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  N8 = Separator(View1, "N8");
  FullScreen1 = command(View1, "FullScreen1", tr("&Full Screen"), QKeySequence(Qt::Key_F11),
                        &TForm1::FullScreen1Click);
  Checkable(FullScreen1, false);
  LeaveFullScreen1 = new QAction(this);
  LeaveFullScreen1->setObjectName(QStringLiteral("LeaveFullScreen1"));
  LeaveFullScreen1->setShortcut(QKeySequence(Qt::Key_Escape));
  LeaveFullScreen1->setEnabled(false);
  addAction(LeaveFullScreen1);
  ConnectAction(LeaveFullScreen1, &TForm1::LeaveFullScreen1Click);
  // Which zooms fit depends on the screen the window is on now.
  connect(View1, &QMenu::aboutToShow, this, [this] { UpdateViewMenu(); });
}

void TForm1::BuildBoardKeys() {
  // Keys of the window, not of a menu: Ctrl and an arrow move the keyboard's focus over the
  // board, Enter slides the focused tile.
  const struct {
    Qt::Key Key;
    int Columns, Rows;
  } moves[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
  for (const auto& move : moves) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(Qt::CTRL | move.Key));
    addAction(action);
    connect(action, &QAction::triggered, this, [this, move] { Guarded([&] { MoveBoardFocus(move.Columns, move.Rows); }); });
  }
  auto* slide = new QAction(this);
  slide->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  addAction(slide);
  connect(slide, &QAction::triggered, this, [this] { Guarded([this] { SlideFocusedTile(); }); });
}

void TForm1::BuildOptionsAndHelpMenus() {
  auto command = [this](auto&&... args) { return AddCommand(args...); };

  Options1 = MainMenu1->addMenu(tr("&Options"));
  Options1->setObjectName(QStringLiteral("Options1"));
  Settings1 = command(Options1, "Settings1", tr("Se&ttings"),
                      QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::Settings1Click);
  N2 = Separator(Options1, "N2");
  OnTop1 = command(Options1, "OnTop1", tr("Stay On To&p"),
                   QKeySequence(Qt::CTRL | Qt::Key_P), &TForm1::OnTop1Click);
  Checkable(OnTop1, false);
  N3 = Separator(Options1, "N3");
  Music1 = command(Options1, "Music1", tr("&Music"), QKeySequence(Qt::CTRL | Qt::Key_M),
                   &TForm1::Music1Click);
  Checkable(Music1, true);
  SoundFX1 = command(Options1, "SoundFX1", tr("Sound &FX"),
                     QKeySequence(Qt::CTRL | Qt::Key_F), &TForm1::SoundFX1Click);
  Checkable(SoundFX1, true);
  N6 = Separator(Options1, "N6");
  ShowTally1 = command(Options1, "ShowTally1", tr("Show mo&ves and time"), QKeySequence(),
                       &TForm1::ShowTally1Click);
  Checkable(ShowTally1, true);
  TileNumbers1 = command(Options1, "TileNumbers1", tr("Show tile &numbers"),
                         QKeySequence(), &TForm1::TileNumbers1Click);
  Checkable(TileNumbers1, false);
  HighContrast1 = command(Options1, "HighContrast1", tr("High-contrast te&xts"), QKeySequence(),
                          &TForm1::HighContrast1Click);
  Checkable(HighContrast1, false);

  Help1 = MainMenu1->addMenu(tr("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  HowToPlay1 = command(Help1, "HowToPlay1", tr("&How to play"), QKeySequence(Qt::Key_F1),
                       &TForm1::HowToPlay1Click);
  About1 = command(Help1, "About1", tr("&About"), QKeySequence(Qt::ALT | Qt::Key_F1),
                   &TForm1::About1Click);

  // The arrow keys and Space belong to the board: a lone Alt, or Escape out of a menu opened
  // with the mouse, must not leave the menu bar holding the keyboard, where the arrows would
  // open menus and their releases go astray. Menus still open with the mouse and with their
  // Alt+letter accelerators, and navigate with the keys while open.
  MainMenu1->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MainMenu1 && !QApplication::activePopupWidget()) {
    if (event->type() == QEvent::FocusIn) {
      // The menu bar takes the focus only to navigate with the keys; it is handed back once the
      // menu bar has finished entering that mode.
      QMetaObject::invokeMethod(this, &TForm1::LeaveMenuBarKeyboardMode, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress && MainMenu1->hasFocus()) {
      // A key that came before the focus was handed back: the menu bar does not act on it.
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Escape && !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        LeaveMenuBarKeyboardMode();
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::LeaveMenuBarKeyboardMode() {
  if (!MainMenu1->hasFocus() || QApplication::activePopupWidget()) return;
  // Escape is the menu bar's own way out of keyboard navigation: its highlight goes and the
  // focus returns to where it was.
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(MainMenu1, &escape);
  }
  if (MainMenu1->hasFocus()) MainMenu1->clearFocus();
}

void TForm1::ConnectAction(QAction* action, void (TForm1::*handler)()) {
  connect(action, &QAction::triggered, this, [this, handler] {
    WakeLoop();
    Guarded([&] { (this->*handler)(); });
    // Qt has already toggled a checkable item; its mark shows what the game holds, which
    // Pause, for one, may leave as it was.
    SyncMenu();
  });
}
