// manifest.h: gamepack manifests, the TOML files that kvx create builds packs from and kvx
// extract writes.
//
//   description = "Six pictures to warm up with."
//   difficulty = "Easy"            # Very Easy, Easy, Medium, Hard, Impossible (or 0 to 4)
//   countdown = "none"             # or seconds: 30, 60, ..., 300, 600, 1200
//   dimension = 4                  # tiles per side, 3 to 7
//   fit = "crop"                   # optional: "crop" (the centred square) or "stretch"
//   jpeg_quality = 90              # optional: 1 to 100, for pictures that are re-encoded
//
//   [[level]]                      # 1 to 10 of these, in play order
//   title = "Harbour at dusk"      # picture title, up to 50 characters
//   picture = "harbour.jpg"        # a JPEG or PNG file, relative to the manifest
//   song_title = "Greensleeves"    # optional, up to 50 characters
//   song = "greensleeves.ym"       # optional: a YM song, raw or in an LHA archive
//   fit = "stretch"                # optional: this level's own fit and jpeg_quality
//
// A JPEG that is stored as it is (square, or "stretch") keeps its bytes; a PNG, and a JPEG
// cropped to its centred square, are encoded anew at jpeg_quality.
//
// Every problem carries the manifest line it belongs to, so that the tool can print
// FILE:LINE: message. Warnings (tiles that look alike, a stretched picture far from square)
// are problems too, marked as such: they keep a pack from being built only when asked to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamepack/gamepack.h"
#include "packbuild/pack_builder.h"

struct ManifestProblem {
  int Line = 0;  // from 1
  std::string Message;
  bool Warning = false;
};

// Problems in line order, each once (the same message on the same line is one problem).
void SortProblems(std::vector<ManifestProblem>& problems);

struct ManifestLevel {
  int Line = 0;               // the [[level]] line
  std::string Title;          // UTF-8
  std::string Picture;        // file name as written
  int PictureLine = 0;
  std::string SongTitle;      // UTF-8
  std::string Song;           // file name as written; empty = no song
  int SongLine = 0;
  std::optional<PictureFit> Fit;          // the pack's when not given
  std::optional<int> JpegQuality;         // the pack's when not given
};

struct Manifest {
  std::string Description;    // UTF-8
  std::int32_t Difficulty = 0;
  std::int32_t TimerIndex = 0;
  std::int32_t DimensionIndex = 1;  // -1 when the manifest's dimension could not be read
  PictureFit Fit = PictureFit::Crop;
  int JpegQuality = DefaultJpegQuality;
  std::vector<ManifestLevel> Levels;
};

// The manifest in `text` as far as it can be read, with every problem found added to
// `problems`; nothing only when the text is not TOML. A level whose keys have problems is kept
// with what could be read, so that the files it names can still be checked. Only the text is
// looked at; the files it names are read by LoadManifestContent.
std::optional<Manifest> ReadManifest(std::string_view text, std::vector<ManifestProblem>& problems);

// The same, but nothing when there is any problem at all (warnings aside).
std::optional<Manifest> ParseManifest(std::string_view text, std::vector<ManifestProblem>& problems);

// The files of `manifest` (names relative to `baseDirectory`) as gamepack content: pictures
// decoded, cropped or converted to JPEG as the manifest asks and checked for look-alike tiles,
// songs loaded to check them and raw songs packed. Every file is looked at, whatever problems
// the manifest itself has; nothing is returned when any problem that is not a warning was found
// (by this call or before it, in `problems`).
// A damaged file (a picture the decoder has to patch up, an archive cut short or failing its
// CRC) is a problem too, unless `acceptDamage`: then it is packed as it is, with a warning.
std::optional<GamepackContent> LoadManifestContent(const Manifest& manifest,
                                                   const std::filesystem::path& baseDirectory,
                                                   std::vector<ManifestProblem>& problems,
                                                   bool acceptDamage = false);

// A manifest text that ParseManifest reads back as `manifest`.
std::string FormatManifest(const Manifest& manifest);
