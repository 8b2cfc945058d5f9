// The player's aids in the game window: moves and time, records, undo and redo, restart, hints,
// the peek at the picture and tile numbers, on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <future>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "dialogs/records.h"
#include "game/main.h"
#include "tests/game/test_support.h"

namespace {

namespace fs = std::filesystem;

using Cells = std::vector<std::int32_t>;

// Runs the real game window with time, frames and hints under the test's control. A test writes a
// pack, calls Start, and then moves the game on by changing Clock and calling Frames, so no result
// depends on how fast the machine is. Settle, Move and FinishLastRow build on Frames, and each
// ends by asserting the state it promises. RecordOf and PackFile read back from disk, so they see
// what was saved and not what the window holds in memory.
class Progress : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestFolder(Folder);
    // A fatal assertion inside EnterTestFolder returns only from that function, so it must be
    // checked here, before anything is deleted.
    if (HasFatalFailure()) return;
    std::error_code ignored;
    // Each test begins without records. The error_code overload does not throw, and a folder that
    // does not exist is no error.
    fs::remove_all(DefaultRecordsFile().parent_path(), ignored);
  }
  void TearDown() override {
    // The window goes before the folder it works in.
    Form.reset();
    LeaveTestFolder(Folder);
  }

  void WritePack(const GamepackContent& content) {
    WriteFile(Folder->filePath("default.kvx"), WriteGamepack(content));
  }
  // Identifies the pack by its name and the bytes now on disk, so WritePack must come first.
  // RecordOf looks records up under this identity.
  PackIdentity PackFile() const {
    QFile file(Folder->filePath("default.kvx"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return IdentifyPack("default.kvx", std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                 std::size_t(bytes.size())));
  }

  // The window on a clock the test moves, with hints that never load the pattern database.
  TForm1& Start() {
    // The new window is built before the assignment destroys an old one. A test that starts a
    // second run therefore resets Form first, or two windows would exist at once.
    Form = std::make_unique<TForm1>(std::make_unique<RecordingPlayer>(std::make_shared<PlayerLog>()),
                                    std::make_unique<RecordingEffects>(std::make_shared<EffectLog>()));
    // With pacing and the timer stopped, a frame passes only through Frames, and the countdown
    // ticks only when a test calls Timer1Timer.
    Form->StopFramePacing();
    Form->Timer1->stop();
    // The callback reads Clock at every call, so a test moves time simply by assigning to it. It
    // holds a pointer to the fixture, which must outlive the window.
    Form->Session().SetClock([this] { return Clock; });
    Form->Session().SetHintProvider([this](const BoardModel& board) { return Hints.NextMove(board); });
    return *Form;
  }
  void ShowActive() { ::ShowActive(*Form); }
  void Frames(int count) { RunFrames(*Form, count); }
  // Frame passes until the slide in progress and any steps queued behind it are over.
  void Settle() {
    // The limit of 1000 passes turns a slide that never ends into a failure instead of a hang.
    // StepsPending is checked too, because between two queued steps nothing may be sliding.
    for (int pass = 0; pass < 1000 && (Form->Session().Board().Sliding || Form->Session().StepsPending()); ++pass)
      Frames(1);
    ASSERT_FALSE(Form->Session().Board().Sliding);
  }
  QImage Frame() { return DrawnFrame(*Form); }
  // Flattens the board column by column, so two boards compare with ==. On 3 x 3, cell (1, 2)
  // lands at index 1 * 3 + 2 = 5.
  Cells Grid() const {
    Cells cells;
    for (int c = 0; c < Form->Session().Board().BoardCols; ++c)
      for (int r = 0; r < Form->Session().Board().BoardRows; ++r) cells.push_back(Form->Session().Board().Grid[c][r]);
    return cells;
  }
  void PlaceBlank(int c, int r) { ::PlaceBlank(*Form, c, r); }
  // Moves the tile in (c, r) and lets the slide end and the frame loop look at the board.
  void Move(int c, int r) {
    // TryMove refuses a tile that can't slide, so a wrong cell fails here. The extra frame after
    // Settle is the one in which a finished picture is noticed.
    ASSERT_TRUE(Form->Session().TryMove(Form->Session().Board().CellIndex(c, r)));
    Settle();
    Frames(1);
  }
  // From PlaceBlank(c, n - 1): the tiles right of the blank slide left one by one.
  void FinishLastRow() {
    // The blank must already be in the last row, with the rest of the picture in place. On 3 x 3
    // with the blank in (0, 2), tiles (1, 2) and (2, 2) move and the blank ends in the corner. The
    // start column is read once, before the moves shift the blank.
    const int n = Form->Session().Board().BoardCols;
    for (int c = Form->Session().Board().CellCol(Form->Session().Board().FindBlank()) + 1; c < n; ++c) Move(c, n - 1);
    ASSERT_EQ(Form->Session().GameState(), gsLevelComplete);
  }
  // Loads the file afresh on every call. The book is static so that the returned pointer outlives
  // the call, but the next call replaces the book and leaves earlier pointers dangling, so fetch
  // the record again after each one. Levels count from 1 here, while Session().Level() counts from
  // 0. Null means no record for that level.
  const LevelRecords* RecordOf(std::int32_t level) {
    std::string warning;
    static std::optional<RecordBook> book;
    book = RecordBook::Load(DefaultRecordsFile(), &warning);
    EXPECT_EQ(warning, "");
    return book->Find(PackFile(), level);
  }

  std::optional<QTemporaryDir> Folder;
  // Declared before Form, so it is destroyed after the window whose hint callback uses it.
  HintSource Hints{nullptr};
  std::unique_ptr<TForm1> Form;
  // In milliseconds. It is not set back by Start, so a second run in the same test goes on from
  // the value the first one left.
  std::int64_t Clock = 0;
};

// The pixels where two frames differ.
QRect Difference(const QImage& a, const QImage& b) {
  // Grows to the smallest box around all differing pixels and stays null when the frames are
  // equal. Both images must have the same size, since only the bounds of the first are used.
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// Matches the exact colour only, so blended edge pixels of text do not count. The box may also
// enclose pixels of other colours. The loops use <= because bottom() and right() of a QRect are
// the last pixels inside it.
QRect Ink(const QImage& frame, const QRect& area, QRgb colour) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (frame.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

TEST_F(Progress, MovesAndTimeCountOnlyWhileTheLevelIsPlayed) {
  WritePack(BlockPack(1, 0));  // 3 x 3
  WriteSettingsFile({"SlideSpeed=16"});
  TForm1& form = Start();
  ModalWatcher watcher;
  Frames(1);
  Clock = 5'000;
  Frames(1);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), 0) << "the clock starts with the first move";
  PlaceBlank(1, 2);
  // The first counted move, at 5,000 on the clock. The 5,000 ms before it stay out of the tally.
  Move(1, 1);
  Clock = 10'000;
  Frames(1);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), 5'000);

  form.Pause1->trigger();
  Clock = 14'000;
  Frames(1);
  form.Pause1->trigger();
  // The pause lasted from 10,000 to 14,000, so only the last 1,500 ms add to the 5,000 played
  // before it.
  Clock = 15'500;
  Frames(1);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), 6'500) << "paused time does not count";

  // Runs while the records dialog is open, so a whole minute passes inside the trigger call below.
  watcher.WhileOpen = [&] { Clock += 60'000; };
  form.Records1->trigger();
  ASSERT_EQ(watcher.Dialogs, QStringList{"RecordsDialog"});
  Frames(1);
  Clock += 500;
  Frames(1);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), 7'000) << "time with a dialog open does not count";
  form.showMinimized();
  Frames(1);
  // A frame pass on either side of the jump lets the window see that it is minimised before the
  // time passes, and again before it is shown.
  Clock += 20'000;
  Frames(1);
  form.showNormal();
  Frames(1);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), 7'000) << "nor does time with the window minimised";
  form.File1->popup(QPoint(0, 0));
  // popup() returns without waiting for the menu to be closed, so the test makes sure it is really
  // up before moving the clock.
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  Frames(1);
  Clock += 4'000;
  Frames(1);
  form.File1->close();
  Frames(1);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), 7'000) << "nor time with a menu open";

  // Slides count, undo slides too; a tile that can't move and a hint add nothing.
  PlaceBlank(0, 2);
  // The blank is in (0, 2) and this tile is two cells above it, so it can't slide.
  EXPECT_FALSE(form.Session().TryMove(form.Session().Board().CellIndex(0, 0)));
  Move(1, 2);
  form.Undo1->trigger();
  Settle();
  form.Hint1->trigger();
  // One slide at the start, one just now and its undo make 3. The undo put the blank back in (0,
  // 2), so finishing the row takes two more moves, 5 in all.
  EXPECT_EQ(form.Session().Tally().Moves, 3);
  EXPECT_TRUE(form.Session().Tally().Hinted);

  FinishLastRow();
  EXPECT_EQ(form.Session().Tally().Moves, 5);
  const std::int64_t atCompletion = form.Session().Tally().Time.ElapsedMs();
  Clock += 30'000;
  Frames(3);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), atCompletion) << "the clock stops at completion";
}

TEST_F(Progress, TheTallyLineIsAllThatDiffersAndVeryGoodStaysWhereItIs) {
  WritePack(BlockPack(2, 1));  // 4 x 4
  TForm1& form = Start();
  EXPECT_TRUE(form.ShowTally1->isChecked()) << "on by default";
  PlaceBlank(2, 3);
  Frames(1);
  ASSERT_TRUE(form.Session().TryMove(form.Session().Board().CellIndex(3, 3)));
  // The clock jumps after the finishing move has started but before its slide ends, so this single
  // move takes 125 seconds.
  Clock = 125'000;
  Settle();
  Frames(1);
  ASSERT_EQ(form.Session().GameState(), gsLevelComplete);
  ASSERT_TRUE(form.Session().NewRecordSet());
  SetState(form, gsPlaying);  // the frame while playing, the same board

  // The strip of the window, from y = 36 to 49, in which the tally may draw.
  const QRect tallyLine(0, 36, 315, 14);
  for (TGameState state : {gsPlaying, gsLevelComplete}) {
    SCOPED_TRACE(int(state));
    SetState(form, state);
    const QImage on = Frame();
    // Each pass switches the tally off and on again, so the setting is back on for the next state.
    // The last trigger, after the loop, leaves it off for the check of the saved value.
    form.ShowTally1->trigger();
    const QImage off = Frame();
    form.ShowTally1->trigger();
    const QRect changed = Difference(on, off);
    // contains() is false for a null rectangle, so a switch that changes nothing at all fails here
    // too.
    EXPECT_TRUE(tallyLine.contains(changed)) << changed.x() << "," << changed.y() << " "
                                             << changed.width() << "x" << changed.height();
    // Right-aligned like the countdown, in silver; nothing else on that line without it.
    const QRect silver = Ink(on, tallyLine, qRgb(192, 192, 192));
    ASSERT_FALSE(silver.isEmpty());
    EXPECT_NEAR(silver.right(), 315 - 10, 2);
    EXPECT_TRUE(Ink(off, tallyLine, qRgb(192, 192, 192)).isEmpty());
    const QRect record = Ink(on, tallyLine, qRgb(255, 165, 0));
    EXPECT_EQ(record.isEmpty(), state != gsLevelComplete);
    if (state == gsLevelComplete) {
      EXPECT_NEAR(record.left(), 10, 2);
      EXPECT_LT(record.right(), silver.left()) << "\"New record!\" and the tally do not meet";
      // "Very Good!" has the same pixels either way and ends above the tally's line.
      const QRect white = Ink(on, QRect(0, 0, 315, 50), qRgb(255, 255, 255));
      EXPECT_EQ(white, Ink(off, QRect(0, 0, 315, 50), qRgb(255, 255, 255)));
      EXPECT_LT(white.bottom(), tallyLine.top());
    }
  }
  EXPECT_EQ(form.Session().Tally().Moves, 1);
  EXPECT_EQ(form.Session().View().Seconds, 125);

  form.ShowTally1->trigger();
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("ShowMovesAndTime"), "0");
}

TEST_F(Progress, UndoGoesBackToTheStartAndRedoForwardOnEveryDimension) {
  WriteSettingsFile({"SlideSpeed=16"});
  for (int dimensionIndex = 0; dimensionIndex <= 4; ++dimensionIndex) {
    SCOPED_TRACE("dimension index " + std::to_string(dimensionIndex));
    WritePack(BlockPack(1, dimensionIndex));
    TForm1& form = Start();
    ShowActive();
    const int n = form.Session().Board().BoardCols;
    // seen[k] is the board after k moves, and seen[0] is the shuffle. Undo and redo are checked
    // against it at every step.
    std::vector<Cells> seen = {Grid()};
    // Random moves of the blank, never straight back.
    std::mt19937 random(7u + unsigned(dimensionIndex));
    int previous = -1;
    for (int step = 0; step < 12; ++step) {
      const int blank = form.Session().Board().FindBlank();
      std::vector<int> options;
      for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int c = form.Session().Board().CellCol(blank) + dc, r = form.Session().Board().CellRow(blank) + dr;
        if (form.Session().Board().OnBoard(c, r) && form.Session().Board().CellIndex(c, r) != previous) options.push_back(form.Session().Board().CellIndex(c, r));
      }
      // On 3 x 3 and larger each cell has at least two neighbours, so one option is left even
      // after the way back is ruled out.
      const int cell = options[random() % options.size()];
      // The moved tile now lies where the blank was, so picking that cell next would just reverse
      // the move.
      previous = blank;
      ASSERT_TRUE(form.Session().TryMove(cell));
      Settle();
      seen.push_back(Grid());
    }
    // If the random moves had happened to finish the picture, the undo steps below would have
    // nothing to work on.
    ASSERT_EQ(form.Session().GameState(), gsPlaying);

    // Ctrl+Z, one animated slide each, back to the start; one more does nothing.
    for (int step = 11; step >= 0; --step) {
      QTest::keySequence(&form, QKeySequence("Ctrl+Z"));
      EXPECT_TRUE(form.Session().Board().Sliding);
      Settle();
      ASSERT_EQ(Grid(), seen[std::size_t(step)]) << "after undoing to move " << step;
    }
    QTest::keySequence(&form, QKeySequence("Ctrl+Z"));
    EXPECT_FALSE(form.Session().Board().Sliding);
    // Undo steps count as moves, 12 made and 12 undone. The thirteenth Ctrl+Z adds nothing, and
    // the 12 redo steps below bring the total to 36.
    EXPECT_EQ(form.Session().Tally().Moves, 24);

    // Forward again with both redo keys.
    for (int step = 1; step <= 12; ++step) {
      QTest::keySequence(&form, QKeySequence(step % 2 ? "Ctrl+Shift+Z" : "Ctrl+Y"));
      Settle();
      ASSERT_EQ(Grid(), seen[std::size_t(step)]) << "after redoing move " << step;
    }
    EXPECT_EQ(form.Session().Tally().Moves, 36);

    // Steps asked for during a slide run after it, one slide each.
    form.Undo1->trigger();
    form.Undo1->trigger();
    form.Undo1->trigger();
    Settle();
    // Three steps back from move 12. Only the first starts at once, and Settle waits for the two
    // queued behind its slide.
    EXPECT_EQ(Grid(), seen[9]);
    // A new move drops what was undone.
    const int blank = form.Session().Board().FindBlank();
    const int c = form.Session().Board().CellCol(blank), r = form.Session().Board().CellRow(blank);
    // Takes the tile right of the blank, or the one on its left when the blank is in the last
    // column.
    ASSERT_TRUE(form.Session().TryMove(form.Session().Board().CellIndex(form.Session().Board().OnBoard(c + 1, r) ? c + 1 : c - 1, r)));
    Settle();
    const Cells moved = Grid();
    form.Redo1->trigger();
    Settle();
    EXPECT_EQ(Grid(), moved);
    EXPECT_EQ(n, 3 + dimensionIndex);
    Form.reset();
  }
}

TEST_F(Progress, AnUndoAskedForDuringTheFinishingSlideLeavesThePictureWhole) {
  WritePack(BlockPack(1, 0));
  TForm1& form = Start();
  PlaceBlank(1, 2);
  ASSERT_TRUE(form.Session().TryMove(form.Session().Board().CellIndex(2, 2)));
  // Both requests arrive while the last tile is still sliding. Neither may take effect once the
  // picture is complete, so the move count stays at 1 and the result does not become a hinted one.
  form.Undo1->trigger();
  form.Hint1->trigger();
  Settle();
  Frames(1);
  EXPECT_EQ(form.Session().GameState(), gsLevelComplete);
  EXPECT_EQ(form.Session().Tally().Moves, 1);
  EXPECT_FALSE(form.Session().Tally().Hinted);
}

TEST_F(Progress, RestartGoesBackToTheSameShuffleWithMovesAndTimeReset) {
  WritePack(BlockPack(1, 1, 1));  // 4 x 4 with a countdown
  WriteSettingsFile({"SlideSpeed=16"});
  TForm1& form = Start();
  ShowActive();
  const Cells start = Grid();
  const std::int32_t countdown = form.Session().TimeLeft();
  Frames(1);
  const int blank = form.Session().Board().FindBlank();
  // Cell indexes run along the rows, so an index of at least BoardCols means there is a tile above
  // the blank to move. In the top row the tile below is taken.
  ASSERT_TRUE(form.Session().TryMove(blank >= form.Session().Board().BoardCols ? blank - form.Session().Board().BoardCols : blank + form.Session().Board().BoardCols));
  Settle();
  Clock += 8'000;
  // Timer1 is stopped, so the countdown is ticked by hand. Without this tick, the later check that
  // restart puts the countdown back would prove nothing.
  form.Timer1Timer();
  Frames(1);
  ASSERT_NE(Grid(), start);
  ASSERT_EQ(form.Session().Tally().Time.ElapsedSeconds(), 8);

  ModalWatcher watcher;
  watcher.Answer = QMessageBox::Yes;
  QTest::keySequence(&form, QKeySequence("Ctrl+R"));
  EXPECT_EQ(watcher.Texts, QStringList{"Start this level again? Its moves and time are lost."});
  EXPECT_EQ(Grid(), start);
  EXPECT_EQ(form.Session().Tally().Moves, 0);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), 0);
  EXPECT_EQ(form.Session().TimeLeft(), countdown);
  EXPECT_FALSE(form.Session().CanUndo());
  EXPECT_EQ(form.Session().GameState(), gsPlaying);
  Clock += 1'000;
  Frames(1);
  EXPECT_EQ(form.Session().Tally().Time.ElapsedMs(), 0) << "the clock waits for the first move again";
}

TEST_F(Progress, RecordsAreKeptBetweenRunsHintedApartAndNeverFromTheSolveCombination) {
  WritePack(BlockPack(2, 0));  // 3 x 3, two levels
  WriteSettingsFile({"SlideSpeed=16"});
  {
    TForm1& form = Start();
    ShowActive();
    PlaceBlank(0, 2);
    Frames(1);
    Move(1, 2);  // the clock starts
    Clock += 3'000;
    // The blank is in (1, 2) after the first move, so one move is left. That gives the 2 moves in
    // 3 seconds expected below.
    FinishLastRow();
    EXPECT_TRUE(form.Session().NewRecordSet());
    const LevelRecords* level1 = RecordOf(1);
    ASSERT_NE(level1, nullptr);
    ASSERT_TRUE(level1->Unaided.FewestMoves && level1->Unaided.BestTime);
    EXPECT_EQ(level1->Unaided.FewestMoves->Value, 2);
    EXPECT_EQ(level1->Unaided.BestTime->Value, 3);
    EXPECT_EQ(level1->Unaided.FewestMoves->Date, TodayDate());
    EXPECT_FALSE(level1->Hinted.FewestMoves);

    // The solve combination finishes level 2 without a record.
    form.NextLevel();
    ASSERT_EQ(form.Session().Level(), 1);
    // All four keys have to be down together while a frame passes, so they are released only after
    // it.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Control, Qt::Key_End, Qt::Key_Insert})
      QTest::keyPress(&form, key);
    Frames(1);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Control, Qt::Key_End, Qt::Key_Insert})
      QTest::keyRelease(&form, key);
    ASSERT_EQ(form.Session().GameState(), gsLevelComplete);
    EXPECT_FALSE(form.Session().NewRecordSet());
    EXPECT_EQ(RecordOf(2), nullptr);
    Form.reset();
  }
  {
    // Another run: two moves in one second beat the time only.
    TForm1& form = Start();
    PlaceBlank(0, 2);
    Frames(1);
    Move(1, 2);
    // Clock still holds the first run's 3,000, but only the difference since the first move
    // counts, so this run takes 1 second. Its 2 moves merely equal the old record.
    Clock += 1'000;
    FinishLastRow();
    EXPECT_TRUE(form.Session().NewRecordSet());
    const LevelRecords* level1 = RecordOf(1);
    ASSERT_NE(level1, nullptr);
    EXPECT_EQ(level1->Unaided.FewestMoves->Value, 2);
    EXPECT_EQ(level1->Unaided.BestTime->Value, 1);

    // With a hint the result goes apart, even when it would beat the unaided one.
    form.NewGame1Click();
    PlaceBlank(1, 2);
    Frames(1);
    form.Hint1->trigger();
    // The board is one move from complete, so the hint must point at the corner tile.
    EXPECT_EQ(form.Session().HintCell(), form.Session().Board().CellIndex(2, 2));
    FinishLastRow();
    // Fetched again because the pointer from the earlier call does not survive the reload. The
    // clock has not moved during this game, hence a best time of 0.
    level1 = RecordOf(1);
    ASSERT_TRUE(level1->Hinted.FewestMoves);
    EXPECT_EQ(level1->Hinted.FewestMoves->Value, 1);
    EXPECT_EQ(level1->Hinted.BestTime->Value, 0);
    EXPECT_EQ(level1->Unaided.BestTime->Value, 1);
    Form.reset();
  }
}

TEST_F(Progress, ADamagedRecordsFileIsSetAsideAndANewOneWritten) {
  WritePack(BlockPack(1, 0));
  const fs::path file = DefaultRecordsFile();
  fs::create_directories(file.parent_path());
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // window opens.
  std::ofstream(file) << "{ not json";
  TForm1& form = Start();
  fs::path aside = file;
  // += appends to the file name itself, while /= would add a path component.
  aside += ".damaged-1";
  ASSERT_TRUE(fs::exists(aside));
  std::ifstream in(aside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ not json");
  // Opening the game only moves the damaged file away. A new one appears with the first record.
  EXPECT_FALSE(fs::exists(file));

  PlaceBlank(1, 2);
  Frames(1);
  FinishLastRow();
  EXPECT_TRUE(form.Session().NewRecordSet());
  const LevelRecords* level1 = RecordOf(1);
  ASSERT_NE(level1, nullptr);
  EXPECT_EQ(level1->Unaided.FewestMoves->Value, 1);
}

TEST_F(Progress, HintFramesTheSolversCellUntilItMovesOrAnotherKeyIsPressed) {
  WritePack(BlockPack(1, 0));  // 3 x 3: optimal hints without a database
  WriteSettingsFile({"SlideSpeed=16"});
  TForm1& form = Start();
  ShowActive();
  Frames(1);
  HintSolver solver;
  // The expected cell comes from a solver of the test's own, given the same board, so the window's
  // answer is checked against an independent search.
  const Hint expected = solver.NextMove(HintPositionOf(form.Session().Board().BoardCols, form.Session().Board().Grid));
  ASSERT_EQ(expected.Kind, HintKind::Move);

  QTest::keyClick(&form, Qt::Key_H);
  ASSERT_EQ(form.Session().HintCell(), expected.Cell);
  EXPECT_EQ(form.Session().Tally().Moves, 0);
  const int c = form.Session().Board().CellCol(expected.Cell), r = form.Session().Board().CellRow(expected.Cell);
  const int left = form.Session().Board().BoardLeft + c * form.Session().Board().TileSize, top = form.Session().Board().BoardTop + r * form.Session().Board().TileSize;
  QImage frame = Frame();
  // The frame is yellow in the tile's outer two pixels, with black inside it at the third. The
  // middle of the tile keeps its picture.
  EXPECT_EQ(frame.pixel(left, top), qRgb(255, 255, 0));
  EXPECT_EQ(frame.pixel(left + 1, top + form.Session().Board().TileSize / 2), qRgb(255, 255, 0));
  EXPECT_EQ(frame.pixel(left + 2, top + form.Session().Board().TileSize / 2), qRgb(0, 0, 0));
  EXPECT_NE(frame.pixel(left + form.Session().Board().TileSize / 2, top + form.Session().Board().TileSize / 2), qRgb(255, 255, 0));

  QTest::keyClick(&form, Qt::Key_A);
  EXPECT_EQ(form.Session().HintCell(), -1);
  EXPECT_NE(Frame().pixel(left, top), qRgb(255, 255, 0));

  QTest::keyClick(&form, Qt::Key_H);
  ASSERT_EQ(form.Session().HintCell(), expected.Cell);
  Move(c, r);
  EXPECT_EQ(form.Session().HintCell(), -1);
}

TEST_F(Progress, FollowingHintsCompletesTheBoard) {
  WriteSettingsFile({"SlideSpeed=16"});
  for (int dimensionIndex : {0, 1, 2}) {
    SCOPED_TRACE("dimension index " + std::to_string(dimensionIndex));
    WritePack(BlockPack(1, dimensionIndex));
    TForm1& form = Start();
    Frames(1);
    int moves = 0;
    // The limit stops hints that go round in circles. The loop then ends with the game still in
    // play and the check after it fails.
    while (form.Session().GameState() == gsPlaying && moves < 2000) {
      form.Hint1->trigger();
      // Boards of 4 x 4 and larger are searched off the GUI thread: the tile is framed by a
      // later frame pass.
      ASSERT_TRUE(QTest::qWaitFor([&] {
        // An answer found on the worker is only taken up by a frame pass, so the wait has to run
        // frames itself.
        Frames(1);
        return form.Session().HintCell() >= 0;
      }, 60000));
      ASSERT_TRUE(form.Session().TryMove(form.Session().HintCell()));
      Settle();
      Frames(1);
      ++moves;
    }
    EXPECT_EQ(form.Session().GameState(), gsLevelComplete);
    EXPECT_TRUE(form.Session().Tally().Hinted);
    Form.reset();
  }
}

TEST_F(Progress, PeekShowsTheWholePictureWhileQIsHeldOrUntilTheNextKey) {
  WritePack(BlockPack(1, 1));  // 4 x 4, tiles of 61
  TForm1& form = Start();
  ShowActive();
  PlaceBlank(2, 3);
  const QPoint blank(form.Session().Board().BoardLeft + 2 * 61 + 30, form.Session().Board().BoardTop + 3 * 61 + 30);
  // Tiles are 61 pixels wide, so offset 60 is the last pixel column of the first one. It is black
  // between tiles in play and covered by the picture during a peek.
  const QPoint gap(form.Session().Board().BoardLeft + 60, form.Session().Board().BoardTop + 30);
  const QPoint corner(form.Session().Board().BoardLeft + 3 * 61 + 30, form.Session().Board().BoardTop + 3 * 61 + 30);
  std::uint8_t home[3], last[3];
  BlockColour(2, 3, home);
  BlockColour(3, 3, last);
  auto wholePicture = [&](const QImage& frame) {
    auto near = [](QRgb p, const std::uint8_t rgb[3]) {
      return std::abs(qRed(p) - rgb[0]) <= 24 && std::abs(qGreen(p) - rgb[1]) <= 24 &&
             std::abs(qBlue(p) - rgb[2]) <= 24;
    };
    // All three must hold: the blank's cell shows its own part, the corner shows the last part,
    // and the gap is no longer black. While playing, the tile in the corner is the one that
    // belongs in the blank's cell.
    return near(frame.pixel(blank), home) && near(frame.pixel(corner), last) &&
           frame.pixel(gap) != qRgb(0, 0, 0);
  };
  EXPECT_FALSE(wholePicture(Frame()));

  QTest::keyPress(&form, Qt::Key_Q);
  EXPECT_TRUE(wholePicture(Frame()));
  QTest::keyPress(&form, Qt::Key_Left);  // no tile moves behind the picture
  Frames(1);
  QTest::keyRelease(&form, Qt::Key_Left);
  EXPECT_FALSE(form.Session().Board().Sliding);
  QTest::keyRelease(&form, Qt::Key_Q);
  Frames(1);
  EXPECT_FALSE(wholePicture(Frame()));
  EXPECT_EQ(form.Session().Tally().Moves, 0);

  // The menu command: until a key, and until a click, which moves nothing.
  form.Peek1->trigger();
  EXPECT_TRUE(wholePicture(Frame()));
  QTest::keyClick(&form, Qt::Key_A);
  EXPECT_FALSE(wholePicture(Frame()));
  form.Peek1->trigger();
  // This tile lies beside the blank and would slide on an ordinary click. Here the click only ends
  // the peek.
  QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, QPoint(form.Session().Board().BoardLeft + 3 * 61 + 30, form.Session().Board().BoardTop + 3 * 61 + 30));
  EXPECT_FALSE(wholePicture(Frame()));
  EXPECT_FALSE(form.Session().Board().Sliding);
}

TEST_F(Progress, TileNumbersAreDrawnInTheCornerAndSaved) {
  WritePack(BlockPack(1, 1));
  TForm1& form = Start();
  EXPECT_FALSE(form.TileNumbers1->isChecked()) << "off by default";
  PlaceBlank(2, 3);
  const QRect corner(form.Session().Board().BoardLeft, form.Session().Board().BoardTop, 24, 22);  // tile 1's cell
  const QRect blankCorner(form.Session().Board().BoardLeft + 2 * 61, form.Session().Board().BoardTop + 3 * 61, 24, 22);
  // Proves that the picture itself has no white in this corner, so white found there later can
  // only be the number.
  EXPECT_TRUE(Ink(Frame(), corner, qRgb(255, 255, 255)).isEmpty());
  form.TileNumbers1->trigger();
  const QImage frame = Frame();
  const QRect number = Ink(frame, corner, qRgb(255, 255, 255));
  ASSERT_FALSE(number.isEmpty());
  EXPECT_LE(number.width(), 12) << "one digit";
  // The size follows the tile: 17 pixels on tiles of 61, never below 10 (7 x 7: tiles of 35).
  EXPECT_GE(number.height(), 11);
  EXPECT_EQ(TileNumberPixels(61), 17);
  EXPECT_EQ(TileNumberPixels(35), 10);
  EXPECT_EQ(TileNumberPixels(20), 10);
  // The blank has none; the rest of the tile keeps its picture.
  const QRect blankInk = Ink(frame, blankCorner, qRgb(0, 0, 0));
  EXPECT_TRUE(blankInk.isEmpty());
  std::uint8_t colour[3];
  BlockColour(0, 0, colour);
  const QRgb middle = frame.pixel(form.Session().Board().BoardLeft + 30, form.Session().Board().BoardTop + 30);
  EXPECT_NEAR(qRed(middle), colour[0], 24);
  // Numbered as players read a board: across the top row first.
  struct Label { int tile, n, shown; };
  // Tiles are indexed down the columns, but labels run along the rows. On 4 x 4, tile 14 is in
  // column 3, row 2, and shows 2 * 4 + 3 + 1 = 12. On 7 x 7, tile 47 is in column 6, row 5, and
  // shows 5 * 7 + 6 + 1 = 42.
  for (Label label : {Label{0, 4, 1}, Label{4, 4, 2}, Label{1, 4, 5}, Label{14, 4, 12},
                      Label{15, 4, 16}, Label{3, 3, 2}, Label{47, 7, 42}})
    EXPECT_EQ(TileLabel(label.tile, label.n), label.shown) << label.tile << " of " << label.n;
  Form.reset();
  EXPECT_EQ(ReadSettingsValue("ShowTileNumbers"), "1");
  TForm1& again = Start();
  EXPECT_TRUE(again.TileNumbers1->isChecked());
}

TEST_F(Progress, RecordsDialogShowsEveryPackAndForgetsTheShownOne) {
  WritePack(BlockPack(1, 0));
  std::string warning;
  RecordBook book = RecordBook::Load(DefaultRecordsFile(), &warning);
  const PackIdentity inPlay = PackFile();
  const PackIdentity other{"another.kvx", "0123456789abcdef"};
  // The values are level, moves, seconds, whether a hint was used, and date. The pack in play gets
  // one unaided and one hinted result for the same level, which must share a single table row.
  book.Submit(other, {2, 40, 95, false, "2026-01-02"});
  book.Submit(inPlay, {1, 12, 30, false, "2026-03-04"});
  book.Submit(inPlay, {1, 9, 50, true, "2026-03-05"});
  ASSERT_TRUE(book.Save(&warning)) << warning;

  TForm1& form = Start();
  book = RecordBook::Load(DefaultRecordsFile(), &warning);
  TRecordsDialog dialog(book, inPlay, &form);
  ASSERT_EQ(dialog.PackList->count(), 2);
  EXPECT_EQ(dialog.PackList->item(0)->text(), "default.kvx") << "the pack in play first";
  const QTableWidget* table = dialog.Table;
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->item(0, 0)->text(), "1");
  EXPECT_EQ(table->item(0, 1)->text(), "12  (2026-03-04)");
  EXPECT_EQ(table->item(0, 2)->text(), "0:30  (2026-03-04)");
  EXPECT_EQ(table->item(0, 3)->text(), "9  (2026-03-05)");
  EXPECT_EQ(table->item(0, 4)->text(), "0:50  (2026-03-05)");

  // Asked first: No keeps everything, Yes forgets the shown pack only and saves.
  auto answer = [](QMessageBox::StandardButton button) {
    // The click on Forget blocks until its question is answered, so the answer is queued
    // beforehand. The timer fires inside the message box's own event loop, when the box is the
    // active modal widget.
    QTimer::singleShot(0, [button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      box->button(button)->click();
    });
  };
  answer(QMessageBox::No);
  dialog.ForgetButton->click();
  EXPECT_EQ(dialog.PackList->count(), 2);
  answer(QMessageBox::Yes);
  dialog.ForgetButton->click();
  ASSERT_EQ(dialog.PackList->count(), 1);
  EXPECT_EQ(dialog.PackList->item(0)->text(), "another.kvx");
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->item(0, 1)->text(), "40  (2026-01-02)") << "the table follows the list";
  // Read back from disk to show that the removal was saved and the other pack's record was left
  // alone.
  RecordBook saved = RecordBook::Load(DefaultRecordsFile(), &warning);
  EXPECT_EQ(saved.Find(inPlay, 1), nullptr);
  ASSERT_NE(saved.Find(other, 2), nullptr);

  answer(QMessageBox::Yes);
  dialog.ForgetButton->click();
  EXPECT_FALSE(dialog.ForgetButton->isEnabled());
  // The dialog itself is never shown, so isVisible() would be false in any case. isVisibleTo()
  // tells whether the label would appear with it.
  EXPECT_TRUE(dialog.NoRecords->isVisibleTo(&dialog));
}

TEST(HintSource, LargerBoardsAreSearchedOnAWorkerAndTheLatestQuestionIsAnswered) {
  // A small budget: the searches end soon even in a sanitizer build (the fallback still answers).
  HintSource hints(nullptr, 20'000);
  BoardModel board;
  board.FixGeometry(315, 305);
  board.SetDimension(3);
  std::mt19937 random{5};
  board.Shuffle(random);
  EXPECT_TRUE(hints.Ask(board)) << "3 x 3: at once";
  board.SetDimension(5);
  board.Shuffle(random);
  // Kept because the next shuffle changes the board while the worker is still answering this
  // question.
  const std::vector<std::int32_t> first = board.Layout();
  EXPECT_FALSE(hints.Ask(board));
  board.Shuffle(random);
  EXPECT_FALSE(hints.Ask(board));  // asked again before the first answer: that one follows
  std::vector<HintSource::Found> answers;
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  // Polls for both answers, and the two-minute limit makes a lost one fail the size check below
  // rather than hang the test.
  while (answers.size() < 2 && std::chrono::steady_clock::now() < end) {
    if (std::optional<HintSource::Found> found = hints.TakeFound()) answers.push_back(*found);
    else std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(answers.size(), 2u);
  // The second question does not cancel the first. Answers come in the order asked, each with the
  // layout it belongs to, so a caller can tell whether it still fits the board.
  EXPECT_EQ(answers[0].Layout, first);
  EXPECT_EQ(answers[1].Layout, board.Layout());
  EXPECT_EQ(answers[1].Cell, hints.NextMove(board)) << "the same move as asked directly";
  EXPECT_FALSE(hints.Searching());
}

TEST(HintSource, LoadsTheDatabaseOnAWorkerOnlyForLargerBoardsAndNeverWaitsForIt) {
  // Holds the loader back until the test lets it go. If NextMove waited for the database, the loop
  // below would never finish, because the release comes only after it.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> loads = 0;
  HintSource hints([&] {
    ++loads;
    released.wait();  // a database that takes its time
    return PatternDatabaseLoad{nullptr, true, ""};
  });
  BoardModel board;
  board.FixGeometry(315, 305);
  for (int n : {3, 4}) {
    board.SetDimension(n);
    std::mt19937 random{unsigned(n)};
    board.Shuffle(random);
    // The hint comes at once, without the database; only the larger board starts a load.
    EXPECT_TRUE(hints.NextMove(board)) << n;
    EXPECT_FALSE(hints.HasDatabase());
  }
  // Must come before WaitForDatabase, which would otherwise wait for a loader that is itself
  // waiting for this promise.
  release.set_value();
  hints.WaitForDatabase();
  EXPECT_TRUE(hints.HasDatabase());
  EXPECT_TRUE(hints.NextMove(board));
  // The 3 x 3 board started no load, the 4 x 4 board started one, and the last hint did not start
  // another.
  EXPECT_EQ(loads, 1);
}
