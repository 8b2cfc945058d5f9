// level_loader.cpp: the level loader.
#include "game/level_loader.h"

#include <QFile>
#include <filesystem>
#include <fstream>

#include "platform/desktop/gamepack_paths.h"

namespace {

bool OpenGamepack(const QString& name, std::ifstream& file) {
  const QString path = ResolveGamepack(name);
  // Only regular files: opening a pipe or device named like a gamepack would block the game.
  std::error_code error;
  if (!std::filesystem::is_regular_file(QFile::encodeName(path).toStdString(), error)) return false;
  file.open(QFile::encodeName(path).toStdString(), std::ios::binary);
  return file.is_open();
}

}  // namespace

std::string GamepackProblem(const QString& name) {
  std::ifstream file;
  if (!OpenGamepack(name, file)) return "the file can't be opened";
  const std::optional<GamepackHeader> header = ReadHeader(file);
  if (!header) return "its header can't be read";
  if (!HeaderUsable(*header, HeaderUse::Play, 0)) return "its header holds values outside their ranges";
  return {};
}

LevelRead ReadLevel(const QString& name, std::int32_t level, std::int32_t pictureSide) {
  LevelRead read;
  std::ifstream file;
  if (!OpenGamepack(name, file)) {
    read.UsedDefault = true;
    if (!OpenGamepack(QString::fromLatin1(DefaultGamepack), file)) {
      read.GamepackError = "the file can't be opened";
      return read;
    }
  }
  const std::optional<GamepackHeader> header = ReadHeader(file);
  if (!header) {
    read.GamepackError = "its header can't be read";
    return read;
  }
  // A header whose values lie outside their tables is refused like an unreadable one.
  if (!HeaderUsable(*header, HeaderUse::Play, level)) {
    read.GamepackError = "its header holds values outside their ranges";
    return read;
  }
  read.Header = *header;

  // The picture is read in whole 2,048-byte blocks and unscrambled as one unit.
  std::optional<LevelBlobs> blobs = ReadLevelBlobs(file, read.Header, level);
  if (!blobs) {
    read.GamepackError = "the level's place in the file can't be worked out";
    return read;
  }
  read.Song = std::move(blobs->Song);
  if (blobs->PictureCut)
    read.PictureError = "the picture is cut short by the end of the file";
  else
    read.Picture = DecodePicture(blobs->Picture, pictureSide, read.PictureError);
  read.Result = read.Picture ? LevelRead::Loaded : LevelRead::PictureUnusable;
  if (read.Picture) read.PictureData = std::move(blobs->Picture);
  return read;
}
