// pack_builder.h: turning pictures and songs into a gamepack's levels.
//
// What kvx create and the game's own pack building share: a picture made into what a pack
// stores (a JPEG kept as it is when it can be, else cropped to its centred square or stretched
// and encoded anew), checked for tiles a player cannot tell apart, and a song read, checked and
// packed as the game plays it. Plain C++ (no Qt); what is found is returned as findings, which
// the caller words for its own reader (kvx names the manifest's line).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gamepack/gamepack.h"
#include "picture/tiles.h"

// How a picture that is not square is made to fit the square board.
enum class PictureFit { Crop, Stretch };

inline constexpr int DefaultJpegQuality = 90;

struct BuildFinding {
  enum Kind {
    Problem,  // the input can't be used
    Warning,  // it can, though the result may disappoint
    Damage,   // the input is damaged; used only when damage is accepted
  };
  Kind What = Problem;
  std::string Message;  // names the input
};

// The picture `bytes` (named `name` in the findings) as a pack stores it, or nothing when it
// can't be used. A damaged JPEG is a Damage finding and is stored only with `acceptDamage`.
std::optional<std::vector<std::uint8_t>> StoredPicture(const std::string& name, std::vector<std::uint8_t> bytes,
                                                       PictureFit fit, int jpegQuality,
                                                       std::vector<BuildFinding>& findings, bool acceptDamage);

// The pairs of tiles that look alike when the stored picture is cut into dimension x dimension.
std::vector<TilePair> LookAlikeTilesOf(std::span<const std::uint8_t> storedPicture, int dimension);

// The song in `path` as a pack stores it (a level-0 "-lh5-" member; a raw song is checked and
// packed), or nothing with the reason in `findings`. `title` is what the findings call it.
std::optional<std::vector<std::uint8_t>> StoredSong(const std::filesystem::path& path, const std::string& title,
                                                    std::vector<BuildFinding>& findings, bool acceptDamage);

// A pack to build: what kvx create reads from a manifest and the game's New gamepack dialog
// gathers. Files are read by BuildPackContent, each within its size cap.
struct PlannedLevel {
  std::string Title;                        // UTF-8
  std::filesystem::path Picture;            // a JPEG or PNG file
  std::string PictureName;                  // what findings call it
  std::optional<PictureFit> Fit;            // the pack's when not given
  std::optional<int> JpegQuality;           // the pack's when not given
  std::string SongTitle;                    // UTF-8
  std::filesystem::path Song;               // a YM song, raw or in an LHA archive; empty = none
  std::string SongName;                     // what findings call it
  std::vector<std::uint8_t> PackedSong;     // or a song packed already (one of the game's own)
};

struct PackPlan {
  std::string Description;                  // UTF-8
  std::int32_t Difficulty = 0;
  std::int32_t TimerIndex = 0;
  std::int32_t DimensionIndex = 1;
  PictureFit Fit = PictureFit::Crop;
  int JpegQuality = DefaultJpegQuality;
  std::vector<PlannedLevel> Levels;
};

struct LevelFinding {
  std::size_t Level = 0;  // from 0
  enum Part { Picture, Song } About = Picture;
  BuildFinding Finding;
};

// The pack's content: every picture stored and checked for tiles that look alike (a warning for
// each pair), every song read, checked and packed. Every file is looked at; nothing is returned
// when any finding is a problem (or damage that is not accepted).
std::optional<GamepackContent> BuildPackContent(const PackPlan& plan, std::vector<LevelFinding>& findings,
                                                bool acceptDamage);

// Whether a packed song (a level-0 "-lh5-" member) is one the game can play; else the reason.
bool CheckPackedSong(std::span<const std::uint8_t> packed, std::string& reason);
