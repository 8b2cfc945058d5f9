// picture_choice.h: the small choice before a picture of the player's own is played: the board
// size, crop or stretch, and the countdown.
#pragma once

#include <QDialog>
#include <QString>
#include <string_view>

#include "packbuild/picture_pack.h"
#include "picture/tiles.h"

class QComboBox;
class QRadioButton;

// A board's size as the game names it: "4 x 4" for the index into Dimensions.
QString BoardSizeName(std::int32_t dimensionIndex);
// A difficulty's name (one of DifficultyNames) in the player's language.
QString DifficultyName(std::string_view name);
// Two tiles that look alike, numbered as a player reads the board, in the player's language.
QString LookAlikeText(const TilePair& pair, int dimension);

class TPictureChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  // `pictureName` is shown as the dialog's subject; `initial` fills the choices.
  TPictureChoiceDialog(const QString& pictureName, const PictureChoice& initial, QWidget* parent = nullptr);

  QComboBox* SizeBox = nullptr;       // 3 x 3 to 7 x 7
  QRadioButton* CropButton = nullptr;
  QRadioButton* StretchButton = nullptr;
  QComboBox* CountdownBox = nullptr;  // off, then the countdowns a pack may have

  PictureChoice Choice() const;
};
