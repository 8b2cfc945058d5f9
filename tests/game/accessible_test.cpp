// accessible_test.cpp: the board as assistive technologies read it, and played from there alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <deque>
#include <map>

#include "game/main.h"
#include "tests/game/test_support.h"

namespace {

class AccessibleBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterTestFolder(Folder);
    if (HasFatalFailure()) return;
    WriteFile(Folder->filePath("default.kvx"), WriteGamepack(BlockPack(1, 0)));  // 3 x 3
    WriteSettingsFile({"SlideSpeed=16"});
    Form = std::make_unique<TForm1>(std::make_unique<RecordingPlayer>(std::make_shared<PlayerLog>()), nullptr);
    Form->StopFramePacing();
    Form->Timer1->stop();
    ShowActive(*Form);
    RunFrames(*Form, 1);
  }
  void TearDown() override {
    Form.reset();
    LeaveTestFolder(Folder);
  }
  QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(Form->PaintBox1); }
  // The names of the cells, row by row, as a screen reader reads them.
  std::vector<QString> Names() const {
    std::vector<QString> names;
    QAccessibleTableInterface* table = Board()->tableInterface();
    for (int r = 0; r < table->rowCount(); ++r)
      for (int c = 0; c < table->columnCount(); ++c) names.push_back(table->cellAt(r, c)->text(QAccessible::Name));
    return names;
  }
  int FocusedCell() const {
    QAccessibleInterface* focus = Board()->focusChild();
    return focus ? Board()->indexOfChild(focus) : -1;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Form->windowHandle(), key, modifiers);
    for (int pass = 0; pass < 40 && (Form->Session().Board().Sliding || Form->Session().StepsPending()); ++pass)
      RunFrames(*Form, 1);
    RunFrames(*Form, 1);
  }

  std::optional<QTemporaryDir> Folder;
  std::unique_ptr<TForm1> Form;
};

TEST_F(AccessibleBoardTest, TheBoardIsATableOfNamedCellsWithTheStatusAndAFocusThatMovesAndSlides) {
  QAccessibleInterface* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(board->text(QAccessible::Name), "Board");
  EXPECT_TRUE(board->state().focusable);
  const QString status = board->text(QAccessible::Description);
  EXPECT_TRUE(status.startsWith("Screen 1. Level 1 of 1. Music: none. Moves 0, time 0:00.")) << status.toStdString();
  ASSERT_NE(board->tableInterface(), nullptr);
  EXPECT_EQ(board->tableInterface()->rowCount(), 3);
  EXPECT_EQ(board->tableInterface()->columnCount(), 3);
  EXPECT_EQ(board->childCount(), 9);

  // Every tile once and one gap; a tile in its place says so.
  PlaceBlank(*Form, 2, 1);  // solved order with the gap moved up one from the corner
  RunFrames(*Form, 1);
  EXPECT_EQ(Names(), (std::vector<QString>{"Tile 1", "Tile 2", "Tile 3", "Tile 4", "Tile 5", "Gap", "Tile 7",
                                           "Tile 8", "Tile 6"}));
  QAccessibleTableInterface* table = board->tableInterface();
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Description), "in place");
  EXPECT_EQ(table->cellAt(2, 2)->text(QAccessible::Description), "not in place");
  EXPECT_EQ(table->cellAt(1, 2)->role(), QAccessible::Cell);
  EXPECT_TRUE(board->rect().contains(table->cellAt(1, 1)->rect().center()));

  // Ctrl and the arrows move the focus (from the top left), not the tiles; Enter slides the tile
  // in focus when it is next to the gap.
  EXPECT_EQ(FocusedCell(), -1);
  Key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(FocusedCell(), 0);
  Key(Qt::Key_Down, Qt::ControlModifier);
  Key(Qt::Key_Down, Qt::ControlModifier);
  Key(Qt::Key_Right, Qt::ControlModifier);
  Key(Qt::Key_Right, Qt::ControlModifier);
  Key(Qt::Key_Right, Qt::ControlModifier);  // stays at the edge
  EXPECT_EQ(FocusedCell(), 8);
  EXPECT_EQ(Form->Session().Tally().Moves, 0);
  Key(Qt::Key_Return);
  EXPECT_EQ(Form->Session().GameState(), gsLevelComplete);
  EXPECT_TRUE(board->text(QAccessible::Description).contains("The picture is complete"))
      << board->text(QAccessible::Description).toStdString();
}

// The moves that take `names` (row by row) to the finished board, each as the cell to slide.
std::vector<int> SolutionOf(const std::vector<QString>& names) {
  std::vector<QString> goal;
  for (int k = 1; k <= 8; ++k) goal.push_back(QStringLiteral("Tile %1").arg(k));
  goal.push_back("Gap");
  std::map<std::vector<QString>, std::pair<std::vector<QString>, int>> from;  // position: previous, cell slid
  std::deque<std::vector<QString>> queue{names};
  from[names] = {{}, -1};
  while (!queue.empty() && !from.contains(goal)) {
    const std::vector<QString> at = queue.front();
    queue.pop_front();
    const int gap = int(std::find(at.begin(), at.end(), "Gap") - at.begin());
    for (const int step : {-3, 3, -1, 1}) {
      const int cell = gap + step;
      if (cell < 0 || cell > 8 || (std::abs(step) == 1 && cell / 3 != gap / 3)) continue;
      std::vector<QString> next = at;
      std::swap(next[std::size_t(gap)], next[std::size_t(cell)]);
      if (from.emplace(next, std::make_pair(at, cell)).second) queue.push_back(next);
    }
  }
  std::vector<int> moves;
  for (std::vector<QString> at = goal; from.at(at).second >= 0; at = from.at(at).first) moves.push_back(from.at(at).second);
  std::reverse(moves.begin(), moves.end());
  return moves;
}

TEST_F(AccessibleBoardTest, ABlindPlayerFinishesALevelFromTheTreeAndTheKeysAlone) {
  const std::vector<int> moves = SolutionOf(Names());
  ASSERT_FALSE(moves.empty());
  Key(Qt::Key_Right, Qt::ControlModifier);  // the focus appears in the top-left cell
  for (const int cell : moves) {
    // Walk the focus to the cell with Ctrl and the arrows, reading where it is from the tree.
    for (int guard = 0; guard < 8 && FocusedCell() != cell; ++guard) {
      const int at = FocusedCell();
      if (at % 3 < cell % 3) Key(Qt::Key_Right, Qt::ControlModifier);
      else if (at % 3 > cell % 3) Key(Qt::Key_Left, Qt::ControlModifier);
      else if (at / 3 < cell / 3) Key(Qt::Key_Down, Qt::ControlModifier);
      else Key(Qt::Key_Up, Qt::ControlModifier);
    }
    ASSERT_EQ(FocusedCell(), cell);
    Key(Qt::Key_Return);
  }
  EXPECT_EQ(Form->Session().GameState(), gsLevelComplete);
  EXPECT_EQ(Form->Session().Tally().Moves, std::int64_t(moves.size()));
}

}  // namespace
