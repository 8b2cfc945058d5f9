// menu.cpp: the game window's menu: every command with its caption, shortcut, check mark and
// handler, built in one place.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include "game/main.h"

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
  Restart1 = command(File1, "Restart1", QStringLiteral("&Restart level"),
                     QKeySequence(Qt::CTRL | Qt::Key_R), &TForm1::Restart1Click);
  Pause1 = command(File1, "Pause1", QStringLiteral("&Pause"), QKeySequence(Qt::Key_P),
                   &TForm1::Pause1Click);
  checkable(Pause1, false);
  N4 = separator(File1, "N4");
  Undo1 = command(File1, "Undo1", QStringLiteral("&Undo move"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                  &TForm1::Undo1Click);
  Redo1 = command(File1, "Redo1", QStringLiteral("R&edo move"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TForm1::Redo1Click);
  Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  Hint1 = command(File1, "Hint1", QStringLiteral("&Hint"), QKeySequence(Qt::Key_H),
                  &TForm1::Hint1Click);
  // Q is watched as a held key by the frame loop; the command shows the picture until the next
  // key or click.
  Peek1 = command(File1, "Peek1", QStringLiteral("Pee&k at the picture (hold Q)"), QKeySequence(),
                  &TForm1::Peek1Click);
  N5 = separator(File1, "N5");
  Records1 = command(File1, "Records1", QStringLiteral("Rec&ords..."), QKeySequence(),
                     &TForm1::Records1Click);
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
  N6 = separator(Options1, "N6");
  ShowTally1 = command(Options1, "ShowTally1", QStringLiteral("Show moves and &time"), QKeySequence(),
                       &TForm1::ShowTally1Click);
  checkable(ShowTally1, true);
  TileNumbers1 = command(Options1, "TileNumbers1", QStringLiteral("Show tile &numbers"),
                         QKeySequence(), &TForm1::TileNumbers1Click);
  checkable(TileNumbers1, false);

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
