// level_flow.cpp: the game window's levels: loading one into the session, the picture and the
// player, the failures on the way, and the records of a finished one.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <iostream>

#include "game/level_loader.h"
#include "game/level_picture.h"
#include "game/main.h"
#include "platform/base/fileio.h"
#include "platform/desktop/gamepack_paths.h"

namespace {

// The hourglass while a level loads; the previous cursor comes back however the load ends.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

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
  QMessageBox::warning(this, QStringLiteral("Kelvaro!"), QStringLiteral("Can't load gamepack!"));
  --ErrorBoxes;
  QCoreApplication::exit(1);
}

bool TForm1::LoadLevelSteps(const QString& FileName, std::int32_t LevelIndex, bool savedAtStartUp) {
  std::optional<BusyCursor> cursor(std::in_place);
  Game.BeginLoad();
  const std::int32_t side = DeviceSide(Buffer, Game.Board().BoardSize);
  LevelRead read = ReadLevel(FileName, LevelIndex, side);
  if (read.UsedDefault && !StartPack.isEmpty() && FileName == StartPack) {
    // The gamepack given at start-up has gone away: back to the saved one, whose name stays.
    StartPack.clear();
    read = ReadLevel(Options.GamepackName, LevelIndex, side);
  }
  if (read.UsedDefault) Options.GamepackName = QString::fromLatin1(DefaultGamepack);
  if (savedAtStartUp && read.Result != LevelRead::Loaded && !read.UsedDefault &&
      FileName != QLatin1String(DefaultGamepack)) {
    // A saved gamepack that went bad would otherwise stop every later start the same way.
    cursor.reset();
    const std::string& reason = read.Result == LevelRead::PictureUnusable
                                    ? "the picture of its first level can't be shown: " + read.PictureError
                                    : read.GamepackError;
    ShowError(QStringLiteral("The gamepack \"%1\" can't be played: %2. The game goes on with \"%3\".")
                  .arg(FileName, QString::fromStdString(reason), QLatin1String(DefaultGamepack)));
    Options.GamepackName = QString::fromLatin1(DefaultGamepack);
    return LoadLevelSteps(Options.GamepackName, LevelIndex);
  }
  if (read.Result == LevelRead::NoGamepack) {
    FailurePath();
    return false;
  }
  if (read.Result == LevelRead::PictureUnusable) {
    // The level can't be shown. The board and song of the previous level stay as they were;
    // the game waits in the game-over state for New game or another gamepack.
    cursor.reset();
    Game.LevelFailed();
    ShowError(QStringLiteral("Level %1 of the gamepack \"%2\" can't be shown: %3.")
                  .arg(LevelIndex + 1)
                  .arg(FileName, QString::fromStdString(read.PictureError)));
    return false;
  }
  IdentifyPackInPlay(read.UsedDefault ? QString::fromLatin1(DefaultGamepack) : FileName);
  // The picture is stretched over the board as it stands; the new dimension may shrink the
  // board to a multiple of itself, and the tiles are cut from the stretched picture after that.
  StretchPicture(Buffer, *read.Picture, Game.Board().BoardSize);
  read.Picture.reset();
  LevelPicture = std::move(read.PictureData);
  PictureSide = Game.Board().BoardSize;

  // The song on its way to the player, as stored; LoadSong stops the previous one.
  const std::vector<std::uint8_t> LevelStream = std::move(read.Song);
  Guarded([&] { Player->LoadSong(LevelStream); });

  Game.StartLevel(read.Header);
  if (Options.PlayMusic) SwitchMusic(true);
  CutBoardTiles();
  ClearBuffer();
  Hints.Forget();
  return true;
}

void TForm1::SubmitRecord(CompletedLevel completed) {
  if (!PackInPlayIdentity) return;
  completed.Date = TodayDate();
  if (Records.Submit(*PackInPlayIdentity, completed).Any()) Game.MarkNewRecord();
  std::string error;
  if (!Records.Save(&error)) std::cerr << "kelvaro: the records could not be saved: " << error << '\n';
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
  const std::optional<std::vector<std::uint8_t>> bytes =
      ReadFileBytes(QFile::encodeName(path).toStdString(), error);
  if (!bytes) {
    // Without the pack's bytes its records can't be told from another's: none are kept.
    PackInPlayIdentity.reset();
    std::cerr << "kelvaro: no records for this gamepack: " << error << '\n';
    return;
  }
  PackInPlayIdentity = IdentifyPack(file.fileName().toStdString(), *bytes);
}
