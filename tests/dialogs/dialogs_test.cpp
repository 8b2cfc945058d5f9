// dialogs_test.cpp: the settings dialog and the About box, driven on the offscreen platform.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstring>
#include <memory>

#include "dialogs/about.h"
#include "platform/desktop/contrast.h"
#include "dialogs/options.h"
#include "platform/desktop/gamepack_paths.h"
#include "gamepack/gamepack.h"
#include "tests/support/jpeg_writer.h"

namespace {

// Builds small gamepacks on disk, opens the settings dialog over them and checks what it lists,
// shows and hands back; further tests cover the About box's layout, colours, keys and links. A
// pack goes from PackSpec through PackContent and WritePack into one of three folders that
// DialogTest creates, and the tests write their packs before they construct the dialog. The dialog
// reports volume changes through a callback that stores them in the fixture, which is how a test
// sees what the player would hear. The environment that main sets up has to be in place before
// QApplication exists.
struct PackSpec {
  // Tests fill these fields by position, so their order matters: {2, 1, 3, 0, "Two levels"} is two
  // levels, difficulty 1, timer index 3 and dimension index 0.
  int Levels = 1;
  int Difficulty = 0;
  int TimerIndex = 0;
  // An index, not a size: the dialog shows 0 as "3x3" and 2 as "5x5".
  int DimensionIndex = 1;
  std::string Description = "A test pack";
};

// The function returns void because ASSERT_TRUE needs that. A failed open leaves only this helper,
// and the calling test runs on. The QFile closes on return, so the bytes are on disk before a
// dialog looks for them.
void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

GamepackContent PackContent(const PackSpec& wanted) {
  GamepackContent content;
  content.Description = wanted.Description;
  content.Difficulty = wanted.Difficulty;
  content.TimerIndex = wanted.TimerIndex;
  content.DimensionIndex = wanted.DimensionIndex;
  // Levels = 3 adds "Screen 0" to "Screen 2", each with the same 64 x 64 gradient; 0 leaves the
  // list empty.
  for (int i = 0; i < wanted.Levels; ++i)
    content.Levels.push_back({"Screen " + std::to_string(i), "", EncodeJpeg(GradientPicture(64, 64)), {}});
  return content;
}

// The default spec gives a complete one-level pack, enough for tests that look only at file names.
void WritePack(const QString& path, const PackSpec& wanted = {}) {
  WriteBytes(path, WriteGamepack(PackContent(wanted)));
}

// Each test gets its own folders: `cwd` is the current directory while the dialog is open,
// `data/...` the user's gamepack folder and `installed` the installed gamepacks' folder, so that
// no two tests share a file. The dialog works on a copy of `Settings`; the player's volume is
// `Volume`, which the dialog's preview sets.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works without its
    // folders.
    ASSERT_TRUE(Root.isValid());
    for (const char* name : {"cwd", "data/Kelvaro/gamepacks", "installed"})
      ASSERT_TRUE(QDir(Root.path()).mkpath(QLatin1String(name)));
    // Replaces the value from main for this process. TearDown doesn't put it back; the next
    // DialogTest sets its own.
    qputenv("XDG_DATA_HOME", (Root.path() + "/data").toLocal8Bit());
    SetInstalledGamepackFolders({Root.path() + "/installed"});
    QDir::setCurrent(Root.path() + "/cwd");
  }
  void TearDown() override {
    // The folder list outlives the fixture, so it is emptied before Root deletes the folder it
    // names.
    SetInstalledGamepackFolders({});
    // Leaves the test's folder before Root removes it; otherwise the process would be left in a
    // deleted current directory.
    QDir::setCurrent(QDir::tempPath());
  }

  QString Cwd(const QString& name) const { return Root.path() + "/cwd/" + name; }
  // Must stay the same path as the one SetUp creates under XDG_DATA_HOME.
  QString User(const QString& name) const {
    return Root.path() + "/data/Kelvaro/gamepacks/" + name;
  }
  QString Installed(const QString& name) const { return Root.path() + "/installed/" + name; }
  // Keeps the order of the list, so a test can check sorting as well as content.
  static QStringList Entries(const TForm2& dialog) {
    QStringList names;
    for (int i = 0; i < dialog.ListBox1->count(); ++i) names << dialog.ListBox1->item(i)->text();
    return names;
  }
  // Level count, size, difficulty, timer and description, in the order of InitialInfo and
  // ClearedInfo. Label6 is left out because it holds only the fixed caption "Description:".
  static QStringList Info(const TForm2& dialog) {
    return {dialog.Label1->text(), dialog.Label2->text(), dialog.Label3->text(),
            dialog.Label4->text(), dialog.Label5->text()};
  }
  // Selects by making the item current, as opposed to a mouse click. The name has to occur exactly
  // once, so a duplicate entry fails here too.
  void Select(TForm2& dialog, const QString& name) {
    const auto found = dialog.ListBox1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    dialog.ListBox1->setCurrentItem(found.first());
  }

  // The callback holds a pointer to the fixture, so a dialog must not outlive the test body; here
  // each one is a local variable.
  TForm2::VolumePreview Preview() {
    return [this](std::uint8_t volume) { Volume = volume; };
  }

  // Deletes the folder and everything in it when the fixture is destroyed, which is after
  // TearDown.
  QTemporaryDir Root;
  GameSettings Settings;
  std::uint8_t Volume = 128;
};

// The labels before any pack has been looked at. Only the second caption differs from ClearedInfo,
// "Dimensions: " against "Size: ", and that lets a test tell an untouched dialog from one that
// failed to read a pack.
const QStringList InitialInfo = {"Levels count: ", "Dimensions: ", "Difficulty: ", "Timer: ", ""};
const QStringList ClearedInfo = {"Levels count: ", "Size: ", "Difficulty: ", "Timer: ", ""};

// Qt gives a widget's geometry relative to its parent, so these rectangles don't all share one
// origin.
TEST_F(DialogTest, LayoutAndCaptions) {
  TForm2 dialog(Settings, Volume, Preview());
  EXPECT_EQ(dialog.windowTitle(), "Game settings");
  EXPECT_EQ(dialog.size(), QSize(335, 300));
  EXPECT_EQ(dialog.GroupBox1->geometry(), QRect(4, 4, 325, 165));
  EXPECT_EQ(dialog.GroupBox1->title(), " Available gamepacks ");
  EXPECT_EQ(dialog.ListBox1->geometry(), QRect(8, 16, 193, 81));
  EXPECT_EQ(dialog.Label5->geometry(), QRect(8, 104, 310, 49));
  EXPECT_EQ(dialog.GroupBox2->geometry(), QRect(8, 176, 321, 73));
  EXPECT_EQ(dialog.TrackBar1->geometry(), QRect(6, 32, 153, 33));
  EXPECT_EQ(dialog.TrackBar2->geometry(), QRect(162, 32, 153, 33));
  EXPECT_EQ(dialog.Button2->geometry(), QRect(168, 264, 75, 25));
  EXPECT_EQ(dialog.Button1->geometry(), QRect(248, 264, 75, 25));
  EXPECT_EQ(dialog.TrackBar1->minimum(), 0);
  EXPECT_EQ(dialog.TrackBar1->maximum(), 255);
  EXPECT_EQ(dialog.TrackBar1->tickInterval(), 16);
  EXPECT_EQ(dialog.TrackBar2->minimum(), 1);
  EXPECT_EQ(dialog.TrackBar2->maximum(), 16);
  EXPECT_EQ(dialog.TrackBar2->tickPosition(), QSlider::TicksAbove);
  EXPECT_TRUE(dialog.Button2->isDefault());
  EXPECT_EQ(dialog.Label6->text(), "Description:");
}

// None of the three folders holds a pack, so there is nothing to preselect.
TEST_F(DialogTest, EmptyFolderListsNothingAndKeepsFirstCaptions) {
  TForm2 dialog(Settings, Volume, Preview());
  EXPECT_EQ(dialog.ListBox1->count(), 0);
  EXPECT_TRUE(dialog.ListBox1->selectedItems().isEmpty());
  EXPECT_EQ(Info(dialog), InitialInfo);
}

TEST_F(DialogTest, ListsEveryFolderOfTheSearchPathCurrentFirstOnceEach) {
  // Written out of order, with one name that starts with a dot: hidden files must be listed too.
  for (const char* name : {"zeta.kvx", "Alpha.kvx", "beta.kvx", ".hidden.kvx"}) WritePack(Cwd(name));
  // Has the wrong suffix and must not appear in the list.
  WriteBytes(Cwd("notes.txt"), {1, 2, 3});
  WritePack(User("beta.kvx"));  // the current directory's copy is the one listed
  WritePack(User("gamma.kvx"));
  WritePack(Installed("delta.kvx"));

  TForm2 dialog(Settings, Volume, Preview());
  // Names are sorted within each folder, and the folders follow one another. That is why
  // "gamma.kvx" and "delta.kvx" stand after "zeta.kvx" and not in one merged alphabet.
  EXPECT_EQ(Entries(dialog), QStringList({".hidden.kvx", "Alpha.kvx", "beta.kvx", "zeta.kvx",
                                          "gamma.kvx", "delta.kvx"}));
}

TEST_F(DialogTest, PreselectsOnlyTheExactName) {
  WritePack(Cwd("pack.kvx"), {2, 1, 3, 0, "Two levels"});
  struct Case {
    const char* GamepackName;
    bool Selected;
  };
  // The file is "pack.kvx" in both passes. A name that differs only in case selects nothing and
  // leaves the first captions.
  for (const Case c : {Case{"Pack.kvx", false}, Case{"pack.kvx", true}}) {
    SCOPED_TRACE(c.GamepackName);
    Settings.GamepackName = c.GamepackName;
    TForm2 dialog(Settings, Volume, Preview());
    EXPECT_EQ(dialog.ListBox1->selectedItems().size(), c.Selected ? 1 : 0);
    // Timer index 3 shows just as "Yes"; the label doesn't give the time itself.
    EXPECT_EQ(Info(dialog), c.Selected ? QStringList({"Levels count: 2", "Size: 3x3",
                                                      "Difficulty: Easy", "Timer: Yes",
                                                      "Two levels"})
                                       : InitialInfo);
  }
}

TEST_F(DialogTest, SelectedPackShowsItsHeaderAndBadOnesClearTheLabels) {
  WritePack(Cwd("hard.kvx"), {3, 4, 0, 2, "Five by five, no clock"});
  // One byte less than a header, the longest file that still can't hold one.
  WriteBytes(Cwd("short.kvx"), std::vector<std::uint8_t>(GamepackHeaderSize - 1, 0));
  ASSERT_TRUE(QDir().mkpath(Cwd("folder.kvx")));  // listed, but can't be opened as a file
  // A pipe named like a gamepack: opening it would wait for a writer that never comes.
  ASSERT_EQ(mkfifo(QFile::encodeName(Cwd("pipe.kvx")).constData(), 0600), 0);
  // Starts from a valid header and spoils one field, so that field alone can be the reason for the
  // cleared labels.
  GamepackHeader wild = BuildHeader(PackContent({}));
  wild.DimensionIndex = 5;  // one past the table
  const std::vector<std::uint8_t> picture = EncodeJpeg(GradientPicture(8, 8));
  // The span presents the single picture as a list of one without copying it.
  WriteBytes(Cwd("wild.kvx"), WriteGamepackLayout(wild, {}, std::span(&picture, 1)));
  GamepackHeader wilder = BuildHeader(PackContent({}));
  // Tests the other end of the range: an index below zero must be refused as well as one past the
  // table.
  wilder.Difficulty = -1;
  WriteBytes(Cwd("wilder.kvx"), WriteGamepackLayout(wilder, {}, std::span(&picture, 1)));
  WritePack(Cwd("tokyo.kvx"), {1, 1, 1, 0, "東京の夜景 — 五つの絵"});

  TForm2 dialog(Settings, Volume, Preview());
  dialog.show();
  // By mouse, as the player picks it.
  const auto hard = dialog.ListBox1->findItems("hard.kvx", Qt::MatchExactly);
  ASSERT_EQ(hard.size(), 1);
  // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
  // list widget.
  QTest::mouseClick(dialog.ListBox1->viewport(), Qt::LeftButton, {},
                    dialog.ListBox1->visualItemRect(hard.first()).center());
  // From {3, 4, 0, 2}: 3 levels, difficulty 4 is "Impossible", timer index 0 is "No" and dimension
  // index 2 is "5x5".
  const QStringList hardInfo = {"Levels count: 3", "Size: 5x5", "Difficulty: Impossible",
                                "Timer: No", "Five by five, no clock"};
  EXPECT_EQ(Info(dialog), hardInfo);
  EXPECT_EQ(dialog.Label5->geometry(), QRect(8, 104, 310, 49));

  // A description beyond Windows-1252 comes from the pack's text section, whole.
  Select(dialog, "tokyo.kvx");
  EXPECT_EQ(dialog.Label5->text(), QStringLiteral("東京の夜景 — 五つの絵"));

  for (const char* bad : {"short.kvx", "folder.kvx", "pipe.kvx", "wild.kvx", "wilder.kvx"}) {
    SCOPED_TRACE(bad);
    // Going back to the good pack fills the labels again, so each bad file has to clear them
    // itself and can't pass on what the one before it left.
    Select(dialog, "hard.kvx");
    ASSERT_EQ(Info(dialog), hardInfo);
    Select(dialog, bad);
    EXPECT_EQ(Info(dialog), ClearedInfo);
  }
}

TEST_F(DialogTest, OpeningTakesTheSavedVolumeAndSpeed) {
  Settings.MusicVolume = 200;
  Settings.SlideSpeed = 16;
  // Differs from the saved 200 so that the two can be told apart: the bar takes the saved volume,
  // while OldVolume keeps the 90 that was playing.
  Volume = 90;
  TForm2 dialog(Settings, Volume, Preview());
  EXPECT_EQ(dialog.TrackBar1->value(), 200);
  EXPECT_EQ(Volume, 200) << "setting the bar is heard, as a move by the player is";
  EXPECT_EQ(dialog.OldVolume, 90);
  EXPECT_EQ(dialog.TrackBar2->value(), 16);
  // Opening alone changes no setting, although it moves both bars.
  EXPECT_EQ(dialog.EditedSettings(), Settings);
}

TEST_F(DialogTest, VolumeFollowsTheBarAndCancelPutsItBack) {
  enum class Close { CancelButton, EscKey, CloseBox };
  for (const Close how : {Close::CancelButton, Close::EscKey, Close::CloseBox}) {
    SCOPED_TRACE(static_cast<int>(how));
    Settings.MusicVolume = 100;
    // Each pass starts again from 100, whatever the previous way of closing left behind.
    Volume = 100;
    TForm2 dialog(Settings, Volume, Preview());
    dialog.show();
    EXPECT_EQ(dialog.OldVolume, 100);
    dialog.TrackBar1->setValue(40);
    EXPECT_EQ(Volume, 40);  // heard at once
    dialog.TrackBar2->setValue(3);
    if (how == Close::CancelButton) QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    // The key goes to the list, so Esc has to work while a child widget has the focus.
    if (how == Close::EscKey) QTest::keyClick(dialog.ListBox1, Qt::Key_Escape);
    if (how == Close::CloseBox) dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Cancel and Esc restore OldVolume, 100. Closing the window also counts as Rejected but leaves
    // the previewed 40 playing.
    EXPECT_EQ(Volume, how != Close::CloseBox ? 100 : 40);
  }
}

TEST_F(DialogTest, OkHandsBackTheChoicesAndTheSelectedPack) {
  // The name that a default GameSettings holds, hence preselected without a call to Select.
  WritePack(Cwd("default.kvx"));
  WritePack(Cwd("other.kvx"), {2, 0, 0, 0, "Three by three"});
  TForm2 dialog(Settings, Volume, Preview());
  dialog.show();
  ASSERT_EQ(dialog.ListBox1->selectedItems().size(), 1) << "the pack in use";
  dialog.TrackBar1->setValue(77);
  dialog.TrackBar2->setValue(5);
  QTest::keyClick(dialog.ListBox1, Qt::Key_Return);  // Enter is OK
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.EditedSettings().MusicVolume, 77);
  EXPECT_EQ(dialog.EditedSettings().SlideSpeed, 5);
  EXPECT_EQ(dialog.EditedSettings().GamepackName, "default.kvx");

  // Built from the same Settings, which the first dialog's OK has not changed.
  TForm2 again(Settings, Volume, Preview());
  Select(again, "other.kvx");
  QTest::mouseClick(again.Button2, Qt::LeftButton);
  EXPECT_EQ(again.result(), QDialog::Accepted);
  EXPECT_EQ(again.EditedSettings().GamepackName, "other.kvx");
  EXPECT_EQ(Settings.GamepackName, "default.kvx") << "the dialog works on a copy";
}

TEST_F(DialogTest, OkWithoutASelectionTakesOnlyVolumeAndSpeed) {
  // A pack is listed but not selected, which is a different case from an empty list.
  WritePack(Cwd("other.kvx"));
  TForm2 dialog(Settings, Volume, Preview());  // "default.kvx" is not in this folder: nothing selected
  ASSERT_TRUE(dialog.ListBox1->selectedItems().isEmpty());
  dialog.TrackBar2->setValue(7);
  dialog.Button2->click();
  // With no selection the old name is kept, even though no listed pack has it.
  EXPECT_EQ(dialog.EditedSettings().GamepackName, "default.kvx");
  EXPECT_EQ(dialog.EditedSettings().SlideSpeed, 7);
}

// Receives the links the desktop is asked to open.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  QStringList Opened;
 public slots:
  // QDesktopServices calls this slot by its name with a QUrl, so the name must match the "Open"
  // given to setUrlHandler, and the class needs Q_OBJECT.
  void Open(const QUrl& url) { Opened << url.toString(); }
};

TEST(AboutBox, LayoutVersionAndTitleShadow) {
  TForm3 box(QStringLiteral("1.02"));
  EXPECT_EQ(box.windowTitle(), "About");
  EXPECT_EQ(box.size(), QSize(253, 138));
  EXPECT_EQ(box.Label2->text(), "v1.02");
  EXPECT_EQ(box.Label2->pos(), QPoint(192, 20));
  // The shadow has the title's size and sits 2 pixels right of it and 4 below.
  EXPECT_EQ(box.Label1->geometry(), QRect(50, 12, 145, 29));
  EXPECT_EQ(box.Label7->geometry(), QRect(48, 8, 145, 29));
  EXPECT_EQ(box.Label8->text(), "by Dornhall");
  EXPECT_EQ(box.Label4->text(), MakerWebPage);
  EXPECT_EQ(box.Label6->text(), MakerMailAddress);
  EXPECT_EQ(box.Button1->geometry(), QRect(168, 104, 75, 25));
  EXPECT_EQ(box.Image1->pixmap().size(), QSize(32, 32));
  // The red title is drawn over its black shadow.
  const QObjectList& order = box.children();
  // Qt paints later siblings over earlier ones, so a lower index means further back.
  EXPECT_LT(order.indexOf(box.Label1), order.indexOf(box.Label7));
}

TEST(AboutBox, LicenceFitsBelowTheLinksBesideTheButton) {
  TForm3 box(QStringLiteral("1.02"));
  EXPECT_EQ(box.Label9->text(), "Licence: GPL-3.0-or-later");
  EXPECT_TRUE(box.Label9->toolTip().contains("GNU General Public License"));
  const QRect licence = box.Label9->geometry();
  EXPECT_GE(licence.top(), box.Label6->geometry().bottom());
  // QRect::bottom() is the last row inside the rectangle. In a box 138 high that may be 137 at
  // most, hence the - 1.
  EXPECT_LE(licence.bottom(), box.height() - 1);
  EXPECT_LT(licence.right(), box.Button1->geometry().left());
  for (QLabel* label : std::initializer_list<QLabel*>{box.Label3, box.Label4, box.Label5, box.Label6})
    EXPECT_FALSE(licence.intersects(label->geometry())) << label->objectName().toStdString();
}

TEST(AboutBox, TheTitleIsReadOnceTheShadowIsForTheEyeOnly) {
  TForm3 box(QStringLiteral("1.02"));
  // Both labels carry the same text. Only the title may be announced, or a screen reader would say
  // it twice.
  QAccessibleInterface* shadow = QAccessible::queryAccessibleInterface(box.Label1);
  QAccessibleInterface* title = QAccessible::queryAccessibleInterface(box.Label7);
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(shadow->state().invisible);
  EXPECT_TRUE(shadow->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(title->text(QAccessible::Name), "Kelvaro!");
  EXPECT_EQ(box.Label1->text(), "Kelvaro!") << "drawn as before";
}

TEST(AboutBox, ColoursThatWouldNotReadOnADarkThemeGiveWayToTheThemes) {
  const auto colour = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
  {
    TForm3 box(QStringLiteral("1.02"));  // a light theme: the box's own colours
    EXPECT_EQ(colour(box.Label3), QColor(Qt::black));
    EXPECT_EQ(colour(box.Label4), QColor(Qt::blue));
    EXPECT_EQ(colour(box.Label7), QColor(Qt::red));
  }
  // The palette belongs to the whole application, so it is kept here and restored at the end for
  // the tests that follow. The checks in between are all EXPECT, so a failed one can't skip that.
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  QApplication::setPalette(dark);
  {
    // Built after the palette change, so the box picks its colours with the dark theme in force.
    TForm3 box(QStringLiteral("1.02"));
    const QColor window = box.palette().color(QPalette::Window);
    // 4.5 is the WCAG minimum for normal text. By its formula the box's own blue reaches only
    // about 1.8 on this grey, so it has to give way. The title is measured separately below.
    for (const QLabel* label : std::initializer_list<const QLabel*>{box.Label2, box.Label3, box.Label4, box.Label5,
                                                                     box.Label6, box.Label8, box.Label9})
      EXPECT_GE(ContrastRatio(colour(label), window), 4.5) << label->objectName().toStdString();
    EXPECT_EQ(colour(box.Label4), QColor(0x8a, 0xb4, 0xf8)) << "the theme's link colour";
    // Large text needs only 3 to 1, which plain red meets on this grey at about 3.9.
    EXPECT_GE(ContrastRatio(colour(box.Label7), window), 3.0) << "the title, large";
  }
  QApplication::setPalette(light);
}

TEST(AboutBox, EnterAndEscBothClose) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // A new box for each key, since the first key closes the one it is sent to.
    TForm3 box(QStringLiteral("1.02"));
    box.show();
    QTest::keyClick(box.Button1, key);
    EXPECT_FALSE(box.isVisible()) << key;
  }
}

TEST(AboutBox, LinksOpenThroughTheDesktopAndLeaveTheBoxOpen) {
  TForm3 box(QStringLiteral("1.02"));
  box.show();
  // No program for the links: nothing happens, the box stays.
  QTest::mouseClick(box.Label4, Qt::LeftButton);
  EXPECT_TRUE(box.isVisible());

  LinkCatcher catcher;
  // From here on Qt hands links of this scheme to the catcher and starts no program.
  QDesktopServices::setUrlHandler("https", &catcher, "Open");
  QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
  QTest::mouseClick(box.Label4, Qt::LeftButton);
  QTest::mouseClick(box.Label6, Qt::LeftButton);
  // Handlers apply to the whole process, so they are removed as soon as the clicks are done.
  QDesktopServices::unsetUrlHandler("https");
  QDesktopServices::unsetUrlHandler("mailto");
  EXPECT_EQ(catcher.Opened,
            QStringList({"https://www.dornhall.se/", "mailto:kelvaro@dornhall.se"}));
  EXPECT_TRUE(box.isVisible());

  // From the keyboard: Tab reaches each link (both are in the focus chain and take the focus by
  // Tab), and Enter there opens it and leaves the box open.
  QStringList chain;
  // The focus chain is a ring, so the walk ends when it comes back to the box.
  for (QWidget* widget = box.nextInFocusChain(); widget != &box; widget = widget->nextInFocusChain())
    if (widget->focusPolicy() & Qt::TabFocus) chain << widget->objectName();
  EXPECT_TRUE(chain.contains("Label4") && chain.contains("Label6")) << chain.join(',').toStdString();
  // Drops the links opened by mouse, so the next comparison sees only those opened by key.
  catcher.Opened.clear();
  QDesktopServices::setUrlHandler("https", &catcher, "Open");
  QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
  // Return and the keypad's Enter are separate key codes in Qt; each is tried on one link.
  QTest::keyClick(box.Label4, Qt::Key_Return);
  QTest::keyClick(box.Label6, Qt::Key_Enter);
  QDesktopServices::unsetUrlHandler("https");
  QDesktopServices::unsetUrlHandler("mailto");
  EXPECT_EQ(catcher.Opened,
            QStringList({"https://www.dornhall.se/", "mailto:kelvaro@dornhall.se"}));
  EXPECT_TRUE(box.isVisible());
}

TEST_F(DialogTest, TheSlidersAndTheGamepackListAreNamedForScreenReaders) {
  TForm2 dialog(Settings, Volume, Preview());
  // A slider has no text of its own to be read out, so its name must be set explicitly.
  EXPECT_EQ(dialog.TrackBar1->accessibleName(), "Music volume");
  EXPECT_EQ(dialog.TrackBar2->accessibleName(), "Animation speed");
  EXPECT_EQ(dialog.ListBox1->accessibleName(), "Available gamepacks");
}

TEST(AboutBox, HandCursorOverEitherLink) {
  TForm3 box(QStringLiteral("1.02"));
  box.show();
  // The casts give the braced list a single element type.
  for (QLabel* link : {static_cast<QLabel*>(box.Label4), static_cast<QLabel*>(box.Label6)}) {
    const QPointF inside(2, 2);
    // The event is built by hand, with the same point in link, box and screen coordinates, because
    // no real pointer moves here.
    QEnterEvent enter(inside, link->mapTo(&box, inside), link->mapToGlobal(inside));
    QApplication::sendEvent(link, &enter);
    // Read from the box and not from the link: entering the link has to change the cursor there.
    EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    // The arrow must be back before the next link is tried, or its check would pass on a leftover
    // hand.
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Headless, with a home and settings of its own so that no developer file is touched.
  static QTemporaryDir home;
  // Qt picks its platform when QApplication is constructed, so this comes before it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  QDir(home.path()).mkpath("runtime");
  // XDG_RUNTIME_DIR is meant to be open to its owner alone, hence these permissions.
  QFile::setPermissions(home.path() + "/runtime",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit());
  // SDL's dummy driver lets audio code run without a sound device.
  qputenv("SDL_AUDIODRIVER", "dummy");
  ::testing::InitGoogleTest(&argc, argv);
  // Comes after InitGoogleTest, which takes its own flags out of argv first, and before the tests,
  // since no widget can be made without it.
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

#include "dialogs_test.moc"
