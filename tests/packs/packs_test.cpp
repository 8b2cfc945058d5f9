// packs_test.cpp: gamepack manifests, kvx create / extract / compose, and the packs we ship.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gamepack/gamepack.h"
#include "lha/lh5packer.h"
#include "music/ymcore.h"
#include "picture/picture.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/support/png_writer.h"
#include "tools/manifest.h"
#include "tools/mml.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty rather than failing, so the tests that care whether
// a file exists ask fs::exists as well.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
std::string ReadText(const fs::path& path) {
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}
// Opening for output truncates, so a file written twice holds only the later content. Several
// tests rely on this to replace pack.toml between runs.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
void WriteText(const fs::path& path, const std::string& text) {
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

struct KvxRun {
  // The tool's exit code, or -1 when it did not exit by itself, for example when a signal ended
  // it. No test expects -1, so a crash cannot pass for a refusal.
  int Status = -1;
  std::string Out;
  std::string Err;
};

// Runs the kvx tool with `arguments` (already quoted where needed).
KvxRun RunKvx(const std::string& arguments) {
  // The output goes to a folder of its own, not to the test's folder, because some tests list
  // their folder and compare it entry by entry.
  TempFolder capture;
  std::string command = std::string("'") + KVX_PATH + "' " + arguments + " >'" +
                        (capture / "out").string() + "' 2>'" + (capture / "err").string() + "'";
  int raw = std::system(command.c_str());
  KvxRun run;
  // std::system returns a wait status, not the exit code, so the code has to be taken out with the
  // macros once the process is known to have exited normally.
  run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.Out = ReadText(capture / "out");
  run.Err = ReadText(capture / "err");
  return run;
}
// Wraps a path in single quotes for the shell, so that blanks and most special characters pass
// unchanged. Nothing is escaped, so the path must not hold a single quote itself.
std::string Quote(const fs::path& path) {
  std::string quoted = path.string();
  quoted.insert(quoted.begin(), '\'');
  quoted.push_back('\'');
  return quoted;
}

std::vector<std::uint8_t> SmallJpeg(int width = 24, int height = 24) {
  return EncodeJpeg(GradientPicture(width, height));
}

// Compiles a score to unpacked song bytes. On an error the expectation reports the place and
// message, and an empty vector is returned so that the calling test can carry on without touching
// a missing song.
std::vector<std::uint8_t> ComposeRaw(const std::string& score) {
  ScoreError error;
  std::optional<ComposedSong> song = CompileScore(score, error);
  EXPECT_TRUE(song) << error.Line << ":" << error.Column << ": " << error.Message;
  return song ? WriteYmSong(*song) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> TinySong() { return ComposeRaw("A t200 l8 o4 c d e f g a b > c\n"); }

// The manifest lines that kvx create's report names (FILE:LINE: at the start of a line), in the
// order it names them.
std::vector<int> ReportedLines(const std::string& err, const std::string& manifest) {
  std::vector<int> lines;
  // The colon belongs to the prefix, so a longer path that merely begins with the manifest's name
  // does not match.
  const std::string prefix = manifest + ":";
  for (std::size_t start = 0; start < err.size();) {
    std::size_t end = err.find('\n', start);
    // The last line may lack its newline; it then ends where the text ends, and the step past it
    // finishes the loop.
    if (end == std::string::npos) end = err.size();
    // The digit check skips messages that name the manifest without a line. If the prefix ends the
    // text, the index equals the size, which a const string answers with a NUL, and that is no
    // digit.
    if (err.compare(start, prefix.size(), prefix) == 0 &&
        std::isdigit(static_cast<unsigned char>(err[start + prefix.size()])))
      lines.push_back(std::atoi(err.c_str() + start + prefix.size()));
    start = end + 1;
  }
  return lines;
}

// The picture of level `k` of a gamepack file, unscrambled.
std::vector<std::uint8_t> StoredPicture(const std::vector<std::uint8_t>& pack, int k) {
  // Finds the picture through the header's offset and size, then unscrambles a copy. The pack must
  // really hold level `k`, because the offset is used without a check.
  std::optional<GamepackHeader> header = ParseHeader(pack);
  EXPECT_TRUE(header);
  if (!header) return {};
  auto at = pack.begin() + *PictureOffset(*header, k);
  std::vector<std::uint8_t> picture(at, at + header->PictureSizes[k]);
  // Scrambling undoes itself: running it over the stored bytes gives back the JPEG.
  Scramble(picture);
  return picture;
}

// Red, green and blue stripes side by side, darker towards the top, so that no two tiles of a
// 3 x 3 board look alike whether the picture is cropped or stretched.
RgbImage Stripes(int width, int height) {
  RgbImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Integer division splits the width in three: with 90 pixels, x 0 to 29 gives 0, 30 to 59
      // gives 1 and 60 to 89 gives 2. The result is also the channel that is lit in that stripe.
      const int stripe = x * 3 / width;
      // Runs from 70 in the top row to just under 255 at the bottom: with 60 rows the last one
      // gets 70 + 181 = 251. The lit channel thus stays well above the 20 of the other two.
      const auto light = static_cast<std::uint8_t>(70 + 185 * y / height);
      for (int c = 0; c < 3; ++c) image.Pixels.push_back(c == stripe ? light : 20);
    }
  return image;
}

// ---------------------------------------------------------------------------------------------
// Manifests

struct BadManifest {
  const char* Name;
  // The whole manifest as TOML text. ParseManifest gets nothing else, so the pictures and songs
  // named in it need not exist.
  std::string Text;
  std::vector<std::pair<int, std::string>> Problems;  // line and message, in order
};

std::string Header(const std::string& dimension = "4", const std::string& countdown = "\"none\"",
                   const std::string& difficulty = "\"Easy\"",
                   const std::string& description = "\"A pack\"") {
  return "description = " + description + "\ndifficulty = " + difficulty +
         "\ncountdown = " + countdown + "\ndimension = " + dimension + "\n";
}
const std::string Level = "[[level]]\ntitle = \"One\"\npicture = \"one.jpg\"\n";  // lines 5..7

// Each manifest is refused with exactly its problems, in order.
void ExpectRefusals(const std::vector<BadManifest>& cases) {
  // Compares the whole list at once, so a missing problem, an extra one or a changed order fails
  // the case just as a wrong line or message does.
  for (const BadManifest& bad : cases) {
    std::vector<ManifestProblem> problems;
    EXPECT_FALSE(ParseManifest(bad.Text, problems)) << bad.Name;
    std::vector<std::pair<int, std::string>> got;
    // Only line and message are compared; whether a problem is a mere warning is left out.
    for (const ManifestProblem& problem : problems) got.emplace_back(problem.Line, problem.Message);
    EXPECT_EQ(got, bad.Problems) << bad.Name;
  }
}

TEST(Manifest, EveryBadValueIsReportedWithItsLine) {
  const std::string countdownChoices =
      "\"none\" or one of 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 600, 1200 seconds";
  std::string elevenLevels;
  for (int k = 0; k < 11; ++k) elevenLevels += Level;
  const std::vector<BadManifest> cases = {
      {"dimension too small", Header("2") + Level, {{4, "dimension 2 is not 3 to 7"}}},
      {"dimension too large", Header("8") + Level, {{4, "dimension 8 is not 3 to 7"}}},
      {"dimension as text", Header("\"4\"") + Level,
       {{4, "dimension must be a whole number from 3 to 7"}}},
      {"countdown not in the table", Header("4", "100") + Level,
       {{3, "countdown 100 is not " + countdownChoices}}},
      {"countdown word", Header("4", "\"never\"") + Level,
       {{3, "countdown \"never\" is not " + countdownChoices}}},
      {"unknown difficulty", Header("4", "\"none\"", "\"Extreme\"") + Level,
       {{2, "difficulty \"Extreme\" is not one of \"Very Easy\", \"Easy\", \"Medium\", \"Hard\", "
            "\"Impossible\""}}},
      {"description of 256 characters",
       Header("4", "\"none\"", "\"Easy\"", "\"" + std::string(256, 'd') + "\"") + Level,
       {{1, "the description is 256 characters long; at most 255 fit"}}},
      {"title of 51 characters",
       Header() + "[[level]]\ntitle = \"" + std::string(51, 't') + "\"\npicture = \"a.jpg\"\n",
       {{6, "the title of level 1 is 51 characters long; at most 50 fit"}}},
      {"song title of 51 characters",
       Header() + Level + "song = \"s.ym\"\nsong_title = \"" + std::string(51, 's') + "\"\n",
       {{9, "the song title of level 1 is 51 characters long; at most 50 fit"}}},
      {"title with a NUL", Header() + "[[level]]\ntitle = \"a\\u0000b\"\npicture = \"a.jpg\"\n",
       {{6, "the title of level 1 holds a NUL character"}}},
      {"more than ten levels", Header() + elevenLevels,
       {{35, "more than 10 levels; a gamepack holds 10"}}},
      {"no levels", Header(), {{1, "the manifest has no [[level]]"}}},
      {"level without picture", Header() + Level + "[[level]]\ntitle = \"Two\"\n",
       {{8, "level 2 has no \"picture\""}}},
      {"song title without song", Header() + Level + "song_title = \"Tune\"\n",
       {{8, "level 1 has a \"song_title\" but no \"song\""}}},
      {"misspelt key and the key it lacks",
       "description = \"x\"\ndifficulty = 1\ncountdown = 0\ndimensions = 4\n" + Level,
       {{4, "unknown key \"dimensions\" (known: description, difficulty, countdown, dimension, "
            "fit, jpeg_quality, [[level]])"},
        {1, "the manifest has no dimension"}}},
      {"unknown level key", Header() + Level + "music = \"x.ym\"\n",
       {{8, "unknown key \"music\" in level 1 (known: title, picture, song_title, song, fit, "
            "jpeg_quality)"}}},
      {"fit and quality out of their range",
       Header() + "fit = \"zoom\"\njpeg_quality = 0\n" + Level + "fit = 1\njpeg_quality = 101\n",
       {{5, "fit \"zoom\" is not \"crop\" or \"stretch\""},
        {6, "jpeg_quality 0 is not a whole number from 1 to 100"},
        {10, "fit of level 1 must be \"crop\" or \"stretch\""},
        {11, "jpeg_quality 101 of level 1 is not a whole number from 1 to 100"}}},
      {"levels not as tables", Header() + "level = 3\n",
       {{5, "levels are written as [[level]] tables"}}},
      {"several problems at once", Header("9", "45") + Level + "[[level]]\ntitle = 7\n",
       {{3, "countdown 45 is not " + countdownChoices},
        {4, "dimension 9 is not 3 to 7"},
        {9, "the title of level 2 must be a text in double quotes"},
        {8, "level 2 has no \"picture\""}}},
  };
  ExpectRefusals(cases);
}

TEST(Manifest, SyntaxErrorsCarryTheirLine) {
  std::vector<ManifestProblem> problems;
  EXPECT_FALSE(ParseManifest(Header() + "\n\n[[level]\ntitle = \"x\"\n", problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].Line, 7);
  EXPECT_FALSE(problems[0].Message.empty());
}

TEST(Manifest, KeysOfThousandsOfPartsAreRefusedBeforeTheParserRecursesIntoThem) {
  std::string deep;
  // Thirty thousand parts are far beyond the limit of 64. A parser that descends one call per part
  // could run out of stack on them, so the refusal has to come first.
  for (int i = 0; i < 30000; ++i) deep += "a.";
  // Both forms are tried, since a dotted key and a dotted table name each open nested tables.
  for (const std::string& line : {deep + "a = 1", "[" + deep + "a]"}) {
    std::vector<ManifestProblem> problems;
    EXPECT_FALSE(ParseManifest(Header() + "\n" + line + "\n", problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, 6);
    EXPECT_EQ(problems[0].Message, "a key or table name has more than 64 dotted parts");
  }
  // Dots inside strings and comments are no key's parts.
  std::vector<ManifestProblem> problems;
  // Two hundred dots would exceed the limit of 64 if they were counted, and the accented letters
  // check that characters of several bytes do not upset the search for where a string or comment
  // ends.
  const std::string dots(200, '.');
  // The result is ignored, because this manifest has no level and is refused anyway. Only the
  // complaint about dotted parts must be absent.
  ParseManifest(Header("4", "\"none\"", "\"Easy\"", "\"" + dots + " \xc3\xa9t\xc3\xa9\"") + "# " + dots + " \xc3\xa9\n", problems);
  for (const ManifestProblem& problem : problems)
    EXPECT_EQ(problem.Message.find("dotted parts"), std::string::npos) << problem.Message;
}

// The texts are compared in full, the parser's wording included, so a change of the TOML parser
// can require new expectations here even when the line numbers stay right.
TEST(Manifest, CharactersBeyondAsciiWhereTheParserTestsForWhitespace) {
  // The parser's own syntax errors, naming the text's own character, on the line it stands.
  const std::vector<BadManifest> cases = {
      {"accented bare key", Header() + Level + "dur\u00e9e = 1\n",
       {{8, "Error while parsing key-value pair: expected '=', saw '\u00e9'"}}},
      {"accented value", Header() + Level + "x = \u00e9\n",
       {{8, "Error while parsing value: could not determine value type"}}},
      {"quote inside a bare value", Header() + Level + "x = 7ri=\"\u00e9\"\n",
       {{8, "Error while parsing decimal integer: expected digit, saw 'r'"}}},
      {"after a closing quote run", Header() + Level + "x = \"\"\"a\"\"\"\"\u00e9\n",
       {{8, "Error while parsing key-value pair: expected a comment or whitespace, saw '\u00e9'"}}},
      {"accent right after a backslash",
       Header("4", "\"none\"", "\"Easy\"", "\"\"\"\\\u00e9\"\"\"") + Level,
       {{1, "Error while parsing string: unknown escape sequence '\\\u00e9'"}}},
  };
  ExpectRefusals(cases);
  // In strings and comments they are text; after a line-ending backslash (and the whitespace the
  // parser skips there, U+FEFF among it) the first one keeps its place, and the lines after it
  // keep their numbers.
  std::vector<ManifestProblem> problems;
  std::optional<Manifest> manifest = ParseManifest(
      "# \u00e9t\u00e9\n" +
          Header("4", "\"none\"", "\"Easy\"", "\"\"\"Une \\\n   \u00e9cole \\\r\n\n \U0001F600\"\"\"") +
          "[[level]]\ntitle = \"\u00c9t\u00e9\"\npicture = \"\u00e9.jpg\"\nbad = 1\n",
      problems);
  EXPECT_FALSE(manifest);
  std::vector<std::pair<int, std::string>> got;
  for (const ManifestProblem& problem : problems) got.emplace_back(problem.Line, problem.Message);
  const std::vector<std::pair<int, std::string>> expected = {
      {12, "unknown key \"bad\" in level 1 (known: title, picture, song_title, song, fit, jpeg_quality)"}};
  EXPECT_EQ(got, expected);
  // Emptied so that a message printed for the next manifest really comes from it.
  problems.clear();
  manifest = ParseManifest(
      Header("4", "\"none\"", "\"Easy\"", "\"\"\"Une \\\n  \ufeff \u00e9cole \\\r\n\n \u00e0 voir\"\"\"") +
          "[[level]]\ntitle = \"\u00c9t\u00e9\"\npicture = \"\u00e9.jpg\"\n",
      problems);
  ASSERT_TRUE(manifest) << (problems.empty() ? "" : problems[0].Message);
  // A backslash at a line's end swallows the break, the indentation, the U+FEFF and the blank
  // line, up to the next visible character. The blank before the backslash stays and is what
  // separates the words.
  EXPECT_EQ(manifest->Description, "Une \u00e9cole \u00e0 voir");
  ASSERT_EQ(manifest->Levels.size(), 1u);
  EXPECT_EQ(manifest->Levels[0].Title, "\u00c9t\u00e9");
}

// Uses the largest dimension, the longest countdown and a title of exactly the permitted length,
// so a limit that is off by one would refuse this manifest.
TEST(Manifest, LimitsCountCharactersNotBytesAndAcceptTheTableValues) {
  // 50 accented letters are 100 UTF-8 bytes but 50 Windows-1252 characters.
  std::string title;
  for (int k = 0; k < 50; ++k) title += "\u00e9";
  std::vector<ManifestProblem> problems;
  std::optional<Manifest> manifest =
      ParseManifest(Header("7", "1200", "\"impossible\"") + "[[level]]\ntitle = \"" + title +
                        "\"\npicture = \"a.jpg\"\n",
                    problems);
  ASSERT_TRUE(manifest) << (problems.empty() ? "" : problems[0].Message);
  // Fifty wide letters do not fit the status line at 100 % beside a countdown: a warning only.
  ASSERT_EQ(problems.size(), 1u);
  // The entry is a warning, so the list can be filled although the manifest was accepted. Callers
  // must go by the returned value, not by whether the list is empty.
  EXPECT_TRUE(problems[0].Warning);
  EXPECT_EQ(problems[0].Line, 5);
  EXPECT_NE(problems[0].Message.find("does not fit the game's status line at 100 %"), std::string::npos)
      << problems[0].Message;
  problems.clear();
  // The same manifest with a narrower title gives no warning, which shows that the title caused it
  // and not the other values.
  EXPECT_TRUE(ParseManifest(Header("7", "1200", "\"impossible\"") +
                                "[[level]]\ntitle = \"A title that fits\"\npicture = \"a.jpg\"\n",
                            problems));
  // The first entry is read only when the expectation fails, that is, when there is one.
  EXPECT_TRUE(problems.empty()) << problems[0].Message;
  // Dimensions start at 3, so 7 is index 4.
  EXPECT_EQ(manifest->DimensionIndex, 4);
  // Index 0 stands for no countdown, and the twelve times follow in order, so 1200 seconds is
  // index 12.
  EXPECT_EQ(manifest->TimerIndex, 12);
  // The last of the five difficulties. The manifest spells it in small letters, so the case of the
  // word does not matter.
  EXPECT_EQ(manifest->Difficulty, 4);
  EXPECT_EQ(manifest->Levels.at(0).Title, title);

  // FormatManifest writes what ParseManifest reads back, control characters included.
  manifest->Description = "quote \" backslash \\ tab\t newline\n end";
  // The song is set along with its title, because a level with a song title but no song would be
  // refused when read back.
  manifest->Levels[0].Song = "s.ym";
  manifest->Levels[0].SongTitle = "Tune";
  // The wide title can bring its warning again, so only the returned manifest is checked here, not
  // the list of problems.
  std::optional<Manifest> again = ParseManifest(FormatManifest(*manifest), problems);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Description, manifest->Description);
  EXPECT_EQ(again->Levels[0].Title, title);
  EXPECT_EQ(again->Levels[0].Song, "s.ym");
  EXPECT_EQ(again->TimerIndex, 12);
}

TEST(Create, FileProblemsAreReportedAsFileLineAndNoPackIsWritten) {
  TempFolder dir;
  WriteBytes(dir / "good.jpg", SmallJpeg());
  WriteText(dir / "bad.jpg", "not a picture");
  WriteText(dir / "text.ym", "this is not a song at all");
  WriteBytes(dir / "empty.ym", {});
  // Five levels with one fault each, and titles left out, which is no problem in itself. The line
  // noted beside each is that of the key naming the bad file, not of its [[level]].
  std::string manifest = Header() +
                         "[[level]]\npicture = \"missing.jpg\"\n"           // line 6
                         "[[level]]\npicture = \"bad.jpg\"\n"               // line 8
                         "[[level]]\npicture = \"good.jpg\"\nsong = \"text.ym\"\n"  // line 11
                         "[[level]]\npicture = \"good.jpg\"\nsong = \"empty.ym\"\n"  // line 14
                         "[[level]]\npicture = \"good.jpg\"\nsong = \"nowhere.lzh\"\n";  // 17
  WriteText(dir / "pack.toml", manifest);
  KvxRun run = RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_FALSE(fs::exists(dir / "pack.kvx"));
  const std::string file = (dir / "pack.toml").string();
  // A file that cannot be read is named by its full path, found relative to the manifest's folder,
  // while a file with bad content is named as the manifest writes it.
  EXPECT_NE(run.Err.find(file + ":6: cannot read \"" + (dir / "missing.jpg").string() + "\""),
            std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find(file + ":8: \"bad.jpg\" is not a picture the game can show: "),
            std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find(file + ":11: \"text.ym\" is not a song the game can play: "),
            std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find(file + ":14: \"empty.ym\""), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find(file + ":17: cannot read \"" + (dir / "nowhere.lzh").string() + "\""),
            std::string::npos) << run.Err;
  // All five faults must come out of one run. A tool that stopped at the first would report only
  // one.
  EXPECT_NE(run.Err.find("5 problems; no gamepack written"), std::string::npos) << run.Err;

  // A bad value is reported the same way, with the manifest's name and line.
  WriteText(dir / "pack.toml", Header("12") + "[[level]]\npicture = \"good.jpg\"\n");
  run = RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find(file + ":4: dimension 12 is not 3 to 7"), std::string::npos) << run.Err;
  EXPECT_FALSE(fs::exists(dir / "pack.kvx"));
}

TEST(Create, HeaderAndFileProblemsComeInOnePassInLineOrder) {
  TempFolder dir;
  WriteText(dir / "bad.jpg", "not a picture");
  WriteText(dir / "bad.ym", "not a song");
  WriteText(dir / "pack.toml",
            "description = \"A pack\"\n"
            "difficulty = \"Easy\"\n"
            "countdown = 45\n"                     // 3: not a countdown of the table
            "dimension = 4\n"
            "colour = 1\n"                         // 5: unknown key
            "[[level]]\n"
            "picture = \"missing.jpg\"\n"          // 7: no such file
            "song = \"bad.ym\"\n"                  // 8: not a song
            "[[level]]\n"
            "title = 5\n"                          // 10: not a text
            "picture = \"bad.jpg\"\n"              // 11: not a picture
            "[[level]]\n"
            "picture = \"missing.jpg\"\n");        // 13: the same file, another line
  KvxRun run = RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_FALSE(fs::exists(dir / "pack.kvx"));
  EXPECT_EQ(ReportedLines(run.Err, (dir / "pack.toml").string()),
            (std::vector<int>{3, 5, 7, 8, 10, 11, 13}))
      << run.Err;
  EXPECT_NE(run.Err.find("7 problems; no gamepack written"), std::string::npos) << run.Err;

  // One level, one song: the summary counts in the singular.
  WriteBytes(dir / "good.jpg", SmallJpeg());
  WriteBytes(dir / "tune.ym", TinySong());
  WriteText(dir / "pack.toml", Header() + "[[level]]\npicture = \"good.jpg\"\nsong = \"tune.ym\"\n");
  run = RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  EXPECT_EQ(run.Status, 0) << run.Err;
  // The commas and colon around the counts matter here: a plural "levels" or "songs" would not
  // match.
  EXPECT_NE(run.Out.find(": 1 level, 1 song, "), std::string::npos) << run.Out;
}

TEST(Create, NonSquarePictureIsCroppedToItsCentreOrStretchedWithAWarning) {
  TempFolder dir;
  // At 90 x 60 the sides differ by a third, so cropping takes away visible parts and stretching
  // distorts clearly.
  const std::vector<std::uint8_t> wide = EncodeJpeg(Stripes(90, 60), false, 95);
  WriteBytes(dir / "wide.jpg", wide);
  WriteBytes(dir / "nearly.jpg", EncodeJpeg(Stripes(100, 96), false, 95));  // 4 % apart
  // The keys are written before the first [[level]], so they hold for the whole pack; in TOML, a
  // key placed after it would belong to that level. The options are pasted straight before the
  // path and must end with a blank.
  auto create = [&](const std::string& keys, const std::string& options = "") {
    WriteText(dir / "pack.toml", Header("3") + keys + "[[level]]\npicture = \"wide.jpg\"\n" +
                                     "[[level]]\npicture = \"nearly.jpg\"\n");
    // The earlier pack is removed so that a file found afterwards must come from this run, and a
    // missing one proves that the run wrote none.
    fs::remove(dir / "pack.kvx");
    return RunKvx("create " + options + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  };

  // Cropped (the default): the middle 60 x 60, a quarter red, half green, a quarter blue.
  KvxRun run = create("");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err.find("warning"), std::string::npos) << run.Err;
  std::string error;
  // Cropping 90 to 60 columns keeps columns 15 to 74 of the source. In the result red covers 0 to
  // 14, green 15 to 44 and blue 45 to 59.
  std::optional<RgbImage> cropped = DecodePicture(StoredPicture(ReadBytes(dir / "pack.kvx"), 0), 1 << 20, error);
  ASSERT_TRUE(cropped) << error;
  ASSERT_EQ(cropped->Width, 60);
  ASSERT_EQ(cropped->Height, 60);
  // The probes stay at least four pixels away from the colour borders at 15 and 45, since JPEG
  // smears colours near an edge.
  const struct {
    int X;
    int Channel;  // the one that is lit
  } probes[] = {{5, 0}, {20, 1}, {40, 1}, {55, 2}};
  for (const auto& probe : probes) {
    // Row 40 has a lit value of 70 + 185 * 40 / 60 = 193 against 20 in the other channels, so the
    // threshold of 100 leaves room for JPEG losses on both sides.
    const std::uint8_t* pixel = cropped->Pixels.data() + (40 * 60 + probe.X) * 3;
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(pixel[c] > 100, c == probe.Channel) << "x " << probe.X << " channel " << c;
  }

  // Stretched: stored as it is, with a warning for the picture that is far from square only.
  run = create("fit = \"stretch\"\n");
  ASSERT_EQ(run.Status, 0) << run.Err;
  // Stretching happens when the game shows the picture, so the stored file must equal the source
  // byte by byte, with no new encoding.
  EXPECT_EQ(StoredPicture(ReadBytes(dir / "pack.kvx"), 0), wide);
  const std::string manifest = (dir / "pack.toml").string();
  EXPECT_EQ(ReportedLines(run.Err, manifest), std::vector<int>{7}) << run.Err;
  EXPECT_NE(run.Err.find(manifest + ":7: warning: \"wide.jpg\" is 90 x 60 pixels and looks squeezed"),
            std::string::npos) << run.Err;

  // --strict refuses the squeezed picture; a level's own fit wins over the pack's.
  run = create("fit = \"stretch\"\n", "--strict ");
  // The pack setting is the same as before, and only --strict turns the warning into a refusal.
  EXPECT_EQ(run.Status, 1);
  EXPECT_FALSE(fs::exists(dir / "pack.kvx"));
  EXPECT_NE(run.Err.find("1 warning (--strict); no gamepack written"), std::string::npos) << run.Err;
  // The pack asks for stretching, which --strict would refuse for this picture. The run can only
  // succeed if the level's own "crop" is used.
  WriteText(dir / "pack.toml", Header("3") + "fit = \"stretch\"\n[[level]]\npicture = \"wide.jpg\"\nfit = \"crop\"\n");
  run = RunKvx("create --strict " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  ASSERT_EQ(run.Status, 0) << run.Err;
  std::optional<RgbImage> own = DecodePicture(StoredPicture(ReadBytes(dir / "pack.kvx"), 0), 1 << 20, error);
  ASSERT_TRUE(own) << error;
  EXPECT_EQ(own->Width, 60);
}

TEST(Create, PngPicturesAreStoredAsJpegsOfTheChosenQuality) {
  TempFolder dir;
  const RgbImage gradient = GradientPicture(64, 64);
  WriteBytes(dir / "rgb.png", EncodePng(64, 64, 3, gradient.Pixels));
  std::vector<std::uint8_t> rgba;
  for (std::size_t i = 0; i < gradient.Pixels.size(); i += 3) {
    // Copies the three colour bytes of each pixel and adds an opaque alpha, so both PNGs show the
    // same picture and can be held against the same gradient.
    rgba.insert(rgba.end(), gradient.Pixels.begin() + static_cast<long>(i),
                gradient.Pixels.begin() + static_cast<long>(i) + 3);
    rgba.push_back(255);
  }
  WriteBytes(dir / "rgba.png", EncodePng(64, 64, 4, rgba));
  WriteText(dir / "pack.toml", Header("3") + "jpeg_quality = 95\n" +
                                   "[[level]]\npicture = \"rgb.png\"\n" +
                                   "[[level]]\npicture = \"rgba.png\"\njpeg_quality = 25\n");
  // Running with --strict also shows that neither converting a PNG nor the low quality brings a
  // warning.
  KvxRun run = RunKvx("create --strict " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::vector<std::uint8_t> pack = ReadBytes(dir / "pack.kvx");
  std::vector<std::uint8_t> fine = StoredPicture(pack, 0), coarse = StoredPicture(pack, 1);
  // The pictures look the same, so the smaller file at quality 25 shows that the level's own
  // setting won over the pack's 95.
  EXPECT_LT(coarse.size(), fine.size());
  for (const auto* stored : {&fine, &coarse}) {
    std::string error;
    std::optional<RgbImage> image = DecodePicture(*stored, 1 << 20, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->Width, 64);
    EXPECT_EQ(image->Height, 64);
    double total = 0;
    // The bytes are widened to int before subtracting, so a darker pixel gives a negative
    // difference rather than a conversion the braces would reject.
    for (std::size_t i = 0; i < gradient.Pixels.size(); ++i)
      total += std::abs(int{image->Pixels[i]} - int{gradient.Pixels[i]});
    // The mean error per colour value must stay under 6 of 255, even at quality 25. This would
    // catch swapped channels or shifted rows, which a size check cannot see.
    EXPECT_LT(total / double(gradient.Pixels.size()), 6.0);
  }
  EXPECT_EQ(RunKvx("info " + Quote(dir / "pack.kvx")).Status, 0);

  // A file that only starts like a PNG is reported as a picture the game cannot show.
  std::vector<std::uint8_t> cut = ReadBytes(dir / "rgb.png");
  // Forty bytes keep the PNG signature and the size header but no complete picture, so the file is
  // recognised as a PNG and fails only when it is decoded.
  cut.resize(40);
  WriteBytes(dir / "rgb.png", cut);
  run = RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "other.kvx"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find(":7: \"rgb.png\" is not a picture the game can show: "), std::string::npos)
      << run.Err;
}

TEST(Create, LookAlikeTilesAreWarnedAboutAndStrictRefusesThem) {
  TempFolder dir;
  // A plain sky over the top third: the three tiles of the top row are the same.
  RgbImage picture = GradientPicture(60, 60);
  // The first 20 of 60 rows get one colour. On a 3 x 3 board a tile is 20 pixels high, so this
  // fills exactly the top row of tiles.
  for (std::size_t i = 0; i < std::size_t{60} * 20 * 3; i += 3)
    picture.Pixels[i] = 90, picture.Pixels[i + 1] = 150, picture.Pixels[i + 2] = 230;
  WriteBytes(dir / "sky.jpg", EncodeJpeg(picture, false, 95));
  WriteBytes(dir / "good.jpg", SmallJpeg(60, 60));
  WriteText(dir / "pack.toml", Header("3") + "[[level]]\npicture = \"good.jpg\"\n" +
                                   "[[level]]\ntitle = \"Sky\"\npicture = \"sky.jpg\"\n");
  const std::string manifest = (dir / "pack.toml").string();
  KvxRun run = RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReportedLines(run.Err, manifest), (std::vector<int>{9, 9, 9})) << run.Err;
  // The text stops before the measured difference, which depends on the JPEG encoding and is not
  // pinned.
  const std::string first =
      "level 2: tile 1 (row 1, column 1) and tile 2 (row 1, column 2) look alike (difference ";
  EXPECT_NE(run.Err.find(manifest + ":9: warning: " + first), std::string::npos) << run.Err;

  // kvx info finds the same pairs in the pack, in its text and its JSON.
  KvxRun info = RunKvx("info " + Quote(dir / "pack.kvx"));
  EXPECT_EQ(info.Status, 0) << info.Err;
  // The search for the pair starts at this heading, so the same words elsewhere in the output
  // would not satisfy the test.
  const std::size_t warningsAt = info.Out.find("Warnings:\n");
  ASSERT_NE(warningsAt, std::string::npos) << info.Out;
  EXPECT_NE(info.Out.find("\n  " + first, warningsAt), std::string::npos) << info.Out;
  KvxRun json = RunKvx("info --json " + Quote(dir / "pack.kvx"));
  EXPECT_EQ(json.Status, 0);
  const nlohmann::json warnings = nlohmann::json::parse(json.Out)["warnings"];
  // The first level's gradient adds nothing, so the count stays at the three pairs of the second
  // level.
  ASSERT_EQ(warnings.size(), 3u) << json.Out;
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const nlohmann::json& w) {
    return w.get<std::string>().rfind(first, 0) == 0;
  })) << json.Out;

  // A separate output name is used, because pack.kvx exists from the run without --strict and
  // would hide whether this run wrote a file.
  run = RunKvx("create --strict " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "strict.kvx"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_FALSE(fs::exists(dir / "strict.kvx"));
  EXPECT_NE(run.Err.find("3 warnings (--strict); no gamepack written"), std::string::npos) << run.Err;
}

TEST(Create, DamagedPictureIsRefusedUnlessForced) {
  TempFolder dir;
  const std::vector<std::uint8_t> whole = EncodeJpeg(GradientPicture(64, 64));
  // Cutting the last third leaves the tables and size at the front of the JPEG whole. The decoder
  // can still produce a picture and merely complains about the early end, which is what tells
  // "damaged" from "not a picture".
  WriteBytes(dir / "cut.jpg", std::vector<std::uint8_t>(whole.begin(), whole.begin() + long(whole.size() * 2 / 3)));
  WriteText(dir / "pack.toml", Header() + "[[level]]\npicture = \"cut.jpg\"\n");
  const std::string file = (dir / "pack.toml").string();
  KvxRun run = RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_FALSE(fs::exists(dir / "pack.kvx"));
  EXPECT_NE(run.Err.find(file + ":6: \"cut.jpg\" is damaged (the decoder reports \"Premature end"),
            std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("--force packs it anyway"), std::string::npos) << run.Err;

  run = RunKvx("create --force " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.kvx"));
  EXPECT_EQ(run.Status, 0) << run.Err;
  // With --force the same finding on the same line is lowered from a problem to a warning, and the
  // pack is written.
  EXPECT_NE(run.Err.find(file + ":6: warning: \"cut.jpg\" is damaged"), std::string::npos) << run.Err;
  EXPECT_TRUE(fs::exists(dir / "pack.kvx"));

  // Extracting such a pack says what create will say.
  run = RunKvx("extract " + Quote(dir / "pack.kvx") + " " + Quote(dir / "out"));
  // Damage does not stop an extract. The picture is still handed out, and the user is told that a
  // rebuild will need --force.
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("the picture of level 1 is damaged (Premature end of JPEG file); kvx "
                         "create packs it only with --force"),
            std::string::npos) << run.Err;
}

// ---------------------------------------------------------------------------------------------
// Round trips

TEST(CreateExtract, RoundTripGivesIdenticalBytes) {
  TempFolder dir;
  fs::create_directories(dir / "src");
  WriteBytes(dir / "src/a.jpg", SmallJpeg(40, 30));
  WriteBytes(dir / "src/b.jpg", SmallJpeg(16, 48));
  WriteBytes(dir / "src/c.jpg", SmallJpeg(32, 32));
  WriteBytes(dir / "src/tune.ym", TinySong());
  // An LHA archive file: a level-0 member and the archive's end byte.
  std::vector<std::uint8_t> archive =
      PackLh5Member(ComposeRaw("A t120 l4 o5 c e g e c\n"), "other.ym");
  archive.push_back(0);
  WriteBytes(dir / "src/other.lzh", archive);
  // Level 1 has no song, so that MusicCount has to cover a gap. Stretched pictures are stored
  // as they are, so that extracting gives back the very files.
  WriteText(dir / "src/pack.toml",
            "description = \"Round trip: \u00c9t\u00e9 \\\"quoted\\\"\"\ndifficulty = \"Hard\"\n"
            "countdown = 90\ndimension = 6\nfit = \"stretch\"\n"
            "[[level]]\ntitle = \"First\"\npicture = \"a.jpg\"\nsong_title = \"Tune\"\nsong = \"tune.ym\"\n"
            "[[level]]\ntitle = \"\"\npicture = \"b.jpg\"\n"
            "[[level]]\ntitle = \"Third \u20ac\"\npicture = \"c.jpg\"\nsong_title = \"Other\"\n"
            "song = \"other.lzh\"\n");
  // The pictures are 40 x 30, 16 x 48 and 32 x 32, so all but the last are far from square. The
  // run may therefore warn, and only its exit code is checked.
  KvxRun first = RunKvx("create " + Quote(dir / "src/pack.toml") + " -o " + Quote(dir / "first.kvx"));
  ASSERT_EQ(first.Status, 0) << first.Err;

  KvxRun extract = RunKvx("extract " + Quote(dir / "first.kvx") + " " + Quote(dir / "out"));
  ASSERT_EQ(extract.Status, 0) << extract.Err;
  EXPECT_EQ(extract.Err.find("warning"), std::string::npos) << extract.Err;
  // The extracted files are numbered by level from 0, whatever the source files were called.
  EXPECT_EQ(ReadBytes(dir / "out/level-0.jpg"), ReadBytes(dir / "src/a.jpg"));
  EXPECT_EQ(ReadBytes(dir / "out/level-2.jpg"), ReadBytes(dir / "src/c.jpg"));
  // Level 1 has no song, so no file may appear for it, not even an empty one.
  EXPECT_FALSE(fs::exists(dir / "out/level-1.lzh"));
  // The stored song of level 2 is the archive's member without the end byte.
  EXPECT_EQ(ReadBytes(dir / "out/level-2.lzh"),
            std::vector<std::uint8_t>(archive.begin(), archive.end() - 1));

  KvxRun second = RunKvx("create " + Quote(dir / "out/manifest.toml") + " -o " + Quote(dir / "second.kvx"));
  ASSERT_EQ(second.Status, 0) << second.Err;
  // Equal packs show that the extracted manifest carries everything that create uses, down to the
  // empty title and the quoted words of the description.
  EXPECT_EQ(ReadBytes(dir / "first.kvx"), ReadBytes(dir / "second.kvx"));

  // Extracting again refuses to overwrite, names the files, and writes nothing; --force does.
  fs::remove(dir / "out/level-2.jpg");
  // One picture was deleted beforehand. If the refused extract wrote anything before it noticed
  // the existing files, that picture would be back.
  KvxRun again = RunKvx("extract " + Quote(dir / "first.kvx") + " " + Quote(dir / "out"));
  EXPECT_EQ(again.Status, 1);
  EXPECT_NE(again.Err.find((dir / "out/manifest.toml").string() + " exists"), std::string::npos);
  EXPECT_NE(again.Err.find("use --force"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "out/level-2.jpg"));
  KvxRun forced = RunKvx("extract --force " + Quote(dir / "first.kvx") + " " + Quote(dir / "out"));
  EXPECT_EQ(forced.Status, 0) << forced.Err;
  EXPECT_EQ(ReadBytes(dir / "out/level-2.jpg"), ReadBytes(dir / "src/c.jpg"));
}

// The texts hold characters that Windows-1252 cannot encode. They have to come through in full,
// without question marks, and a pack rebuilt from the extracted manifest must match byte by byte.
TEST(CreateExtract, TextsBeyondWindows1252SurviveInfoExtractAndARebuild) {
  TempFolder dir;
  fs::create_directories(dir / "src");
  WriteBytes(dir / "src/a.jpg", SmallJpeg(32, 32));
  WriteBytes(dir / "src/tune.ym", TinySong());
  WriteText(dir / "src/pack.toml",
            "description = \"東京 — night\"\ndifficulty = \"Easy\"\ncountdown = \"none\"\ndimension = 4\nfit = \"stretch\"\n"
            "[[level]]\ntitle = \"東京タワー\"\npicture = \"a.jpg\"\n"
            "song_title = \"さくら\"\nsong = \"tune.ym\"\n");
  KvxRun first = RunKvx("create " + Quote(dir / "src/pack.toml") + " -o " + Quote(dir / "first.kvx"));
  ASSERT_EQ(first.Status, 0) << first.Err;
  KvxRun info = RunKvx("info --json " + Quote(dir / "first.kvx"));
  ASSERT_EQ(info.Status, 0) << info.Err;
  EXPECT_NE(info.Out.find("\"description\": \"東京 — night\""), std::string::npos) << info.Out;
  EXPECT_NE(info.Out.find("\"picture_title\": \"東京タワー\""), std::string::npos);
  KvxRun extract = RunKvx("extract " + Quote(dir / "first.kvx") + " " + Quote(dir / "out"));
  ASSERT_EQ(extract.Status, 0) << extract.Err;
  EXPECT_EQ(extract.Err.find("warning"), std::string::npos) << extract.Err;
  KvxRun second = RunKvx("create " + Quote(dir / "out/manifest.toml") + " -o " + Quote(dir / "second.kvx"));
  ASSERT_EQ(second.Status, 0) << second.Err;
  EXPECT_EQ(ReadBytes(dir / "first.kvx"), ReadBytes(dir / "second.kvx"));
}

TEST(CreateExtract, ForeignPackKeepsItsContentAndWarnsAboutTheRest) {
  TempFolder dir;
  std::vector<std::uint8_t> song = PackLh5Member(TinySong(), "tune.ym");
  std::vector<std::vector<std::uint8_t>> pictures = {SmallJpeg(20, 20), SmallJpeg(30, 20)};
  GamepackContent content;
  content.Description = "Made elsewhere";
  content.Difficulty = 2;
  content.TimerIndex = 4;
  content.DimensionIndex = 0;
  content.Levels = {{"Picture zero", "", pictures[0], {}}, {"Picture one", "Song one", pictures[1], song}};
  // The header starts out correct for the content and is then spoilt field by field, so that each
  // odd detail can be tied to one of the warnings expected below.
  GamepackHeader header = BuildHeader(content);
  std::memcpy(header.Reserved, "OTHERS!", 7);
  SetText(header.MusicNames[0], "orphan title", "test");  // a song title on a level with no song
  header.Description.Chars[40] = 'x';                     // junk after the description
  header.MusicCount = 3;                                  // a third song slot past the levels
  // Has to match the five junk bytes, since the layout places the data by the sizes in the header.
  header.MusicSizes[2] = 5;
  std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
  // One entry for each song slot the header counts: none for level 0, the real song for level 1
  // and the junk for the slot that has no level.
  std::vector<std::vector<std::uint8_t>> songs = {{}, song, junk};
  std::vector<std::uint8_t> file = WriteGamepackLayout(header, songs, pictures);
  file.insert(file.end(), {9, 9, 9});  // bytes after the last picture
  WriteBytes(dir / "foreign.kvx", file);

  KvxRun extract = RunKvx("extract " + Quote(dir / "foreign.kvx") + " " + Quote(dir / "out"));
  ASSERT_EQ(extract.Status, 0) << extract.Err;
  // One text for each thing that was added to the clean pack. All of them must appear in the same
  // run, since the extract reports losses and goes on.
  for (const char* expected :
       {"reserved bytes are not kept", "\"orphan title\" of level 1 is not kept",
        "bytes after the end of the texts", "unused level slots 2 to 9",
        "MusicCount 3 becomes 2; the 5 song-area bytes that belong to no level are not kept",
        "3 bytes after the last picture are not kept"})
    EXPECT_NE(extract.Err.find(expected), std::string::npos) << expected << "\n" << extract.Err;

  KvxRun create = RunKvx("create " + Quote(dir / "out/manifest.toml") + " -o " + Quote(dir / "again.kvx"));
  ASSERT_EQ(create.Status, 0) << create.Err;
  // The rebuilt pack equals the one written from the content alone: everything foreign is gone,
  // and the levels, their order and the settings are untouched.
  EXPECT_EQ(ReadBytes(dir / "again.kvx"), WriteGamepack(content));
}

TEST(SafeFiles, NoCommandOverwritesItsInputOrReadsASpecialFileOrWritesThroughAPlantedLink) {
  TempFolder dir;
  WriteBytes(dir / "a.jpg", SmallJpeg());
  WriteBytes(dir / "tune.ym", TinySong());
  WriteText(dir / "tune.mml", "A t200 l8 o4 c d e f g\n");
  WriteText(dir / "pack.toml", Header("3") + "[[level]]\ntitle = \"t\"\npicture = \"a.jpg\"\nfit = \"stretch\"\n");
  // Opening a FIFO that nobody writes to blocks, so a tool that simply opened it would hang here
  // rather than fail. The kind of file has to be looked at first.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", dir / "null-link");
  WriteText(dir / "huge.kvx", "");
  // One byte more than 1 GiB, so the refusal must come from the size of the file and not from
  // reading it.
  fs::resize_file(dir / "huge.kvx", (std::uintmax_t(1) << 30) + 1);  // sparse: costs no disk
  // Copies of the inputs as they were, to be compared once all the commands have run.
  const std::vector<std::uint8_t> manifest = ReadBytes(dir / "pack.toml");
  const std::vector<std::uint8_t> picture = ReadBytes(dir / "a.jpg");
  const std::vector<std::uint8_t> song = ReadBytes(dir / "tune.ym");
  const std::vector<std::uint8_t> score = ReadBytes(dir / "tune.mml");
  // The command line as passed to RunKvx and a part of the message it must fail with.
  struct Case { std::string arguments; std::string reason; };
  const Case cases[] = {
      {"create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "pack.toml"), "it is the input"},
      {"create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "a.jpg"), "it is the input"},
      {"compose " + Quote(dir / "tune.mml") + " -o " + Quote(dir / "tune.mml"), "it is the input"},
      {"render " + Quote(dir / "tune.ym") + " " + Quote(dir / "tune.ym"), "it is the input"},
      // Streams are written into (devices, FIFOs, "-"), but not through a planted symlink.
      {"render " + Quote(dir / "tune.ym") + " " + Quote(dir / "null-link"), "is a symbolic link to a device"},
      {"compose " + Quote(dir / "tune.mml") + " -o " + Quote(dir.path()), "it is a folder"},
      {"create " + Quote(dir / "fifo") + " -o " + Quote(dir / "x.kvx"), "is not a regular file"},
      {"compose " + Quote(dir / "fifo") + " -o " + Quote(dir / "x.ym"), "is not a regular file"},
      {"info " + Quote(dir / "fifo"), "is not a regular file"},
      {"extract " + Quote(dir / "fifo") + " " + Quote(dir / "x"), "is not a regular file"},
      {"create /dev/zero -o " + Quote(dir / "x.kvx"), "is not a regular file"},
      {"info " + Quote(dir / "huge.kvx"), "more than a gamepack may have"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    KvxRun run = RunKvx(c.arguments);
    // Any nonzero code will do, since the commands do not share one code for refusals; the reason
    // in the message tells the cases apart.
    EXPECT_NE(run.Status, 0);
    EXPECT_NE(run.Err.find(c.reason), std::string::npos) << run.Err;
  }
  // A message alone would not prove that nothing was overwritten, so every file that served as
  // both input and output is compared with its earlier bytes.
  EXPECT_EQ(ReadBytes(dir / "pack.toml"), manifest);
  EXPECT_EQ(ReadBytes(dir / "a.jpg"), picture);
  EXPECT_EQ(ReadBytes(dir / "tune.ym"), song);
  EXPECT_EQ(ReadBytes(dir / "tune.mml"), score);
  EXPECT_FALSE(fs::exists(dir / "x.kvx"));
  EXPECT_FALSE(fs::exists(dir / "x"));

  // A render that fails keeps the WAV that was there, and leaves no partial file beside it.
  WriteText(dir / "old.wav", "an earlier rendering");
  // Begins with a valid YM6 magic and check string, so it passes for a song at first and fails
  // only when the rest of the header is missing.
  WriteText(dir / "broken.ym", "YM6!LeOnArD! and nothing more");
  KvxRun failed = RunKvx("render " + Quote(dir / "broken.ym") + " " + Quote(dir / "old.wav"));
  EXPECT_NE(failed.Status, 0);
  EXPECT_EQ(ReadText(dir / "old.wav"), "an earlier rendering");
  // Looks for names that begin with ".kvx-": rfind with position 0 can match only at the start of
  // the name, so npos means there is no such prefix.
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().rfind(".kvx-", 0), std::string::npos) << entry.path();
}

TEST(Extract, WritesAWholeNewFolderAndForceReplacesOnlyAnEarlierExtract) {
  TempFolder dir;
  WriteBytes(dir / "a.jpg", SmallJpeg());
  WriteText(dir / "pack.toml", Header("3") + "[[level]]\ntitle = \"t\"\npicture = \"a.jpg\"\nfit = \"stretch\"\n");
  ASSERT_EQ(RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "p.kvx")).Status, 0);
  fs::create_directory(dir / "empty");
  // An existing folder is accepted without --force as long as it is empty.
  EXPECT_EQ(RunKvx("extract " + Quote(dir / "p.kvx") + " " + Quote(dir / "empty")).Status, 0);
  EXPECT_TRUE(fs::exists(dir / "empty/manifest.toml"));

  // An earlier extract with a stale file: refused without --force, replaced whole with it.
  WriteText(dir / "empty/level-7.jpg", "stale");
  KvxRun refused = RunKvx("extract " + Quote(dir / "p.kvx") + " " + Quote(dir / "empty"));
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Err.find("use --force"), std::string::npos) << refused.Err;
  EXPECT_EQ(RunKvx("extract --force " + Quote(dir / "p.kvx") + " " + Quote(dir / "empty")).Status, 0);
  // The stale file is gone, not just joined by the new ones, so the folder was replaced as a
  // whole. It could be removed because its name is one that an extract itself writes.
  EXPECT_FALSE(fs::exists(dir / "empty/level-7.jpg"));
  EXPECT_TRUE(fs::exists(dir / "empty/level-0.jpg"));

  // A folder holding anything else is never replaced, not even with --force.
  WriteText(dir / "empty/notes.txt", "mine");
  KvxRun foreign = RunKvx("extract --force " + Quote(dir / "p.kvx") + " " + Quote(dir / "empty"));
  EXPECT_EQ(foreign.Status, 1);
  EXPECT_NE(foreign.Err.find("notes.txt"), std::string::npos) << foreign.Err;
  EXPECT_EQ(ReadText(dir / "empty/notes.txt"), "mine");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // Besides the refused extract leaving the user's note alone, no temporary folder may remain
  // beside the target after any of the runs so far.
  EXPECT_EQ(left, (std::vector<std::string>{"a.jpg", "empty", "p.kvx", "pack.toml"}));

  // The pack itself lying in the folder under a name an extract writes (or linked there) is
  // never removed by the replacement.
  fs::remove(dir / "empty/notes.txt");
  fs::copy_file(dir / "p.kvx", dir / "empty/level-7.jpg");
  const std::vector<std::uint8_t> pack = ReadBytes(dir / "empty/level-7.jpg");
  // Here the pack lies under a name that an extract may replace, so the check by name alone would
  // let it be deleted while it is the very input.
  KvxRun own = RunKvx("extract --force " + Quote(dir / "empty/level-7.jpg") + " " + Quote(dir / "empty"));
  EXPECT_EQ(own.Status, 1);
  EXPECT_NE(own.Err.find("is the gamepack being extracted"), std::string::npos) << own.Err;
  EXPECT_EQ(ReadBytes(dir / "empty/level-7.jpg"), pack);
  fs::remove(dir / "empty/level-7.jpg");
  // A hard link gives the same file a second name with a different path. Only comparing the files
  // themselves, not their paths, can find that the folder holds the pack.
  fs::create_hard_link(dir / "p.kvx", dir / "empty/level-3.lzh");
  EXPECT_EQ(RunKvx("extract --force " + Quote(dir / "p.kvx") + " " + Quote(dir / "empty")).Status, 1);
  // Both names must survive the refusal, the one given on the command line and the one inside the
  // folder.
  EXPECT_TRUE(fs::exists(dir / "p.kvx"));
  EXPECT_TRUE(fs::exists(dir / "empty/level-3.lzh"));
}

// "out/" and "out/." name the folder "out" itself, as a shell's completion writes them.
TEST(Extract, AFolderNamedWithATrailingSlashOrDotIsThatFolder) {
  TempFolder dir;
  WriteBytes(dir / "a.jpg", SmallJpeg());
  WriteText(dir / "pack.toml", Header("3") + "[[level]]\ntitle = \"t\"\npicture = \"a.jpg\"\nfit = \"stretch\"\n");
  ASSERT_EQ(RunKvx("create " + Quote(dir / "pack.toml") + " -o " + Quote(dir / "p.kvx")).Status, 0);
  // "out/" comes twice on purpose: the first run has to create the folder, the second has to
  // replace it.
  for (const std::string target : {"out/", "out/", "out/."}) {
    // From the second round on the folder holds an earlier extract, which is replaced only with
    // --force.
    const std::string force = fs::exists(dir / "out") ? "--force " : "";
    KvxRun run = RunKvx("extract " + force + Quote(dir / "p.kvx") + " " + Quote(dir.path().string() + "/" + target));
    EXPECT_EQ(run.Status, 0) << target << ": " << run.Err;
    std::vector<std::string> inside;
    for (const auto& entry : fs::directory_iterator(dir / "out")) inside.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(inside.begin(), inside.end());
    EXPECT_EQ(inside, (std::vector<std::string>{"level-0.jpg", "manifest.toml"})) << target;
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // Had the slash or dot been taken as part of the name, a stray entry would show up here or
  // inside the folder.
  EXPECT_EQ(left, (std::vector<std::string>{"a.jpg", "out", "p.kvx", "pack.toml"}));
}

TEST(Extract, DamagedPacksGetAClearErrorAndNothingIsWritten) {
  TempFolder dir;
  WriteBytes(dir / "short.kvx", std::vector<std::uint8_t>(100, 7));
  KvxRun run = RunKvx("extract " + Quote(dir / "short.kvx") + " " + Quote(dir / "out"));
  // Code 2 is for input that cannot be used as a gamepack at all, whether it is missing or not
  // one; a pack that is recognised but damaged gives 1.
  EXPECT_EQ(run.Status, 2);
  EXPECT_NE(run.Err.find("not a gamepack"), std::string::npos) << run.Err;

  GamepackContent content;
  content.Levels = {{"Only", "", SmallJpeg(), {}}};
  std::vector<std::uint8_t> file = WriteGamepack(content);
  // The header stays whole and still promises the full picture, so the damage shows only when its
  // sizes are held against the length of the file.
  file.resize(file.size() - 10);  // the picture runs past the end of the file
  WriteBytes(dir / "cut.kvx", file);
  run = RunKvx("extract " + Quote(dir / "cut.kvx") + " " + Quote(dir / "out"));
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("damaged"), std::string::npos) << run.Err;
  // The output folder must not even be created, so the pack has to be checked before anything is
  // made.
  EXPECT_FALSE(fs::exists(dir / "out"));

  run = RunKvx("extract " + Quote(dir / "missing.kvx") + " " + Quote(dir / "out"));
  EXPECT_EQ(run.Status, 2);
}

// ---------------------------------------------------------------------------------------------
// Scores

TEST(Compose, ScoreErrorsGiveLineColumnAndMessage) {
  struct BadScore {
    std::string Score;
    // Both count from 1. In "A t300 c" the voice name is column 1, the blank 2, and the faulty
    // command starts at 3.
    int Line, Column;
    std::string Message;
  };
  // Some numbers follow from the defaults and limits. A lone "c" lasts 25 frames, a quarter at
  // tempo 120 and 50 frames a second, so loop frame 100 is too late. At tempo 32 a whole note
  // takes 7.5 seconds, or 375 frames, so 240 of them fill 30 minutes and the nested repeats fail
  // long before they are played out. In the last case the voice's first command is in column 3,
  // which puts number 2000001 in column 2000003.
  const std::vector<BadScore> cases = {
      {"A t300 c", 1, 3, "tempo 300 is outside 32 to 255"},
      {"A t", 1, 3, "T needs a number (tempo)"},
      {"A c4 x", 1, 6, "unknown command 'x'"},
      {"A c 4", 1, 5, "a number must follow its command directly"},
      {"A o9 c", 1, 3, "octave 9 is outside 1 to 8"},
      {"\nA o8 c > c", 2, 8, "'>' goes above octave 8"},
      {"A o1 <", 1, 6, "'<' goes below octave 1"},
      {"A c65", 1, 4, "note length 65 is outside 1 to 64"},
      {"A v16 c", 1, 3, "volume 16 is outside 0 to 15"},
      {"A y0 c", 1, 3, "tone/noise mix 0 is outside 1 to 3"},
      {"A c [d e", 1, 5, "'[' is never closed by ']'"},
      {"A c d]", 1, 6, "']' without a matching '['"},
      {"A c & r", 1, 5, "'&' must be followed by a note, not a rest"},
      {"A r & c", 1, 5, "'&' must follow a note"},
      {"A c $ [d $]2", 1, 10, "the loop point '$' cannot be inside a repeat"},
      {"A c $ d\nB c $ d", 2, 5, "a second loop point '$' (another voice has one)"},
      {"#loop 100\nA c", 1, 1, "the loop point (frame 100) is at or after the end of the song (25 frames)"},
      {"#title x\n  #tempo 3", 2, 3, "unknown directive '#tempo' (known: #title, #author, #comment, #loop, #format)"},
      {"#title x\n#title y\nA c", 2, 1, "a second #title line"},
      {"#format YM7", 1, 1, "#format is YM5 or YM6, not 'YM7'"},
      {"#author \u2713\nA c", 1, 1, "#author holds a character that Windows-1252 cannot encode"},
      {"A c\nD e", 2, 1, "a line starts with voice names (A, B, C) and a blank, a #directive or ';'"},
      {"Ad e", 1, 1, "a line starts with voice names (A, B, C) and a blank, a #directive or ';'"},
      {"; nothing but a comment\nA r1", 1, 1, "the score has no notes"},
      {"A t32 [[[c1]255]255]255", 1, 10, "the song would be longer than 30 minutes"},
      {"A [[[[v1]255]255]255]255 c", 1, 7, "the repeats expand to too many commands"},
      // Passes through empty repeats count too, or this would run for 255^16 passes.
      {"A " + std::string(16, '[') + "]255]255]255]255]255]255]255]255]255]255]255]255]255]255]255]255 c",
       1, 18, "the repeats expand to too many commands"},
      // Parsing stops where a voice could no longer be compiled.
      {"A c\nB " + std::string(2'000'001, 'r'), 2, 2'000'003, "the voice has more than 2000000 commands"},
  };
  for (const BadScore& bad : cases) {
    // A fresh error for each score, so that no place or message of an earlier case can satisfy
    // this one.
    ScoreError error;
    EXPECT_FALSE(CompileScore(bad.Score, error)) << bad.Score;
    EXPECT_EQ(error.Line, bad.Line) << bad.Score;
    EXPECT_EQ(error.Column, bad.Column) << bad.Score;
    EXPECT_EQ(error.Message, bad.Message) << bad.Score;
  }

  // The tool prints SCORE:LINE:COLUMN: message and writes no song.
  TempFolder dir;
  WriteText(dir / "bad.mml", "#title Bad\nA c d e\nB o4 c q9 d\n");
  KvxRun run = RunKvx("compose " + Quote(dir / "bad.mml") + " -o " + Quote(dir / "bad.ym"));
  EXPECT_EQ(run.Status, 1);
  // The third line reads "B o4 c q9 d", where "q9" starts in column 8.
  EXPECT_NE(run.Err.find((dir / "bad.mml").string() + ":3:8: gate time 9 is outside 1 to 8"),
            std::string::npos) << run.Err;
  EXPECT_FALSE(fs::exists(dir / "bad.ym"));
}

// Reads a voice's tone period from interleaved frames, where all values of one register stand
// together. Voice v uses register 2v for the low byte and 2v + 1 for the high one: voice 1 at
// frame 5 of 80 is found at 2 * 80 + 5 = 165 and 3 * 80 + 5 = 245 past the data offset.
int PeriodAt(const std::vector<std::uint8_t>& ym, std::size_t dataOffset, int frames, int voice,
             int frame) {
  return ym[dataOffset + (2 * voice) * frames + frame] +
         256 * ym[dataOffset + (2 * voice + 1) * frames + frame];
}

TEST(Compose, SongLoadsAsItsKindWithTheNotesWhereTheScorePutsThem) {
  // T150: a quarter note is 20 frames, a whole note 80.
  const std::string score =
      "#title  Test Tune\n#author Tester\n#comment   spaced out   \n"
      "A t150 l4 o4 v12 a $ > c < r e      ; A4, C5, rest, E4\n"
      "B t150 v10 o2 a1                    ; A2 for the whole bar\n"
      "C t150 l8 v9 y2 w7 c r c r r2       ; noise taps\n";
  TempFolder dir;
  WriteText(dir / "tune.mml", score);
  KvxRun run = RunKvx("compose " + Quote(dir / "tune.mml") + " -o " + Quote(dir / "tune.ym"));
  ASSERT_EQ(run.Status, 0) << run.Err;
  std::vector<std::uint8_t> ym = ReadBytes(dir / "tune.ym");

  // The header as the loader reads it: magic, check string, frames, interleaved, no drums,
  // 2 MHz, 50 Hz, loop frame, no extra data, three texts; "End!" after the frames.
  ASSERT_GT(ym.size(), 34u);
  EXPECT_EQ(std::string(ym.begin(), ym.begin() + 12), "YM6!LeOnArD!");
  // Numbers are stored high byte first. In order: 80 frames, attributes with the interleaved bit,
  // 0 drums, a clock of 0x001E8480 = 2000000, rate 50, loop frame 20 and 0 extra bytes. The loop
  // is 20 because "$" follows one quarter note in voice A.
  const std::vector<std::uint8_t> fields = {0, 0, 0, 80, 0, 0, 0, 1, 0, 0, 0x00, 0x1E, 0x84,
                                            0x80, 0, 50, 0, 0, 0, 20, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(ym.begin() + 12, ym.begin() + 34), fields);
  // The length is given because the text holds NULs, at which the constructor would otherwise
  // stop. The 28 includes the NUL that ends the literal, which serves as the end of the comment.
  const std::string expectedTexts("Test Tune\0Tester\0spaced out\0", 28);
  EXPECT_EQ(std::string(ym.begin() + 34, ym.begin() + 62), expectedTexts);
  // The fixed header takes 34 bytes and the three texts 28, so the registers start at 62.
  const std::size_t data = 62;
  ASSERT_EQ(ym.size(), data + 16 * 80 + 4);
  EXPECT_EQ(std::string(ym.end() - 4, ym.end()), "End!");

  auto reg = [&](int r, int frame) { return ym[data + r * 80 + frame]; };
  for (int f = 0; f < 80; ++f) {
    int expectedA = f < 20 ? TonePeriodFor(440.0) : f < 40 ? TonePeriodFor(523.2511) : TonePeriodFor(329.6276);
    // During the rest, frames 40 to 59, the period makes no sound, so its value is left open and
    // only the volume is checked.
    if (f < 40 || f >= 60) {
      EXPECT_EQ(PeriodAt(ym, data, 80, 0, f), expectedA) << "frame " << f;
    }
    EXPECT_EQ(reg(8, f), f >= 40 && f < 60 ? 0 : 12) << "voice A volume, frame " << f;
    EXPECT_EQ(PeriodAt(ym, data, 80, 1, f), TonePeriodFor(110.0)) << "frame " << f;
    EXPECT_EQ(reg(9, f), 10);
    // With eighth notes of 10 frames, "c r c r" sounds in frames 0 to 9 and 20 to 29, and the half
    // rest fills the other 40.
    bool tap = f < 10 || (f >= 20 && f < 30);
    EXPECT_EQ(reg(10, f), tap ? 9 : 0) << "frame " << f;
    // Mixer: tone on for A (not during its rest) and B; noise only for C's taps.
    int mixer = 0x3F & ~0x02 & ~(f >= 40 && f < 60 ? 0 : 0x01) & ~(tap ? 0x20 : 0);
    // A mixer bit of 0 switches its source on. Bits 0 and 1 are the tones of A and B, and bit 5 is
    // the noise of C. Frame 0 gives 0x1C with all three on, frame 10 gives 0x3C without the noise,
    // and frame 45 gives 0x3D with only B sounding.
    EXPECT_EQ(reg(7, f), mixer) << "frame " << f;
    EXPECT_EQ(reg(13, f), 0xFF) << "no envelope restarts";
    EXPECT_EQ(reg(14, f), 0);
    EXPECT_EQ(reg(15, f), 0);
  }
  // The period is the clock divided by 16 times the frequency: 2000000 / (16 * 440) is about
  // 284.1. Pinning one number keeps the comparisons above from resting on TonePeriodFor alone.
  EXPECT_EQ(TonePeriodFor(440.0), 284);
  // Register 6 is the noise period, set by "w7" in voice C.
  EXPECT_EQ(reg(6, 0), 7);

  // The loader takes it as a YM6 song, raw and packed, and it renders to sound.
  CYmCore core;
  ASSERT_TRUE(core.LoadSong(PackLh5Member(ym, "tune.ym")));
  EXPECT_EQ(core.SongFormat(), sfYm6);
  EXPECT_EQ(core.Song().FrameCount, 80u);
  EXPECT_EQ(core.Song().LoopFrame, 20);
  EXPECT_EQ(core.Song().SongName, "Test Tune");
  EXPECT_EQ(core.Song().Author, "Tester");
  EXPECT_EQ(core.Song().Comment, "spaced out");
  EXPECT_EQ(core.Song().ChipClock, 2'000'000);
  // The loaded song counts its rate in thousandths of a hertz, while the file stores plain 50.
  EXPECT_EQ(core.Song().SongRate, 50'000);
  core.SetVolume(128);
  core.ResetChip(false);
  core.FrameStepper();
  ASSERT_GT(core.OutCount(), 0);
  // Reads the first buffer as 16-bit values, so this relies on the core's settings before any
  // other buffer or sample size is chosen.
  const auto* samples = reinterpret_cast<const std::int16_t*>(core.BufferData(0));
  int loud = 0;
  // Counts values clearly away from zero. A tenth of the buffer is enough, since the test asks for
  // audible sound and not for an exact waveform.
  for (int k = 0; k < core.OutCount(); ++k) loud += samples[k] > 500 || samples[k] < -500;
  EXPECT_GT(loud, core.OutCount() / 10);

  // #format YM5 gives a YM5 song.
  std::vector<std::uint8_t> ym5 = ComposeRaw("#format ym5\nA c d e\n");
  ASSERT_TRUE(core.LoadUnpackedSong(ym5));
  EXPECT_EQ(core.SongFormat(), sfYm5);
  // Without a tempo or length in the score each note is a quarter of 25 frames, so three notes
  // make 75. The same core is used again, so nothing of the YM6 song may linger.
  EXPECT_EQ(core.Song().FrameCount, 75u);
}

TEST(Compose, EnvelopeTiesDecayAndRepeats) {
  ScoreError error;
  // Envelope notes restart the envelope at their first frame only; a tie does not restart it;
  // K lowers the volume one step every K frames; a repeat plays its body again.
  std::optional<ComposedSong> song = CompileScore(
      "A t150 l4 o4 s10 m300 c & d v15 k5 q4 [e]2 n37\n", error);
  ASSERT_TRUE(song) << error.Message;
  // Five quarter notes of 20 frames: the tied pair, the repeated E twice, and the last note.
  ASSERT_EQ(song->Frames.size(), 100u);
  const auto& frames = song->Frames;
  EXPECT_EQ(frames[0][13], 10);
  // The envelope period is split like a tone period, low byte in register 11 and high byte in 12:
  // 300 is 44 + 256 * 1.
  EXPECT_EQ(frames[0][11] + 256 * frames[0][12], 300);
  // Bit 4 of the volume register hands the volume over to the envelope, so the low four bits carry
  // no level here.
  EXPECT_EQ(frames[0][8], 0x10);
  // The value 0xFF leaves the envelope running. Any other value in register 13 would restart it,
  // even the same shape again, so the tied D at frame 20 must show 0xFF too.
  for (int f = 1; f < 40; ++f) EXPECT_EQ(frames[f][13], 0xFF) << f;
  EXPECT_EQ(frames[20][0] + 256 * frames[20][1], TonePeriodFor(293.6648));  // D4, tied
  EXPECT_EQ(frames[40][8], 15);
  EXPECT_EQ(frames[44][8], 15);
  // The note starts at frame 40 with volume 15, and "k5" takes one step off after five frames: 15
  // up to frame 44, then 14 up to 49.
  EXPECT_EQ(frames[45][8], 14);
  EXPECT_EQ(frames[49][8], 14);
  EXPECT_EQ(frames[50][8], 0);  // q4: the second half of the note is silent
  EXPECT_EQ(frames[60][8], 15);  // the repeat's second E attacks again
  EXPECT_EQ(frames[60][0] + 256 * frames[60][1], TonePeriodFor(329.6276));
  // Note numbers count semitones from 1 at the C of octave 1, so 37 = 3 * 12 + 1 is the C three
  // octaves higher.
  EXPECT_EQ(frames[80][0] + 256 * frames[80][1], TonePeriodFor(261.6256));  // N37 = O4 C
}

// ---------------------------------------------------------------------------------------------
// The packs we ship

TEST(ShippedPacks, PassKvxInfoAndHoldWhatTheyPromise) {
  struct Shipped {
    const char* Name;
    int MinLevels;
    int Dimension;  // 0: 5 or more
    bool Timed;
    bool EveryLevelHasASong;
  };
  // The minimum level counts leave room for adding levels to a pack without touching this test. A
  // dimension other than 0 must match exactly.
  const Shipped packs[] = {{"default.kvx", 6, 4, false, true},
                           {"sunday.kvx", 3, 3, false, true},
                           {"night-shift.kvx", 3, 0, true, true},
                           {"photographs.kvx", 10, 4, true, true}};
  for (const Shipped& shipped : packs) {
    SCOPED_TRACE(shipped.Name);
    fs::path path = fs::path(GAMEPACK_DIR) / shipped.Name;
    KvxRun info = RunKvx("info --json " + Quote(path));
    EXPECT_EQ(info.Status, 0) << info.Out << info.Err;
    // Built with --strict, so no two tiles of a level look alike; measured again here.
    EXPECT_EQ(nlohmann::json::parse(info.Out)["warnings"], nlohmann::json::array()) << info.Out;

    std::vector<std::uint8_t> file = ReadBytes(path);
    std::optional<GamepackHeader> header = ParseHeader(file);
    ASSERT_TRUE(header);
    // The tool has already passed the pack; this asks the library directly, which also compares
    // the header's sizes with the real length of the file.
    EXPECT_TRUE(ValidateGamepack(*header, static_cast<std::int64_t>(file.size())).empty());
    EXPECT_GE(header->LevelCount, shipped.MinLevels);
    int dimension = *DimensionOf(header->DimensionIndex);
    if (shipped.Dimension) {
      EXPECT_EQ(dimension, shipped.Dimension);
    } else {
      EXPECT_GE(dimension, 5);
    }
    // Timer index 0 means no countdown, so any other index counts as timed, whatever its length.
    EXPECT_EQ(header->TimerIndex != 0, shipped.Timed);

    std::vector<std::vector<std::uint8_t>> pictures, songs;
    std::vector<std::string> songTitles;
    for (int k = 0; k < header->LevelCount; ++k) {
      SCOPED_TRACE("level " + std::to_string(k));
      auto picture = file.begin() + *PictureOffset(*header, k);
      std::vector<std::uint8_t> jpeg(picture, picture + header->PictureSizes[k]);
      // The bytes in the pack are scrambled, so they have to be turned back before the decoder can
      // recognise a JPEG.
      Scramble(jpeg);
      std::string error;
      std::optional<RgbImage> image = DecodePicture(jpeg, 512, error);
      ASSERT_TRUE(image) << error;
      // Both sides need at least 512 pixels; a picture that is large on one side only does not
      // pass.
      EXPECT_GE(image->Width, 512);
      EXPECT_GE(image->Height, 512);
      pictures.push_back(jpeg);

      if (!shipped.EveryLevelHasASong && header->MusicSizes[k] == 0) continue;
      ASSERT_GT(header->MusicSizes[k], 0);
      auto song = file.begin() + *SongOffset(*header, k);
      // A song is checked in its packed form, as the game would load it from the pack.
      std::vector<std::uint8_t> packed(song, song + header->MusicSizes[k]);
      CYmCore core;
      ASSERT_TRUE(core.LoadSong(packed));
      EXPECT_NE(core.SongFormat(), sfUnknown);
      const std::int64_t looped =
          static_cast<std::int64_t>(core.Song().FrameCount) - core.Song().LoopFrame;
      EXPECT_GE(looped, 40 * 50) << "at least 40 seconds before the song repeats";
      // Keeps the packed bytes and the title of each level, so that the levels can be compared
      // with each other once all of them are read.
      songs.push_back(packed);
      songTitles.push_back(RawText(header->MusicNames[k]));
      EXPECT_FALSE(songTitles.back().empty());
    }
    // Every level of a pack has its own picture and its own song.
    for (std::size_t a = 0; a < pictures.size(); ++a)
      for (std::size_t b = a + 1; b < pictures.size(); ++b) {
        // Each pair is looked at once, since b starts after a: ten levels make 45 pairs. The
        // comparison is byte by byte, so it finds the same file used twice, not two similar
        // pictures.
        EXPECT_NE(pictures[a], pictures[b]) << a << " and " << b << " share a picture";
        EXPECT_NE(songs[a], songs[b]) << a << " and " << b << " share a song";
        EXPECT_NE(songTitles[a], songTitles[b]) << a << " and " << b << " share a song title";
      }
  }
}

}  // namespace
