// manifest.h: gamepack manifests, the TOML files that kvx create builds packs from and kvx
// extract writes.
//
//   description = "Six pictures to warm up with."
//   difficulty = "Easy"            # Very Easy, Easy, Medium, Hard, Impossible (or 0 to 4)
//   countdown = "none"             # or seconds: 30, 60, ..., 300, 600, 1200
//   dimension = 4                  # tiles per side, 3 to 7
//
//   [[level]]                      # 1 to 10 of these, in play order
//   title = "Harbour at dusk"      # picture title, up to 50 characters
//   picture = "harbour.jpg"        # a JPEG file, relative to the manifest
//   song_title = "Greensleeves"    # optional, up to 50 characters
//   song = "greensleeves.ym"       # optional: a YM song, raw or in an LHA archive
//
// Every problem carries the manifest line it belongs to, so that the tool can print
// FILE:LINE: message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamepack/gamepack.h"

struct ManifestProblem {
  int Line = 0;  // from 1
  std::string Message;
};

struct ManifestLevel {
  int Line = 0;               // the [[level]] line
  std::string Title;          // UTF-8
  std::string Picture;        // file name as written
  int PictureLine = 0;
  std::string SongTitle;      // UTF-8
  std::string Song;           // file name as written; empty = no song
  int SongLine = 0;
};

struct Manifest {
  std::string Description;    // UTF-8
  std::int32_t Difficulty = 0;
  std::int32_t TimerIndex = 0;
  std::int32_t DimensionIndex = 1;
  std::vector<ManifestLevel> Levels;
};

// The manifest in `text`, or nothing with every problem found in `problems`. Only the text is
// looked at; the files it names are read by LoadManifestContent.
std::optional<Manifest> ParseManifest(std::string_view text, std::vector<ManifestProblem>& problems);

// The files of `manifest` (names relative to `baseDirectory`) as gamepack content: pictures
// decoded to check them, songs loaded to check them and raw songs packed. Nothing when any
// file is missing or unusable, with one problem per file. A damaged file (a picture the decoder
// has to patch up, an archive cut short or failing its CRC) is a problem too, unless
// `acceptDamage`: then it is packed as it is and named in `warnings`.
std::optional<GamepackContent> LoadManifestContent(const Manifest& manifest,
                                                   const std::filesystem::path& baseDirectory,
                                                   std::vector<ManifestProblem>& problems,
                                                   bool acceptDamage,
                                                   std::vector<ManifestProblem>& warnings);

// A manifest text that ParseManifest reads back as `manifest`.
std::string FormatManifest(const Manifest& manifest);

// Whether a packed song (a level-0 "-lh5-" member) is one the game can play; else the reason.
bool CheckPackedSong(std::span<const std::uint8_t> packed, std::string& reason);

namespace packs {
// Whole files; nothing / false with a readable reason in `error`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::string& error);
// Writes beside the target and renames, so that a failure never leaves half a file.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);
}  // namespace packs
