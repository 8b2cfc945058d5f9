// picture_pack.h: a player's own picture made into a gamepack of one level.
//
// The game plays a picture the way it plays a pack: the picture is stored as a pack stores it,
// with one of the shipped songs and the board size, fit and countdown the player chose, and the
// pack is written under a name made of the picture's content and those choices. The same
// picture with the same choices gives the same pack, byte for byte, so its records and the
// place kept in it come back whenever it is played again.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamepack/gamepack.h"
#include "packbuild/pack_builder.h"

struct PictureChoice {
  std::int32_t DimensionIndex = 1;  // into Dimensions: 4 x 4
  PictureFit Fit = PictureFit::Crop;
  std::int32_t TimerIndex = 0;      // into CountdownSeconds: no countdown
  bool operator==(const PictureChoice&) const = default;
};

struct PictureSong {
  std::vector<std::uint8_t> Packed;  // a level-0 "-lh5-" member
  std::string Title;                 // UTF-8
};

// Whether `bytes` start like a picture the game reads (JPEG or PNG), whatever the file's name.
bool LooksLikePicture(std::span<const std::uint8_t> bytes);

// The picture `bytes` (called `name` in messages) as the pack stores it for `fit`, or nothing
// with the reason in `problem`: not a readable JPEG or PNG, over the picture budget, damaged,
// or smaller than the board.
std::optional<std::vector<std::uint8_t>> PlayerPicture(const std::string& name, std::vector<std::uint8_t> bytes,
                                                       PictureFit fit, std::string& problem);

// The largest board (an index into Dimensions) on which no two tiles of the stored picture look
// alike, or nothing when they do on every board.
std::optional<std::int32_t> LargestDistinctDimension(std::span<const std::uint8_t> storedPicture);

// A level title made from a file's name: what a pack's texts can hold (other characters become
// "?"), at most MaxTitleLength characters.
std::string PictureTitle(std::string_view utf8Name);

// The pack of one level: the stored picture titled `title`, with `song` (none when empty).
GamepackContent PicturePackContent(const std::string& title, std::vector<std::uint8_t> storedPicture,
                                   const PictureChoice& choice, PictureSong song);

// The pack's file name: the picture's content hash and the choices, e.g.
// "picture-0123456789abcdef-5x5.kvx" ("-stretch" and "-countdown-N" added when chosen).
std::string PicturePackFileName(std::span<const std::uint8_t> pictureFile, const PictureChoice& choice);

// Which of `songCount` songs goes with this picture: the same one every time.
std::size_t SongForPicture(std::span<const std::uint8_t> pictureFile, std::size_t songCount);
