// records.h: the Records dialog: the best results of every gamepack.
//
// A list of the gamepacks with records (the pack in play first when it has any) beside one
// table: the levels of the pack chosen in the list, each with its fewest moves and best time,
// each with its date, and the same two for attempts that used hints, apart. The table is filled
// only for the pack shown, so that a book of thousands of packs opens at once. "Forget this
// gamepack's records" asks, then removes the shown pack's records from the book and saves it.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "progress/records.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class TRecordsDialog : public QDialog {
  Q_OBJECT
 public:
  TRecordsDialog(RecordBook& book, const std::optional<PackIdentity>& packInPlay,
                 QWidget* parent = nullptr);

  QListWidget* PackList = nullptr;   // the packs, in the order of Shown
  QTableWidget* Table = nullptr;     // the levels of the pack chosen in the list
  QLabel* NoRecords = nullptr;       // shown in place of both when no pack has records
  QPushButton* ForgetButton = nullptr;
  QPushButton* CloseButton = nullptr;

  // The pack chosen in the list; nothing when there are no records.
  std::optional<PackIdentity> ShownPack() const;
  // Asks, then forgets the shown pack's records and saves the book.
  void ForgetShownPack();

 private:
  void Fill(const std::optional<PackIdentity>& select);
  void ShowPack(int row);

  RecordBook& Book;
  std::vector<PackRecords> Shown;  // in list order
};
