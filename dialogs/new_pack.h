// new_pack.h: the New gamepack dialog: the player's own pictures made into a gamepack.
//
// Pictures are added with a file dialog or dropped on the list, put in order and given a title
// and a song each (one of the game's own, or a YM file of the player's own, checked as kvx
// create checks it); the pack gets a file name, a description, a board size, a difficulty, a
// countdown and a fit. Each picture shows how it will be cut and whether its tiles can be told
// apart, with the worst pair side by side where they can't. The dialog only gathers the plan;
// the caller builds the pack with the builder kvx create uses.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "packbuild/pack_builder.h"
#include "packbuild/picture_pack.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TNewPackDialog : public QDialog {
  Q_OBJECT
 public:
  // `songs`: the game's own songs, offered by title.
  TNewPackDialog(std::vector<PictureSong> songs, QWidget* parent = nullptr);

  QListWidget* LevelList = nullptr;
  QPushButton* AddButton = nullptr;
  QPushButton* RemoveButton = nullptr;
  QPushButton* UpButton = nullptr;
  QPushButton* DownButton = nullptr;
  QLineEdit* TitleEdit = nullptr;      // the chosen level's title
  QComboBox* SongBox = nullptr;        // none, the game's songs, then "A YM file of my own..."
  QLabel* Preview = nullptr;           // the picture as the board shows it
  QLabel* TilesVerdict = nullptr;      // whether its tiles can be told apart
  QLabel* WorstPair[2] = {nullptr, nullptr};
  QLineEdit* NameEdit = nullptr;       // the pack's file name, without ".kvx"
  QLineEdit* DescriptionEdit = nullptr;
  QComboBox* SizeBox = nullptr;
  QComboBox* DifficultyBox = nullptr;
  QComboBox* CountdownBox = nullptr;
  QComboBox* FitBox = nullptr;
  QPushButton* SaveButton = nullptr;

  // Adds the pictures as levels at the end (beyond the ten a pack holds they are not taken).
  void AddPictures(const QStringList& paths);
  // The chosen level's song: a YM file of the player's own, checked first; false (with the
  // reason shown) when it is not a song the game can play.
  bool UseOwnSong(const QString& path);
  // What to build, and the file name to save it as ("NAME.kvx").
  PackPlan Plan() const;
  QString FileName() const;
  // Called by "Save and play" with the plan and the file name; the dialog closes only when it
  // returns true, so that a pack that can't be built keeps what the player gathered.
  std::function<bool(const PackPlan& plan, const QString& fileName)> OnSave;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Draft {
    QString Picture;
    QString Title;
    int Song = 0;          // 0: none; 1..: the game's songs; past them: the player's own
    QString OwnSong;
  };
  QGroupBox* BuildLevelsBox();  // the list of levels and its buttons
  QGroupBox* BuildLevelBox();   // the level chosen: title, song, the board's cut, the tiles
  QGroupBox* BuildPackBox();    // the pack's file name, description and settings
  void ShowLevel(int row);
  void ShowTiles();
  void Move(int by);
  void SongChosen(int index);
  void UpdateButtons();

  std::vector<PictureSong> Songs;
  std::vector<Draft> Levels;
  int Shown = -1;
};
