// levels.h: the Levels dialog: the pack's levels with a small picture each, the record of each,
// and a way to start any level the player has reached.
//
// The caller says what each level shows; the dialog only lays it out and answers which level was
// chosen. A level not reached can't be chosen; its picture is shown blurred (the caller makes it).
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

struct LevelEntry {
  QString Title;     // the level's screen name
  QImage Picture;    // small; null when there is none to show (a damaged level)
  QString Record;    // the best result, or an empty text
  bool Open = false; // it may be started
};

class TLevelsDialog : public QDialog {
  Q_OBJECT
 public:
  TLevelsDialog(const QString& packTitle, const std::vector<LevelEntry>& levels, int current,
                QWidget* parent = nullptr);

  QListWidget* LevelList = nullptr;
  QPushButton* PlayButton = nullptr;

  // The level chosen (from 0), once the dialog was accepted.
  std::optional<int> Chosen() const { return Choice; }

 private:
  void Choose();
  std::optional<int> Choice;
};
