// levels.cpp: the Levels dialog.
#include "dialogs/levels.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the levels as a grid of captioned pictures and lets one enabled level be picked. The
// constructor makes one list item per entry, in the same order, so a list row is also the level's
// index from 0. The Play button and the activation of an item both end in Choose, which stores the
// row and accepts the dialog; cancelling leaves Choice empty.
constexpr int PictureSide = 96;

// A grey square in place of a picture that can't be shown.
QPixmap EmptyPicture() {
  QPixmap empty(PictureSide, PictureSide);
  // A new QPixmap has undefined contents until it is filled.
  empty.fill(Qt::darkGray);
  return empty;
}

}  // namespace

TLevelsDialog::TLevelsDialog(const QString& packTitle, const std::vector<LevelEntry>& levels, int current,
                             QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("LevelsDialog"));
  setWindowTitle(tr("Levels"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(packTitle, this);
  // A QLabel otherwise guesses the format, and a title that looks like markup would be rendered as
  // such.
  title->setTextFormat(Qt::PlainText);
  title->setWordWrap(true);
  layout->addWidget(title);

  LevelList = new QListWidget(this);
  LevelList->setObjectName(QStringLiteral("LevelList"));
  LevelList->setAccessibleName(tr("Levels"));
  LevelList->setViewMode(QListView::IconMode);
  LevelList->setIconSize(QSize(PictureSide, PictureSide));
  LevelList->setResizeMode(QListView::Adjust);
  // Icon mode lets items be dragged about by default; static movement keeps them in level order.
  LevelList->setMovement(QListView::Static);
  LevelList->setWordWrap(true);
  LevelList->setGridSize(QSize(PictureSide + 48, PictureSide + 56));
  // A cell is 96 + 48 = 144 wide and 96 + 56 = 152 high, so the minimum of 600 by 312 holds four
  // columns and two rows with a little to spare.
  LevelList->setMinimumSize(4 * (PictureSide + 48) + 24, 2 * (PictureSide + 56) + 8);
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const LevelEntry& level = levels[k];
    // The title goes in by the last arg(), so a "%1" inside it is left as it stands. The caption
    // counts from 1, the row from 0.
    QString text = QStringLiteral("%1. %2").arg(k + 1).arg(level.Title);
    if (!level.Record.isEmpty()) text += QLatin1Char('\n') + level.Record;
    auto* item = new QListWidgetItem(
        QIcon(level.Picture.isNull() ? EmptyPicture() : QPixmap::fromImage(level.Picture)), text, LevelList);
    if (!level.Open) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    item->setToolTip(level.Open ? text : text + QLatin1Char('\n') + tr("(not reached yet)"));
  }
  // An index outside the list selects nothing here.
  if (current >= 0 && current < LevelList->count()) LevelList->setCurrentRow(current);
  layout->addWidget(LevelList);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  PlayButton = buttons->addButton(tr("&Play this level"), QDialogButtonBox::AcceptRole);
  PlayButton->setObjectName(QStringLiteral("PlayButton"));
  layout->addWidget(buttons);
  // Goes to Choose, not straight to accept, so that the dialog can't be accepted without a stored
  // choice.
  connect(buttons, &QDialogButtonBox::accepted, this, &TLevelsDialog::Choose);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(LevelList, &QListWidget::itemActivated, this, [this](QListWidgetItem*) { Choose(); });
  const auto enablePlay = [this] {
    const QListWidgetItem* item = LevelList->currentItem();
    PlayButton->setEnabled(item && (item->flags() & Qt::ItemIsEnabled));
  };
  connect(LevelList, &QListWidget::currentRowChanged, this, enablePlay);
  // The row was set before the signal was connected, so the button's first state has to be worked
  // out by hand.
  enablePlay();
}

// Checks the item again because a level that isn't open can still be the current item, for example
// when the caller passes it as `current`. Choice is set before accept(), so it is ready when the
// dialog closes.
void TLevelsDialog::Choose() {
  const QListWidgetItem* item = LevelList->currentItem();
  if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
  Choice = LevelList->currentRow();
  accept();
}
