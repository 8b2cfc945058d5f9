// The player's place in the game window, on the offscreen platform: a game quit mid-level goes
// on where it was left, File > Levels starts a level reached, New game and Restart ask before
// moves are lost (and Undo and Redo are greyed out with nothing to act on), a damaged pack is named on opening and its damaged level skipped, going on
// from a finished level moves nothing, and tiles that look alike complete the picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <optional>

#include "dialogs/levels.h"
#include "game/main.h"
#include "tests/game/test_support.h"
#include "tests/support/hostile_jpeg.h"
#include "tests/support/jpeg_writer.h"

namespace {

class Place : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestFolder(Folder);
    if (HasFatalFailure()) return;
    WriteSettingsFile({"SlideSpeed=16"});
  }
  void TearDown() override {
    Form.reset();
    LeaveTestFolder(Folder);
  }

  void WritePack(const GamepackContent& content) {
    WriteFile(Folder->filePath("default.kvx"), WriteGamepack(content));
  }
  // The window on a clock the test moves.
  TForm1& Start() {
    Form = std::make_unique<TForm1>(std::make_unique<RecordingPlayer>(std::make_shared<PlayerLog>()),
                                    std::make_unique<RecordingEffects>(std::make_shared<EffectLog>()));
    Form->StopFramePacing();
    Form->Timer1->stop();
    Form->Session().SetClock([this] { return Clock; });
    return *Form;
  }
  void Frames(int count) { RunFrames(*Form, count); }
  void Settle() {
    for (int pass = 0; pass < 1000 && Form->Session().Board().Sliding; ++pass) Frames(1);
  }
  void Move(int c, int r) {
    ASSERT_TRUE(Form->Session().TryMove(Form->Session().Board().CellIndex(c, r)));
    Settle();
    Frames(1);
  }
  std::vector<std::int32_t> Grid() const {
    std::vector<std::int32_t> cells;
    const BoardModel& b = Form->Session().Board();
    for (int c = 0; c < b.BoardCols; ++c)
      for (int r = 0; r < b.BoardRows; ++r) cells.push_back(b.Grid[c][r]);
    return cells;
  }
  // A move of the tile next to the blank that does not finish the picture.
  void SomeMove() {
    const BoardModel& b = Form->Session().Board();
    const int blank = b.FindBlank();
    ASSERT_TRUE(Form->Session().TryMove(blank >= b.BoardCols ? blank - b.BoardCols : blank + b.BoardCols));
    Settle();
    Frames(1);
  }
  void Finish() {
    Form->Session().Board().SolveBoard();
    Form->Session().Board().Grid[Form->Session().Board().BoardCols - 1][Form->Session().Board().BoardRows - 1] =
        Form->Session().Board().Blank();
    Frames(1);
    ASSERT_EQ(Form->Session().GameState(), gsLevelComplete);
  }

  std::optional<QTemporaryDir> Folder;
  std::unique_ptr<TForm1> Form;
  std::int64_t Clock = 0;
};

}  // namespace

TEST_F(Place, AGameQuitMidLevelGoesOnWithTheSameBoardMovesAndTime) {
  WritePack(BlockPack(4, 1, 3));  // 4 x 4, 90 s
  std::vector<std::int32_t> left;
  {
    TForm1& form = Start();
    for (int level = 0; level < 2; ++level) {
      Finish();
      form.NextLevel();
    }
    ASSERT_EQ(form.Session().Level(), 2);
    SomeMove();
    Clock += 7'000;
    SomeMove();
    form.Timer1Timer();
    left = Grid();
    Form.reset();  // Ctrl+Q: the window closes
  }
  TForm1& form = Start();
  EXPECT_EQ(form.Session().Level(), 2);
  EXPECT_EQ(Grid(), left);
  EXPECT_EQ(form.Session().Tally().Moves, 2);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedSeconds(), 7);
  EXPECT_EQ(form.Session().TimeLeft(), 89);
  EXPECT_TRUE(form.Session().CanUndo());

  // A finished pack starts again from its first level.
  Finish();
  form.NextLevel();
  Finish();
  Form.reset();
  Start();
  EXPECT_EQ(Form->Session().Level(), 0);
  EXPECT_EQ(Form->Session().Tally().Moves, 0);
}

TEST_F(Place, LevelsStartsALevelReachedAndNoneBeyond) {
  WritePack(BlockPack(3, 0));
  TForm1& form = Start();
  Finish();
  form.NextLevel();  // level 2 reached
  ModalWatcher watcher;
  int open = 0;
  watcher.WhileOpen = [&] {
    auto* dialog = qobject_cast<TLevelsDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->LevelList->count(), 3);
    for (int k = 0; k < 3; ++k) open += (dialog->LevelList->item(k)->flags() & Qt::ItemIsEnabled) ? 1 : 0;
    dialog->LevelList->setCurrentRow(2);
    EXPECT_FALSE(dialog->PlayButton->isEnabled()) << "level 3 is not reached yet";
    dialog->LevelList->setCurrentRow(0);
    dialog->PlayButton->click();
  };
  form.Levels1->trigger();
  EXPECT_EQ(watcher.Dialogs, QStringList{"LevelsDialog"});
  EXPECT_EQ(open, 2);
  EXPECT_EQ(form.Session().Level(), 0);
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
}

TEST_F(Place, NewGameAndRestartAskOnlyWhenMovesWouldBeLost) {
  WritePack(BlockPack(2, 1));
  TForm1& form = Start();
  ModalWatcher watcher;
  form.NewGame1->trigger();
  form.Restart1->trigger();
  EXPECT_TRUE(watcher.Texts.isEmpty()) << "nothing to lose on a board with no moves";

  EXPECT_FALSE(form.Undo1->isEnabled()) << "nothing to undo yet";
  EXPECT_FALSE(form.Redo1->isEnabled());
  SomeMove();
  EXPECT_TRUE(form.Undo1->isEnabled());
  EXPECT_FALSE(form.Redo1->isEnabled());
  const std::vector<std::int32_t> moved = Grid();
  watcher.Answer = QMessageBox::No;
  form.Restart1->trigger();
  form.NewGame1->trigger();
  EXPECT_EQ(watcher.Texts.size(), 2);
  EXPECT_EQ(Grid(), moved) << "no is no";
  EXPECT_EQ(form.Session().Tally().Moves, 1);

  // Yes with "Don't ask again": the question is gone for good, and saved so.
  watcher.Answer = QMessageBox::Yes;
  watcher.TickCheckBox = true;
  form.Restart1->trigger();
  EXPECT_EQ(form.Session().Tally().Moves, 0);
  SomeMove();
  form.Restart1->trigger();
  EXPECT_EQ(watcher.Texts.size(), 3);
  EXPECT_EQ(form.Session().Tally().Moves, 0);
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("AskBeforeRestart"), "0");
  EXPECT_EQ(ReadSettingsValue("AskBeforeNewGame"), "1");
}

TEST_F(Place, ClickingVeryGoodStartsTheNextLevelWithNoMove) {
  WritePack(BlockPack(2, 1));
  TForm1& form = Start();
  ShowActive(form);
  Finish();
  // The line under "Very Good!" says how to go on.
  const QImage frame = DrawnFrame(form);
  const BoardModel& b = form.Session().Board();
  EXPECT_FALSE(InkBox(frame, QRect(b.BoardLeft, b.BoardTop + b.BoardSize - 24, b.BoardSize, 24),
                      Shade(255, 255, 0)).isEmpty());
  const QPoint onATile(b.BoardLeft + b.TileSize * 3 + 30, b.BoardTop + b.TileSize * 2 + 30);
  QTest::mousePress(form.PaintBox1, Qt::LeftButton, {}, onATile);
  Frames(2);
  QTest::mouseRelease(form.PaintBox1, Qt::LeftButton, {}, onATile);
  Frames(2);
  EXPECT_EQ(form.Session().Level(), 1);
  EXPECT_EQ(form.Session().Tally().Moves, 0);
  EXPECT_FALSE(form.Session().Board().Sliding);
}

TEST_F(Place, ADamagedPackIsNamedOnOpeningAndItsDamagedLevelSkipped) {
  // Three levels; the file ends inside the last picture.
  std::vector<std::uint8_t> file = WriteGamepack(BlockPack(3, 0));
  file.resize(file.size() - 300);
  WriteFile(Folder->filePath("default.kvx"), file);
  ModalWatcher watcher;
  TForm1& form = Start();
  ASSERT_EQ(watcher.Texts.size(), 1);
  EXPECT_EQ(watcher.Texts[0].toStdString(),
            "The gamepack \"default.kvx\" is damaged: level 3 can't be played. Play can skip it when it "
            "gets there.");
  Finish();
  form.NextLevel();
  Finish();
  form.NextLevel();  // level 3: it can't be loaded
  EXPECT_EQ(form.Session().GameState(), gsGameOver);
  EXPECT_TRUE(form.Session().View().LoadFailed);
  for (int wait = 0; wait < 200 && watcher.Texts.size() < 2; ++wait) QTest::qWait(10);
  ASSERT_EQ(watcher.Texts.size(), 2);
  EXPECT_TRUE(watcher.Texts[1].startsWith("Level 3 of the gamepack \"default.kvx\" can't be played"));
  // Skipped: on to the first level again.
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_EQ(form.Session().Level(), 0);
}

TEST_F(Place, APackWhosePictureIsArithmeticCodedPlays) {
  PhotoJpeg arithmetic;
  arithmetic.Width = arithmetic.Height = 640;
  arithmetic.Arithmetic = true;
  GamepackContent content = BlockPack(1, 1);
  content.Levels[0].Picture = MakePhotoJpeg(arithmetic);
  WritePack(content);
  ModalWatcher watcher;
  TForm1& form = Start();
  EXPECT_TRUE(watcher.Texts.isEmpty()) << watcher.Texts.join('|').toStdString();
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  EXPECT_EQ(form.Session().Board().BoardCols, 4);
}

TEST_F(Place, TilesThatLookAlikeCompleteThePictureInEitherOrder) {
  // One colour everywhere but the bottom-right part: the parts in the first column look alike.
  RgbImage image{120, 120, std::vector<std::uint8_t>(120 * 120 * 3, 0)};
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) {
      std::uint8_t* p = &image.Pixels[(std::size_t(y) * 120 + x) * 3];
      const bool corner = x >= 80 && y >= 80;
      p[0] = corner ? 200 : 40;
      p[1] = corner ? 30 : 120;
      p[2] = corner ? 30 : 200;
    }
  GamepackContent content = BlockPack(2, 0);
  content.Levels[0].Picture = EncodeJpeg(image, false, 95);
  WritePack(content);
  TForm1& form = Start();
  EXPECT_EQ(form.Session().Board().Looks[1], 0);
  EXPECT_EQ(form.Session().Board().Looks[7], 7) << "the part beside the corner's colour is its own";
  PlaceBlank(form, 2, 1);
  std::swap(form.Session().Board().Grid[0][0], form.Session().Board().Grid[0][1]);
  Move(2, 2);
  EXPECT_EQ(form.Session().GameState(), gsLevelComplete);
}
