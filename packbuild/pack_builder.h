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

// Whether a packed song (a level-0 "-lh5-" member) is one the game can play; else the reason.
bool CheckPackedSong(std::span<const std::uint8_t> packed, std::string& reason);
