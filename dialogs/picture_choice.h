// picture_choice.h: the small choice before a picture of the player's own is played: the board
// size, crop or stretch, and the countdown.
#pragma once

#include <QDialog>
#include <QString>

#include "packbuild/picture_pack.h"

class QComboBox;
class QRadioButton;

// A board's size as the game names it: "4 x 4" for the index into Dimensions.
QString BoardSizeName(std::int32_t dimensionIndex);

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
