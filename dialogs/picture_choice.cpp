// picture_choice.cpp: the choice before a picture of the player's own is played.
#include "dialogs/picture_choice.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "platform/base/time_text.h"
#include "platform/desktop/quoted_path.h"

// Puts board sizes, difficulty names and look-alike tiles into words, and asks how a picture is to
// be played. The dialog fills its size and countdown boxes in the order of the tables Dimensions
// and CountdownSeconds, so a row number is itself the table index: the constructor selects rows by
// the initial indices and Choice reads them back without any mapping. An index outside Dimensions
// makes BoardSizeName throw, because it looks the side up with at().
QString BoardSizeName(std::int32_t dimensionIndex) {
  const std::string_view side = Dimensions.at(std::size_t(dimensionIndex));
  const QString n = QString::fromLatin1(side.data(), qsizetype(side.size()));
  return n + QStringLiteral(" x ") + n;
}

namespace {
// The names of the difficulties, as gamepacks give them, for translation.
[[maybe_unused]] constexpr const char* DifficultyTexts[] = {
    QT_TRANSLATE_NOOP("Difficulty", "Very Easy"), QT_TRANSLATE_NOOP("Difficulty", "Easy"),
    QT_TRANSLATE_NOOP("Difficulty", "Medium"), QT_TRANSLATE_NOOP("Difficulty", "Hard"),
    QT_TRANSLATE_NOOP("Difficulty", "Impossible")};
}  // namespace

// The copy into a std::string gives translate the terminating null it needs, which a string_view
// does not promise. A name without a translation comes back unchanged.
QString DifficultyName(std::string_view name) {
  return QCoreApplication::translate("Difficulty", std::string(name).c_str());
}

// Each arg fills the lowest marker still left, so the values must stay in the order number, row,
// column, first tile before second; a translation may still place the markers in another order.
QString LookAlikeText(const TilePair& pair, int dimension) {
  const TilePlace a = PlaceOfTile(pair.First, dimension), b = PlaceOfTile(pair.Second, dimension);
  return QCoreApplication::translate("Tiles", "tile %1 (row %2, column %3) and tile %4 (row %5, column %6) look alike")
      .arg(a.Number).arg(a.Row).arg(a.Column).arg(b.Number).arg(b.Row).arg(b.Column);
}

TPictureChoiceDialog::TPictureChoiceDialog(const QString& pictureName, const PictureChoice& initial,
                                           QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("PictureChoiceDialog"));
  setWindowTitle(tr("Play a picture"));
  auto* layout = new QVBoxLayout(this);
  auto* subject = new QLabel(tr("How should %1 be played?").arg(QuotedPath(pictureName)), this);
  // Plain text, so that a file name containing markup is shown as it is written.
  subject->setTextFormat(Qt::PlainText);
  subject->setWordWrap(true);
  layout->addWidget(subject);

  auto* form = new QFormLayout;
  SizeBox = new QComboBox(this);
  SizeBox->setObjectName(QStringLiteral("SizeBox"));
  for (std::size_t k = 0; k < Dimensions.size(); ++k) SizeBox->addItem(BoardSizeName(std::int32_t(k)));
  SizeBox->setCurrentIndex(initial.DimensionIndex);
  auto* sizeLabel = new QLabel(tr("&Board:"), this);
  sizeLabel->setBuddy(SizeBox);
  form->addRow(sizeLabel, SizeBox);

  auto* fits = new QHBoxLayout;
  CropButton = new QRadioButton(tr("&Crop to the centred square"), this);
  CropButton->setObjectName(QStringLiteral("CropButton"));
  StretchButton = new QRadioButton(tr("&Stretch the whole picture"), this);
  StretchButton->setObjectName(QStringLiteral("StretchButton"));
  (initial.Fit == PictureFit::Stretch ? StretchButton : CropButton)->setChecked(true);
  // The group keeps the two buttons exclusive, and one is already checked, so Choice needs to ask
  // only StretchButton.
  auto* group = new QButtonGroup(this);
  group->addButton(CropButton);
  group->addButton(StretchButton);
  fits->addWidget(CropButton);
  fits->addWidget(StretchButton);
  form->addRow(tr("Fit:"), fits);

  CountdownBox = new QComboBox(this);
  CountdownBox->setObjectName(QStringLiteral("CountdownBox"));
  // "Off" takes row 0 in place of entry 0 of the table; the loop therefore starts at 1, and row k
  // still stands for CountdownSeconds[k].
  CountdownBox->addItem(tr("Off"));
  for (std::size_t k = 1; k < CountdownSeconds.size(); ++k)
    CountdownBox->addItem(QString::fromStdString(FormatTime(CountdownSeconds[k])));
  CountdownBox->setCurrentIndex(initial.TimerIndex);
  auto* countdownLabel = new QLabel(tr("C&ountdown:"), this);
  countdownLabel->setBuddy(CountdownBox);
  form->addRow(countdownLabel, CountdownBox);
  layout->addLayout(form);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  buttons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

PictureChoice TPictureChoiceDialog::Choice() const {
  PictureChoice choice;
  choice.DimensionIndex = SizeBox->currentIndex();
  choice.Fit = StretchButton->isChecked() ? PictureFit::Stretch : PictureFit::Crop;
  choice.TimerIndex = CountdownBox->currentIndex();
  return choice;
}
