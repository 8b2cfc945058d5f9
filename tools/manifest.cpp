// manifest.cpp: reading, checking and writing gamepack manifests.
#include "tools/manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <system_error>

#include "platform/base/fileio.h"
#include "picture/tiles.h"
#include "tools/title_fit.h"
#include "tools/toml_text.h"

namespace {

// Turns manifest text into a Manifest, a Manifest into pack content, and a Manifest back into
// text. ReadManifest parses the TOML and hands the tree to ManifestReader, which records problems
// with their lines and carries on, so one run can report many mistakes. ParseManifest is the
// stricter entry that gives up on any problem that is not a warning. LoadManifestContent then
// passes the settings to the pack builder and ties its findings to manifest lines. Callers share
// one problem list across these steps, and SortProblems puts it in line order without repeats.
int LineOf(const toml::source_region& region) {
  return region.begin.line > 0 ? static_cast<int>(region.begin.line) : 1;
}

std::string Quoted(std::string_view text) { return QuotePath(text); }

// Starts at 1 because entry 0 stands for no countdown, which the messages offer as "none".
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

// Compares without regard to case. The sizes are checked first because std::equal reads as many
// characters from b as a has, and the casts are needed because tolower is undefined for negative
// char values.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Walks the TOML tree and fills a Manifest. A value that is refused adds a problem and the walk
// goes on, so a returned Manifest can be incomplete and the problem list tells whether it is
// usable.
class ManifestReader {
 public:
  explicit ManifestReader(std::vector<ManifestProblem>& problems) : problems_(problems) {}

  void Problem(int line, std::string message) { problems_.push_back({line, std::move(message)}); }

  // A text of at most `limit` characters (texts beyond Windows-1252 go to the pack's text
  // section as well).
  bool Text(const toml::node& node, std::string_view what, std::size_t limit, std::string& out) {
    // The line is taken before any test, so each message below can point at the value. `out` is
    // written only when every test has passed.
    int line = LineOf(node.source());
    // value_exact does no conversion: title = 5 is refused, not read as "5".
    std::optional<std::string> value = node.value_exact<std::string>();
    if (!value) {
      Problem(line, std::string(what) + " must be a text in double quotes");
      return false;
    }
    // The limit counts characters, not bytes: "é" takes two bytes in UTF-8 but counts once.
    const std::optional<std::size_t> characters = Utf8Length(*value);
    if (!characters) {
      Problem(line, std::string(what) + " holds a NUL character");
      return false;
    }
    if (*characters > limit) {
      Problem(line, std::string(what) + " is " + std::to_string(*characters) +
                        " characters long; at most " + std::to_string(limit) + " fit");
      return false;
    }
    out = *value;
    return true;
  }

  bool FileName(const toml::node& node, std::string_view what, std::string& out, int& line) {
    // The line is stored even when the value is refused, so `line` is valid whenever the key was
    // present.
    line = LineOf(node.source());
    std::optional<std::string> value = node.value_exact<std::string>();
    if (!value || value->empty()) {
      Problem(line, std::string(what) + " must be a file name in double quotes");
      return false;
    }
    out = *value;
    return true;
  }

  // Accepts an index or a name in any case, and stores the index either way. A refused value
  // leaves manifest.Difficulty as it was.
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

  // The manifest gives seconds while the pack stores a table index, so the number must be exactly
  // one of the table's entries; nothing is rounded to the nearest.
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
    manifest.DimensionIndex = -1;  // until it is read, so that no tile is measured on a guess
    std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
    if (!value) {
      Problem(line, "dimension must be a whole number from 3 to 7");
      return;
    }
    if (*value < 3 || *value > 7) {
      Problem(line, "dimension " + std::to_string(*value) + " is not 3 to 7");
      return;
    }
    // The index counts from the smallest board: 3 tiles per side become 0 and 7 become 4.
    manifest.DimensionIndex = static_cast<std::int32_t>(*value - 3);
  }

  // `where` is empty for the setting of the whole manifest and " of level 2" for one level. The
  // wording depends on whether a text was given: a wrong word "is not" one of the choices, while
  // another type gets "must be".
  std::optional<PictureFit> Fit(const toml::node& node, const std::string& where) {
    std::optional<std::string> value = node.value_exact<std::string>();
    if (value && SameLetters(*value, "crop")) return PictureFit::Crop;
    if (value && SameLetters(*value, "stretch")) return PictureFit::Stretch;
    Problem(LineOf(node.source()),
            "fit" + (value ? " " + Quoted(*value) : "") + where + (value ? " is not" : " must be") +
                " \"crop\" or \"stretch\"");
    return std::nullopt;
  }

  // A quality of 0 in level 2 gives "jpeg_quality 0 of level 2 is not a whole number from 1 to
  // 100". A text in its place has no number to quote and gives "must be".
  std::optional<int> JpegQuality(const toml::node& node, const std::string& where) {
    std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
    if (value && *value >= 1 && *value <= 100) return static_cast<int>(*value);
    Problem(LineOf(node.source()),
            "jpeg_quality" + (value ? " " + std::to_string(*value) : "") + where +
                (value ? " is not" : " must be") +
                " a whole number from 1 to 100");
    return std::nullopt;
  }

  // Reads one [[level]] table. The keys may come in any order, so rules that involve two keys are
  // checked after the loop.
  void Level(const toml::table& table, int index, Manifest& manifest) {
    ManifestLevel level;
    level.Line = LineOf(table.source());
    std::string which = "level " + std::to_string(index + 1);  // counted from 1, as the game shows them
    bool songTitleGiven = false;
    // Starts as the table's line and moves to the key's own line once song_title is met.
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
      } else if (name == "fit") {
        // An empty result leaves the level without a setting of its own.
        level.Fit = Fit(node, " of " + which);
      } else if (name == "jpeg_quality") {
        level.JpegQuality = JpegQuality(node, " of " + which);
      } else {
        Problem(LineOf(key.source()),
                "unknown key " + Quoted(name) + " in " + which +
                    " (known: title, picture, song_title, song, fit, jpeg_quality)");
      }
    }
    // Tests for the key and not just for an empty name: a picture key with a bad value has been
    // reported by FileName, and a second message would mislead.
    if (level.Picture.empty() && !table.contains("picture"))
      Problem(level.Line, which + " has no \"picture\"");
    if (songTitleGiven && !table.contains("song"))
      Problem(songTitleLine, which + " has a \"song_title\" but no \"song\"");
    // The level is added even when it has problems, so positions in manifest.Levels keep matching
    // the order of the tables.
    manifest.Levels.push_back(std::move(level));
  }

  void Document(const toml::table& root, Manifest& manifest) {
    // One flag for each required key, in the same order as Required below; the two must change
    // together.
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
      } else if (name == "fit") {
        // The result is empty after a bad value, and the manifest then keeps the setting it had.
        if (std::optional<PictureFit> fit = Fit(node, "")) manifest.Fit = *fit;
      } else if (name == "jpeg_quality") {
        if (std::optional<int> quality = JpegQuality(node, "")) manifest.JpegQuality = *quality;
      } else if (name == "level") {
        const toml::array* levels = node.as_array();
        if (!levels || !levels->is_array_of_tables()) {
          Problem(LineOf(node.source()), "levels are written as [[level]] tables");
          continue;
        }
        int index = 0;
        for (const toml::node& element : *levels) {
          // Reported once, at the first table too many. With 13 tables the eleventh gets the
          // message, and the last three are left out of the manifest.
          if (index == MaxLevels)
            Problem(LineOf(element.source()),
                    "more than " + std::to_string(MaxLevels) + " levels; a gamepack holds 10");
          if (index < MaxLevels) Level(*element.as_table(), index, manifest);
          ++index;
        }
      } else {
        Problem(LineOf(key.source()),
                "unknown key " + Quoted(name) +
                    " (known: description, difficulty, countdown, dimension, fit, "
                    "jpeg_quality, [[level]])");
      }
    }
    static constexpr const char* Required[4] = {"description", "difficulty", "countdown",
                                                "dimension"};
    for (int k = 0; k < 4; ++k)
      if (!seen[k]) Problem(1, std::string("the manifest has no ") + Required[k]);
    // Dimension never ran in this case, so the index is set here to the same -1 that it uses for
    // an unread value.
    if (!seen[3]) manifest.DimensionIndex = -1;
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
    // Quote and backslash would end the text or begin an escape, so each gets a backslash in
    // front.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", u);
      out += escape;
    } else {
      // Bytes from 0x80 up also come here, so multi-byte UTF-8 characters pass through whole.
      out += c;
    }
  }
  return out + "\"";
}

// A finding of the pack builder as a problem on the manifest's `line`.
void AddFinding(std::vector<ManifestProblem>& problems, int line, const BuildFinding& finding, bool acceptDamage) {
  // The third value of a ManifestProblem marks it as a warning; where it is left out, the entry is
  // a problem that stops the build.
  switch (finding.What) {
    case BuildFinding::Problem: problems.push_back({line, finding.Message}); break;
    case BuildFinding::Warning: problems.push_back({line, finding.Message, true}); break;
    case BuildFinding::Damage:
      // A damaged file is a problem, or with acceptDamage a warning.
      if (acceptDamage) problems.push_back({line, finding.Message + "; packed as it is", true});
      else problems.push_back({line, finding.Message + "; --force packs it anyway"});
      break;
  }
}

}  // namespace

// Orders the list by line and drops repeats. Two entries are the same only if line, message and
// warning flag all agree.
void SortProblems(std::vector<ManifestProblem>& problems) {
  // Stable, so that the problems of one line keep the order they were found in.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const ManifestProblem& a, const ManifestProblem& b) { return a.Line < b.Line; });
  std::vector<ManifestProblem> once;
  for (ManifestProblem& problem : problems) {
    // Searches everything kept so far, because equal entries need not be neighbours: another
    // message on the same line can stand between them.
    const bool seen = std::any_of(once.begin(), once.end(), [&](const ManifestProblem& other) {
      return other.Line == problem.Line && other.Message == problem.Message &&
             other.Warning == problem.Warning;
    });
    if (!seen) once.push_back(std::move(problem));
  }
  problems = std::move(once);
}

namespace {

// A warning for each title that the game will have to shorten at 100 %.
void WarnAboutLongTitles(const Manifest& manifest, std::vector<ManifestProblem>& problems) {
  // The room depends on the countdown, so this must run after the whole manifest has been read. An
  // index outside the table is measured as no countdown.
  const int room = StatusLineRoom(CountdownSecondsOf(manifest.TimerIndex).value_or(0));
  const int count = static_cast<int>(manifest.Levels.size());
  for (int k = 0; k < count; ++k) {
    const ManifestLevel& level = manifest.Levels[static_cast<std::size_t>(k)];
    const auto warn = [&](const std::string& what, const std::string& title, const std::string& line) {
      const std::optional<std::string> cp1252 = Utf8ToCp1252(line);
      if (!cp1252) return;  // beyond Windows-1252, drawn from fallback fonts this table does not know
      const int width = StatusTextWidth(*cp1252);
      if (width <= room) return;
      problems.push_back({level.Line,
                          what + " " + Quoted(title) + " of level " + std::to_string(k + 1) +
                              " does not fit the game's status line at 100 % (" + std::to_string(width) +
                              " of " + std::to_string(room) + " pixels); the game shortens it with \"…\"",
                          true});
    };
    // The line is measured as the game shows it, with its label and counter: the second of five
    // levels titled Sunset is "Screen: Sunset [2/5]". A longer level count therefore leaves less
    // room for the title.
    warn("the title", level.Title,
         "Screen: " + level.Title + " [" + std::to_string(k + 1) + "/" + std::to_string(count) + "]");
    // Without a song there is no music line to measure.
    if (!level.Song.empty()) warn("the song title", level.SongTitle, "Music: " + level.SongTitle);
  }
}

}  // namespace

// Returns nothing only when the text cannot be parsed at all. Otherwise it returns a Manifest even
// if problems were found, so the caller has to look at the list before building from it.
std::optional<Manifest> ReadManifest(std::string_view text, std::vector<ManifestProblem>& problems) {
  // Runs on the raw text before the parser sees it; a result of 0 means that no key has too many
  // parts.
  if (const int deep = DeepKeyLine(text); deep != 0) {
    problems.push_back({deep, "a key or table name has more than " + std::to_string(MaxKeyParts) +
                                  " dotted parts"});
    return std::nullopt;
  }
  toml::table root;
  try {
    // A syntax error ends the parse, so it yields one problem, while mistakes in the values are
    // collected together by ManifestReader.
    root = ParseTomlText(text);
  } catch (const toml::parse_error& error) {
    problems.push_back({LineOf(error.source()), std::string(error.description())});
    return std::nullopt;
  }
  Manifest manifest;
  ManifestReader(problems).Document(root, manifest);
  WarnAboutLongTitles(manifest, problems);
  return manifest;
}

std::optional<Manifest> ParseManifest(std::string_view text, std::vector<ManifestProblem>& problems) {
  // Remembers where this call's entries begin, so that problems already in the caller's list do
  // not make this manifest fail.
  const std::size_t before = problems.size();
  std::optional<Manifest> manifest = ReadManifest(text, problems);
  // Warnings (a title the game will shorten) leave the manifest usable.
  if (std::any_of(problems.begin() + static_cast<std::ptrdiff_t>(before), problems.end(),
                  [](const ManifestProblem& problem) { return !problem.Warning; }))
    return std::nullopt;
  return manifest;
}

std::optional<GamepackContent> LoadManifestContent(const Manifest& manifest,
                                                   const std::filesystem::path& baseDirectory,
                                                   std::vector<ManifestProblem>& problems,
                                                   bool acceptDamage) {
  // The plan holds one level for each manifest level, in the same order, so that a finding's level
  // number can be used as an index into manifest.Levels.
  PackPlan plan;
  plan.Description = manifest.Description;
  plan.Difficulty = manifest.Difficulty;
  plan.TimerIndex = manifest.TimerIndex;
  plan.DimensionIndex = manifest.DimensionIndex;
  plan.Fit = manifest.Fit;
  plan.JpegQuality = manifest.JpegQuality;
  for (const ManifestLevel& source : manifest.Levels) {
    PlannedLevel level;
    level.Title = source.Title;
    // File names are relative to `baseDirectory`, and an absolute name replaces it. An empty name
    // is skipped because joining it would give the folder itself.
    if (!source.Picture.empty()) level.Picture = baseDirectory / source.Picture;
    level.PictureName = source.Picture;
    // Left empty where the level has no setting of its own; the plan also carries the manifest's
    // general setting.
    level.Fit = source.Fit;
    level.JpegQuality = source.JpegQuality;
    level.SongTitle = source.SongTitle;
    if (!source.Song.empty()) level.Song = baseDirectory / source.Song;
    level.SongName = source.Song;
    plan.Levels.push_back(std::move(level));
  }
  std::vector<LevelFinding> findings;
  std::optional<GamepackContent> content = BuildPackContent(plan, findings, acceptDamage);
  for (const LevelFinding& found : findings) {
    const ManifestLevel& source = manifest.Levels[found.Level];
    // A finding goes to the line of the file name it concerns: the picture's line, or the song's
    // for anything else.
    AddFinding(problems, found.About == LevelFinding::Picture ? source.PictureLine : source.SongLine,
               found.Finding, acceptDamage);
  }
  // Looks at the whole list, unlike ParseManifest, so a problem recorded before this call also
  // withholds the content.
  const bool failed = std::any_of(problems.begin(), problems.end(),
                                  [](const ManifestProblem& p) { return !p.Warning; });
  if (failed || !content) return std::nullopt;
  return content;
}

// Writes text that ReadManifest can read back: indexes become the names, seconds and sizes a user
// would type. The indexes must lie within their tables, since at() throws for any other.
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
  // Shared by the general settings and by each level; a value that is absent writes no line.
  auto fitAndQuality = [&out](std::optional<PictureFit> fit, std::optional<int> quality) {
    if (fit) out += std::string("fit = ") + (*fit == PictureFit::Crop ? "\"crop\"" : "\"stretch\"") + "\n";
    if (quality) out += "jpeg_quality = " + std::to_string(*quality) + "\n";
  };
  // Settings equal to the defaults are left out, while the stretch that kvx extract asks for is
  // written. This has to come before the first [[level]], because in TOML a key after that heading
  // belongs to the level.
  fitAndQuality(manifest.Fit == PictureFit::Crop ? std::nullopt : std::optional(manifest.Fit),
                manifest.JpegQuality == DefaultJpegQuality ? std::nullopt
                                                           : std::optional(manifest.JpegQuality));
  for (const ManifestLevel& level : manifest.Levels) {
    out += "\n[[level]]\n";
    out += "title = " + TomlString(level.Title) + "\n";
    out += "picture = " + TomlString(level.Picture) + "\n";
    // Both song keys depend on the song's file name, because the reader reports a song_title
    // without a song as a problem.
    if (!level.Song.empty()) {
      out += "song_title = " + TomlString(level.SongTitle) + "\n";
      out += "song = " + TomlString(level.Song) + "\n";
    }
    fitAndQuality(level.Fit, level.JpegQuality);
  }
  return out;
}
