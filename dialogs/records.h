// records.h: the Records dialog: the best results of every gamepack, a table per pack.
//
// One tab per gamepack with records (the pack in play first when it has any); each row is a
// level with its fewest moves and best time, each with its date, and the same two for attempts
// that used hints, apart. "Forget this gamepack's records" asks, then removes the shown pack's
// records from the book and saves it.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "progress/records.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TRecordsDialog : public QDialog {
  Q_OBJECT
 public:
  TRecordsDialog(RecordBook& book, const std::optional<PackIdentity>& packInPlay,
                 QWidget* parent = nullptr);

  QTabWidget* PackTabs = nullptr;
  QLabel* NoRecords = nullptr;       // shown in place of the tabs when no pack has records
  QPushButton* ForgetButton = nullptr;
  QPushButton* CloseButton = nullptr;

  // The pack of the tab shown; nothing when there are no records.
  std::optional<PackIdentity> ShownPack() const;
  // Asks, then forgets the shown pack's records and saves the book.
  void ForgetShownPack();
  // The table of the tab shown (tests read it).
  QTableWidget* ShownTable() const;

 private:
  void Fill(const std::optional<PackIdentity>& select);

  RecordBook& Book;
  std::vector<PackRecords> Shown;  // in tab order
};
