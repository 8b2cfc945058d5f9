// level_loader.cpp: the level loader.
#include "game/level_loader.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <filesystem>
#include <fstream>

#include "platform/desktop/gamepack_paths.h"
#include "platform/desktop/local_path.h"

namespace {

// Shared by every reader of a pack in this file. On false the stream is not open; ReadLevel relies
// on that when it passes the same stream again for the default pack.
bool OpenGamepack(const QString& name, std::ifstream& file) {
  const QString path = ResolveGamepack(name);
  // Only regular files: opening a pipe or device named like a gamepack would block the game.
  std::error_code error;
  // With the error_code overload a missing or unreadable path gives false here instead of
  // throwing.
  if (!std::filesystem::is_regular_file(LocalPath(path), error)) return false;
  file.open(LocalPath(path), std::ios::binary);
  return file.is_open();
}

}  // namespace

// Empty means playable: these are the checks PlayableHeader makes, in the same order, with a
// reason for each, so the two must change together. Level 0 stands for the pack as a whole; later
// levels can still be damaged.
std::string GamepackProblem(const QString& name) {
  std::ifstream file;
  if (!OpenGamepack(name, file)) return "the file can't be opened";
  const std::optional<GamepackHeader> header = ReadHeader(file);
  if (!header) return "its header can't be read";
  if (!HeaderUsable(*header, HeaderUse::Play, 0)) return "its header holds values outside their ranges";
  return {};
}

std::optional<GamepackHeader> PlayableHeader(const QString& name) {
  std::ifstream file;
  if (!OpenGamepack(name, file)) return std::nullopt;
  std::optional<GamepackHeader> header = ReadHeader(file);
  if (!header || !HeaderUsable(*header, HeaderUse::Play, 0)) return std::nullopt;
  return header;
}

// The texts are read from the same open stream, and only once the header that describes them has
// passed its checks.
std::optional<GamepackTexts> PlayableTexts(const QString& name) {
  std::ifstream file;
  if (!OpenGamepack(name, file)) return std::nullopt;
  std::optional<GamepackHeader> header = ReadHeader(file);
  if (!header || !HeaderUsable(*header, HeaderUse::Play, 0)) return std::nullopt;
  return ReadGamepackTexts(file, *header);
}

// Gives level numbers counted from 1, as players see them; OpenPack takes 1 off for its own
// indexes. An unplayable header or an unknown file size also gives an empty list, so empty alone
// does not prove the pack good.
std::vector<std::int32_t> DamagedLevels(const QString& name) {
  std::vector<std::int32_t> damaged;
  const std::optional<GamepackHeader> header = PlayableHeader(name);
  if (!header) return damaged;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(LocalPath(ResolveGamepack(name)), error);
  if (error) return damaged;
  const auto fileSize = static_cast<std::int64_t>(size);
  for (std::int32_t level = 0; level < header->LevelCount; ++level) {
    bool usable = HeaderUsable(*header, HeaderUse::Play, level);
    if (usable) {
      // The picture must lie wholly in the file; so must a song, which the level plays.
      const std::int64_t picture = *PictureOffset(*header, level);
      // Ending exactly at the end of the file is allowed: a picture at offset 10,000 with 3,000
      // bytes fits a file of 13,000 bytes but not one of 12,999.
      usable = picture + header->PictureSizes[level] <= fileSize;
      if (header->MusicSizes[level] > 0)
        usable = usable && *SongOffset(*header, level) + header->MusicSizes[level] <= fileSize;
    }
    if (!usable) damaged.push_back(level + 1);
  }
  return damaged;
}

// Tells two failures apart for LoadLevelSteps: a return with GamepackError leaves Result at its
// initial value and concerns the pack, while LevelUnusable with LevelError concerns this level
// alone.
LevelRead ReadLevel(const QString& name, std::int32_t level, std::int32_t pictureSide) {
  LevelRead read;
  std::ifstream file;
  if (!OpenGamepack(name, file)) {
    // Set before the default pack is tried, so it stays set when that can't be opened either.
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
  // A header whose values lie outside their tables is refused like an unreadable one; one that
  // can play its first level but not this one has a damaged level.
  if (!HeaderUsable(*header, HeaderUse::Play, 0)) {
    read.GamepackError = "its header holds values outside their ranges";
    return read;
  }
  // Filled in before the level is checked, because the caller needs LevelCount for an unusable
  // level too.
  read.Header = *header;
  read.Texts = ReadGamepackTexts(file, *header);
  if (!HeaderUsable(*header, HeaderUse::Play, level)) {
    read.Result = LevelRead::LevelUnusable;
    // In a pack of 5 levels, index 5 gets the second text, index 2 with bad entries the first.
    read.LevelError = level >= 0 && level < header->LevelCount
                          ? "its entries in the gamepack's tables are damaged"
                          : "the gamepack has no such level";
    return read;
  }

  // The picture is read in whole 2,048-byte blocks and unscrambled as one unit.
  std::optional<LevelBlobs> blobs = ReadLevelBlobs(file, read.Header, level);
  if (!blobs) {
    read.GamepackError = "the level's place in the file can't be worked out";
    return read;
  }
  read.Song = std::move(blobs->Song);
  if (blobs->PictureCut) {
    read.LevelError = "its picture is cut short by the end of the file";
  } else {
    std::string why;
    read.Picture = DecodePicture(blobs->Picture, pictureSide, why);
    if (!read.Picture) read.LevelError = "its picture can't be shown: " + why;
  }
  read.Result = read.Picture ? LevelRead::Loaded : LevelRead::LevelUnusable;
  // The stored bytes are moved only after decoding has used them; the caller keeps them to decode
  // the picture again at another size.
  if (read.Picture) read.PictureData = std::move(blobs->Picture);
  return read;
}

std::vector<PictureSong> ShippedSongs() {
  std::vector<PictureSong> songs;
  for (const QString& folder : InstalledGamepackFolders()) {
    QStringList packs = QDir(folder).entryList({QStringLiteral("*.kvx")}, QDir::Files, QDir::Name);
    for (const QString& name : packs) {
      std::ifstream file;
      if (!OpenGamepack(QDir(folder).filePath(name), file)) continue;
      const std::optional<GamepackHeader> header = ReadHeader(file);
      if (!header || !HeaderUsable(*header, HeaderUse::Play, 0)) continue;
      const GamepackTexts texts = ReadGamepackTexts(file, *header);
      for (std::int32_t level = 0; level < header->LevelCount; ++level) {
        const std::int32_t size = header->MusicSizes[level];
        if (size <= 0 || !HeaderUsable(*header, HeaderUse::Play, level)) continue;
        std::optional<LevelBlobs> blobs = ReadLevelBlobs(file, *header, level);
        // Makes the resize below only ever shorten: for a size of 5,000, a blob of 6,144 bytes is
        // cut to 5,000 and one of 4,096 is skipped.
        if (!blobs || blobs->SongCut || blobs->Song.size() < std::size_t(size)) continue;
        blobs->Song.resize(std::size_t(size));  // without the rest of its last block
        songs.push_back({std::move(blobs->Song), texts.MusicNames[std::size_t(level)]});
      }
    }
    // Tested after the whole folder, so all its packs contribute; a folder without one usable song
    // lets the next have its turn.
    if (!songs.empty()) break;  // the first folder that has the game's packs
  }
  return songs;
}

// Looks at no more than the first 8 bytes, fewer if the file is shorter, and decodes nothing, so
// true does not promise that the picture can be shown.
bool StartsLikePicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = file.read(8);
  return LooksLikePicture(std::span(reinterpret_cast<const std::uint8_t*>(start.constData()), start.size()));
}
