// own_files.cpp: the game window's files of the player's own: a picture played as a pack of one
// level, a gamepack opened for this run, either dropped on the window, and File > Recent.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "dialogs/new_pack.h"
#include "dialogs/picture_choice.h"
#include "game/level_loader.h"
#include "game/main.h"
#include "platform/base/data_file.h"
#include "platform/base/fileio.h"
#include "platform/base/visible_text.h"
#include "platform/desktop/local_path.h"
#include "platform/desktop/quoted_path.h"

namespace {

// The one local file a drag carries, or an empty text.
QString DraggedFile(const QMimeData* data) {
  // The checks run from left to right, so urls()[0] is read only once the list is known to hold
  // exactly one entry. Two files dragged together count as none, and so does a web address.
  if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile()) return {};
  return data->urls()[0].toLocalFile();
}

}  // namespace

void TForm1::OpenPicture1Click() {
  QString path;
  // The path is carried out of the dialog's own run and used only afterwards, as PlayPictureFile
  // opens further dialogs through RunDialog. A cancelled dialog leaves it empty and nothing
  // happens.
  RunDialog([&] {
    path = QFileDialog::getOpenFileName(this, tr("Open a picture"), QDir::homePath(),
                                        tr("Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;All files (*)"));
  });
  if (!path.isEmpty()) Guarded([&] { PlayPictureFile(path); });
}

void TForm1::OpenGamepack1Click() {
  QString path;
  RunDialog([&] {
    path = QFileDialog::getOpenFileName(this, tr("Open a gamepack"), QDir::homePath(),
                                        tr("Gamepacks (*.kvx);;All files (*)"));
  });
  if (!path.isEmpty()) Guarded([&] { OpenGamepackFile(path); });
}

void TForm1::NewGamepack1Click() {
  RunDialog([&] {
    TNewPackDialog dialog(ShippedSongs(), this);
    dialog.OnSave = [&](const PackPlan& plan, const QString& fileName) {
      // Starts as false, so a save that breaks off inside Guarded is reported to the dialog as not
      // saved.
      bool saved = false;
      Guarded([&] { saved = SaveNewGamepack(plan, fileName); });
      return saved;
    };
    dialog.exec();
  });
}

// Returns true only once the pack is written and handed to PlayPackForThisRun. A plan that can't
// be built, a refused replacement and a failed write all return false, the first and last after
// showing why.
bool TForm1::SaveNewGamepack(const PackPlan& plan, const QString& fileName) {
  std::vector<LevelFinding> findings;
  const std::optional<GamepackContent> content = BuildPackContent(plan, findings, false);
  if (!content) {
    QString text = tr("The gamepack can't be made:");
    // Warnings are left out, as the text lists what stopped the pack. Levels are counted from 0 in
    // the findings and from 1 for the player: Level 0 is shown as "level 1".
    for (const LevelFinding& found : findings)
      if (found.Finding.What != BuildFinding::Warning)
        text += tr("\nlevel %1: %2").arg(found.Level + 1).arg(QString::fromStdString(VisibleText(found.Finding.Message)));
    ShowError(text);
    return false;
  }
  const std::vector<std::uint8_t> pack = WriteGamepack(*content);
  // In the player's own gamepack folder, which the settings dialog lists too.
  const std::filesystem::path file = PlayerDataFolder() / "gamepacks" / LocalPath(fileName);
  // With an error code these calls report failure instead of throwing. If the check itself fails,
  // the file counts as absent and the save goes on to the write, which reports its own error.
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored)) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kelvaro!"),
                    tr("A gamepack %1 is there already. Replace it?").arg(QuotedPath(fileName)),
                    QMessageBox::Yes | QMessageBox::No, this);
    // The text holds a file name, which Qt could otherwise take for rich text and show with its
    // tags interpreted.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return false;
  }
  // A folder that can't be made is not reported here: the write below then fails and gives the
  // reason.
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::string error;
  if (!WriteFileAtomically(file, pack, error)) {
    ShowError(tr("The gamepack can't be saved: %1.").arg(QString::fromStdString(error)));
    return false;
  }
  QString title = fileName;
  if (!plan.Description.empty()) title += QStringLiteral(": ") + QString::fromStdString(plan.Description);
  PlayPackForThisRun(QString::fromStdString(file.string()), title);
  return true;
}

void TForm1::OpenFile(const QString& path) {
  if (StartsLikePicture(path)) PlayPictureFile(path);
  else OpenGamepackFile(path);
}

// The pack is checked before anything changes, so a refused file leaves the current game as it is.
// A title passed in, as from the Recent menu, is kept; an empty one is made up from the file name
// and, if there is one, the description, such as "forest.kvx: Trees".
void TForm1::OpenGamepackFile(const QString& path, QString title) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (const std::string problem = GamepackProblem(absolute); !problem.empty()) {
    ShowError(tr("The gamepack %1 can't be played: %2.")
                  .arg(QuotedPath(absolute), QString::fromStdString(problem)));
    return;
  }
  if (title.isEmpty()) {
    title = QFileInfo(absolute).fileName();
    if (const std::optional<GamepackTexts> texts = PlayableTexts(absolute)) {
      const QString description = QString::fromStdString(texts->Description);
      if (!description.isEmpty()) title += QStringLiteral(": ") + description;
    }
  }
  PlayPackForThisRun(absolute, title);
}

void TForm1::PlayPictureFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // Returns nothing, so "return refuse(...)" shows the reason and leaves the method in one
  // statement.
  const auto refuse = [&](const std::string& reason) {
    ShowError(tr("The picture %1 can't be played: %2.")
                  .arg(QuotedPath(path), QString::fromStdString(reason)));
  };
  std::string error;
  std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(LocalPath(path), error, MaxPictureFileBytes);
  if (!bytes) return refuse(error);
  // Tested before the dialog opens, so the player is not asked to choose a board for a file that
  // can't be used.
  if (!LooksLikePicture(*bytes)) return refuse("it is not a JPEG or PNG picture");

  std::optional<PictureChoice> chosen;
  RunDialog([&] {
    TPictureChoiceDialog dialog(name, LastPictureChoice, this);
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.Choice();
  });
  if (!chosen || EndRequested) return;
  PictureChoice choice = *chosen;
  // Remembered before the tile check, which may lower the size in the local copy: the next dialog
  // starts from what the player picked, not from the smaller board offered instead.
  LastPictureChoice = choice;

  std::optional<std::vector<std::uint8_t>> stored = PlayerPicture(name.toStdString(), *bytes, choice.Fit, error);
  if (!stored) return refuse(error);
  if (!TilesCanBeToldApart(*stored, choice)) return;

  const std::vector<PictureSong> songs = ShippedSongs();
  // With no songs there is nothing to index, so an empty song is used.
  PictureSong song = songs.empty() ? PictureSong{} : songs[SongForPicture(*bytes, songs.size())];
  const std::string title = PictureTitle(QFileInfo(path).completeBaseName().toStdString());
  const std::vector<std::uint8_t> pack =
      WriteGamepack(PicturePackContent(title, std::move(*stored), choice, std::move(song)));
  // Written once, where the player's data lives: the same picture and choices come back to the
  // same pack, its records and its place.
  const std::filesystem::path file =
      PlayerDataFolder() / "pictures" / PicturePackFileName(*bytes, choice);
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // A file that can't be read counts as different and is written anew; one with the same bytes is
  // left untouched.
  const std::optional<std::vector<std::uint8_t>> existing = ReadFileBytes(file, error, MaxGamepackFileBytes);
  if (!existing || *existing != pack) {
    if (!WriteFileAtomically(file, pack, error)) return refuse(error);
  }
  PlayPackForThisRun(QString::fromStdString(file.string()),
                     name + QStringLiteral(" (") + BoardSizeName(choice.DimensionIndex) + QLatin1Char(')'));
}

// True means play can go on, perhaps with choice.DimensionIndex lowered; the caller's pack, file
// name and title are made from the changed choice.
bool TForm1::TilesCanBeToldApart(const std::vector<std::uint8_t>& stored, PictureChoice& choice) {
  // Tiles a player can't tell apart would make the picture unsolvable by eye: a smaller board
  // whose tiles all differ is offered instead.
  const int side = *DimensionOf(choice.DimensionIndex);
  const std::vector<TilePair> alike = LookAlikeTilesOf(stored, side);
  if (alike.empty()) return true;
  const std::optional<std::int32_t> largest = LargestDistinctDimension(stored);
  if (!largest) {
    ShowError(tr("The tiles of this picture look alike at every size, so it cannot be played."));
    return false;
  }
  bool smaller = false;
  RunDialog([&] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kelvaro!"),
                    tr("On a %1 board, %2. The largest board on which its tiles all differ is %3. Play it at %3?")
                        .arg(BoardSizeName(choice.DimensionIndex),
                             LookAlikeText(alike.front(), side),
                             BoardSizeName(*largest)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    smaller = box.exec() == QMessageBox::Yes;
  });
  // Declining the smaller board drops the picture; it is not played at the size first chosen.
  if (!smaller || EndRequested) return false;
  choice.DimensionIndex = *largest;
  return true;
}

// StartPack is set before OpenPack, which is given no path of its own. The recent list comes last,
// and failing to save it only prints a warning, as the pack is already open.
void TForm1::PlayPackForThisRun(const QString& path, const QString& title) {
  KeepPlace();  // the pack left is taken up again where it was left
  StartPack = path;
  OpenPack(false);
  std::string error;
  if (!Recent.Add({LocalPath(path).string(), title.toStdString()}, &error))
    PrintWarning("kelvaro", "the list of recent files could not be saved: " + error);
}

void TForm1::FillRecentMenu() {
  Recent.DropMissing();
  // Clearing deletes the menu's old actions together with their connections, so entries don't pile
  // up each time it opens.
  Recent1->clear();
  int number = 0;
  for (const RecentEntry& entry : Recent.Entries()) {
    QString caption = QString::fromStdString(entry.Title);
    // A single "&" would be taken as an accelerator mark and vanish from the caption; doubled, it
    // is shown as one.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // 60 characters fit whole; a caption of 75 becomes its first 59 and an ellipsis, 60 in all.
    if (caption.size() > 60) caption = caption.left(59) + QChar(0x2026);
    // The number is filled in before the caption, so a "%1" within a title is not replaced.
    QAction* action = Recent1->addAction(QStringLiteral("&%1 %2").arg(++number).arg(caption));
    action->setToolTip(QString::fromStdString(VisibleText(entry.Path)));
    // Path and title are copied for the handler, since playing an entry changes the list that this
    // loop reads.
    const QString path = QFile::decodeName(entry.Path.c_str());
    const QString title = QString::fromStdString(entry.Title);
    connect(action, &QAction::triggered, this, [this, path, title] { Guarded([&] { OpenGamepackFile(path, title); }); });
  }
  if (number == 0) Recent1->addAction(tr("Nothing played yet"))->setEnabled(false);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  // Without this acceptance Qt delivers no drop to the window.
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  // Taken out as a copy now, because the event and its data are gone by the time the timer fires.
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop has returned: the drag source is not kept waiting for the dialogs.
  QTimer::singleShot(0, this, [this, path] { Guarded([&] { OpenFile(path); }); });
}
