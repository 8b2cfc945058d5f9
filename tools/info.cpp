// info.cpp: kvx info PACK.kvx: every header field, the levels' blobs and the problems found.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "gamepack/gamepack.h"
#include "music/song_check.h"
#include "music/ymcore.h"
#include "picture/picture.h"
#include "platform/base/time_text.h"
#include "picture/tiles.h"
#include "platform/base/fileio.h"
#include "tools/commands.h"
#include "platform/base/visible_text.h"

namespace {

// Reports what a gamepack holds and what is wrong with it, as text or JSON. The command callback
// opens the file and reads its header, Describe turns header and texts into one JSON object, and
// ContentProblems decodes the pictures and loads the songs to add findings the layout check does
// not make. Both output forms come from that same object, so PrintText works from JSON values and
// not from the header. Problems decide the exit status; warnings do not.
nlohmann::json Describe(const GamepackHeader& header, const GamepackTexts& texts, std::int64_t fileSize) {
  using nlohmann::json;
  // Turns an empty optional into JSON null, which PrintText shows as "(outside the table)".
  auto orNull = [](const auto& value) { return value ? json(*value) : json(nullptr); };

  json pack;
  pack["file_size"] = fileSize;
  pack["level_count"] = header.LevelCount.Value();
  pack["difficulty"] = header.Difficulty.Value();
  pack["difficulty_name"] = orNull(DifficultyNameOf(header.Difficulty));
  pack["timer_index"] = header.TimerIndex.Value();
  auto seconds = CountdownSecondsOf(header.TimerIndex);
  // The value is null both for index 0, which means no countdown, and for an index outside the
  // table. A reader has to look at timer_index to tell the two apart, as PrintText does.
  pack["countdown_seconds"] = header.TimerIndex == 0 ? json(nullptr) : orNull(seconds);
  pack["dimension_index"] = header.DimensionIndex.Value();
  pack["dimension"] = orNull(DimensionOf(header.DimensionIndex));
  pack["music_count"] = header.MusicCount.Value();
  pack["description"] = texts.Description;

  json levels = json::array();
  // Every slot is described, used or not, so the JSON also shows leftovers in unused slots.
  // PrintText skips those by in_use.
  for (int k = 0; k < MaxLevels; ++k) {
    json level;
    level["index"] = k;
    level["in_use"] = k < header.LevelCount;
    level["picture_title"] = texts.ScreenNames[std::size_t(k)];
    level["song_title"] = texts.MusicNames[std::size_t(k)];
    level["picture_offset"] = orNull(PictureOffset(header, k));
    level["picture_size"] = header.PictureSizes[k].Value();
    level["song_offset"] = orNull(SongOffset(header, k));
    level["song_size"] = header.MusicSizes[k].Value();
    levels.push_back(level);
  }
  pack["levels"] = levels;
  // Only the layout problems are known here; the command callback appends those of the content.
  pack["problems"] = ValidateGamepack(header, fileSize);
  return pack;
}

// Expects the finished object: "warnings" is added after Describe, and reading a missing key from
// a const JSON object is undefined.
void PrintText(const nlohmann::json& pack) {
  // Strings go through VisibleText without JSON quotes, and other values print as JSON writes
  // them.
  auto show = [](const nlohmann::json& value) {
    return value.is_null() ? std::string("(outside the table)")
                           : value.is_string() ? VisibleText(value.get<std::string>()) : value.dump();
  };
  std::cout << "LevelCount:     " << pack["level_count"] << "\n"
            << "Difficulty:     " << pack["difficulty"] << " ("
            << (pack["difficulty_name"].is_null() ? std::string("outside the table")
                                                  : pack["difficulty_name"].get<std::string>())
            << ")\n"
            << "TimerIndex:     " << pack["timer_index"] << " (";
  // Index 0 is tested first because its countdown is null as well and would otherwise print as
  // outside the table.
  if (pack["timer_index"] == 0)
    std::cout << "no countdown";
  else if (pack["countdown_seconds"].is_null())
    std::cout << "outside the table";
  else
    std::cout << FormatTime(pack["countdown_seconds"].get<int>());
  std::cout << ")\n"
            << "DimensionIndex: " << pack["dimension_index"] << " (";
  if (pack["dimension"].is_null())
    std::cout << "outside the table";
  else
    std::cout << pack["dimension"] << "x" << pack["dimension"];
  std::cout << ")\n"
            << "MusicCount:     " << pack["music_count"] << "\n"
            << "Description:    " << show(pack["description"]) << "\n";
  for (const auto& level : pack["levels"]) {
    if (!level["in_use"].get<bool>()) continue;
    // Counted from 1 as the game shows levels; the JSON keeps its index from 0.
    std::cout << "Level " << level["index"].get<int>() + 1 << ":\n"
              << "  picture: \"" << show(level["picture_title"]) << "\", "
              << level["picture_size"] << " bytes at " << show(level["picture_offset"]) << "\n";
    if (level["song_size"] == 0)
      std::cout << "  song:    none\n";
    else
      std::cout << "  song:    \"" << show(level["song_title"]) << "\", "
                << level["song_size"] << " bytes at " << show(level["song_offset"]) << "\n";
  }
  const auto& problems = pack["problems"];
  if (problems.empty()) {
    std::cout << "No problems found.\n";
  } else {
    std::cout << "Problems:\n";
    for (const auto& problem : problems) std::cout << "  " << show(problem) << "\n";
  }
  const auto& warnings = pack["warnings"];
  if (!warnings.empty()) {
    std::cout << "Warnings:\n";
    for (const auto& warning : warnings) std::cout << "  " << warning.get<std::string>() << "\n";
  }
}

// The two lists stay apart because only Problems make the command fail.
struct ContentFindings {
  std::vector<std::string> Problems;
  std::vector<std::string> Warnings;  // tiles a player cannot tell apart
};

// What the game would find reading each level's blobs: a picture it can't decode, a song it can't
// unpack or that is no YM song, and tiles that look alike. Blobs cut short by the end of the file
// are left to the layout check, which reports them already.
ContentFindings ContentProblems(std::istream& file, const GamepackHeader& header) {
  ContentFindings findings;
  std::vector<std::string>& problems = findings.Problems;
  const std::optional<std::int32_t> dimension = DimensionOf(header.DimensionIndex);
  // The header may be one that failed validation, as info goes on to show damaged packs. A
  // LevelCount of -1 becomes 0 and one of 200 becomes MaxLevels, so the index stays within the
  // header's arrays.
  const int levels = std::clamp<std::int32_t>(header.LevelCount, 0, MaxLevels);
  for (int k = 0; k < levels; ++k) {
    auto blobs = ReadLevelBlobs(file, header, k);
    // One level whose blobs cannot be read does not keep the others from being checked.
    if (!blobs) continue;
    const std::string level = "level " + std::to_string(k + 1);
    if (!blobs->PictureCut && header.PictureSizes[k] >= 0) {
      std::string error;
      // Decoded as the game does: for the board, scaled down where the picture allows.
      std::optional<RgbImage> picture = DecodePicture(blobs->Picture, BoardSide, error);
      if (!picture)
        problems.push_back(level + " picture can't be decoded: " + error);
      else if (dimension)
        for (const TilePair& pair : LookAlikeTiles(*picture, *dimension))
          findings.Warnings.push_back(level + ": " + DescribeLookAlike(pair, *dimension));
    }
    if (header.MusicSizes[k] > 0 && !blobs->SongCut) {
      // A fresh core for each song, so that nothing loaded for one level carries over into the
      // check of the next.
      CYmCore core;
      if (const SongCheck check = CheckLoadedSong(core.LoadSong(blobs->Song), core); !check.Playable())
        problems.push_back(level + " song is not a playable YM song: " + check.Reason);
    }
  }
  return findings;
}

}  // namespace

void RegisterInfoCommand(CLI::App& app) {
  auto* command = app.add_subcommand("info", "Show a gamepack's header, levels and problems");
  // The option values are shared with the callback, which runs after this function has returned.
  auto path = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  command->add_option("PACK", *path, "the gamepack file (.kvx)")->required();
  command->add_flag("--json", *json, "print everything as one JSON object");
  command->footer(
      "Warnings (tiles of a level that look alike) are shown but do not change the exit status. "
      "Exit status: 0 for a sound gamepack, 1 when problems were found, 2 when the file "
      "cannot be read as a gamepack.");
  command->callback([path, json] {
    // Only regular files: a FIFO or a device would block or never end.
    if (!IsRegularFile(*path))
      throw CommandFailed(2, "cannot open " + QuotePath(*path) + ": " +
                                 (std::filesystem::exists(*path) ? "it is not a regular file"
                                                                 : "no such file"));
    // The one stream serves the header, the texts and the level blobs, so it stays open through
    // all the checks.
    std::ifstream file(*path, std::ios::binary);
    if (!file) throw CommandFailed(2, "cannot open " + QuotePath(*path));
    auto header = ReadHeader(file);
    if (!header)
      throw CommandFailed(2, *path + " is not a gamepack: it is shorter than " +
                                 std::to_string(GamepackHeaderSize) + " bytes");
    std::error_code error;
    auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(*path, error));
    if (error) throw CommandFailed(2, "cannot read the size of " + *path);
    // The size limit is enforced before the texts and blobs are read.
    if (static_cast<std::uintmax_t>(fileSize) > MaxGamepackFileBytes)
      throw CommandFailed(2, QuotePath(*path) + " is " + std::to_string(fileSize) +
                                 " bytes, more than a gamepack may have (" +
                                 std::to_string(MaxGamepackFileBytes) + ")");
    nlohmann::json pack = Describe(*header, ReadGamepackTexts(file, *header), fileSize);
    ContentFindings findings = ContentProblems(file, *header);
    // Appended behind the layout problems, so the list shows those first.
    for (auto& problem : findings.Problems) pack["problems"].push_back(problem);
    // Set even when there are no warnings, so the key is present in the JSON and for PrintText.
    pack["warnings"] = findings.Warnings;
    if (*json)
      std::cout << JsonWithVisibleControls(pack.dump(2)) << "\n";
    else
      PrintText(pack);
    // Thrown after the report is printed, only to set exit status 1; the message is empty because
    // the problems have been shown already.
    if (!pack["problems"].empty()) throw CommandFailed(1, "");
  });
}
