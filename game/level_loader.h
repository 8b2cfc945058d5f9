// level_loader.h: reading one level of a gamepack, without widgets.
//
// Opens the gamepack (a bare name is looked up along the gamepack search path, and the default
// gamepack stands in for one that cannot be opened), checks its header, reads the level's blobs
// and decodes the picture for the size the board is shown at. What to show and play is left to the caller.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamepack/gamepack.h"
#include "packbuild/picture_pack.h"
#include "picture/picture.h"
#include "settings/game_settings.h"  // DefaultGamepack


struct LevelRead {
  enum Outcome {
    Loaded,            // Header, Picture and Song hold the level
    NoGamepack,        // neither the gamepack nor the default one opens, or the header is unusable
    LevelUnusable,     // Header read; this level can't be played, for the reason in LevelError
  };
  Outcome Result = NoGamepack;
  bool UsedDefault = false;           // the named gamepack did not open; the default was tried
  GamepackHeader Header{};
  GamepackTexts Texts;                // the pack's texts, in UTF-8, once Header is read
  std::optional<RgbImage> Picture;
  std::vector<std::uint8_t> PictureData;  // the picture's bytes, unscrambled, when Loaded: kept
                                          // to decode the picture again for another size
  std::string LevelError;
  std::string GamepackError;          // NoGamepack: why the gamepack can't be played
  std::vector<std::uint8_t> Song;     // as stored, with the trailing bytes of its last block
};

// Why the gamepack can't be played from its first level (it does not open, or its header is
// unusable), or an empty text when it can.
std::string GamepackProblem(const QString& name);
// The header of a gamepack that can be played, without reading any level.
std::optional<GamepackHeader> PlayableHeader(const QString& name);
// The texts of a gamepack that can be played (its text section's, or its header's); nothing
// when it can't be played.
std::optional<GamepackTexts> PlayableTexts(const QString& name);
// The levels (counted from 1) whose entries in the header's tables or whose blobs' places in the
// file are damaged, found without decoding a picture or a song.
std::vector<std::int32_t> DamagedLevels(const QString& name);
// Whether the file starts like a picture; a file that can't be read is taken for a pack, whose
// loading then says why it can't be opened.
bool StartsLikePicture(const QString& path);

// The songs of the gamepacks that come with the game (their files in name order, their levels in
// order), as packed members with their titles; songs that can't be read are left out.
std::vector<PictureSong> ShippedSongs();

// Level `level` of the gamepack `name`, its picture decoded for a board of `pictureSide` device
// pixels (the DCT scaling picks the smallest scale not smaller than that).
LevelRead ReadLevel(const QString& name, std::int32_t level, std::int32_t pictureSide);
