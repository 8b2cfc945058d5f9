// level_flow.cpp: the game window's gamepacks and levels: opening a pack where the player left it,
// loading a level into the session, the picture and the player, a level that fails (skip it or
// try again), the records of a finished level and the place kept for the next game.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "game/level_loader.h"
#include "game/level_picture.h"
#include "game/main.h"
#include "platform/base/fileio.h"
#include "platform/base/visible_text.h"
#include "platform/desktop/gamepack_paths.h"
#include "platform/desktop/local_path.h"
#include "platform/desktop/quoted_path.h"

namespace {

// The hourglass while a level loads; the previous cursor comes back however the load ends.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// "4", "4 and 7", "4, 5 and 7".
QString ListOfNumbers(const std::vector<std::int32_t>& numbers) {
  QString text;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (k > 0) text += k + 1 == numbers.size() ? TForm1::tr(" and ") : TForm1::tr(", ");
    text += QString::number(numbers[k]);
  }
  return text;
}

}  // namespace

bool TForm1::LoadLevel(const QString& FileName, std::int32_t LevelIndex) {
  if (EndRequested) return false;
  bool loaded = false;
  Guarded([&] { loaded = LoadLevelSteps(FileName, LevelIndex); });
  return loaded;
}

void TForm1::FailurePath() {
  Looping = false;
  EndRequested = true;
  ++ErrorBoxes;
  QMessageBox::warning(this, QStringLiteral("Kelvaro!"), tr("Can't load gamepack!"));
  --ErrorBoxes;
  QCoreApplication::exit(1);
}

void TForm1::OpenPack(bool savedAtStartUp) {
  const QString name = PackInPlay();
  OpeningSavedPack = savedAtStartUp;
  PackPlayed = false;
  FailedLevels.clear();
  PendingResume.reset();
  std::int32_t level = 0;
  IdentifyPackInPlay(name);
  const std::optional<GamepackHeader> header = PlayableHeader(name);
  if (PackInPlayIdentity && header) {
    if (const PackPlace* place = Places.Find(PackInPlayIdentity->Key())) {
      if (place->Level < header->LevelCount) {
        level = place->Level;
        if (place->Board) PendingResume = {PackInPlayIdentity->Key(), level, *place->Board};
      } else {
        PrintWarning("kelvaro", "the saved place in " + QuotePath(name.toStdString()) + " is ignored: level " +
                                    std::to_string(place->Level + 1) + " is beyond its " +
                                    std::to_string(header->LevelCount) + " levels");
      }
    }
    // Damaged levels are named once, when the pack opens; they count as failed already, so that a
    // pack none of whose levels can be played gives way at once.
    const std::vector<std::int32_t> damaged = DamagedLevels(name);
    for (const std::int32_t number : damaged) FailedLevels.insert(number - 1);
    if (!damaged.empty() && static_cast<std::int32_t>(damaged.size()) < header->LevelCount)
      ShowError(tr("The gamepack %1 is damaged: levels %2 can't be played. Play can skip them when it gets there.",
                   nullptr, static_cast<int>(damaged.size()))
                    .arg(QuotedPath(name), ListOfNumbers(damaged)));
  }
  Send(Command::LevelOf(level));
  OpeningSavedPack = false;
}

bool TForm1::LoadLevelSteps(QString FileName, std::int32_t LevelIndex) {
  std::optional<BusyCursor> cursor(std::in_place);
  Game.BeginLoad();
  const std::int32_t side = DeviceSide(Buffer, Game.Board().BoardSize);
  LevelRead read = ReadLevel(FileName, LevelIndex, side);
  // Why the pack as a whole can't be read, for the read as it stands.
  const auto packProblem = [&read] { return read.UsedDefault ? std::string("the file can't be opened") : read.GamepackError; };
  if (PackPlayed && (read.Result == LevelRead::NoGamepack || (read.UsedDefault && FileName == StartPack))) {
    // The pack in play was replaced or removed since its last level loaded: the board in play
    // stays, and the player tries again or goes on with the next pack.
    cursor.reset();
    Game.LevelFailed();
    PackCannotBePlayed(FileName, packProblem());
    return false;
  }
  if (read.UsedDefault && !StartPack.isEmpty() && FileName == StartPack) {
    // The gamepack given at start-up has gone away: back to the saved one, whose name stays.
    StartPack.clear();
    read = ReadLevel(Options.GamepackName, LevelIndex, side);
  }
  if (OpeningSavedPack && FileName != QLatin1String(DefaultGamepack) &&
      (read.UsedDefault || read.Result == LevelRead::NoGamepack)) {
    // A saved gamepack that is gone or went bad would otherwise stop every later start the same way.
    cursor.reset();
    ShowError(tr("The gamepack %1 can't be played: %2. The game goes on with %3.")
                  .arg(QuotedPath(FileName), QString::fromStdString(packProblem()), QuotedPath(QLatin1String(DefaultGamepack))));
    Options.GamepackName = QString::fromLatin1(DefaultGamepack);
    OpenPack(false);
    return Game.CurrentPhase() == Phase::Playing;
  }
  if (read.UsedDefault) Options.GamepackName = QString::fromLatin1(DefaultGamepack);
  if (read.Result == LevelRead::NoGamepack) {
    FailurePath();
    return false;
  }
  if (read.Result == LevelRead::LevelUnusable) {
    // The board and song of the previous level stay as they were; the player skips the level or
    // tries it again.
    cursor.reset();
    Game.LevelFailed();
    LevelCannotBePlayed(FileName, LevelIndex, read.Header.LevelCount, read.LevelError);
    return false;
  }
  FailedLevels.erase(LevelIndex);
  PackPlayed = true;
  IdentifyPackInPlay(read.UsedDefault ? QString::fromLatin1(DefaultGamepack) : FileName);
  // The picture is stretched over the board as it stands; the new dimension may shrink the
  // board to a multiple of itself, and the tiles are cut from the stretched picture after that.
  StretchPicture(Buffer, *read.Picture, Game.Board().BoardSize);
  PictureSide = Game.Board().BoardSize;

  // The song on its way to the player, as stored; LoadSong stops the previous one.
  const std::vector<std::uint8_t> LevelStream = std::move(read.Song);
  Guarded([&] { Player->LoadSong(LevelStream); });

  StartOrResume(read.Header, LevelIndex);
  Game.UseTexts(read.Texts);
  // The titles in full, for when the status lines have to shorten them.
  PaintBox1->setToolTip(QCoreApplication::translate("Board", "Screen: ") + QString::fromStdString(read.Texts.ScreenNames[std::size_t(LevelIndex)]) +
                        QLatin1Char('\n') +
                        (read.Header.MusicSizes[LevelIndex] != 0
                             ? QCoreApplication::translate("Board", "Music: ") + QString::fromStdString(read.Texts.MusicNames[std::size_t(LevelIndex)])
                             : QCoreApplication::translate("Board", "Music: none")));
  // Parts with identical pixels at 100 % are interchangeable: the picture is whole either way.
  if (side == PictureSide) {
    Game.Board().Looks = LookAlikeTiles(*read.Picture, PictureSide, Game.Board().BoardCols, Game.Board().TileSize);
  } else {
    std::string error;
    if (const std::optional<RgbImage> actual = DecodePicture(read.PictureData, PictureSide, error))
      Game.Board().Looks = LookAlikeTiles(*actual, PictureSide, Game.Board().BoardCols, Game.Board().TileSize);
  }
  read.Picture.reset();
  LevelPicture = std::move(read.PictureData);
  if (Options.PlayMusic) SwitchMusic(true);
  CutBoardTiles();
  ClearBuffer();
  Hints.Forget();
  KeepPlace();
  return true;
}

void TForm1::StartOrResume(const GamepackHeader& header, std::int32_t level) {
  std::optional<SavedBoard> resume;
  resume.swap(PendingResume);
  if (resume && PackInPlayIdentity && resume->PackKey == PackInPlayIdentity->Key() && resume->Level == level) {
    std::string problem;
    if (Game.ResumeLevel(header, resume->Board, &problem)) return;
    PrintWarning("kelvaro", "the saved board of level " + std::to_string(level + 1) + " is ignored: " + problem);
  }
  Game.StartLevel(header);
}

void TForm1::LevelCannotBePlayed(const QString& FileName, std::int32_t LevelIndex, std::int32_t levelCount,
                                 const std::string& reason) {
  FailedLevels.insert(LevelIndex);
  if (static_cast<std::int32_t>(FailedLevels.size()) >= levelCount && FileName == PackInPlay()) {
    // No level of the pack can be played: the next pack stands in, as for a pack that went bad.
    if (FileName == QLatin1String(DefaultGamepack)) {
      FailurePath();
      return;
    }
    ShowError(tr("The gamepack %1 can't be played: none of its levels can be loaded. The game goes on with %2.")
                  .arg(QuotedPath(FileName), QuotedPath(NextPack())));
    GiveWay();
    return;
  }
  const QString text = tr("Level %1 of the gamepack %2 can't be played: %3.")
                           .arg(LevelIndex + 1)
                           .arg(QuotedPath(FileName), QString::fromStdString(reason));
  AskAfterFailedLoad(text, tr("&Skip this level"), [this] { Send(Command::Of(Command::SkipLevel)); });
}

void TForm1::PackCannotBePlayed(const QString& FileName, const std::string& reason) {
  const QString text = tr("The gamepack %1 can't be played any more: %2.")
                           .arg(QuotedPath(FileName), QString::fromStdString(reason));
  // Skipping its levels one by one would fail at each: the player goes on with the next pack.
  if (FileName == QLatin1String(DefaultGamepack))
    AskAfterFailedLoad(text, tr("&Quit"), [this] { FailurePath(); });
  else
    AskAfterFailedLoad(text, tr("&Go on with %1").arg(QuotedPath(NextPack())), [this] { GiveWay(); });
}

QString TForm1::NextPack() const {
  return StartPack.isEmpty() ? QString::fromLatin1(DefaultGamepack) : Options.GamepackName;
}

void TForm1::GiveWay() {
  // A pack given at start-up gives way to the saved one, the saved one to the default pack.
  if (!StartPack.isEmpty()) StartPack.clear();
  else Options.GamepackName = QString::fromLatin1(DefaultGamepack);
  OpenPack(false);
}

void TForm1::AskAfterFailedLoad(const QString& text, const QString& leave, std::function<void()> onLeave) {
  // Asked once the load has returned, so that a try again that fails again does not nest.
  QMetaObject::invokeMethod(this, [this, text, leave, onLeave = std::move(onLeave)] {
    if (EndRequested || Game.CurrentPhase() != Phase::LevelUnplayable) return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kelvaro!"), text, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* away = box.addButton(leave, QMessageBox::AcceptRole);
    QPushButton* again = box.addButton(tr("&Try again"), QMessageBox::RejectRole);
    box.setDefaultButton(away);
    box.setEscapeButton(away);
    ++ErrorBoxes;
    ReportBusy();
    box.exec();
    --ErrorBoxes;
    TakeFocus();
    Guarded([&] {
      if (box.clickedButton() == again) Send(Command::Of(Command::GoOn));
      else onLeave();
    });
  }, Qt::QueuedConnection);
}

void TForm1::SubmitRecord(CompletedLevel completed) {
  if (!PackInPlayIdentity) return;
  completed.Date = TodayDate();
  if (Records.Submit(*PackInPlayIdentity, completed).Any()) Game.MarkNewRecord();
  std::string error, warning;
  if (!Records.Save(&error, &warning)) PrintWarning("kelvaro", "the records could not be saved: " + error);
  else if (!warning.empty()) PrintWarning("kelvaro", warning);
}

void TForm1::KeepPlace() {
  if (!PackInPlayIdentity || Game.CurrentPhase() == Phase::Loading) return;
  const std::string key = PackInPlayIdentity->Key();
  const PackPlace* before = Places.Find(key);
  const PackPlace place = Game.Place(before ? *before : PackPlace{});
  if (before && *before == place) return;
  Places.Put(key, place);
  std::string error;
  if (!Places.Save(&error)) PrintWarning("kelvaro", "the place in the gamepack could not be saved: " + error);
}

void TForm1::IdentifyPackInPlay(const QString& name) {
  const QFileInfo file(ResolveGamepack(name));
  const QString path = file.absoluteFilePath();
  const qint64 time = file.lastModified().toMSecsSinceEpoch();
  if (PackInPlayIdentity && path == IdentifiedPath && file.size() == IdentifiedSize &&
      time == IdentifiedTime)
    return;
  IdentifiedPath = path;
  IdentifiedSize = file.size();
  IdentifiedTime = time;
  std::string error;
  // Hashed as a stream, never read whole, within the size a gamepack may have.
  PackInPlayIdentity = IdentifyPackFile(LocalPath(path), MaxGamepackFileBytes, error);
  // Without the pack's bytes its records can't be told from another's: none are kept.
  if (!PackInPlayIdentity) PrintWarning("kelvaro", "no records for this gamepack: " + error);
}
