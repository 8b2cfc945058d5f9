// new_pack.cpp: the New gamepack dialog.
#include "dialogs/new_pack.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "dialogs/picture_choice.h"
#include "picture/picture.h"
#include "picture/tiles.h"
#include "platform/base/fileio.h"
#include "platform/base/time_text.h"
#include "platform/desktop/local_path.h"

namespace {

// Lets the player line up pictures as levels, give each a title and a song and set the options of
// the pack, then hands a PackPlan and a file name to OnSave. Levels holds one draft per row of
// LevelList, under the same index, and Shown is the index of the draft that the editing widgets
// write to, or -1 for none. Selecting a row runs ShowLevel, which fills those widgets and has
// ShowTiles try the picture as a board. The Build methods fill in the widget pointers, so they
// have to run before the signals are connected.
constexpr int PreviewSide = 160;
constexpr int PairSide = 64;

QImage ToQImage(const RgbImage& image) {
  // The line length is given because QImage otherwise expects lines padded to 4 bytes: a picture 5
  // pixels wide has lines of 15 bytes here, not 16. The QImage only borrows the pixels, and copy()
  // makes the result independent of `image`.
  return QImage(image.Pixels.data(), image.Width, image.Height, image.Width * 3, QImage::Format_RGB888).copy();
}

QComboBox* Choices(QWidget* parent, const char* name, const QStringList& items, int current) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(items);
  // Set while nothing is connected yet, so ShowTiles doesn't run before all the boxes it reads
  // exist.
  box->setCurrentIndex(current);
  return box;
}

// Keeps the order of DifficultyNames, since Plan stores the box's index as the difficulty.
QStringList DifficultyTexts() {
  QStringList texts;
  for (const std::string_view name : DifficultyNames) texts << DifficultyName(name);
  return texts;
}

}  // namespace

TNewPackDialog::TNewPackDialog(std::vector<PictureSong> songs, QWidget* parent)
    : QDialog(parent), Songs(std::move(songs)) {
  setObjectName(QStringLiteral("NewPackDialog"));
  setWindowTitle(tr("New gamepack"));
  setAcceptDrops(true);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;

  top->addWidget(BuildLevelsBox());
  top->addWidget(BuildLevelBox(), 1);
  layout->addLayout(top);
  layout->addWidget(BuildPackBox());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  SaveButton = buttons->addButton(tr("Sa&ve and play"), QDialogButtonBox::AcceptRole);
  SaveButton->setDefault(true);
  layout->addWidget(buttons);

  connect(AddButton, &QPushButton::clicked, this, [this] {
    AddPictures(QFileDialog::getOpenFileNames(this, tr("Add pictures"), QString(),
                                              tr("Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)")));
  });
  connect(RemoveButton, &QPushButton::clicked, this, [this] {
    const int row = LevelList->currentRow();
    if (row < 0) return;
    Shown = -1;
    Levels.erase(Levels.begin() + row);
    delete LevelList->takeItem(row);
    UpdateButtons();
  });
  connect(UpButton, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(DownButton, &QPushButton::clicked, this, [this] { Move(1); });
  connect(LevelList, &QListWidget::currentRowChanged, this, &TNewPackDialog::ShowLevel);
  // textEdited reports typing only; the setText in ShowLevel doesn't come back here as an edit.
  connect(TitleEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (Shown < 0) return;
    Levels[std::size_t(Shown)].Title = text;
    LevelList->item(Shown)->setText(text);
  });
  // activated is sent for the user's choice only, so setting the index from code neither changes a
  // draft nor opens the file dialog.
  connect(SongBox, &QComboBox::activated, this, &TNewPackDialog::SongChosen);
  connect(SizeBox, &QComboBox::currentIndexChanged, this, &TNewPackDialog::ShowTiles);
  connect(FitBox, &QComboBox::currentIndexChanged, this, &TNewPackDialog::ShowTiles);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // When OnSave returns false the dialog stays open with everything entered still in place.
    // Without an OnSave it simply closes as accepted.
    if (!OnSave || OnSave(Plan(), FileName())) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  UpdateButtons();
}

QGroupBox* TNewPackDialog::BuildLevelsBox() {
  auto* levels = new QGroupBox(tr("Levels, in play order"), this);
  auto* levelsLayout = new QVBoxLayout(levels);
  LevelList = new QListWidget(levels);
  LevelList->setObjectName(QStringLiteral("LevelList"));
  LevelList->setAccessibleName(tr("Levels"));
  levelsLayout->addWidget(LevelList);
  auto* listButtons = new QGridLayout;
  AddButton = new QPushButton(tr("&Add pictures..."), levels);
  RemoveButton = new QPushButton(tr("&Remove"), levels);
  UpButton = new QPushButton(tr("Move &up"), levels);
  DownButton = new QPushButton(tr("Move do&wn"), levels);
  listButtons->addWidget(AddButton, 0, 0);
  listButtons->addWidget(RemoveButton, 0, 1);
  listButtons->addWidget(UpButton, 1, 0);
  listButtons->addWidget(DownButton, 1, 1);
  levelsLayout->addLayout(listButtons);
  return levels;
}

QGroupBox* TNewPackDialog::BuildLevelBox() {
  auto* level = new QGroupBox(tr("The level chosen"), this);
  auto* levelForm = new QFormLayout(level);
  TitleEdit = new QLineEdit(level);
  TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
  TitleEdit->setMaxLength(MaxTitleLength);
  levelForm->addRow(tr("&Title:"), TitleEdit);
  QStringList songNames{tr("None")};
  for (const PictureSong& song : Songs) songNames << QString::fromStdString(song.Title);
  // Item 0 is no song, items 1 to Songs.size() are the packed songs and the last item is the
  // player's own file. With three songs, the own file is item 4.
  songNames << tr("A YM file of my own...");
  SongBox = Choices(level, "SongBox", songNames, 0);
  levelForm->addRow(tr("&Song:"), SongBox);
  Preview = new QLabel(level);
  Preview->setFixedSize(PreviewSide, PreviewSide);
  levelForm->addRow(tr("Board:"), Preview);
  TilesVerdict = new QLabel(level);
  TilesVerdict->setObjectName(QStringLiteral("TilesVerdict"));
  TilesVerdict->setWordWrap(true);
  TilesVerdict->setTextFormat(Qt::PlainText);
  levelForm->addRow(tr("Tiles:"), TilesVerdict);
  auto* pair = new QHBoxLayout;
  // Taken by reference so that each new label is stored in WorstPair itself; ShowTiles uses the
  // pointers later.
  for (QLabel*& tile : WorstPair) {
    tile = new QLabel(level);
    tile->setFixedSize(PairSide, PairSide);
    pair->addWidget(tile);
  }
  pair->addStretch();
  levelForm->addRow(QString(), pair);
  return level;
}

QGroupBox* TNewPackDialog::BuildPackBox() {
  auto* pack = new QGroupBox(tr("The gamepack"), this);
  auto* packForm = new QFormLayout(pack);
  NameEdit = new QLineEdit(QStringLiteral("my-pictures"), pack);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  packForm->addRow(tr("File &name:"), NameEdit);
  DescriptionEdit = new QLineEdit(pack);
  DescriptionEdit->setObjectName(QStringLiteral("DescriptionEdit"));
  DescriptionEdit->setMaxLength(MaxDescriptionLength);
  packForm->addRow(tr("&Description:"), DescriptionEdit);
  QStringList sizes, countdowns{tr("Off")};
  for (std::size_t k = 0; k < Dimensions.size(); ++k) sizes << BoardSizeName(std::int32_t(k));
  // Starts at 1 because "Off" already stands for index 0. The box's index is thus the index into
  // CountdownSeconds, which Plan passes on unchanged.
  for (std::size_t k = 1; k < CountdownSeconds.size(); ++k)
    countdowns << QString::fromStdString(FormatTime(CountdownSeconds[k]));
  SizeBox = Choices(pack, "SizeBox", sizes, 1);
  packForm->addRow(tr("&Board:"), SizeBox);
  DifficultyBox = Choices(pack, "DifficultyBox", DifficultyTexts(), 0);
  packForm->addRow(tr("Di&fficulty:"), DifficultyBox);
  CountdownBox = Choices(pack, "CountdownBox", countdowns, 0);
  packForm->addRow(tr("&Countdown:"), CountdownBox);
  // ShowTiles and Plan both read index 1 as Stretch and anything else as Crop, so the order of
  // these two items matters.
  FitBox = Choices(pack, "FitBox", {tr("Crop to the centred square"), tr("Stretch the whole picture")}, 0);
  packForm->addRow(tr("F&it:"), FitBox);
  return pack;
}

void TNewPackDialog::AddPictures(const QStringList& paths) {
  for (const QString& path : paths) {
    // A drop can bring pictures even when the Add button is disabled, so the limit is checked for
    // each path; the paths beyond it are left out.
    if (Levels.size() >= std::size_t(MaxLevels)) break;
    const QString title = QString::fromStdString(PictureTitle(QFileInfo(path).completeBaseName().toStdString()));
    // The draft is stored before its row can be selected, because ShowLevel reads Levels at the
    // row's index.
    Levels.push_back({QFileInfo(path).absoluteFilePath(), title, 0, {}});
    LevelList->addItem(title);
  }
  if (LevelList->currentRow() < 0 && LevelList->count() > 0) LevelList->setCurrentRow(0);
  UpdateButtons();
}

// Moves the current level by `by` rows, -1 for up and 1 for down; a move past either end does
// nothing.
void TNewPackDialog::Move(int by) {
  const int row = LevelList->currentRow(), to = row + by;
  if (row < 0 || to < 0 || to >= LevelList->count()) return;
  std::swap(Levels[std::size_t(row)], Levels[std::size_t(to)]);
  Shown = -1;
  // `to` is right in both directions once the row is out. With A, B, C, moving B down takes it out
  // to leave A, C and inserts it at 2: A, C, B. Moving C up leaves A, B and inserts it at 1: A, C,
  // B.
  LevelList->insertItem(to, LevelList->takeItem(row));
  LevelList->setCurrentRow(to);
}

// Shown is set first, as ShowTiles works on the draft it names. A row of -1 means no level is
// selected, and no draft is read.
void TNewPackDialog::ShowLevel(int row) {
  Shown = row;
  UpdateButtons();
  if (row < 0) return;
  const Draft& draft = Levels[std::size_t(row)];
  TitleEdit->setText(draft.Title);
  SongBox->setCurrentIndex(draft.Song);
  ShowTiles();
}

void TNewPackDialog::ShowTiles() {
  // Cleared before anything can fail, so that an early return leaves no picture or verdict of
  // another level behind.
  Preview->clear();
  TilesVerdict->clear();
  for (QLabel* tile : WorstPair) tile->clear();
  if (Shown < 0) return;
  const Draft& draft = Levels[std::size_t(Shown)];
  const std::string name = QFileInfo(draft.Picture).fileName().toStdString();
  std::string error;
  std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(LocalPath(draft.Picture), error, MaxPictureFileBytes);
  std::vector<BuildFinding> findings;
  const PictureFit fit = FitBox->currentIndex() == 1 ? PictureFit::Stretch : PictureFit::Crop;
  std::optional<std::vector<std::uint8_t>> stored;
  if (bytes) stored = StoredPicture(name, std::move(*bytes), fit, DefaultJpegQuality, findings, false);
  std::optional<RgbImage> picture;
  if (stored) picture = DecodePicture(*stored, BoardSide, error);
  if (!picture) {
    // A finding from StoredPicture takes precedence; `error` covers a file that couldn't be read
    // or a picture that couldn't be decoded.
    TilesVerdict->setText(QString::fromStdString(!findings.empty() ? findings.front().Message : error));
    return;
  }
  // As the board shows it: stretched over the square, cut into tiles.
  const RgbImage board = StretchImage(*picture, BoardSide, BoardSide);
  const QImage shown = ToQImage(board);
  Preview->setPixmap(QPixmap::fromImage(shown.scaled(PreviewSide, PreviewSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  // The box was filled from Dimensions in order, so its index is the dimension index.
  const int n = *DimensionOf(SizeBox->currentIndex());
  const TilePair worst = MostAlikeTiles(board, n);
  // Only the most alike pair needs testing: if its difference reaches the threshold, that of every
  // other pair does too.
  if (worst.Difference >= LookAlikeThreshold) {
    TilesVerdict->setText(tr("Every tile can be told apart on a %1 board.").arg(BoardSizeName(SizeBox->currentIndex())));
    return;
  }
  TilesVerdict->setText(tr("%1: a player can't tell them apart.").arg(LookAlikeText(worst, n)));
  const int side = BoardSide / n;
  const int tiles[2] = {worst.First, worst.Second};
  for (int k = 0; k < 2; ++k) {
    // Tiles are numbered down the columns, and the division comes before the multiplication. With
    // n = 4, tile 6 lies at 6 / 4 = 1 side from the left and 6 % 4 = 2 sides from the top.
    const QImage tile = shown.copy(tiles[k] / n * side, tiles[k] % n * side, side, side);
    WorstPair[k]->setPixmap(QPixmap::fromImage(tile.scaled(PairSide, PairSide)));
  }
}

void TNewPackDialog::SongChosen(int index) {
  if (Shown < 0) return;
  Draft& draft = Levels[std::size_t(Shown)];
  if (index == SongBox->count() - 1) {
    const QString path = QFileDialog::getOpenFileName(this, tr("A song of your own"), QString(),
                                                      tr("YM songs (*.ym *.lzh *.lha *.YM);;All files (*)"));
    // The box already shows the last item by now, so a cancelled or refused file has to put the
    // draft's own song back.
    if (path.isEmpty() || !UseOwnSong(path)) SongBox->setCurrentIndex(draft.Song);
    return;
  }
  draft.Song = index;
  // Plan prefers OwnSong to the index, so a path left here would override the song just chosen.
  draft.OwnSong.clear();
}

// Tries the file first and changes the draft only if StoredSong takes it; returns false, with the
// draft as it was, when no level is shown or the song is refused.
bool TNewPackDialog::UseOwnSong(const QString& path) {
  if (Shown < 0) return false;
  std::vector<BuildFinding> findings;
  const std::string name = QFileInfo(path).fileName().toStdString();
  if (!StoredSong(LocalPath(path), name, findings, false)) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    findings.empty() ? tr("The song can't be used.") : QString::fromStdString(findings.front().Message),
                    QMessageBox::Ok, this);
    // Keeps characters such as "<" in the message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
  }
  Draft& draft = Levels[std::size_t(Shown)];
  draft.Song = SongBox->count() - 1;
  draft.OwnSong = QFileInfo(path).absoluteFilePath();
  SongBox->setItemText(SongBox->count() - 1, QFileInfo(path).fileName());
  SongBox->setCurrentIndex(draft.Song);
  return true;
}

// Has to be called after each change to the list or its selection. With a single level at row 0,
// both Move buttons are off: 0 is not above 0, and 0 + 1 is not below 1.
void TNewPackDialog::UpdateButtons() {
  const int row = LevelList->currentRow();
  RemoveButton->setEnabled(row >= 0);
  UpButton->setEnabled(row > 0);
  DownButton->setEnabled(row >= 0 && row + 1 < LevelList->count());
  AddButton->setEnabled(Levels.size() < std::size_t(MaxLevels));
  TitleEdit->setEnabled(row >= 0);
  SongBox->setEnabled(row >= 0);
  SaveButton->setEnabled(!Levels.empty());
}

// Reads the widgets and drafts without changing them, so it can be called again after a failed
// save. The indices of the boxes go in as they are, which ties the order of their items to the
// tables they were filled from.
PackPlan TNewPackDialog::Plan() const {
  PackPlan plan;
  plan.Description = DescriptionEdit->text().toStdString();
  plan.Difficulty = DifficultyBox->currentIndex();
  plan.TimerIndex = CountdownBox->currentIndex();
  plan.DimensionIndex = SizeBox->currentIndex();
  plan.Fit = FitBox->currentIndex() == 1 ? PictureFit::Stretch : PictureFit::Crop;
  for (const Draft& draft : Levels) {
    PlannedLevel level;
    level.Title = draft.Title.toStdString();
    level.Picture = LocalPath(draft.Picture);
    level.PictureName = QFileInfo(draft.Picture).fileName().toStdString();
    if (!draft.OwnSong.isEmpty()) {
      level.Song = LocalPath(draft.OwnSong);
      level.SongName = QFileInfo(draft.OwnSong).fileName().toStdString();
      level.SongTitle = QFileInfo(draft.OwnSong).completeBaseName().toStdString();
    } else if (draft.Song > 0 && std::size_t(draft.Song) <= Songs.size()) {
      // Item 0 is "None", so song item 1 is Songs[0]. For "None" neither branch runs and the
      // level's song fields keep their defaults.
      level.PackedSong = Songs[std::size_t(draft.Song) - 1].Packed;
      level.SongTitle = Songs[std::size_t(draft.Song) - 1].Title;
    }
    plan.Levels.push_back(std::move(level));
  }
  return plan;
}

// Slashes are replaced before leading dots are removed: "../trip" becomes "..-trip", then "-trip",
// and ends as "-trip.kvx".
QString TNewPackDialog::FileName() const {
  QString name = NameEdit->text().trimmed();
  // A name, not a path: folders and leading dots have no place in it.
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  // Tested after the clean-up, since a name of dots alone is empty only by now.
  if (name.isEmpty()) name = QStringLiteral("my-pictures");
  // "Trip.KVX" is kept as typed and gets no second ending.
  if (!name.endsWith(QStringLiteral(".kvx"), Qt::CaseInsensitive)) name += QStringLiteral(".kvx");
  return name;
}

void TNewPackDialog::dragEnterEvent(QDragEnterEvent* event) {
  // Accepts a drag with any URL; dropEvent picks out the local files.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TNewPackDialog::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  event->acceptProposedAction();
  AddPictures(paths);
}
