// own_files_test.cpp: pictures of the player's own played as levels, gamepacks opened for the
// run, both dropped on the window, and File > Recent.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <random>

#include "dialogs/new_pack.h"
#include "dialogs/picture_choice.h"
#include "game/main.h"
#include "platform/base/data_file.h"
#include "platform/desktop/gamepack_paths.h"
#include "progress/recent.h"
#include "progress/records.h"
#include "tests/game/test_support.h"
#include "tests/support/png_writer.h"
#include "tests/support/run_command.h"
#include "tools/commands.h"
#include "tools/mml.h"

namespace {

namespace fs = std::filesystem;

// A picture whose tiles never look alike (noise), or one of a single colour.
std::vector<std::uint8_t> Png(int width, int height, bool noise = true) {
  // Three bytes a pixel, all 120 unless noise replaces them. The fixed seed makes equal sizes give
  // equal pictures in each call and run, so a result can be repeated.
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 3, 120);
  std::mt19937 random(11);
  if (noise)
    for (std::uint8_t& p : pixels) p = std::uint8_t(random());
  return EncodePng(width, height, 3, pixels);
}

// Runs the whole window against files in a temporary folder. A test writes its files, sets up a
// ModalWatcher to answer the dialogs, calls Start and then drops files or triggers menu actions.
// The watcher has to be ready before whatever opens a dialog, because a modal dialog holds up the
// calling code until it is answered.
class OwnFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestFolder(Folder);
    // A fatal failure inside EnterTestFolder returns from that helper alone, so SetUp has to stop
    // itself before it uses Folder.
    if (HasFatalFailure()) return;
    // Records, recent files and kept pictures would otherwise carry over from one test to the
    // next, and the tests below expect exact counts: one record pack, one kept picture, two recent
    // entries. Removing a file that doesn't exist is no error.
    for (const fs::path& file : {DefaultRecordsFile(), DefaultRecentFile()}) fs::remove(file);
    fs::remove_all(PlayerDataFolder() / "pictures");
    // The game's own packs, whose songs go with pictures.
    QDir(Folder->path()).mkpath("installed");
    // The four song bytes serve as a mark: the first test looks for them at the start of the song
    // played to see that it came from this pack.
    WriteFile(PathOf("installed/shipped.kvx"), WriteGamepack(BlockPack(2, 0, 0, {'Y', 'M', '!', 1})));
    SetInstalledGamepackFolders({PathOf("installed")});
    // The pack the game starts with has a 4 x 4 board, so a test that waits for another number of
    // columns knows its own file has been loaded.
    WriteFile(PathOf("default.kvx"), WriteGamepack(BlockPack(1, 1)));
  }
  void TearDown() override {
    // Read before the form is destroyed, since the answer lives in it. The form then goes before
    // the folder whose files it was started with.
    const bool ended = Form && Form->QuitRequested();
    Form.reset();
    if (ended) ForgetApplicationEnd();
    SetInstalledGamepackFolders({});
    LeaveTestFolder(Folder);
  }
  QString PathOf(const QString& name) const { return Folder->filePath(name); }
  TForm1& Start(const QString& startPack = {}) {
    // The form owns its player, but the log is shared with the fixture, so the tests can read what
    // was played. An empty startPack names no file to start with.
    Form = std::make_unique<TForm1>(std::make_unique<RecordingPlayer>(Players), nullptr, nullptr, startPack);
    Form->StopFramePacing();
    // With the timer stopped, event loop waits don't use up game time; a later test expects
    // exactly 120 seconds left.
    Form->Timer1->stop();
    return *Form;
  }
  // Drops a file on the window as a file manager would, and lets the game open it.
  void Drop(const QString& path) {
    // The events only point to this data, so it must outlive both of them; as a local it also
    // lasts through the wait at the end.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &enter);
    // A drop follows only if the window took the drag, as on a real desktop. A failure here leaves
    // Drop alone, and the calling test goes on.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &drop);
    // Runs the event loop so that work the drop put off can happen. Tests with slower results add
    // a WaitFor.
    QTest::qWait(50);
  }
  // Answers the picture's choice with a board of `side` x `side`.
  void ChooseBoard(ModalWatcher& watcher, int side) {
    watcher.AcceptDialogs = true;
    // The lambda runs later, while the dialog is open, so it copies side instead of referring to a
    // parameter that is gone by then.
    watcher.WhileOpen = [side] {
      auto* dialog = qobject_cast<TPictureChoiceDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // The list starts at 3 x 3, so 5 gives index 2.
      dialog->SizeBox->setCurrentIndex(side - 3);
    };
  }
  // Handles events until the condition holds, for at most 3 seconds. On a timeout the failure is
  // recorded, but the calling test carries on with its next line.
  void WaitFor(const std::function<bool()>& done) { ASSERT_TRUE(QTest::qWaitFor(done, 3000)); }

  std::optional<QTemporaryDir> Folder;
  std::shared_ptr<PlayerLog> Players = std::make_shared<PlayerLog>();
  std::unique_ptr<TForm1> Form;
};

TEST_F(OwnFiles, ADroppedPictureIsPlayedAtTheChosenSizeWithASongAndKeepsItsRecords) {
  WriteFile(PathOf("garden.png"), Png(320, 280));
  TForm1& form = Start();
  ModalWatcher watcher;
  ChooseBoard(watcher, 5);
  Drop(PathOf("garden.png"));
  WaitFor([&] { return form.Session().Board().BoardCols == 5; });
  EXPECT_EQ(watcher.Dialogs, QStringList{"PictureChoiceDialog"});
  EXPECT_TRUE(watcher.Texts.isEmpty()) << watcher.Texts.join('|').toStdString();
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_EQ(RawText(form.Session().Header().ScreenNames[0]), "garden");
  // Guards the range below, which reads the first four bytes.
  ASSERT_GE(Players->LastSong.size(), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(Players->LastSong.begin(), Players->LastSong.begin() + 4),
            (std::vector<std::uint8_t>{'Y', 'M', '!', 1}))
      << "one of the game's songs";
  EXPECT_EQ(form.Settings().GamepackName, "default.kvx") << "the saved choice stays";

  // Finished: the record is the picture's, and the same picture at the same size is the same pack.
  form.Session().Board().SolveBoard();
  // Puts the blank in the last cell of the 5 x 5 board, indexes counting from 0. The next frame
  // finds the level complete.
  form.Session().Board().Grid[4][4] = form.Session().Board().Blank();
  RunFrames(form, 1);
  ASSERT_EQ(form.Session().GameState(), gsLevelComplete);
  // Loaded afresh from disk, so this shows that finishing the level wrote the record, not just
  // that the game holds it in memory.
  const std::vector<PackRecords> packs = RecordBook::Load(DefaultRecordsFile(), nullptr).Packs();
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_TRUE(packs[0].Pack.FileName.starts_with("picture-") && packs[0].Pack.FileName.ends_with("-5x5.kvx"))
      << packs[0].Pack.FileName;
  const QStringList kept = QDir(QString::fromStdString((PlayerDataFolder() / "pictures").string())).entryList(QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  Drop(PathOf("garden.png"));
  // The second choice dialog marks that the repeated drop was handled. The list of kept files must
  // then be the same, not one longer.
  WaitFor([&] { return watcher.Dialogs.size() == 2; });
  EXPECT_EQ(QDir(QString::fromStdString((PlayerDataFolder() / "pictures").string())).entryList(QDir::Files), kept);
}

TEST_F(OwnFiles, PicturesThatCannotBePlayedAreNamedAndTheGameInPlayGoesOn) {
  // Three separate causes: a single colour, where no board size helps; 100 pixels a side, less
  // than the 245 the board needs; and a PNG cut to its first 80 bytes, which loses its picture
  // data.
  WriteFile(PathOf("flat.png"), Png(300, 300, false));
  WriteFile(PathOf("tiny.png"), Png(100, 100));
  std::vector<std::uint8_t> cut = Png(300, 300);
  cut.resize(80);
  WriteFile(PathOf("cut.png"), cut);
  TForm1& form = Start();
  ASSERT_EQ(form.Session().Board().BoardCols, 4);
  ModalWatcher watcher;
  ChooseBoard(watcher, 4);
  const struct {
    const char* File;
    QString Message;
  } cases[] = {
      {"flat.png", "The tiles of this picture look alike at every size, so it cannot be played."},
      {"tiny.png", "The picture \"" + PathOf("tiny.png") + "\" can't be played: it is 100 x 100 pixels, smaller "
                                                          "than the board (245 x 245)."},
      {"cut.png", "The picture \"" + PathOf("cut.png") + "\" can't be played: \"cut.png\" is not a picture the game "
                                                        "can show: "},
  };
  for (const auto& c : cases) {
    // Messages pile up in the watcher, so the wait compares with the count before this drop;
    // otherwise an earlier case's message would end it at once.
    const qsizetype before = watcher.Texts.size();
    Drop(PathOf(c.File));
    WaitFor([&] { return watcher.Texts.size() > before; });
    // Only the start is compared, since the message for the cut file goes on with a reason after
    // the colon.
    EXPECT_TRUE(watcher.Texts.back().startsWith(c.Message)) << watcher.Texts.back().toStdString();
    EXPECT_EQ(form.Session().Board().BoardCols, 4) << c.File;
    EXPECT_EQ(form.Session().GameState(), gsPlaying) << c.File;
  }
}

TEST_F(OwnFiles, TilesThatLookAlikeOnTheChosenBoardGetTheLargestBoardOnWhichTheyDoNot) {
  // Noise but for one flat patch that holds two whole tiles of a 7 x 7 board (in the row above
  // the blank's) and no whole tile of a 6 x 6 one.
  std::vector<std::uint8_t> pixels(300 * 300 * 3);
  std::mt19937 random(3);
  for (std::uint8_t& p : pixels) p = std::uint8_t(random());
  // At 7 x 7 a tile covers about 42.9 pixels, so row 5 (from 0) spans about 214 to 257 and columns
  // 5 and 6 about 214 to 300, all inside the patch. At 6 x 6 tiles are 50 pixels and the rows meet
  // at 250: 200 to 250 starts above the patch and 250 to 300 ends below it.
  for (int y = 212; y < 259; ++y)
    for (int x = 212; x < 300; ++x)
      for (int k = 0; k < 3; ++k) pixels[(std::size_t(y) * 300 + x) * 3 + k] = 128;
  WriteFile(PathOf("patch.png"), EncodePng(300, 300, 3, pixels));
  TForm1& form = Start();
  ModalWatcher watcher;
  ChooseBoard(watcher, 7);
  // Accepts the offer of the smaller board; the columns then go from the default 4 to 6, not to
  // the 7 first chosen.
  watcher.Answer = QMessageBox::Yes;
  Drop(PathOf("patch.png"));
  WaitFor([&] { return form.Session().Board().BoardCols == 6; });
  ASSERT_EQ(watcher.Texts.size(), 1);
  // The tile numbers in the middle are left open; the chosen size and the size offered are fixed.
  EXPECT_TRUE(watcher.Texts[0].startsWith("On a 7 x 7 board, tile ")) << watcher.Texts[0].toStdString();
  EXPECT_TRUE(watcher.Texts[0].endsWith("The largest board on which its tiles all differ is 6 x 6. Play it at 6 x 6?"))
      << watcher.Texts[0].toStdString();
}

TEST_F(OwnFiles, APictureOnTheCommandLineAndAGamepackDroppedPlayAndFileRecentListsThem) {
  WriteFile(PathOf("photo.png"), Png(300, 300));
  WriteFile(PathOf("other.kvx"), WriteGamepack(BlockPack(1, 3)));
  ModalWatcher watcher;
  // Set before Start, because the picture given there also asks for its board.
  ChooseBoard(watcher, 3);
  TForm1& form = Start(PathOf("photo.png"));
  WaitFor([&] { return form.Session().Board().BoardCols == 3; });
  Drop(PathOf("other.kvx"));
  EXPECT_EQ(form.Session().Board().BoardCols, 6);
  EXPECT_EQ(form.Settings().GamepackName, "default.kvx");

  // Newest first; a file gone is left out when the menu opens.
  const auto captions = [&] {
    // The entries are brought up to date on this signal, so it is sent by hand before each reading
    // of the actions.
    emit form.Recent1->aboutToShow();
    QStringList texts;
    for (QAction* action : form.Recent1->actions()) texts << action->text();
    return texts;
  };
  EXPECT_EQ(captions(), (QStringList{"&1 other.kvx: test pack", "&2 photo.png (3 x 3)"}));
  ASSERT_TRUE(QFile::remove(PathOf("other.kvx")));
  EXPECT_EQ(captions(), QStringList{"&1 photo.png (3 x 3)"});
  form.Recent1->actions()[0]->trigger();
  // The board was 6 x 6 from the dropped pack, so 3 columns show that the picture really came
  // back.
  EXPECT_EQ(form.Session().Board().BoardCols, 3);
  EXPECT_EQ(watcher.Dialogs.size(), 1) << "a picture from Recent is played as it was chosen";
}

TEST_F(OwnFiles, TheNewGamepackDialogShowsTilesThatLookAlikeAndKeepsTheLevelsInOrder) {
  WriteFile(PathOf("flat.png"), Png(300, 300, false));
  WriteFile(PathOf("noise.png"), Png(300, 300));
  // One song is on offer, with the single byte 's' as its data, so the plan can be checked for
  // both title and content.
  TNewPackDialog dialog({{{'s'}, "Shipped tune"}});
  EXPECT_FALSE(dialog.SaveButton->isEnabled()) << "nothing to save yet";
  dialog.AddPictures({PathOf("flat.png"), PathOf("noise.png")});
  EXPECT_TRUE(dialog.TilesVerdict->text().contains("look alike")) << dialog.TilesVerdict->text().toStdString();
  EXPECT_FALSE(dialog.WorstPair[0]->pixmap().isNull());
  EXPECT_FALSE(dialog.WorstPair[1]->pixmap().isNull());
  dialog.SongBox->setCurrentIndex(1);
  // setCurrentIndex doesn't send activated, which Qt keeps for a choice by the user, so the test
  // sends it.
  emit dialog.SongBox->activated(1);
  // Moves "flat" from row 0 to row 1. The selection moves with it, and so must the song chosen
  // just before.
  dialog.DownButton->click();
  EXPECT_EQ(dialog.LevelList->item(1)->text(), "flat");
  EXPECT_EQ(dialog.LevelList->currentRow(), 1);
  PackPlan plan = dialog.Plan();
  ASSERT_EQ(plan.Levels.size(), 2u);
  EXPECT_EQ(plan.Levels[0].Title, "noise");
  EXPECT_EQ(plan.Levels[1].SongTitle, "Shipped tune") << "the song went with its picture";
  EXPECT_EQ(plan.Levels[1].PackedSong, std::vector<std::uint8_t>{'s'});
  dialog.RemoveButton->click();
  // The second click works only if the selection passes to the level that is left after the first.
  dialog.RemoveButton->click();
  EXPECT_EQ(dialog.LevelList->count(), 0);
  EXPECT_FALSE(dialog.SaveButton->isEnabled());
}

TEST_F(OwnFiles, TheNewGamepackDialogMakesWhatKvxCreateMakesOfTheSameFilesAndPlaysIt) {
  WriteFile(PathOf("harbour.png"), Png(320, 260));
  WriteFile(PathOf("hill.png"), Png(300, 300));
  ScoreError scoreError;
  // The score is compiled here, so the test needs no song file of its own.
  const std::optional<ComposedSong> tune = CompileScore("A t200 l8 o4 c d e f g a b > c\n", scoreError);
  ASSERT_TRUE(tune);
  WriteFile(PathOf("tune.ym"), WriteYmSong(*tune));
  // What a player does in the dialog: two pictures, the first titled anew with a song of their
  // own, the pack's settings.
  const auto fill = [&](TNewPackDialog& dialog) {
    dialog.AddPictures({PathOf("harbour.png"), PathOf("hill.png")});
    // The title and song that follow go to the selected level, so the first picture is selected
    // before either is set.
    dialog.LevelList->setCurrentRow(0);
    dialog.TitleEdit->clear();
    // Typed key by key because setText doesn't send textEdited, which real typing does.
    QTest::keyClicks(dialog.TitleEdit, "Harbour at dusk");
    ASSERT_TRUE(dialog.UseOwnSong(PathOf("tune.ym")));
    dialog.NameEdit->setText("mine");
    QTest::keyClicks(dialog.DescriptionEdit, "Two of mine");
    // Index 2 is 5 x 5; with the difficulty and countdown indexes below it has to match dimension
    // 5, "Hard" and 120 in the manifest further down.
    dialog.SizeBox->setCurrentIndex(2);
    dialog.DifficultyBox->setCurrentIndex(3);
    dialog.CountdownBox->setCurrentIndex(4);
  };
  TNewPackDialog dialog({});
  fill(dialog);
  EXPECT_EQ(dialog.LevelList->item(0)->text(), "Harbour at dusk");
  EXPECT_EQ(dialog.FileName(), "mine.kvx");
  EXPECT_TRUE(dialog.TilesVerdict->text().startsWith("Every tile can be told apart")) << dialog.TilesVerdict->text().toStdString();
  std::vector<LevelFinding> findings;
  // Builds from the plan without saving, so the bytes can be compared before the menu route is
  // tried.
  const std::optional<GamepackContent> content = BuildPackContent(dialog.Plan(), findings, false);
  ASSERT_TRUE(content);
  const std::vector<std::uint8_t> fromDialog = WriteGamepack(*content);

  QFile manifest(PathOf("manifest.toml"));
  ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
  // Says in text what fill does in the dialog. "hill" and "tune" are written out because the
  // dialog takes them from the file names. A change to fill needs the same change here.
  manifest.write("description = \"Two of mine\"\ndifficulty = \"Hard\"\ncountdown = 120\ndimension = 5\n"
                 "[[level]]\ntitle = \"Harbour at dusk\"\npicture = \"harbour.png\"\nsong_title = \"tune\"\n"
                 "song = \"tune.ym\"\n[[level]]\ntitle = \"hill\"\npicture = \"hill.png\"\n");
  // Closing writes out the buffered text before the command reads the file.
  manifest.close();
  const CommandRun create = RunCommand(RegisterCreateCommand,
                                       {"create", PathOf("manifest.toml").toStdString(), "-o", PathOf("kvx.kvx").toStdString()});
  ASSERT_EQ(create.Status, 0) << create.Err;
  QFile made(PathOf("kvx.kvx"));
  ASSERT_TRUE(made.open(QIODevice::ReadOnly));
  const QByteArray fromKvx = made.readAll();
  // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both packs.
  EXPECT_TRUE(fromDialog == std::vector<std::uint8_t>(fromKvx.begin(), fromKvx.end())) << "byte for byte the same";

  // From the menu: saved in the player's gamepack folder, where the settings find it, and played.
  TForm1& form = Start();
  ModalWatcher watcher;
  // Captures by reference are fine here: the trigger below returns only after the dialog has
  // closed, while fill is still in scope.
  watcher.WhileOpen = [&] {
    auto* open = qobject_cast<TNewPackDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    fill(*open);
    // Saves through the button itself, so this covers the path from the dialog to the file and on
    // to the game.
    open->SaveButton->click();
  };
  form.NewGamepack1->trigger();
  EXPECT_EQ(watcher.Dialogs, QStringList{"NewPackDialog"});
  EXPECT_TRUE(watcher.Texts.isEmpty()) << watcher.Texts.join('|').toStdString();
  const QString saved = QString::fromStdString((PlayerDataFolder() / "gamepacks" / "mine.kvx").string());
  // The bare file name must lead to the player's folder, as a name kept in the settings would.
  EXPECT_EQ(ResolveGamepack("mine.kvx"), saved);
  EXPECT_EQ(form.Session().Board().BoardCols, 5);
  EXPECT_EQ(form.Session().TimeLeft(), 120);
}

TEST_F(OwnFiles, ANewGamepackThatCannotBeBuiltIsNamedAndTheDialogKeepsWhatWasGathered) {
  std::vector<std::uint8_t> cut = Png(300, 300);
  cut.resize(80);
  WriteFile(PathOf("cut.png"), cut);
  TForm1& form = Start();
  ModalWatcher watcher;
  bool stillOpen = false;
  QString message;
  watcher.WhileOpen = [&] {
    auto* open = qobject_cast<TNewPackDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    open->AddPictures({PathOf("cut.png")});
    // The watcher does not run again while it is inside this dialog: the message is answered here.
    QTimer::singleShot(50, [&] {
      // Runs inside the message box's own event loop. The timer is started before the click
      // because the click doesn't return until the box is answered.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = box->text();
        box->done(QMessageBox::Ok);
      }
    });
    open->SaveButton->click();
    // Read after the message is answered but still inside the dialog: once the trigger returns,
    // the dialog has closed and can't show whether it kept its level.
    stillOpen = open->isVisible() && open->LevelList->count() == 1;
  };
  form.NewGamepack1->trigger();
  EXPECT_TRUE(message.startsWith("The gamepack can't be made:\nlevel 1: \"cut.png\" is not a picture the game can show"))
      << message.toStdString();
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(fs::exists(PlayerDataFolder() / "gamepacks" / "my-pictures.kvx"));
  EXPECT_EQ(form.Session().Board().BoardCols, 4) << "the game in play goes on";
}

}  // namespace
