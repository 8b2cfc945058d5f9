// board_accessible.cpp: the board as a table of cells for assistive technologies.
#include "game/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>
#include <map>

#include "game/paint_box.h"

namespace {

// Presents a paint box to assistive technologies as a table whose children are board cells.
// Nothing about the game is stored here: queries that depend on the board fetch a fresh snapshot
// through the box's callback, and cells ask their board for it. Cells are identified by position,
// counted row by row, so a sliding tile changes what two cells report, not which cells exist. The
// factory must be installed before Qt is asked for the box's interface. After that, changes reach
// clients when the caller passes the old and new snapshots to the announcing function.
class BoardInterface;

// One cell of the board; made on demand and kept while the board keeps its size.
class CellInterface : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // The board must outlive the cell, since only a raw pointer is kept; the board's destructor sees
  // to that by deleting its cells.
  CellInterface(const BoardInterface* board, int index) : Board(board), Index(index) {}

  bool isValid() const override;
  // A cell has no QObject of its own, so events about it are built from the interface pointer
  // instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast comes before the conversion to void*: with two base classes, the table-cell part
    // lies at a different address from the object itself.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override;
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  const BoardInterface* Board;
  int Index;
};

class BoardInterface : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardInterface(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Table, QStringLiteral("Board")) {}
  ~BoardInterface() override {
    // Qt's registry owns the registered cells, so they are released by id and not with delete.
    for (const auto& [index, id] : Cells) QAccessible::deleteAccessibleInterface(id);
  }

  // Runs the callback on each call, so two calls may see different boards; a method that needs
  // consistent values keeps one snapshot. Without a callback the board is empty.
  AccessibleBoard State() const {
    const auto* box = static_cast<const TPaintBox*>(widget());
    return box->AccessibleState ? box->AccessibleState() : AccessibleBoard{};
  }
  // Converts a cell's area from layout units to widget pixels and then to screen coordinates. At
  // scale 1.5, an area at x 30 with width 20 starts at pixel 45 and is 30 wide. Fractions are cut
  // off, and an index outside the snapshot gives an empty rectangle.
  QRect CellRect(int index) const {
    const AccessibleBoard board = State();
    if (index < 0 || index >= int(board.Cells.size())) return {};
    const auto* box = static_cast<const TPaintBox*>(widget());
    const double scale = box->LayoutScale();
    const QRect area = board.Cells[std::size_t(index)].Area;
    const QRect local(int(area.x() * scale), int(area.y() * scale), int(area.width() * scale),
                      int(area.height() * scale));
    return QRect(box->mapToGlobal(local.topLeft()), local.size());
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  // The status line serves as the table's description, which is why a new status is announced as a
  // description change.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return State().Status;
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
  }
  int childCount() const override {
    const AccessibleBoard board = State();
    return board.Columns * board.Rows;
  }
  // Creates cells on first request and returns the same interface afterwards. An empty board
  // returns before the size check, so the cells survive it and are reused if a board of the same
  // size follows.
  QAccessibleInterface* child(int index) const override {
    const AccessibleBoard board = State();
    if (index < 0 || index >= board.Columns * board.Rows) return nullptr;
    // A board of another size makes new cells.
    if (board.Columns != CachedColumns || board.Rows != CachedRows) {
      // Pointers to the old cells that were handed out earlier become invalid here.
      for (const auto& [old, id] : Cells) QAccessible::deleteAccessibleInterface(id);
      Cells.clear();
      CachedColumns = board.Columns;
      CachedRows = board.Rows;
    }
    auto found = Cells.find(index);
    // Registration gives Qt ownership of the new cell; the map keeps just its id.
    if (found == Cells.end())
      found = Cells.emplace(index, QAccessible::registerAccessibleInterface(new CellInterface(this, index))).first;
    return QAccessible::accessibleInterface(found->second);
  }
  // Searches only the cells made so far and compares addresses, so anything else gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : Cells)
      if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
  }
  // A negative focus means no cell has it.
  QAccessibleInterface* focusChild() const override {
    const int focus = State().Focus;
    return focus >= 0 ? child(focus) : nullptr;
  }
  // Tests the cells in turn in screen coordinates, taking new snapshots for each one.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int index = 0; index < childCount(); ++index)
      if (CellRect(index).contains(x, y)) return child(index);
    return nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const AccessibleBoard board = State();
    // The column needs its own check: with 4 columns, row 0 and column 4 would otherwise yield
    // index 4, the first cell of the next row.
    if (row < 0 || column < 0 || row >= board.Rows || column >= board.Columns) return nullptr;
    return child(row * board.Columns + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  // Indexes start at 0 but spoken numbers at 1, so column 0 reads "Column 1".
  QString columnDescription(int column) const override { return QStringLiteral("Column %1").arg(column + 1); }
  QString rowDescription(int row) const override { return QStringLiteral("Row %1").arg(row + 1); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return State().Columns; }
  int rowCount() const override { return State().Rows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Mutable because the const child() fills and clears it.
  mutable std::map<int, QAccessible::Id> Cells;
  mutable int CachedColumns = 0, CachedRows = 0;
};

bool CellInterface::isValid() const { return Board && Board->isValid(); }
QWindow* CellInterface::window() const { return Board->window(); }
// The board is held as const because child() is const, while Qt's signature wants a mutable
// pointer.
QAccessibleInterface* CellInterface::parent() const { return const_cast<BoardInterface*>(Board); }
QRect CellInterface::rect() const { return Board->CellRect(Index); }
// With 4 columns, index 6 is column 2 of row 1. An empty board gives 0, which avoids dividing by
// zero.
int CellInterface::columnIndex() const {
  const int columns = Board->State().Columns;
  return columns > 0 ? Index % columns : 0;
}
int CellInterface::rowIndex() const {
  const int columns = Board->State().Columns;
  return columns > 0 ? Index / columns : 0;
}
QString CellInterface::text(QAccessible::Text t) const {
  const AccessibleBoard board = Board->State();
  // A client may still hold this cell while the board is empty or smaller.
  if (Index >= int(board.Cells.size())) return {};
  const AccessibleCell& cell = board.Cells[std::size_t(Index)];
  switch (t) {
    case QAccessible::Name: return cell.Name;
    case QAccessible::Description:
      if (cell.Gap) return {};
      return cell.InPlace ? QCoreApplication::translate("Board", "in place")
                          : QCoreApplication::translate("Board", "not in place");
    default: return {};
  }
}
QAccessible::State CellInterface::state() const {
  QAccessible::State state;
  state.focusable = true;
  // Focus here is the board's own focused cell, not Qt's widget focus.
  state.focused = Board->State().Focus == Index;
  return state;
}

// Qt offers factories class names and objects of all kinds; null declines. The name check must
// precede the cast, which is unchecked.
QAccessibleInterface* MakeBoardInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TPaintBox") && object && object->isWidgetType())
    return new BoardInterface(static_cast<TPaintBox*>(object));
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  // Keeps repeated calls from installing the factory again.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(MakeBoardInterface);
}

// Compares two snapshots and sends an event for each difference. The box must already report the
// state in now, because child() looks up cells in the live board and not in this argument.
void AnnounceBoardChange(TPaintBox* box, const AccessibleBoard& before, const AccessibleBoard& now) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(box);
  if (!board) return;
  // A new size replaces the cells, so a single table reset stands in for events per cell; focus
  // and status are still compared below.
  if (before.Columns != now.Columns || before.Rows != now.Rows) {
    QAccessibleEvent reset(box, QAccessible::TableModelChanged);
    QAccessible::updateAccessibility(&reset);
  } else {
    for (std::size_t k = 0; k < now.Cells.size() && k < before.Cells.size(); ++k)
      if (now.Cells[k].Name != before.Cells[k].Name || now.Cells[k].InPlace != before.Cells[k].InPlace) {
        // A slide from cell 5 to cell 6 changes both names, giving two events.
        QAccessibleEvent changed(board->child(int(k)), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
      }
  }
  // Losing the focus sends nothing; only a move to another cell does.
  if (now.Focus >= 0 && now.Focus != before.Focus) {
    QAccessibleEvent focus(board->child(now.Focus), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  if (now.Status != before.Status) {
    QAccessibleEvent status(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&status);
  }
}
