// The game window on the offscreen platform: layout, menu, states, countdown, mouse and keys,
// slides, drawing, settings, level loading and its failures, and a gamepack given at start-up.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QTranslator>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include "dialogs/options.h"
#include "progress/records.h"
#include "game/main.h"
#include "tests/game/test_support.h"

namespace {


class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestFolder(Folder);
    if (HasFatalFailure()) return;
    Players = std::make_shared<PlayerLog>();
    Effects = std::make_shared<EffectLog>();
  }
  void TearDown() override {
    const bool ended = Form && Form->QuitRequested();
    Form.reset();
    if (ended) ForgetApplicationEnd();
    LeaveTestFolder(Folder);
  }

  QString PathOf(const QString& name) const { return Folder->filePath(name); }
  void WritePack(const QString& name, const GamepackContent& content) {
    WriteFile(PathOf(name), WriteGamepack(content));
  }
  // Three packs whose boards tell them apart: default 4 x 4, the saved one 5 x 5, and one
  // given by path, 6 x 6 with two levels.
  void WriteStartPacks() {
    WritePack("default.kvx", BlockPack(1, 1));
    WritePack("saved.kvx", BlockPack(1, 2));
    QDir(Folder->path()).mkpath("elsewhere");
    WritePack("elsewhere/given.kvx", BlockPack(2, 3));
    WriteSettingsFile({"GamepackName=saved.kvx"});
  }

  // Starts the window; the tests run the frame passes and the countdown themselves.
  TForm1& Start() { return StartWithPack(QString()); }
  // Starts the window as `kelvaro PACK` does.
  TForm1& StartWithPack(const QString& startPack) {
    Form = std::make_unique<TForm1>(std::make_unique<RecordingPlayer>(Players),
                                    std::make_unique<RecordingEffects>(Effects), nullptr,
                                    startPack);
    Form->StopFramePacing();
    Form->Timer1->stop();
    return *Form;
  }
  void ShowActive() { ::ShowActive(*Form); }
  void Frames(int count) { RunFrames(*Form, count); }
  QImage Frame() { return DrawnFrame(*Form); }
  // A board in solved order with the blank moved from the bottom-right corner to (c, r) along
  // the last row and column, so that it is not complete.
  void PlaceBlank(int c, int r) { ::PlaceBlank(*Form, c, r); }
  int SlideSounds() const {
    return static_cast<int>(std::count(Effects->Played.begin(), Effects->Played.end(), "slide"));
  }

  std::optional<QTemporaryDir> Folder;
  std::shared_ptr<PlayerLog> Players;
  std::shared_ptr<EffectLog> Effects;
  std::unique_ptr<TForm1> Form;
};

}  // namespace

TEST_F(GameWindow, LayoutMenuAndStartUpDefaults) {
  WritePack("default.kvx", BlockPack(1, 1));
  TForm1& form = Start();
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(form.windowTitle(), "Kelvaro!");
  EXPECT_EQ(form.centralWidget()->size(), QSize(326, 315));
  EXPECT_EQ(form.Panel1->geometry(), QRect(4, 2, 317, 307));
  EXPECT_EQ(form.PaintBox1->geometry(), QRect(1, 1, 315, 305));
  // The lowered bevel: shadow grey at the top and left, white at the bottom and right.
  const QImage panel = form.Panel1->grab().toImage();
  EXPECT_EQ(panel.pixel(0, 0), qRgb(128, 128, 128));
  EXPECT_EQ(panel.pixel(0, 150), qRgb(128, 128, 128));
  EXPECT_EQ(panel.pixel(150, 0), qRgb(128, 128, 128));
  EXPECT_EQ(panel.pixel(316, 150), qRgb(255, 255, 255));
  EXPECT_EQ(panel.pixel(150, 306), qRgb(255, 255, 255));
  EXPECT_EQ(form.Timer1->interval(), 1000);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint) << "any size, maximised too";
  EXPECT_EQ(form.Session().Board().BoardLeft, 35);
  EXPECT_EQ(form.Session().Board().BoardTop, 50);
  EXPECT_EQ(form.VersionText(), "1.02");

  struct Item { const char* name; const char* caption; const char* shortcut; bool checkable, checked; };
  for (Item item : {Item{"NewGame1", "&New game", "Ctrl+N", false, false},
                    Item{"Pause1", "&Pause", "P", true, false},
                    Item{"Exit1", "E&xit", "Ctrl+Q", false, false},
                    Item{"Settings1", "Se&ttings", "Ctrl+T", false, false},
                    Item{"OnTop1", "Stay On To&p", "Ctrl+P", true, false},
                    Item{"Music1", "&Music", "Ctrl+M", true, true},
                    Item{"SoundFX1", "Sound &FX", "Ctrl+F", true, true},
                    Item{"About1", "&About", "Alt+F1", false, false}}) {
    auto* action = form.findChild<QAction*>(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.name;
    EXPECT_EQ(action->isCheckable(), item.checkable) << item.name;
    EXPECT_EQ(action->isChecked(), item.checked) << item.name;
  }
  QStringList menus;
  for (QAction* menu : form.MainMenu1->actions()) menus << menu->text();
  EXPECT_EQ(menus, QStringList({"&File", "&View", "&Options", "&Help"}));
  // Within each menu, no two items share a mnemonic.
  for (QAction* menu : form.MainMenu1->actions()) {
    QSet<QChar> seen;
    for (QAction* item : menu->menu()->actions()) {
      const qsizetype amp = item->text().indexOf(u'&');
      if (item->isSeparator() || amp < 0) continue;
      const QChar key = item->text().at(amp + 1).toLower();
      EXPECT_FALSE(seen.contains(key)) << menu->text().toStdString() << ": " << item->text().toStdString();
      seen.insert(key);
    }
  }

  // Defaults with no stored settings, all of them written at exit.
  EXPECT_EQ(form.Settings().GamepackName, "default.kvx");
  EXPECT_EQ(form.Settings().MusicVolume, 128);
  EXPECT_EQ(form.Settings().SlideSpeed, 10);
  EXPECT_EQ(Players->Volume, 128);
  EXPECT_TRUE(Players->Loop);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  Form.reset();
  struct Stored { const char* name; const char* value; };
  for (Stored s : {Stored{"PlayMusic", "1"}, Stored{"PlaySoundFX", "1"}, Stored{"OnTop", "0"},
                   Stored{"MusicVolume", "128"}, Stored{"GamepackName", "default.kvx"},
                   Stored{"SlideSpeed", "10"}, Stored{"Zoom", "100"}})
    EXPECT_EQ(ReadSettingsValue(s.name), s.value) << s.name;
}

TEST_F(GameWindow, SettingsAreParsedWithTheirRulesAndFallBackWhenUnusable) {
  WritePack("default.kvx", BlockPack(1, 1));
  struct Case {
    QStringList stored;
    bool music, effects, onTop;
    const char* volume;
    const char* speed;
  };
  const Case cases[] = {
      {{"PlayMusic=no", "OnTop=yes", "PlaySoundFX=0"}, true, false, false, "128", "10"},
      {{"PlayMusic=0", "OnTop=1", "MusicVolume=200", "SlideSpeed=16"}, false, true, true, "200", "16"},
      {{"MusicVolume=abc", "SlideSpeed=0"}, true, true, false, "128", "10"},
      {{"MusicVolume=256", "SlideSpeed=17"}, true, true, false, "128", "10"},
      {{"MusicVolume=-1", "SlideSpeed=fast"}, true, true, false, "128", "10"},
      {{"MusicVolume=0", "SlideSpeed=1"}, true, true, false, "0", "1"},
      {{"MusicVolume=", "SlideSpeed=", "GamepackName="}, true, true, false, "128", "10"},
  };
  for (const Case& c : cases) {
    WriteSettingsFile(c.stored);
    TForm1& form = Start();
    SCOPED_TRACE(c.stored.join(" ").toStdString());
    EXPECT_EQ(form.Music1->isChecked(), c.music);
    EXPECT_EQ(form.Settings().PlayMusic, c.music);
    EXPECT_EQ(form.SoundFX1->isChecked(), c.effects);
    EXPECT_EQ(form.OnTop1->isChecked(), c.onTop);
    EXPECT_EQ(bool(form.windowFlags() & Qt::WindowStaysOnTopHint), c.onTop);
    EXPECT_EQ(form.Settings().MusicVolume, QString(c.volume).toInt());
    EXPECT_EQ(form.Settings().SlideSpeed, QString(c.speed).toInt());
    EXPECT_EQ(form.Settings().GamepackName, "default.kvx");
    Form.reset();
  }
}

// kelvaro(6) lists every key of the menus, so that a new shortcut cannot go undocumented.
TEST_F(GameWindow, ManualPageNamesEveryMenuShortcut) {
  WritePack("default.kvx", BlockPack(1, 1));
  TForm1& form = Start();
  QFile page(QStringLiteral(KELVARO_GAME_MAN_PAGE));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text)) << KELVARO_GAME_MAN_PAGE;
  // The keys are the words of the bold item lines (".B P", ".BR Ctrl+M ", " Ctrl+F"), with roff's
  // minus sign read as "-" and "Escape" as Qt spells it.
  QSet<QString> keys;
  for (const QString& line : QString::fromUtf8(page.readAll()).split(u'\n'))
    if (line.startsWith(QLatin1String(".B ")) || line.startsWith(QLatin1String(".BR ")))
      for (QString word : line.mid(line.indexOf(u' ') + 1).split(u' ', Qt::SkipEmptyParts)) {
        word.remove(u'"').remove(u',').replace(QLatin1String("\\-"), QLatin1String("-"));
        word.replace(QLatin1String("Escape"), QLatin1String("Esc"));
        if (!word.isEmpty()) keys.insert(word);
      }
  int shortcuts = 0;
  for (QAction* action : form.findChildren<QAction*>())
    for (const QKeySequence& shortcut : action->shortcuts()) {
      ++shortcuts;
      EXPECT_TRUE(keys.contains(shortcut.toString(QKeySequence::PortableText)))
          << action->objectName().toStdString() << " "
          << shortcut.toString(QKeySequence::PortableText).toStdString();
    }
  EXPECT_GT(shortcuts, 0);
}

TEST_F(GameWindow, MenuShortcutsRunTheirCommands) {
  WritePack("default.kvx", BlockPack(1, 1, 0, std::vector<std::uint8_t>(100, 7)));
  TForm1& form = Start();
  ShowActive();
  ModalWatcher watcher;

  QTest::keySequence(&form, QKeySequence("Ctrl+M"));
  EXPECT_FALSE(form.Music1->isChecked());
  EXPECT_EQ(form.Settings().PlayMusic, false);
  EXPECT_FALSE(Players->Playing);
  QTest::keySequence(&form, QKeySequence("Ctrl+M"));
  EXPECT_TRUE(form.Music1->isChecked());
  EXPECT_TRUE(Players->Playing);

  QTest::keySequence(&form, QKeySequence("Ctrl+F"));
  EXPECT_FALSE(form.SoundFX1->isChecked());
  EXPECT_EQ(form.Settings().PlaySoundFX, false);

  QTest::keySequence(&form, QKeySequence("P"));
  EXPECT_TRUE(form.Pause1->isChecked());
  EXPECT_EQ(form.Session().GameState(), gsPaused);

  SetLevel(form, 0);
  QTest::keySequence(&form, QKeySequence("Ctrl+N"));
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_EQ(Players->LoadSongs, 2);

  bool loopDuringDialog = true;
  watcher.WhileOpen = [&] { loopDuringDialog = form.LoopRunning(); };
  // After each dialog the window has the keyboard again, without a click.
  QTest::keySequence(&form, QKeySequence("Ctrl+T"));
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keySequence(&form, QKeySequence("Alt+F1"));
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(watcher.Dialogs.size(), 2);
  EXPECT_FALSE(loopDuringDialog);
  EXPECT_TRUE(form.LoopRunning());

  // Stay On Top changes the hint of the window as it is: no new native window, focus kept.
  const WId native = form.winId();
  QTest::keySequence(&form, QKeySequence("Ctrl+P"));
  EXPECT_TRUE(form.OnTop1->isChecked());
  EXPECT_EQ(form.Settings().OnTop, true);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form.winId(), native);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.isActiveWindow());
  QTest::keySequence(&form, QKeySequence("Alt+X"));
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.LoopRunning());
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("OnTop"), "1");
  EXPECT_EQ(ReadSettingsValue("PlaySoundFX"), "0");
}

TEST_F(GameWindow, PauseAndItsCheckMarkAcrossTheStates) {
  WritePack("default.kvx", BlockPack(1, 1));
  TForm1& form = Start();
  form.Pause1->trigger();
  EXPECT_EQ(form.Session().GameState(), gsPaused);
  EXPECT_TRUE(form.Pause1->isChecked());
  // New game while paused plays again but keeps the mark; the first P clears it.
  form.NewGame1->trigger();
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_TRUE(form.Pause1->isChecked());
  form.Pause1->trigger();
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_FALSE(form.Pause1->isChecked());
  form.Pause1->trigger();
  EXPECT_EQ(form.Session().GameState(), gsPaused);
  form.Pause1->trigger();

  // P changes nothing when the level is complete or the game is over.
  for (TGameState state : {gsLevelComplete, gsGameOver}) {
    SetState(form, state);
    form.Pause1->trigger();
    EXPECT_EQ(form.Session().GameState(), state);
    EXPECT_FALSE(form.Pause1->isChecked());
  }
}

TEST_F(GameWindow, CountdownRunsOnlyWhilePlayingAndEndsTheGame) {
  WritePack("default.kvx", BlockPack(1, 1, 1));  // 30 seconds
  TForm1& form = Start();
  EXPECT_TRUE(form.Session().TimerOn());
  EXPECT_EQ(form.Session().TimeLeft(), 30);
  form.Timer1Timer();
  EXPECT_EQ(form.Session().TimeLeft(), 29);
  form.Pause1->trigger();
  form.Timer1Timer();
  EXPECT_EQ(form.Session().TimeLeft(), 29);
  form.Pause1->trigger();

  // 0:16 is lime, 0:15 red, right-aligned 10 pixels from the edge at y = 6.
  for (auto [seconds, colour] : {std::pair{16, Shade(0, 255, 0)}, std::pair{15, Shade(255, 0, 0)}}) {
    form.Session().SetTimeLeft(seconds);
    const QRect ink = InkBox(Frame(), QRect(200, 0, 115, 45), colour);
    ASSERT_FALSE(ink.isEmpty()) << seconds;
    EXPECT_NEAR(ink.right(), 315 - 10 - 1, 3) << seconds;
    EXPECT_GE(ink.top(), 6);
    EXPECT_LE(ink.top(), 14);
  }

  // "appl" plays at 0 even with sound effects off.
  form.SoundFX1->trigger();
  form.Session().SetTimeLeft(2);
  form.Timer1Timer();
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  form.Timer1Timer();
  EXPECT_EQ(form.Session().GameState(), gsGameOver);
  EXPECT_EQ(Effects->Played, std::vector<std::string>{"appl"});
  form.Timer1Timer();
  EXPECT_EQ(form.Session().TimeLeft(), 0) << "the countdown stands after game over";

  // "Game Over" on black, no board and no status line; below it only the line on how to go on.
  const QImage frame = Frame();
  const QRect blue = InkBox(frame, frame.rect(), Shade(0, 0, 255));
  const QRect ink = InkBox(frame, QRect(0, 0, 315, blue.bottom() + 1),
                           [](QRgb p) { return p != qRgb(0, 0, 0); });
  EXPECT_EQ(ink, blue);
  EXPECT_NEAR((blue.left() + blue.right()) / 2.0, 157, 3);
  EXPECT_GE(blue.top(), 132);
  EXPECT_LE(blue.top(), 142);
}

TEST_F(GameWindow, HighContrastTextsAreOutlinedInTheColourFurthestFromThem) {
  // Every colour a text on the board is drawn in stands out from its outline by 4.5:1 or more.
  for (const QColor colour : {QColor(Qt::blue), QColor(Qt::red), QColor(Qt::white), QColor(Qt::yellow),
                              QColor(192, 192, 192), QColor(255, 165, 0), QColor(0, 255, 255), QColor(0, 255, 0),
                              QColor(255, 0, 255), QColor(128, 128, 128)})
    EXPECT_GE(ContrastRatio(colour, OutlineFor(colour)), 4.5) << colour.name().toStdString();
  EXPECT_NEAR(ContrastRatio(Qt::blue, Qt::black), 2.44, 0.01) << "Game Over as the Parts draw it";

  WritePack("default.kvx", BlockPack(1, 1, 1));
  TForm1& form = Start();
  form.Session().SetTimeLeft(1);
  form.Timer1Timer();
  ASSERT_EQ(form.Session().GameState(), gsGameOver);
  const QImage plain = Frame();
  EXPECT_FALSE(form.HighContrast1->isChecked());
  form.HighContrast1->trigger();
  EXPECT_TRUE(form.HighContrast1->isChecked());
  const QImage outlined = Frame();
  // Around "Game Over" (blue) a white outline; the text itself is where it was.
  const QRect blue = InkBox(plain, plain.rect(), Shade(0, 0, 255));
  const QRect white = InkBox(outlined, blue.adjusted(-2, -2, 2, 2), [](QRgb p) { return p == qRgb(255, 255, 255); });
  EXPECT_FALSE(white.isEmpty());
  EXPECT_TRUE(white.contains(blue.adjusted(1, 1, -1, -1))) << "the outline surrounds the text";
  EXPECT_TRUE(InkBox(plain, blue.adjusted(-2, -2, 2, 2), [](QRgb p) { return p == qRgb(255, 255, 255); }).isEmpty());
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("HighContrastTexts"), "1");
}

TEST_F(GameWindow, EveryLanguageTranslatesTheMenusAndTheBoardAndFitsThem) {
  // The board's texts with the size each is drawn at, in points.
  const std::pair<const char*, int> boardTexts[] = {
      {"Screen: ", 8}, {"Music: none", 8}, {"game paused, press \"P\" to play", 10}, {"Very Good!", 16},
      {"Press Space or click for the next level", 8}, {"New record! (with hints)", 8}, {"Gamepack complete!", 14},
      {"Space or a click plays it again", 8}, {"Press Space or click to try this level again", 10},
      {"Game Over", 18}, {"Loading...", 18}};
  WritePack("default.kvx", BlockPack(1, 1));
  for (const char* language : {"de", "fr", "es", "it", "nl", "sv", "pl"}) {
    SCOPED_TRACE(language);
    // The program installs the catalogue of the system's language; here each is asked for.
    QTranslator game;
    ASSERT_TRUE(game.load(QLocale(QString::fromLatin1(language)), "kelvaro", "_", ":/i18n"));
    QCoreApplication::installTranslator(&game);
    TForm1& form = Start();
    EXPECT_NE(form.NewGame1->text(), "&New game");
    // No mnemonic twice in the menu bar or in one menu.
    const auto distinct = [](const QList<QAction*>& actions) {
      QSet<QChar> mnemonics;
      for (QAction* action : actions) {
        const QString text = action->text();
        const qsizetype amp = text.indexOf(u'&');
        if (amp < 0 || amp + 1 >= text.size() || text[amp + 1].isDigit()) continue;
        EXPECT_FALSE(mnemonics.contains(text[amp + 1].toLower())) << text.toStdString();
        mnemonics.insert(text[amp + 1].toLower());
      }
    };
    distinct(form.MainMenu1->actions());
    for (QMenu* menu : {form.File1, form.View1, form.Options1, form.Help1}) distinct(menu->actions());
    // Every text of the board fits its 315 pixels with room at both edges.
    for (const auto& [text, points] : boardTexts) {
      const QString shown = QCoreApplication::translate("Board", text);
      EXPECT_NE(shown, QString::fromUtf8(text)) << text;
      EXPECT_LE(QFontMetrics(ArialFont(points)).horizontalAdvance(shown), 295) << shown.toStdString();
    }
    // And the board as a screen reader reads it.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.PaintBox1);
    ASSERT_NE(board, nullptr);
    for (int k = 0; k < board->childCount(); ++k) {
      const QString name = board->child(k)->text(QAccessible::Name);
      EXPECT_FALSE(name.startsWith("Tile ") || name == "Gap") << name.toStdString();
    }
    EXPECT_FALSE(board->text(QAccessible::Description).contains("Level 1 of 1"));
    Form.reset();
    QCoreApplication::removeTranslator(&game);
  }
}

TEST_F(GameWindow, MouseButtonsMoveTilesAndTheBoardsEdgesAreOutside) {
  WritePack("default.kvx", BlockPack(1, 1));  // 4 x 4, tiles of 61
  TForm1& form = Start();
  ShowActive();
  const int edge = form.Session().Board().BoardLeft + form.Session().Board().BoardSize;  // first pixel right of the board
  const int bottom = form.Session().Board().BoardTop + form.Session().Board().BoardSize;
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    PlaceBlank(3, 2);  // the bottom-right tile can move up
    QTest::mouseClick(form.PaintBox1, button, {}, QPoint(edge, bottom - 1));
    QTest::mouseClick(form.PaintBox1, button, {}, QPoint(edge - 1, bottom));
    EXPECT_FALSE(form.Session().Board().Sliding) << "outside the board";
    QTest::mouseClick(form.PaintBox1, button, {}, QPoint(form.Session().Board().BoardLeft, form.Session().Board().BoardTop));
    EXPECT_FALSE(form.Session().Board().Sliding) << "not next to the blank";
    QTest::mouseClick(form.PaintBox1, button, {}, QPoint(edge - 1, bottom - 1));
    EXPECT_TRUE(form.Session().Board().Sliding) << button;
    EXPECT_EQ(form.Session().Board().SlideFrom, 15);
    EXPECT_EQ(form.Session().Board().SlideTo, 14);
    while (form.Session().Board().Sliding) Frames(1);
    EXPECT_EQ(form.Session().Board().FindBlank(), 15);
    EXPECT_EQ(form.Session().GameState(), gsLevelComplete) << "the slide put the picture back in order";
    SetState(form, gsPlaying);
  }
  EXPECT_EQ(SlideSounds(), 3);
}

TEST_F(GameWindow, HeldKeysActEveryFrameOnlyWhileTheWindowHasTheFocus) {
  WritePack("default.kvx", BlockPack(1, 0));  // 3 x 3, tiles of 81
  WriteSettingsFile({"SlideSpeed=16"});
  TForm1& form = Start();
  ShowActive();

  // Right held: tile after tile without a pause, until the blank reaches the first column.
  PlaceBlank(2, 0);
  QTest::keyPress(&form, Qt::Key_Right);
  int passes = 0;
  while (form.Session().Board().FindBlank() != 0 || form.Session().Board().Sliding) {
    Frames(1);
    ASSERT_LT(++passes, 100);
    if (form.Session().Board().FindBlank() != 0) {
      EXPECT_TRUE(form.Session().Board().Sliding) << "pass " << passes;
    }
  }
  QTest::keyRelease(&form, Qt::Key_Right);
  EXPECT_EQ(SlideSounds(), 2);
  EXPECT_EQ(passes, 1 + 2 * 6);  // the first slide starts in pass 1; 81 / 16 rounded up each

  // Left and Up pressed together: both count, in order; Left's slide ends at once and Up's runs.
  PlaceBlank(1, 1);
  Effects->Played.clear();
  QTest::keyPress(&form, Qt::Key_Left);
  QTest::keyPress(&form, Qt::Key_Up);
  Frames(1);
  QTest::keyRelease(&form, Qt::Key_Left);
  QTest::keyRelease(&form, Qt::Key_Up);
  EXPECT_EQ(SlideSounds(), 2);
  EXPECT_EQ(form.Session().Board().SlideFrom, form.Session().Board().CellIndex(2, 2));
  EXPECT_EQ(form.Session().Board().SlideTo, form.Session().Board().CellIndex(2, 1));
  while (form.Session().Board().Sliding) Frames(1);

  // A key held while another window has the focus does nothing.
  PlaceBlank(2, 1);
  QTest::keyPress(&form, Qt::Key_Right);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Frames(3);
  EXPECT_FALSE(form.Session().Board().Sliding);
  other.close();
}

TEST_F(GameWindow, KeysTappedBetweenTwoFramesActInTheNextFrameOnly) {
  WritePack("default.kvx", BlockPack(2, 1));
  TForm1& form = Start();
  ShowActive();
  PlaceBlank(2, 1);
  QTest::keyClick(&form, Qt::Key_Right);  // pressed and released before the frame polls
  Frames(1);
  EXPECT_TRUE(form.Session().Board().Sliding);
  EXPECT_EQ(form.Session().Board().SlideFrom, form.Session().Board().CellIndex(1, 1));
  while (form.Session().Board().Sliding) Frames(1);
  Frames(2);
  EXPECT_FALSE(form.Session().Board().Sliding) << "a tap moves one tile";
  EXPECT_EQ(SlideSounds(), 1);

  // The solve combination and Space, each as one quick chord.
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Control, Qt::Key_End, Qt::Key_Insert})
    QTest::keyPress(&form, key);
  for (Qt::Key key : {Qt::Key_Control, Qt::Key_Tab, Qt::Key_End, Qt::Key_Insert})
    QTest::keyRelease(&form, key);
  Frames(1);
  EXPECT_EQ(form.Session().GameState(), gsLevelComplete);
  QTest::keyClick(&form, Qt::Key_Space);
  Frames(1);
  EXPECT_EQ(form.Session().Level(), 1);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
}

TEST_F(GameWindow, SolveCombinationCompletesAndSpaceGoesOnToTheNextLevel) {
  WritePack("default.kvx", BlockPack(2, 1));
  TForm1& form = Start();
  ShowActive();
  PlaceBlank(2, 3);
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Control, Qt::Key_End, Qt::Key_Insert})
    QTest::keyPress(&form, key);
  Frames(1);
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Control, Qt::Key_End, Qt::Key_Insert})
    QTest::keyRelease(&form, key);
  EXPECT_EQ(form.Session().GameState(), gsLevelComplete);
  EXPECT_EQ(Effects->Played, std::vector<std::string>{"good"});

  QTest::keyPress(&form, Qt::Key_Space);
  Frames(1);
  QTest::keyRelease(&form, Qt::Key_Space);
  EXPECT_EQ(form.Session().Level(), 1);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);

  // Completing the last level starts the first one again; a mouse press goes on as well.
  form.Session().Board().SolveBoard();
  ASSERT_TRUE(form.Session().CheckSolved());
  QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(form.Session().Level(), 0);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
}

TEST_F(GameWindow, SlideFrameCountsAtTheSettingsSpeed) {
  struct Case { int dimensionIndex; const char* speed; int frames; };
  for (Case c : {Case{4, "16", 3}, Case{2, "10", 5}}) {  // 7 x 7 (tiles of 35), 5 x 5 (49)
    WritePack("default.kvx", BlockPack(1, c.dimensionIndex));
    WriteSettingsFile({QStringLiteral("SlideSpeed=%1").arg(c.speed)});
    TForm1& form = Start();
    const int n = form.Session().Board().BoardCols;
    PlaceBlank(n - 1, n - 1 - 1);
    ASSERT_TRUE(form.Session().TryMove(form.Session().Board().CellIndex(n - 1, n - 1)));
    std::vector<int> offsets;
    while (form.Session().Board().Sliding) {
      offsets.push_back(-form.Session().Board().SlideDY);
      Frames(1);
    }
    EXPECT_EQ(static_cast<int>(offsets.size()), c.frames) << "N = " << n;
    EXPECT_EQ(offsets.front(), 0);
    Form.reset();
  }
}

TEST_F(GameWindow, BoardAndTileSizesOverLoadsOfDifferentDimensions) {
  WritePack("default.kvx", BlockPack(1, 1));
  WritePack("three.kvx", BlockPack(1, 0));
  WritePack("seven.kvx", BlockPack(1, 4));
  TForm1& form = Start();
  struct Step { const char* pack; int size, tile; };
  for (Step step : {Step{"default.kvx", 244, 61}, Step{"three.kvx", 243, 81}, Step{"seven.kvx", 238, 34}}) {
    if (QString(step.pack) != "default.kvx") {
      ASSERT_TRUE(form.LoadLevel(step.pack, 0));
    }
    EXPECT_EQ(form.Session().Board().BoardSize, step.size) << step.pack;
    EXPECT_EQ(form.Session().Board().TileSize, step.tile) << step.pack;
    const int n = form.Session().Board().BoardCols;
    EXPECT_EQ(form.Tiles()[n * n].size(), QSize(step.tile, step.tile));
    EXPECT_EQ(form.Tiles()[n * n].pixel(step.tile / 2, step.tile / 2), qRgb(255, 255, 255));
    // Tile 1 is the square below tile 0, tile N the top of the second column.
    std::uint8_t below[3], right[3];
    BlockColour(0, 1, below);
    BlockColour(1, 0, right);
    EXPECT_TRUE(Near(form.Tiles()[1].pixel(step.tile / 2, step.tile / 2), below)) << step.pack;
    EXPECT_TRUE(Near(form.Tiles()[n].pixel(step.tile / 2, step.tile / 2), right)) << step.pack;
  }
  EXPECT_EQ(form.Session().Board().BoardLeft, 35);
  EXPECT_EQ(form.Session().Board().BoardTop, 50);
}

TEST_F(GameWindow, RenderedFramesShowLinesTextsAndTheSeamlessCompletedPicture) {
  WritePack("default.kvx", BlockPack(2, 1));  // 4 x 4, tiles of 61, no song
  WriteSettingsFile({"ShowMovesAndTime=0"});  // the frame without the moves and time line
  TForm1& form = Start();
  PlaceBlank(2, 3);
  SetLevel(form, 1);
  QImage frame = Frame();
  // Tile pictures with a black line at the right and the bottom of every cell.
  std::uint8_t colour[3];
  BlockColour(0, 0, colour);
  EXPECT_TRUE(Near(frame.pixel(form.Session().Board().BoardLeft + 30, form.Session().Board().BoardTop + 30), colour));
  EXPECT_EQ(frame.pixel(form.Session().Board().BoardLeft + 60, form.Session().Board().BoardTop + 30), qRgb(0, 0, 0));
  EXPECT_EQ(frame.pixel(form.Session().Board().BoardLeft + 30, form.Session().Board().BoardTop + 60), qRgb(0, 0, 0));
  EXPECT_EQ(frame.pixel(form.Session().Board().BoardLeft + 2 * 61 + 30, form.Session().Board().BoardTop + 3 * 61 + 30), qRgb(255, 255, 255))
      << "the blank is white";
  // The status line: aqua at (10, 4), yellow "Music: none" at (10, 18).
  const QRect aqua = InkBox(frame, QRect(0, 0, 315, 18), Shade(0, 255, 255));
  ASSERT_FALSE(aqua.isEmpty());
  EXPECT_NEAR(aqua.left(), 10, 2);
  EXPECT_GE(aqua.top(), 4);
  const QRect yellow = InkBox(frame, QRect(0, 18, 315, 30), Shade(255, 255, 0));
  ASSERT_FALSE(yellow.isEmpty());
  EXPECT_NEAR(yellow.left(), 10, 2);
  EXPECT_GE(yellow.top(), 18);
  // Every text pixel has exactly the text's colour.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 315; ++x) {
      const QRgb p = frame.pixel(x, y);
      ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(0, 255, 255) || p == qRgb(255, 255, 0))
          << x << "," << y << " " << std::hex << p;
    }

  // Paused: the board, and the fuchsia notice centred at the top instead of the status line.
  form.Pause1->trigger();
  frame = Frame();
  EXPECT_TRUE(InkBox(frame, QRect(0, 0, 315, 50), Shade(0, 255, 255)).isEmpty());
  const QRect notice = InkBox(frame, QRect(0, 0, 315, 50), Shade(255, 0, 255));
  ASSERT_FALSE(notice.isEmpty());
  EXPECT_NEAR((notice.left() + notice.right()) / 2.0, 157, 3);
  EXPECT_TRUE(Near(frame.pixel(form.Session().Board().BoardLeft + 30, form.Session().Board().BoardTop + 30), colour));
  form.Pause1->trigger();

  // Complete: every part, the last one too, with no lines, and "Very Good!" in white.
  form.Session().Board().SolveBoard();
  ASSERT_TRUE(form.Session().CheckSolved());
  frame = Frame();
  EXPECT_NE(frame.pixel(form.Session().Board().BoardLeft + 60, form.Session().Board().BoardTop + 30), qRgb(0, 0, 0));
  EXPECT_NE(frame.pixel(form.Session().Board().BoardLeft + 30, form.Session().Board().BoardTop + 60), qRgb(0, 0, 0));
  std::uint8_t last[3];
  BlockColour(3, 3, last);
  EXPECT_TRUE(Near(frame.pixel(form.Session().Board().BoardLeft + 3 * 61 + 30, form.Session().Board().BoardTop + 3 * 61 + 30), last));
  const QRect white = InkBox(frame, QRect(0, 0, 315, 50), Shade(255, 255, 255));
  ASSERT_FALSE(white.isEmpty());
  EXPECT_NEAR((white.left() + white.right()) / 2.0, 157, 3);
  EXPECT_GE(white.top(), 12);

  // Loading: yellow "Loading..." centred at y = 132 on black.
  SetState(form, gsLoading);
  frame = Frame();
  const QRect loading = InkBox(frame, frame.rect(), Shade(255, 255, 0));
  EXPECT_NEAR((loading.left() + loading.right()) / 2.0, 157, 3);
  EXPECT_GE(loading.top(), 132);
  EXPECT_LE(loading.bottom(), 165);
}

TEST_F(GameWindow, TitlesAreShownAsTheyAreEvenWithPercentSigns) {
  // "%2" must stay as it is; "%9" shows the same width, since all digits are equally wide.
  QRect ink[2];
  for (int i = 0; i < 2; ++i) {
    GamepackContent content = BlockPack(1, 1);
    content.Levels[0].ScreenName = i == 0 ? "50%2 off" : "50%9 off";
    WritePack("default.kvx", content);
    Start();
    ink[i] = InkBox(Frame(), QRect(0, 0, 315, 18), Shade(0, 255, 255));
    Form.reset();
  }
  ASSERT_FALSE(ink[0].isEmpty());
  EXPECT_EQ(ink[0], ink[1]);
}

TEST_F(GameWindow, LongTitlesAreShortenedClearOfTheCountdownAndShownWholeInTheTooltip) {
  const std::vector<std::uint8_t> song(100, 0x5A);
  GamepackContent content = BlockPack(1, 1, 12, song);  // a countdown of 20:00
  content.Levels[0].ScreenName = std::string(50, 'W');
  content.Levels[0].MusicName = std::string(50, 'M');
  WritePack("default.kvx", content);
  TForm1& form = Start();
  const QImage frame = Frame();
  const QRect countdown = InkBox(frame, QRect(150, 0, 165, 40), Shade(0, 255, 0));
  const QRect title = InkBox(frame, QRect(0, 0, 315, 18), Shade(0, 255, 255));
  const QRect music = InkBox(frame, QRect(0, 18, 315, 14), Shade(255, 255, 0));
  ASSERT_FALSE(countdown.isEmpty());
  ASSERT_FALSE(title.isEmpty());
  EXPECT_LT(title.right(), countdown.left() - 3) << "the title stops before the countdown";
  EXPECT_LT(music.right(), countdown.left() - 3);
  EXPECT_TRUE(form.PaintBox1->toolTip().contains(QString(50, u'W')));
  EXPECT_TRUE(form.PaintBox1->toolTip().contains(QString(50, u'M')));
  // The "[1/1]" stays whole at the end of the shortened title: its closing bracket is there.
  EXPECT_GT(title.right(), countdown.left() - 20);
}

TEST_F(GameWindow, TitlesBeyondWindows1252AreShownAndReadAsThePackHoldsThem) {
  const std::vector<std::uint8_t> song(100, 0x5A);
  GamepackContent content = BlockPack(1, 1, 0, song);
  const QString title = QStringLiteral("東京タワー at night"), music = QStringLiteral("さくら");
  content.Levels[0].ScreenName = title.toStdString();
  content.Levels[0].MusicName = music.toStdString();
  WritePack("default.kvx", content);
  TForm1& form = Start();
  EXPECT_TRUE(form.PaintBox1->toolTip().contains(title));
  EXPECT_TRUE(form.PaintBox1->toolTip().contains(music));
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.PaintBox1);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->text(QAccessible::Description).contains(title));
  // The status line draws them from the system's fallback fonts: no character is left without a
  // glyph (glyph 0 is the empty box of a font that lacks one).
  for (const QString& text : {title, music}) {
    QTextLayout layout(text, ArialFont(8));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QList<quint32> glyphs = run.glyphIndexes();
      EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), 0u), 0) << run.rawFont().familyName().toStdString();
    }
  }
  const QImage frame = Frame();
  EXPECT_GT(InkBox(frame, QRect(0, 0, 315, 18), Shade(0, 255, 255)).width(), 100);
}

TEST_F(GameWindow, SongsAreLoadedForEveryLevelAndPlayedOnlyWhenThereIsOne) {
  const std::vector<std::uint8_t> song(100, 0x5A);
  GamepackContent content = BlockPack(2, 1, 0, song);
  content.Levels[1].Song.clear();  // the second level has none
  WritePack("default.kvx", content);
  TForm1& form = Start();
  EXPECT_EQ(Players->LoadSongs, 1);
  EXPECT_EQ(Players->Plays, 1);
  ASSERT_GE(Players->LastSong.size(), song.size());
  EXPECT_TRUE(std::equal(song.begin(), song.end(), Players->LastSong.begin()));

  SetLevel(form, 1);
  ASSERT_TRUE(form.LoadLevel(form.Settings().GamepackName, 1));
  EXPECT_EQ(Players->LoadSongs, 2);
  EXPECT_FALSE(Players->Playing) << "the previous song stops, none starts";
  EXPECT_EQ(Players->Plays, 1);
  Form.reset();

  // Music off: the song is loaded but not started.
  WriteSettingsFile({"PlayMusic=0"});
  *Players = PlayerLog{};
  Start();
  EXPECT_EQ(Players->LoadSongs, 1);
  EXPECT_EQ(Players->Plays, 0);
}

TEST_F(GameWindow, PlayerFailuresAreSwallowedOrShownAndTheGameGoesOn) {
  WritePack("default.kvx", BlockPack(1, 1, 0, std::vector<std::uint8_t>(100, 1)));
  Players->FailPlay = true;
  TForm1& form = Start();
  EXPECT_TRUE(form.Music1->isChecked());
  EXPECT_EQ(form.Settings().PlayMusic, true);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);

  ModalWatcher watcher;
  Players->FailStop = true;
  form.Music1->trigger();
  ASSERT_EQ(watcher.Texts.size(), 1);
  EXPECT_TRUE(watcher.Texts[0].startsWith("[waveOutReset]"));
  EXPECT_TRUE(form.LoopRunning());
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  Players->FailStop = false;
}

TEST_F(GameWindow, MissingGamepackFallsBackToDefault) {
  WritePack("default.kvx", BlockPack(1, 2));
  WriteSettingsFile({"GamepackName=missing.kvx"});
  ModalWatcher watcher;
  TForm1& form = Start();
  EXPECT_EQ(watcher.Texts, QStringList{"The gamepack \"missing.kvx\" can't be played: the file can't be "
                                       "opened. The game goes on with \"default.kvx\"."});
  EXPECT_EQ(form.Settings().GamepackName, "default.kvx");
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_EQ(form.Session().Board().BoardCols, 5);
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("GamepackName"), "default.kvx");
}

TEST_F(GameWindow, UnloadableGamepacksEndTheApplication) {
  auto header = [] {
    GamepackHeader h = BuildHeader(BlockPack(1, 1));
    return h;
  };
  const std::vector<std::vector<std::uint8_t>> pictures = {BlockJpeg(160, 160, 4, 4)};
  struct Case { const char* what; std::function<std::vector<std::uint8_t>()> file; };
  auto layout = [&](std::function<void(GamepackHeader&)> change) {
    return [=] {
      GamepackHeader h = header();
      h.PictureSizes[0] = static_cast<std::int32_t>(pictures[0].size());
      change(h);
      return WriteGamepackLayout(h, {}, pictures);
    };
  };
  const Case cases[] = {
      {"no gamepack at all", nullptr},
      {"1,382 bytes", [] { return std::vector<std::uint8_t>(1382, 0); }},
      {"no levels", layout([](GamepackHeader& h) { h.LevelCount = 0; })},
      {"eleven levels", layout([](GamepackHeader& h) { h.LevelCount = 11; })},
      {"dimension index 5", layout([](GamepackHeader& h) { h.DimensionIndex = 5; })},
      {"dimension index -1", layout([](GamepackHeader& h) { h.DimensionIndex = -1; })},
      {"timer index 13", layout([](GamepackHeader& h) { h.TimerIndex = 13; })},
      {"music count 11", layout([](GamepackHeader& h) { h.MusicCount = 11; })},
      {"negative picture size", layout([](GamepackHeader& h) { h.PictureSizes[0] = -5; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(PathOf("default.kvx"));
    if (c.file) WriteFile(PathOf("default.kvx"), c.file());
    ModalWatcher watcher;
    TForm1& form = Start();
    EXPECT_EQ(watcher.Texts, QStringList{"Can't load gamepack!"});
    EXPECT_TRUE(form.QuitRequested());
    EXPECT_FALSE(form.LoopRunning());
    // Nothing more runs: no load, no frame.
    WritePack("good.kvx", BlockPack(1, 1));
    EXPECT_FALSE(form.LoadLevel("good.kvx", 0));
    form.PaintBox1->ShowFrame(QImage());
    form.GameLoop();
    EXPECT_TRUE(form.PaintBox1->Frame().isNull());
    EXPECT_EQ(watcher.Texts.size(), 1);
    Form.reset();
    ForgetApplicationEnd();
  }

  // A level index beyond the pack's levels is refused the same way.
  WritePack("default.kvx", BlockPack(1, 1));
  TForm1& form = Start();
  ModalWatcher watcher;
  EXPECT_FALSE(form.LoadLevel("default.kvx", 1));
  EXPECT_EQ(watcher.Texts, QStringList{"Can't load gamepack!"});
}

TEST_F(GameWindow, DamagedPicturesAreReportedAndTheGameStaysUsable) {
  WritePack("default.kvx", BlockPack(1, 1));
  GamepackContent garbage = BlockPack(1, 0);
  garbage.Levels[0].Picture = std::vector<std::uint8_t>(5000, 0x33);
  WritePack("garbage.kvx", garbage);
  GamepackContent cut = BlockPack(1, 0);
  std::vector<std::uint8_t> cutFile = WriteGamepack(cut);
  cutFile.resize(cutFile.size() - 200);
  WriteFile(PathOf("cut.kvx"), cutFile);

  TForm1& form = Start();
  for (const char* pack : {"garbage.kvx", "cut.kvx"}) {
    SCOPED_TRACE(pack);
    ModalWatcher watcher;
    SetState(form, gsPlaying);
    EXPECT_FALSE(form.LoadLevel(pack, 0));
    EXPECT_FALSE(form.QuitRequested());
    EXPECT_EQ(form.Session().GameState(), gsGameOver);
    EXPECT_EQ(form.Session().Board().BoardCols, 4) << "the previous board is kept";
    // Asked once the load is over: the level is named with its reason, and skipping it (the
    // box's default) goes on with the pack in use.
    for (int wait = 0; wait < 200 && watcher.Texts.isEmpty(); ++wait) QTest::qWait(10);
    ASSERT_EQ(watcher.Texts.size(), 1);
    EXPECT_TRUE(watcher.Texts[0].startsWith(QStringLiteral("Level 1 of the gamepack \"%1\" can't be played: its picture").arg(pack)))
        << watcher.Texts[0].toStdString();
    EXPECT_EQ(form.Session().GameState(), gsPlaying);
    EXPECT_EQ(form.Session().Board().BoardCols, 4);
  }
}

// ---- a gamepack given at start-up ----

TEST_F(GameWindow, StartPackIsPlayedThroughItsLevelsWhileTheSavedChoiceStays) {
  WriteStartPacks();
  ModalWatcher watcher;
  TForm1& form = StartWithPack(PathOf("elsewhere/given.kvx"));
  EXPECT_TRUE(watcher.Texts.isEmpty());
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_EQ(form.Session().Board().BoardCols, 6);
  EXPECT_EQ(form.Settings().GamepackName, "saved.kvx");

  SetState(form, gsLevelComplete);
  form.NextLevel();  // level 2 of the given pack, then round to its level 1 again
  EXPECT_EQ(form.Session().Level(), 1);
  EXPECT_EQ(form.Session().Board().BoardCols, 6);
  SetState(form, gsLevelComplete);
  form.NextLevel();
  EXPECT_EQ(form.Session().Level(), 0);
  EXPECT_EQ(form.Session().Board().BoardCols, 6);
  form.NewGame1Click();
  EXPECT_EQ(form.Session().Board().BoardCols, 6);

  Form.reset();
  EXPECT_EQ(ReadSettingsValue("GamepackName"), "saved.kvx");
}

TEST_F(GameWindow, StartPackIsOpenedAsGivenAndNotLookedUpOnTheSearchPath) {
  WriteStartPacks();
  // A relative path counts from the current folder; a bare name is not looked up along the
  // gamepack folders, where saved.kvx would be found.
  {
    TForm1& form = StartWithPack(QStringLiteral("elsewhere/given.kvx"));
    EXPECT_EQ(form.Session().Board().BoardCols, 6);
  }
  Form.reset();
  const QString userPacks = qEnvironmentVariable("XDG_DATA_HOME") + "/Kelvaro/gamepacks";
  ASSERT_TRUE(QDir().mkpath(userPacks));
  WriteFile(userPacks + "/saved.kvx", WriteGamepack(BlockPack(1, 2)));
  QDir::setCurrent(PathOf("elsewhere"));
  {
    ModalWatcher watcher;
    TForm1& form = StartWithPack(QStringLiteral("saved.kvx"));
    ASSERT_EQ(watcher.Texts.size(), 1);
    EXPECT_TRUE(watcher.Texts[0].startsWith("The gamepack \"" + PathOf("elsewhere/saved.kvx") +
                                            "\" can't be played: the file can't be opened."))
        << watcher.Texts[0].toStdString();
    EXPECT_EQ(form.Session().Board().BoardCols, 5);  // the saved choice, found in the user's folder
  }
  QDir(userPacks).removeRecursively();
}

TEST_F(GameWindow, StartPackThatCannotBeLoadedIsReportedAndTheSavedPackIsPlayed) {
  WriteStartPacks();
  WriteFile(PathOf("short.kvx"), std::vector<std::uint8_t>(100, 1));
  WriteFile(PathOf("zeros.kvx"), std::vector<std::uint8_t>(4096, 0));
  for (const char* name : {"missing.kvx", "elsewhere", "short.kvx", "zeros.kvx"}) {
    SCOPED_TRACE(name);
    ModalWatcher watcher;
    TForm1& form = StartWithPack(PathOf(QString::fromLatin1(name)));
    // The message of a saved gamepack that went bad: the file, the reason, what is played.
    ASSERT_EQ(watcher.Texts.size(), 1);
    EXPECT_TRUE(watcher.Texts[0].startsWith("The gamepack \"" + PathOf(QString::fromLatin1(name)) +
                                            "\" can't be played: "))
        << watcher.Texts[0].toStdString();
    EXPECT_TRUE(watcher.Texts[0].endsWith("The game goes on with \"saved.kvx\"."))
        << watcher.Texts[0].toStdString();
    EXPECT_FALSE(form.QuitRequested());
    EXPECT_EQ(form.Session().GameState(), gsPlaying);
    EXPECT_EQ(form.Session().Board().BoardCols, 5);
    form.NewGame1Click();
    EXPECT_EQ(form.Session().Board().BoardCols, 5) << "the given pack is given up";
    EXPECT_EQ(form.Settings().GamepackName, "saved.kvx");
    Form.reset();
    EXPECT_EQ(ReadSettingsValue("GamepackName"), "saved.kvx");
  }
}

TEST_F(GameWindow, FileNamesInMessagesAreShownAsTheyAreNeverAsMarkupNorAsExtraLines) {
  WriteStartPacks();
  ModalWatcher watcher;
  StartWithPack(PathOf("<b>bold</b><img src=x>\nThe game is over.kvx"));
  ASSERT_EQ(watcher.Texts.size(), 1);
  EXPECT_TRUE(watcher.Texts[0].contains("<b>bold</b><img src=x>\\nThe game is over.kvx\" can't be played"))
      << watcher.Texts[0].toStdString();
  EXPECT_FALSE(watcher.Texts[0].contains('\n'));
  EXPECT_EQ(watcher.Formats[0], Qt::PlainText);
}

TEST_F(GameWindow, StartPackGivesWayToAPackPickedInTheSettings) {
  WriteStartPacks();
  TForm1& form = StartWithPack(PathOf("elsewhere/given.kvx"));
  ModalWatcher watcher;
  watcher.WhileOpen = [] {
    auto* dialog = qobject_cast<TForm2*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const QList<QListWidgetItem*> found = dialog->ListBox1->findItems("default.kvx", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    dialog->ListBox1->setCurrentItem(found[0]);
    dialog->Button2->click();
  };
  form.Settings1Click();
  EXPECT_EQ(form.Settings().GamepackName, "default.kvx");
  EXPECT_EQ(form.Session().Board().BoardCols, 4);
  form.NewGame1Click();
  EXPECT_EQ(form.Session().Board().BoardCols, 4);
}

TEST_F(GameWindow, ARetryAfterTheCountdownPlaysTheStartPackAgain) {
  WriteStartPacks();
  WritePack("elsewhere/timed.kvx", BlockPack(2, 3, 1));  // 6 x 6, 30 seconds
  TForm1& form = StartWithPack(PathOf("elsewhere/timed.kvx"));
  ASSERT_EQ(form.Session().Board().BoardCols, 6);
  form.Session().SetTimeLeft(1);
  form.Timer1Timer();
  ASSERT_EQ(form.Session().GameState(), gsGameOver);
  form.NextLevel();
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_EQ(form.Session().Board().BoardCols, 6);
  EXPECT_EQ(form.Session().TimeLeft(), 30);
}

TEST_F(GameWindow, StartPackReplacedOrRemovedDuringPlayIsReportedAndCanBeTriedAgainOrLeft) {
  WriteStartPacks();
  const QString given = PathOf("elsewhere/given.kvx");
  TForm1& form = StartWithPack(given);
  ASSERT_EQ(form.Session().Board().BoardCols, 6);
  const std::vector<std::uint8_t> bytes = WriteGamepack(BlockPack(2, 3));
  ModalWatcher watcher;
  const auto waitForBox = [&](qsizetype count) {
    for (int wait = 0; wait < 200 && watcher.Texts.size() < count; ++wait) QTest::qWait(10);
    ASSERT_EQ(watcher.Texts.size(), count);
  };
  // Cut short, then gone: the board in play stays, and once the file is back a try again plays it.
  const std::function<void()> damages[] = {
      [&] { ASSERT_TRUE(QFile::resize(given, 100)); },
      [&] { ASSERT_TRUE(QFile::remove(given)); },
  };
  for (const auto& damage : damages) {
    damage();
    watcher.Click = "Try again";
    form.NewGame1Click();
    EXPECT_EQ(form.Session().Board().BoardCols, 6);
    QFile::remove(given);
    WriteFile(given, bytes);
    waitForBox(watcher.Texts.size() + 1);
    EXPECT_TRUE(watcher.Texts.back().startsWith("The gamepack \"" + given + "\" can't be played any more: "))
        << watcher.Texts.back().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Session().GameState() == gsPlaying; }));
    EXPECT_EQ(form.Session().Board().BoardCols, 6);
  }
  // The pack's records stay under its own name.
  form.Session().Board().SolveBoard();
  form.Session().Board().Grid[5][5] = form.Session().Board().Blank();
  Frames(1);
  ASSERT_EQ(form.Session().GameState(), gsLevelComplete);
  const std::vector<PackRecords> packs = RecordBook::Load(DefaultRecordsFile(), nullptr).Packs();
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_EQ(packs[0].Pack, IdentifyPack("given.kvx", bytes));
  // Left for good: the saved pack plays, and stays the saved choice.
  ASSERT_TRUE(QFile::remove(given));
  form.NextLevel();
  waitForBox(watcher.Texts.size() + 1);
  EXPECT_TRUE(watcher.Texts.back().startsWith("The gamepack \"" + given + "\" can't be played any more: "));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Session().Board().BoardCols == 5; }));
  EXPECT_EQ(form.Settings().GamepackName, "saved.kvx");
}

// Keys as the window system delivers them: to the window's focus widget, or to an open popup.
void PressKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyPress(form.windowHandle(), key, modifiers);
}
void ReleaseKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyRelease(form.windowHandle(), key, modifiers);
}
void TapKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  PressKey(form, key, modifiers);
  ReleaseKey(form, key, modifiers);
}
// The offscreen platform leaves the keyboard with a menu after it has closed (a window manager
// gives it back to the window at once); QWidget::activateWindow does nothing then.
void TakeBackKeyboard(TForm1& form) {
  QCoreApplication::processEvents();
  form.windowHandle()->requestActivate();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isActiveWindow(); }));
}
void OpenMenuWithMouse(TForm1& form, QMenu* menu) {
  QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {},
                    form.MainMenu1->actionGeometry(menu->menuAction()).center());
}

TEST_F(GameWindow, MenusNeverTakeTheArrowKeysNorKeepAKeyHeld) {
  WritePack("default.kvx", BlockPack(1, 0));  // 3 x 3
  WriteSettingsFile({"SlideSpeed=16"});
  TForm1& form = Start();
  ShowActive();
  // After each way into the menu bar, one arrow tap moves one tile and opens no menu.
  const std::function<void()> ways[] = {
      [&] {  // a menu opened with the mouse, closed with Escape
        OpenMenuWithMouse(form, form.File1);
        ASSERT_EQ(QApplication::activePopupWidget(), form.File1);
        QTest::keyClick(form.File1, Qt::Key_Escape);
      },
      [&] { TapKey(form, Qt::Key_Alt); },  // a lone Alt
  };
  for (const auto& way : ways) {
    PlaceBlank(1, 1);
    Effects->Played.clear();
    way();
    TakeBackKeyboard(form);
    PressKey(form, Qt::Key_Up);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Frames(1);
    ReleaseKey(form, Qt::Key_Up);
    for (int i = 0; i < 20; ++i) Frames(1);
    EXPECT_EQ(SlideSounds(), 1);
    EXPECT_EQ(form.Session().Board().FindBlank(), form.Session().Board().CellIndex(1, 2));
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  // A key held when a menu opens and let go in the menu counts as up.
  PlaceBlank(1, 1);
  Effects->Played.clear();
  PressKey(form, Qt::Key_Right);
  OpenMenuWithMouse(form, form.Options1);
  ReleaseKey(form, Qt::Key_Right);
  QTest::keyClick(form.Options1, Qt::Key_Escape);
  TakeBackKeyboard(form);
  Frames(10);
  EXPECT_EQ(SlideSounds(), 0);

  // The Alt+letter accelerators still open their menus.
  TapKey(form, Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), form.Help1);
  QTest::keyClick(form.Help1, Qt::Key_Escape);
}

TEST_F(GameWindow, TheFrameLoopPaintsOnlyFramesThatChange) {
  WritePack("default.kvx", BlockPack(1, 1, 1));  // 4 x 4 with a countdown
  TForm1& form = Start();
  Frames(1);
  const auto painted = [&] { return form.FramesPainted(); };
  std::uint64_t before = painted();
  Frames(10);
  EXPECT_EQ(painted(), before) << "nothing moved";
  form.Timer1Timer();  // a countdown step
  Frames(3);
  EXPECT_EQ(painted(), before + 1);
  // A slide paints every pass until it ends (61 pixels at 10 a pass: 7 passes).
  PlaceBlank(2, 3);
  Frames(1);
  before = painted();
  ASSERT_TRUE(form.Session().TryMove(form.Session().Board().CellIndex(3, 3)));
  Frames(10);
  EXPECT_EQ(painted(), before + 7);
  // Paused, the loop rests; an overlay switched on is painted once.
  form.Pause1->trigger();
  Frames(1);
  before = painted();
  Frames(10);
  EXPECT_EQ(painted(), before);
  form.Pause1->trigger();
  form.TileNumbers1->trigger();
  Frames(3);
  EXPECT_EQ(painted(), before + 1);
}

TEST_F(GameWindow, EveryTapAndClickDuringASlideCountsAndTheBoardKeepsUp) {
  WritePack("default.kvx", BlockPack(1, 1));  // 4 x 4, tiles of 61: 7 frames a slide
  TForm1& form = Start();
  ShowActive();
  auto settle = [&] {
    for (int i = 0; i < 100 && form.Session().Board().Sliding; ++i) Frames(1);
  };
  // Forty arrow taps two frames (about 60 ms) apart give exactly the board their forty moves
  // give, at every slide speed.
  for (const int speed : {1, 10, 16}) {
    SCOPED_TRACE(speed);
    form.Session().SetSlideSpeed(speed);
    PlaceBlank(1, 1);
    BoardModel expected = form.Session().Board();
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    const int dc[] = {1, -1, 0, 0}, dr[] = {0, 0, 1, -1};
    for (int tap = 0; tap < 40; ++tap) {
      const int k = (tap * 7 + tap / 3 + speed) % 4;
      const int b = expected.FindBlank();
      const int c = expected.CellCol(b) + dc[k], r = expected.CellRow(b) + dr[k];
      if (expected.OnBoard(c, r) && expected.TryMove(expected.CellIndex(c, r))) expected.FinishSlide();
      ASSERT_FALSE(expected.IsSolvedOrder());
      TapKey(form, keys[k]);
      Frames(2);
    }
    settle();
    EXPECT_EQ(std::memcmp(form.Session().Board().Grid, expected.Grid, sizeof expected.Grid), 0);
  }
  form.Session().SetSlideSpeed(10);

  // Five taps during one slide: each ends the slide before it and makes its own move.
  PlaceBlank(1, 1);
  Effects->Played.clear();
  TapKey(form, Qt::Key_Left);
  Frames(1);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down})
    TapKey(form, key);
  Frames(1);
  EXPECT_TRUE(form.Session().Board().Sliding) << "only the last one still slides";
  settle();
  EXPECT_EQ(SlideSounds(), 6);
  EXPECT_EQ(form.Session().Board().FindBlank(), form.Session().Board().CellIndex(2, 0));

  // Two quick clicks give two moves.
  PlaceBlank(3, 1);
  auto cellCentre = [&](int c, int r) {
    return QPoint(form.Session().Board().BoardLeft + c * form.Session().Board().TileSize + 30, form.Session().Board().BoardTop + r * form.Session().Board().TileSize + 30);
  };
  QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, cellCentre(2, 1));
  Frames(1);
  QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, cellCentre(1, 1));
  settle();
  EXPECT_EQ(form.Session().Board().FindBlank(), form.Session().Board().CellIndex(1, 1));

  // A key pressed during a slide and still held when it ends moves once, as a held key does.
  PlaceBlank(0, 1);
  Effects->Played.clear();
  TapKey(form, Qt::Key_Left);
  Frames(1);
  PressKey(form, Qt::Key_Left);
  while (form.Session().Board().SlideFrom != form.Session().Board().CellIndex(2, 1)) {
    Frames(1);
    ASSERT_LT(SlideSounds(), 3);
  }
  ReleaseKey(form, Qt::Key_Left);
  settle();
  Frames(3);
  EXPECT_EQ(SlideSounds(), 2);
  EXPECT_EQ(form.Session().Board().FindBlank(), form.Session().Board().CellIndex(2, 1));
}

TEST_F(GameWindow, ASavedGamepackThatFailsAtStartUpGivesWayToTheDefault) {
  WritePack("default.kvx", BlockPack(1, 1));
  GamepackContent garbage = BlockPack(1, 0);
  garbage.Levels[0].Picture = std::vector<std::uint8_t>(5000, 0x33);
  std::vector<std::uint8_t> cut = WriteGamepack(BlockPack(1, 0));
  cut.resize(cut.size() - 200);
  struct Case { const char* what; std::vector<std::uint8_t> file; };
  const Case cases[] = {
      {"a damaged picture", WriteGamepack(garbage)},
      {"cut short", cut},
      {"no usable header", std::vector<std::uint8_t>(1382, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(PathOf("saved.kvx"), c.file);
    WriteSettingsFile({"GamepackName=saved.kvx"});
    ModalWatcher watcher;
    TForm1& form = Start();
    ASSERT_EQ(watcher.Texts.size(), 1);
    EXPECT_TRUE(watcher.Texts[0].contains("saved.kvx")) << watcher.Texts[0].toStdString();
    EXPECT_FALSE(form.QuitRequested());
    EXPECT_EQ(form.Session().GameState(), gsPlaying);
    EXPECT_EQ(form.Session().Board().BoardCols, 4) << "the default gamepack is played";
    EXPECT_EQ(form.Settings().GamepackName, "default.kvx");
    Form.reset();
    EXPECT_EQ(ReadSettingsValue("GamepackName"), "default.kvx");
  }
}

TEST_F(GameWindow, GameOverSaysHowToGoOnAndSpaceOrAClickRetriesTheLevel) {
  WritePack("default.kvx", BlockPack(2, 1, 1));  // 30 seconds
  TForm1& form = Start();
  ShowActive();
  ASSERT_TRUE(form.LoadLevel(form.Settings().GamepackName, 1));
  SetLevel(form, 1);
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "Space" : "click");
    form.Session().SetTimeLeft(1);
    form.Timer1Timer();
    ASSERT_EQ(form.Session().GameState(), gsGameOver);
    // "Game Over" in blue as before, and a smaller line below in a readable colour.
    const QImage frame = Frame();
    const QRect blue = InkBox(frame, frame.rect(), Shade(0, 0, 255));
    EXPECT_GE(blue.top(), 132);
    const QRect below = InkBox(frame, QRect(0, blue.bottom() + 1, 315, 305 - blue.bottom() - 1),
                               [](QRgb p) { return qGray(p) >= 150; });
    ASSERT_FALSE(below.isEmpty());
    EXPECT_LT(below.height(), blue.height());
    EXPECT_TRUE(InkBox(frame, QRect(0, 0, 315, blue.top()), [](QRgb p) { return p != qRgb(0, 0, 0); })
                    .isEmpty());

    const int loads = Players->LoadSongs;
    Form->Session().Shuffle();
    if (way == 0) {
      TapKey(form, Qt::Key_Space);
      Frames(1);
    } else {
      QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, QPoint(150, 150));
    }
    EXPECT_EQ(form.Session().GameState(), gsPlaying);
    EXPECT_EQ(form.Session().Level(), 1);
    EXPECT_EQ(form.Session().TimeLeft(), 30);
    EXPECT_EQ(Players->LoadSongs, loads + 1) << "the level is loaded afresh";
  }
  form.Session().SetTimeLeft(1);
  form.Timer1Timer();
  ModalWatcher watcher;
  watcher.Answer = QMessageBox::Yes;  // the second level would be lost: asked first
  form.NewGame1->trigger();
  EXPECT_EQ(watcher.Texts.size(), 1);
  EXPECT_EQ(form.Session().Level(), 0);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
}

TEST_F(GameWindow, TheLastLevelShowsThatThePackIsCompleteOverThePicture) {
  // The frame of a completed level, by pack description and level.
  auto completed = [&](const char* description, int level) {
    GamepackContent content = BlockPack(2, 1);
    content.Description = description;
    WritePack("default.kvx", content);
    TForm1& form = Start();
    if (level > 0) {
      SetLevel(form, level);
      EXPECT_TRUE(form.LoadLevel(form.Settings().GamepackName, level));
    }
    form.Session().Board().SolveBoard();
    EXPECT_TRUE(form.Session().CheckSolved());
    QImage frame = Frame();
    return frame;
  };
  const QRect picture(35, 50, 244, 244);
  const QImage first = completed("A pack of blocks", 0);
  Form.reset();
  const QImage other = completed("Something else entirely", 1);
  Form.reset();
  const QImage last = completed("A pack of blocks", 1);
  // "Very Good!" stays as it is; the notice covers part of the picture and shows the description.
  EXPECT_EQ(last.copy(0, 0, 315, 50), first.copy(0, 0, 315, 50));
  EXPECT_NE(last.copy(picture), first.copy(picture));
  EXPECT_NE(last.copy(picture), other.copy(picture));
  // One press starts the pack again at its first level.
  TForm1& form = *Form;
  ShowActive();
  TapKey(form, Qt::Key_Space);
  Frames(1);
  EXPECT_EQ(form.Session().Level(), 0);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
}

TEST_F(GameWindow, CountdownPacksPauseThemselvesWhenNobodyCanPlay) {
  WritePack("default.kvx", BlockPack(1, 1, 1));
  WritePack("untimed.kvx", BlockPack(1, 1));
  TForm1& form = Start();
  ShowActive();
  ModalWatcher watcher;
  const QPoint onBoard(form.Session().Board().BoardLeft + 30, form.Session().Board().BoardTop + 30);
  auto boardCovered = [&] {
    const QImage frame = Frame();
    return InkBox(frame, QRect(form.Session().Board().BoardLeft, form.Session().Board().BoardTop, form.Session().Board().BoardSize, form.Session().Board().BoardSize),
                  [](QRgb p) { return p != qRgb(0, 0, 0); })
        .isEmpty();
  };

  // Minimised: paused with the check mark, the board covered; a click on it plays on.
  form.showMinimized();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Session().GameState(), gsPaused);
  EXPECT_TRUE(form.Pause1->isChecked());
  EXPECT_TRUE(boardCovered());
  form.showNormal();
  ShowActive();
  QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, onBoard);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_FALSE(form.Pause1->isChecked());
  EXPECT_FALSE(form.Session().Board().Sliding) << "the click only resumes";

  // Another application takes the focus: paused; P resumes.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_EQ(form.Session().GameState(), gsPaused);
  TapKey(form, Qt::Key_P);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);

  // A pause of the player's own is not ended by a click; the board is covered all the same.
  TapKey(form, Qt::Key_P);
  EXPECT_TRUE(boardCovered());
  QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, onBoard);
  EXPECT_EQ(form.Session().GameState(), gsPaused);
  TapKey(form, Qt::Key_P);

  // The game's own dialogs do not pause it.
  QTest::keySequence(&form, QKeySequence("Alt+F1"));
  EXPECT_EQ(watcher.Dialogs.size(), 1);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);

  // Without a countdown nothing changes: no pause, and the board shows while paused.
  ASSERT_TRUE(form.LoadLevel("untimed.kvx", 0));
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  form.showMinimized();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  form.showNormal();
  form.Pause1->trigger();
  EXPECT_FALSE(boardCovered());
}

TEST_F(GameWindow, DesktopShortcutsQuitAndExplainTheGame) {
  WritePack("default.kvx", BlockPack(1, 1));
  TForm1& form = Start();
  ShowActive();
  ModalWatcher watcher;
  TapKey(form, Qt::Key_F1);
  ASSERT_EQ(watcher.Texts.size(), 1);
  const QString help = watcher.Texts[0];
  for (const char* word : {"picture", "mouse", "arrow", "Space", "pause", "countdown"})
    EXPECT_TRUE(help.contains(word, Qt::CaseInsensitive)) << word;
  for (const char* secret : {"Tab", "Insert", "End"}) EXPECT_FALSE(help.contains(secret)) << secret;
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  TapKey(form, Qt::Key_F1, Qt::AltModifier);
  EXPECT_EQ(watcher.Dialogs.size(), 1) << "Alt+F1 is still About";
  TapKey(form, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.LoopRunning());
}

int main(int argc, char** argv) { return RunGuiTests(argc, argv, "game-tests"); }

TEST_F(GameWindow, TheSettingsDialogsChoicesAreTakenOnOkAndOnlyAnotherPackLoads) {
  WritePack("default.kvx", BlockPack(1, 1));
  WritePack("other.kvx", BlockPack(1, 0));
  TForm1& form = Start();
  const int songs = Players->LoadSongs;
  const BoardModel before = form.Session().Board();
  ModalWatcher watcher;
  QString pick;
  watcher.WhileOpen = [&pick] {
    auto* dialog = qobject_cast<TForm2*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const QList<QListWidgetItem*> found = dialog->ListBox1->findItems(pick, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    dialog->ListBox1->setCurrentItem(found[0]);
    dialog->TrackBar1->setValue(77);
    dialog->TrackBar2->setValue(5);
    dialog->Button2->click();
  };
  pick = "default.kvx";  // the pack in use: the board stays
  form.Settings1Click();
  EXPECT_EQ(Players->LoadSongs, songs);
  EXPECT_EQ(std::memcmp(form.Session().Board().Grid, before.Grid, sizeof before.Grid), 0);
  EXPECT_EQ(form.Settings().MusicVolume, 77);
  EXPECT_EQ(Players->Volume, 77);
  EXPECT_EQ(form.Settings().SlideSpeed, 5);
  pick = "other.kvx";  // its first level, once the dialog has closed
  form.Settings1Click();
  EXPECT_EQ(Players->LoadSongs, songs + 1);
  EXPECT_EQ(form.Settings().GamepackName, "other.kvx");
  EXPECT_EQ(form.Session().Level(), 0);
  EXPECT_EQ(form.Session().Board().BoardCols, 3);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);

  // A chosen pack that can't be loaded ends the game, and the frame loop stays held.
  WriteFile(PathOf("broken.kvx"), std::vector<std::uint8_t>(4096, 0));
  pick = "broken.kvx";
  form.Settings1Click();
  EXPECT_TRUE(watcher.Texts.contains("Can't load gamepack!"));
  EXPECT_TRUE(form.QuitRequested());
  EXPECT_FALSE(form.LoopRunning());
}
