// records.cpp: the Records dialog.
#include "dialogs/records.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <map>

#include "platform/base/time_text.h"
#include "platform/desktop/quoted_path.h"

namespace {

// Shows the results kept in a record book one gamepack at a time, and lets the player delete those
// of a pack. Fill takes the packs into Shown and adds list rows in the same order, so a row number
// is also an index into Shown, which ShowPack and ShownPack rely on. Choosing a row refills the
// table through ShowPack; forgetting a pack changes the book, saves it and runs Fill again.
QString Cell(const std::optional<RecordValue>& value, bool time) {
  if (!value) return QStringLiteral("-");
  const QString shown = time ? QString::fromStdString(FormatTime(value->Value))
                             : QString::number(value->Value);
  return shown + QStringLiteral("  (") + QString::fromStdString(value->Date) + QLatin1Char(')');
}

// The order must match the cells FillTable builds, and the constructor takes the column count from
// here, so a new column has to be added in both places.
QStringList Headers() {
  return {TRecordsDialog::tr("Level"), TRecordsDialog::tr("Fewest moves"), TRecordsDialog::tr("Best time"),
          TRecordsDialog::tr("Fewest moves with hints"), TRecordsDialog::tr("Best time with hints")};
}

// The table's rows: one per level of the pack.
void FillTable(QTableWidget& table, const PackRecords& pack) {
  table.setRowCount(static_cast<int>(pack.Levels.size()));
  int row = 0;
  // The row is counted apart from the level number: records for levels 2 and 5 alone fill rows 0
  // and 1.
  for (const auto& [level, records] : pack.Levels) {
    const QString cells[] = {QString::number(level), Cell(records.Unaided.FewestMoves, false),
                             Cell(records.Unaided.BestTime, true),
                             Cell(records.Hinted.FewestMoves, false),
                             Cell(records.Hinted.BestTime, true)};
    for (int column = 0; column < int(std::size(cells)); ++column)
      table.setItem(row, column, new QTableWidgetItem(cells[column]));
    ++row;
  }
  table.resizeColumnsToContents();
}

}  // namespace

TRecordsDialog::TRecordsDialog(RecordBook& book, const std::optional<PackIdentity>& packInPlay,
                               QWidget* parent)
    : QDialog(parent), Book(book) {
  setObjectName(QStringLiteral("RecordsDialog"));
  setWindowTitle(tr("Records"));
  auto* layout = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  PackList = new QListWidget(this);
  PackList->setObjectName(QStringLiteral("PackList"));
  PackList->setUniformItemSizes(true);  // thousands of packs are laid out without measuring each
  PackList->setMaximumWidth(220);
  PackList->setAccessibleName(tr("Gamepacks with records"));
  lists->addWidget(PackList);
  // The columns are created with the table, since setHorizontalHeaderLabels names only columns
  // that exist.
  Table = new QTableWidget(0, int(Headers().size()), this);
  Table->setObjectName(QStringLiteral("RecordsTable"));
  Table->setHorizontalHeaderLabels(Headers());
  Table->verticalHeader()->hide();
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setAccessibleName(tr("Records of the chosen gamepack"));
  // Row by row: the arrow keys move from level to level, and Tab leaves the table.
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setTabKeyNavigation(false);
  lists->addWidget(Table, 1);
  layout->addLayout(lists);
  NoRecords = new QLabel(tr("No records yet: finish a level to set one."), this);
  NoRecords->setObjectName(QStringLiteral("NoRecords"));
  layout->addWidget(NoRecords);
  auto* buttons = new QHBoxLayout;
  ForgetButton = new QPushButton(tr("&Forget this gamepack's records"), this);
  ForgetButton->setObjectName(QStringLiteral("ForgetButton"));
  // Buttons in a dialog are auto-default unless told otherwise; with this off, Enter presses Close
  // even while this button has the focus.
  ForgetButton->setAutoDefault(false);
  CloseButton = new QPushButton(tr("Close"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setDefault(true);
  buttons->addWidget(ForgetButton);
  buttons->addStretch();
  buttons->addWidget(CloseButton);
  layout->addLayout(buttons);
  connect(PackList, &QListWidget::currentRowChanged, this, &TRecordsDialog::ShowPack);
  connect(ForgetButton, &QPushButton::clicked, this, &TRecordsDialog::ForgetShownPack);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  resize(780, 340);
  // Fill comes last because it uses the list, the table, the label and the Forget button, which
  // must all exist by then.
  Fill(packInPlay);
}

void TRecordsDialog::Fill(const std::optional<PackIdentity>& select) {
  // Clearing the list and choosing a row would each call ShowPack while the list is half built;
  // with signals blocked, the call at the end is the only one.
  const QSignalBlocker quiet(PackList);
  PackList->clear();
  // The partition below is stable, so only the pack in play changes its place: A, B, C with C in
  // play becomes C, A, B. If that pack has no records, the order stays as it was.
  Shown = Book.Packs();
  // The pack in play first; the others as the book sorts them.
  if (select)
    std::stable_partition(Shown.begin(), Shown.end(),
                          [&](const PackRecords& pack) { return pack.Pack == *select; });
  // Names are counted before any title is made, because the first of two packs with one name needs
  // its hash as much as the second.
  std::map<std::string, int> names;
  for (const PackRecords& pack : Shown) ++names[pack.Pack.FileName];
  for (const PackRecords& pack : Shown) {
    // Two packs of one name are told apart by the start of their hashes.
    QString title = QString::fromStdString(pack.Pack.FileName);
    if (names[pack.Pack.FileName] > 1)
      title += QStringLiteral(" (") + QString::fromStdString(pack.Pack.Hash.substr(0, 8)) +
               QLatin1Char(')');
    // Giving the list as parent appends the item and hands over its ownership, which keeps the
    // rows in step with Shown.
    auto* item = new QListWidgetItem(title, PackList);
    item->setToolTip(QString::fromStdString(pack.Pack.Key()));
  }
  const bool any = !Shown.empty();
  PackList->setVisible(any);
  Table->setVisible(any);
  NoRecords->setVisible(!any);
  ForgetButton->setEnabled(any);
  PackList->setCurrentRow(any ? 0 : -1);
  // With no packs the current row is -1, and ShowPack then empties the table.
  ShowPack(PackList->currentRow());
}

void TRecordsDialog::ShowPack(int row) {
  if (row < 0 || row >= int(Shown.size())) {
    Table->setRowCount(0);
    return;
  }
  FillTable(*Table, Shown[std::size_t(row)]);
}

// Returns the identity by value, so ForgetShownPack can go on using it whatever happens to Shown.
std::optional<PackIdentity> TRecordsDialog::ShownPack() const {
  const int row = PackList->currentRow();
  if (row < 0 || row >= int(Shown.size())) return std::nullopt;
  return Shown[std::size_t(row)].Pack;
}

void TRecordsDialog::ForgetShownPack() {
  const std::optional<PackIdentity> pack = ShownPack();
  if (!pack) return;
  const QString name = QString::fromStdString(pack->FileName);
  QMessageBox question(QMessageBox::Question, tr("Records"),
                       tr("Forget every record of the gamepack %1?").arg(QuotedPath(name)),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.setDefaultButton(QMessageBox::No);
  question.setTextFormat(Qt::PlainText);
  // Closing the question or pressing Esc counts as No, so only an explicit Yes goes on.
  if (question.exec() != QMessageBox::Yes) return;
  Book.Forget(*pack);
  std::string error;
  if (!Book.Save(&error)) {
    QMessageBox warning(QMessageBox::Warning, tr("Records"),
                        tr("The records could not be saved: %1").arg(QString::fromStdString(error)),
                        QMessageBox::Ok, this);
    warning.setTextFormat(Qt::PlainText);
    warning.exec();
  }
  // The list is rebuilt whether or not the save succeeded. No pack is put first this time, so the
  // book's own order returns and its first pack is shown.
  Fill(std::nullopt);
}
