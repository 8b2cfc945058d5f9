// records.cpp: the Records dialog.
#include "dialogs/records.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <set>

#include "platform/base/time_text.h"

namespace {

// Shows the record book as one table per gamepack in a tab widget and lets the player forget the
// pack on view. Fill is the one path from the book to the screen: it takes the packs into Shown,
// orders them and rebuilds the tabs in that same order, so a tab's index also finds its pack. The
// constructor calls it once the widgets exist, and ForgetShownPack calls it again after changing
// the book. Within a table, Cell turns each result into text, with a dash where there is none.
QString Cell(const std::optional<RecordValue>& value, bool time) {
  if (!value) return QStringLiteral("-");
  const QString shown = time ? QString::fromStdString(FormatTime(value->Value))
                             : QString::number(value->Value);
  return shown + QStringLiteral("  (") + QString::fromStdString(value->Date) + QLatin1Char(')');
}

QTableWidget* RecordsTable(const PackRecords& pack, QWidget* parent) {
  const QStringList headers = {QStringLiteral("Level"), QStringLiteral("Fewest moves"),
                               QStringLiteral("Best time"),
                               QStringLiteral("Fewest moves with hints"),
                               QStringLiteral("Best time with hints")};
  auto* table = new QTableWidget(static_cast<int>(pack.Levels.size()), int(headers.size()), parent);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  int row = 0;
  for (const auto& [level, records] : pack.Levels) {
    const QString cells[] = {QString::number(level), Cell(records.Unaided.FewestMoves, false),
                             Cell(records.Unaided.BestTime, true),
                             Cell(records.Hinted.FewestMoves, false),
                             Cell(records.Hinted.BestTime, true)};
    // Only the position ties a value to its heading, so the cells must keep the order of the
    // headers above. The table takes ownership of the items.
    for (int column = 0; column < int(std::size(cells)); ++column)
      table->setItem(row, column, new QTableWidgetItem(cells[column]));
    ++row;
  }
  // Must follow the filling of the rows, as the widths are measured from the cells and the minimum
  // width below adds them up.
  table->resizeColumnsToContents();
  // Wide enough for every column, the room of a vertical scroll bar included.
  table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() +
                         table->verticalScrollBar()->sizeHint().width());
  return table;
}

}  // namespace

TRecordsDialog::TRecordsDialog(RecordBook& book, const std::optional<PackIdentity>& packInPlay,
                               QWidget* parent)
    : QDialog(parent), Book(book) {
  setObjectName(QStringLiteral("RecordsDialog"));
  setWindowTitle(QStringLiteral("Records"));
  auto* layout = new QVBoxLayout(this);
  PackTabs = new QTabWidget(this);
  PackTabs->setObjectName(QStringLiteral("PackTabs"));
  layout->addWidget(PackTabs);
  NoRecords = new QLabel(QStringLiteral("No records yet: finish a level to set one."), this);
  NoRecords->setObjectName(QStringLiteral("NoRecords"));
  layout->addWidget(NoRecords);
  auto* buttons = new QHBoxLayout;
  ForgetButton = new QPushButton(QStringLiteral("&Forget this gamepack's records"), this);
  ForgetButton->setObjectName(QStringLiteral("ForgetButton"));
  // Otherwise this button would become the default while it has the focus, and Enter would press
  // it instead of Close.
  ForgetButton->setAutoDefault(false);
  CloseButton = new QPushButton(QStringLiteral("Close"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setDefault(true);
  buttons->addWidget(ForgetButton);
  buttons->addStretch();
  buttons->addWidget(CloseButton);
  layout->addLayout(buttons);
  connect(ForgetButton, &QPushButton::clicked, this, &TRecordsDialog::ForgetShownPack);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  resize(560, 320);
  Fill(packInPlay);
}

void TRecordsDialog::Fill(const std::optional<PackIdentity>& select) {
  // removeTab takes a page out without deleting it, so each old table is fetched first and deleted
  // by hand; otherwise every refill would leave tables behind.
  while (PackTabs->count() > 0) {
    QWidget* page = PackTabs->widget(0);
    PackTabs->removeTab(0);
    delete page;
  }
  Shown = Book.Packs();
  // The pack in play first; the others as the book sorts them.
  if (select)
    std::stable_partition(Shown.begin(), Shown.end(),
                          [&](const PackRecords& pack) { return pack.Pack == *select; });
  // All names are counted before the first title is made, because a title depends on packs that
  // come later too: two packs of one name both get eight characters of their hash, a single one
  // just its name.
  std::multiset<std::string> names;
  for (const PackRecords& pack : Shown) names.insert(pack.Pack.FileName);
  for (const PackRecords& pack : Shown) {
    // Two packs of one name are told apart by the start of their hashes.
    QString title = QString::fromStdString(pack.Pack.FileName);
    if (names.count(pack.Pack.FileName) > 1)
      title += QStringLiteral(" (") + QString::fromStdString(pack.Pack.Hash.substr(0, 8)) +
               QLatin1Char(')');
    const int tab = PackTabs->addTab(RecordsTable(pack, PackTabs), title);
    PackTabs->setTabToolTip(tab, QString::fromStdString(pack.Pack.Key()));
  }
  const bool any = !Shown.empty();
  PackTabs->setVisible(any);
  NoRecords->setVisible(!any);
  ForgetButton->setEnabled(any);
}

std::optional<PackIdentity> TRecordsDialog::ShownPack() const {
  const int tab = PackTabs->currentIndex();
  // The index is -1 when there are no tabs.
  if (tab < 0 || tab >= int(Shown.size())) return std::nullopt;
  return Shown[std::size_t(tab)].Pack;
}

QTableWidget* TRecordsDialog::ShownTable() const {
  // Without a tab the current widget is null, and the cast passes that on, so callers have to
  // expect null.
  return qobject_cast<QTableWidget*>(PackTabs->currentWidget());
}

void TRecordsDialog::ForgetShownPack() {
  const std::optional<PackIdentity> pack = ShownPack();
  if (!pack) return;
  const QString name = QString::fromStdString(pack->FileName);
  // No is the preselected button, and any answer other than Yes leaves the book untouched.
  if (QMessageBox::question(this, QStringLiteral("Records"),
                            QStringLiteral("Forget every record of the gamepack \"%1\"?").arg(name),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  Book.Forget(*pack);
  std::string error;
  // The records are already gone from the book in memory, so a failed save only warns, and the
  // tabs are still rebuilt without them.
  if (!Book.Save(&error))
    QMessageBox::warning(this, QStringLiteral("Records"),
                         QStringLiteral("The records could not be saved: %1")
                             .arg(QString::fromStdString(error)));
  // With no pack named, the tabs take the book's own order and the pack in play is no longer moved
  // to the front.
  Fill(std::nullopt);
}
