// manifest.cpp: reading, checking and writing gamepack manifests.
#include "tools/manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include <toml++/toml.h>

#include "lha/lh5packer.h"
#include "music/song_check.h"
#include "music/ymcore.h"
#include "picture/picture.h"
#include "tools/song_file.h"

namespace {

int LineOf(const toml::source_region& region) {
  return region.begin.line > 0 ? static_cast<int>(region.begin.line) : 1;
}

std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

std::string CountdownChoices() {
  std::string list;
  for (std::size_t k = 1; k < CountdownSeconds.size(); ++k)
    list += std::to_string(CountdownSeconds[k]) + (k + 1 < CountdownSeconds.size() ? ", " : "");
  return list;
}

std::string DifficultyChoices() {
  std::string list;
  for (std::size_t k = 0; k < DifficultyNames.size(); ++k)
    list += Quoted(DifficultyNames[k]) + (k + 1 < DifficultyNames.size() ? ", " : "");
  return list;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

class ManifestReader {
 public:
  explicit ManifestReader(std::vector<ManifestProblem>& problems) : problems_(problems) {}

  void Problem(int line, std::string message) { problems_.push_back({line, std::move(message)}); }

  // A text of at most `limit` Windows-1252 characters.
  bool Text(const toml::node& node, std::string_view what, std::size_t limit, std::string& out) {
    int line = LineOf(node.source());
    std::optional<std::string> value = node.value_exact<std::string>();
    if (!value) {
      Problem(line, std::string(what) + " must be a text in double quotes");
      return false;
    }
    std::optional<std::string> encoded = Utf8ToCp1252(*value);
    if (!encoded) {
      Problem(line, std::string(what) + " holds a character that Windows-1252 cannot encode");
      return false;
    }
    if (encoded->size() > limit) {
      Problem(line, std::string(what) + " is " + std::to_string(encoded->size()) +
                        " characters long; at most " + std::to_string(limit) + " fit");
      return false;
    }
    out = *value;
    return true;
  }

  bool FileName(const toml::node& node, std::string_view what, std::string& out, int& line) {
    line = LineOf(node.source());
    std::optional<std::string> value = node.value_exact<std::string>();
    if (!value || value->empty()) {
      Problem(line, std::string(what) + " must be a file name in double quotes");
      return false;
    }
    out = *value;
    return true;
  }

  void Difficulty(const toml::node& node, Manifest& manifest) {
    int line = LineOf(node.source());
    if (std::optional<std::int64_t> index = node.value_exact<std::int64_t>()) {
      if (*index >= 0 && *index < static_cast<std::int64_t>(DifficultyNames.size())) {
        manifest.Difficulty = static_cast<std::int32_t>(*index);
        return;
      }
      Problem(line, "difficulty " + std::to_string(*index) + " is not 0 to 4 or one of " +
                        DifficultyChoices());
      return;
    }
    if (std::optional<std::string> name = node.value_exact<std::string>()) {
      for (std::size_t k = 0; k < DifficultyNames.size(); ++k)
        if (SameLetters(*name, DifficultyNames[k])) {
          manifest.Difficulty = static_cast<std::int32_t>(k);
          return;
        }
      Problem(line, "difficulty " + Quoted(*name) + " is not one of " + DifficultyChoices());
      return;
    }
    Problem(line, "difficulty must be one of " + DifficultyChoices());
  }

  void Countdown(const toml::node& node, Manifest& manifest) {
    int line = LineOf(node.source());
    if (std::optional<std::string> text = node.value_exact<std::string>()) {
      if (SameLetters(*text, "none")) {
        manifest.TimerIndex = 0;
        return;
      }
      Problem(line, "countdown " + Quoted(*text) + " is not \"none\" or one of " +
                        CountdownChoices() + " seconds");
      return;
    }
    if (std::optional<std::int64_t> seconds = node.value_exact<std::int64_t>()) {
      for (std::size_t k = 0; k < CountdownSeconds.size(); ++k)
        if (CountdownSeconds[k] == *seconds) {
          manifest.TimerIndex = static_cast<std::int32_t>(k);  // 0 seconds: no countdown
          return;
        }
      Problem(line, "countdown " + std::to_string(*seconds) + " is not \"none\" or one of " +
                        CountdownChoices() + " seconds");
      return;
    }
    Problem(line, "countdown must be \"none\" or one of " + CountdownChoices() + " seconds");
  }

  void Dimension(const toml::node& node, Manifest& manifest) {
    int line = LineOf(node.source());
    std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
    if (!value) {
      Problem(line, "dimension must be a whole number from 3 to 7");
      return;
    }
    if (*value < 3 || *value > 7) {
      Problem(line, "dimension " + std::to_string(*value) + " is not 3 to 7");
      return;
    }
    manifest.DimensionIndex = static_cast<std::int32_t>(*value - 3);
  }

  void Level(const toml::table& table, int index, Manifest& manifest) {
    ManifestLevel level;
    level.Line = LineOf(table.source());
    std::string which = "level " + std::to_string(index);
    bool songTitleGiven = false;
    int songTitleLine = level.Line;
    for (auto&& [key, node] : table) {
      std::string_view name = key.str();
      if (name == "title") {
        Text(node, "the title of " + which, MaxTitleLength, level.Title);
      } else if (name == "picture") {
        FileName(node, "the picture of " + which, level.Picture, level.PictureLine);
      } else if (name == "song_title") {
        songTitleGiven = true;
        songTitleLine = LineOf(node.source());
        Text(node, "the song title of " + which, MaxTitleLength, level.SongTitle);
      } else if (name == "song") {
        FileName(node, "the song of " + which, level.Song, level.SongLine);
      } else {
        Problem(LineOf(key.source()), "unknown key " + Quoted(name) + " in " + which +
                                          " (known: title, picture, song_title, song)");
      }
    }
    if (level.Picture.empty() && !table.contains("picture"))
      Problem(level.Line, which + " has no \"picture\"");
    if (songTitleGiven && !table.contains("song"))
      Problem(songTitleLine, which + " has a \"song_title\" but no \"song\"");
    manifest.Levels.push_back(std::move(level));
  }

  void Document(const toml::table& root, Manifest& manifest) {
    bool seen[4] = {};
    for (auto&& [key, node] : root) {
      std::string_view name = key.str();
      if (name == "description") {
        seen[0] = true;
        Text(node, "the description", MaxDescriptionLength, manifest.Description);
      } else if (name == "difficulty") {
        seen[1] = true;
        Difficulty(node, manifest);
      } else if (name == "countdown") {
        seen[2] = true;
        Countdown(node, manifest);
      } else if (name == "dimension") {
        seen[3] = true;
        Dimension(node, manifest);
      } else if (name == "level") {
        const toml::array* levels = node.as_array();
        if (!levels || !levels->is_array_of_tables()) {
          Problem(LineOf(node.source()), "levels are written as [[level]] tables");
          continue;
        }
        int index = 0;
        for (const toml::node& element : *levels) {
          if (index == MaxLevels)
            Problem(LineOf(element.source()),
                    "more than " + std::to_string(MaxLevels) + " levels; a gamepack holds 10");
          if (index < MaxLevels) Level(*element.as_table(), index, manifest);
          ++index;
        }
      } else {
        Problem(LineOf(key.source()),
                "unknown key " + Quoted(name) +
                    " (known: description, difficulty, countdown, dimension, [[level]])");
      }
    }
    static constexpr const char* Required[4] = {"description", "difficulty", "countdown",
                                                "dimension"};
    for (int k = 0; k < 4; ++k)
      if (!seen[k]) Problem(1, std::string("the manifest has no ") + Required[k]);
    if (!root.contains("level")) Problem(1, "the manifest has no [[level]]");
  }

 private:
  std::vector<ManifestProblem>& problems_;
};

// TOML basic string with every character TOML does not allow raw escaped.
std::string TomlString(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::optional<Manifest> ParseManifest(std::string_view text, std::vector<ManifestProblem>& problems) {
  std::size_t before = problems.size();
  toml::table root;
  try {
    root = toml::parse(text);
  } catch (const toml::parse_error& error) {
    problems.push_back({LineOf(error.source()), std::string(error.description())});
    return std::nullopt;
  }
  Manifest manifest;
  ManifestReader(problems).Document(root, manifest);
  if (problems.size() != before) return std::nullopt;
  return manifest;
}

bool CheckPackedSong(std::span<const std::uint8_t> packed, std::string& reason) {
  auto core = std::make_unique<CYmCore>();
  const SongCheck check = CheckLoadedSong(core->LoadSong(packed), *core);
  reason = check.Reason;
  return check.Playable();
}

std::optional<GamepackContent> LoadManifestContent(const Manifest& manifest,
                                                   const std::filesystem::path& baseDirectory,
                                                   std::vector<ManifestProblem>& problems) {
  std::size_t before = problems.size();
  GamepackContent content;
  content.Description = manifest.Description;
  content.Difficulty = manifest.Difficulty;
  content.TimerIndex = manifest.TimerIndex;
  content.DimensionIndex = manifest.DimensionIndex;
  for (const ManifestLevel& source : manifest.Levels) {
    GamepackLevel level;
    level.ScreenName = source.Title;
    level.MusicName = source.SongTitle;
    std::string error;
    std::filesystem::path picturePath = baseDirectory / source.Picture;
    if (auto bytes = packs::ReadFileBytes(picturePath, error)) {
      if (bytes->empty()) {
        problems.push_back({source.PictureLine, Quoted(source.Picture) + " is empty"});
      } else if (!DecodePicture(*bytes, 1, error)) {
        problems.push_back({source.PictureLine, Quoted(source.Picture) +
                                                    " is not a picture the game can show: " +
                                                    error});
      } else {
        level.Picture = std::move(*bytes);
      }
    } else {
      problems.push_back({source.PictureLine, error});
    }
    if (!source.Song.empty()) {
      std::filesystem::path songPath = baseDirectory / source.Song;
      std::optional<SongFile> song = ReadSongFile(songPath.string(), error);
      if (!song) {
        problems.push_back({source.SongLine, Quoted(source.Song) + ": " + error});
      } else {
        std::vector<std::uint8_t> packed;
        std::string reason;
        if (song->Packed) {
          packed = std::move(song->Bytes);
        } else {
          // Raw songs are checked before packing, so that the reason names the song itself.
          auto core = std::make_unique<CYmCore>();
          if (song->Bytes.empty()) {
            reason = "it is empty";
          } else if (const SongCheck check = CheckLoadedSong(core->LoadUnpackedSong(song->Bytes), *core);
                     !check.Playable()) {
            reason = check.Reason;
          } else {
            packed = PackLh5Member(song->Bytes, songPath.filename().string());
          }
        }
        if (reason.empty()) CheckPackedSong(packed, reason);
        if (!reason.empty())
          problems.push_back({source.SongLine, Quoted(source.Song) +
                                                   " is not a song the game can play: " + reason});
        else
          level.Song = std::move(packed);
      }
    }
    content.Levels.push_back(std::move(level));
  }
  if (problems.size() != before) return std::nullopt;
  return content;
}

std::string FormatManifest(const Manifest& manifest) {
  std::string out =
      "# Kelvaro gamepack manifest: build the pack with  kvx create THIS_FILE -o PACK.kvx\n";
  out += "description = " + TomlString(manifest.Description) + "\n";
  out += "difficulty = " + TomlString(DifficultyNames.at(manifest.Difficulty)) + "\n";
  int seconds = CountdownSeconds.at(manifest.TimerIndex);
  out += "countdown = " + (manifest.TimerIndex == 0 ? std::string("\"none\"")
                                                    : std::to_string(seconds)) +
         "  # seconds, or \"none\"\n";
  out += "dimension = " + std::string(Dimensions.at(manifest.DimensionIndex)) +
         "  # tiles per side\n";
  for (const ManifestLevel& level : manifest.Levels) {
    out += "\n[[level]]\n";
    out += "title = " + TomlString(level.Title) + "\n";
    out += "picture = " + TomlString(level.Picture) + "\n";
    if (!level.Song.empty()) {
      out += "song_title = " + TomlString(level.SongTitle) + "\n";
      out += "song = " + TomlString(level.Song) + "\n";
    }
  }
  return out;
}

namespace packs {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "cannot read " + Quoted(path.string()) + ": it is a folder";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + Quoted(path.string()) + ": " +
            std::error_code(errno, std::generic_category()).message();
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
  if (file.bad()) {
    error = "cannot read " + Quoted(path.string());
    return std::nullopt;
  }
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error) {
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      error = "cannot write " + Quoted(path.string()) + ": " +
              std::error_code(errno, std::generic_category()).message();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code code;
  std::filesystem::rename(temporary, path, code);
  if (code) {
    error = "cannot write " + Quoted(path.string()) + ": " + code.message();
    std::filesystem::remove(temporary, code);
    return false;
  }
  return true;
}

}  // namespace packs
