// What kvx prints from packs and songs: control characters escaped, odd numbers readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tests/hostile/hostile_packs.h"
#include "tests/support/run_command.h"
#include "platform/base/visible_text.h"

namespace {

// No byte a terminal would act on: C0 other than the line ends, DEL, or C1 (as UTF-8 or raw).
::testing::AssertionResult PrintsNoControls(const std::string& output) {
  for (std::size_t i = 0; i < output.size(); ++i) {
    const auto byte = static_cast<unsigned char>(output[i]);
    const bool c1 = byte == 0xC2 && i + 1 < output.size() &&
                    static_cast<unsigned char>(output[i + 1]) <= 0x9F;
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1)
      return ::testing::AssertionFailure() << "control byte " << int(byte) << " at " << i
                                           << " in: " << output;
  }
  return ::testing::AssertionSuccess();
}

std::filesystem::path TempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("kelvaro-output-" + std::to_string(getpid()) + "-" + name);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// What a hostile text tries: retitle the terminal, clear it, hide what follows (SGR 8), and the
// same through C1 (CSI as U+009B) and a raw byte that is no UTF-8.
const std::string Hostile = "\x1B]0;owned\x07\x1B[2J\x1B[8m\xC2\x9B" "31m\x7F\x9B";

TEST(HonestOutput, ControlCharactersAreShownAsEscapes) {
  const struct {
    std::string In;
    std::string Out;
  } cases[] = {
      {"Plain \xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "Plain \xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},  // kept
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {Hostile, "\\x1B]0;owned\\x07\\x1B[2J\\x1B[8m\\u009B31m\\x7F\\x9B"},
      {"\xC0\xAF overlong, \xED\xA0\x80 surrogate, \xF4\x90\x80\x80 past U+10FFFF",
       "\\xC0\\xAF overlong, \\xED\\xA0\\x80 surrogate, \\xF4\\x90\\x80\\x80 past U+10FFFF"},
      {"cut \xE2\x82", "cut \\xE2\\x82"},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleText(c.In), c.Out);
  // Messages keep their line ends; a lone carriage return could still hide a line.
  EXPECT_EQ(VisibleLines("one\r\ntwo\nthree\rfour\x1B"), "one\r\ntwo\nthree\\rfour\\x1B");
  // JSON escapes C0 itself; C1 is escaped the JSON way, other characters stay.
  EXPECT_EQ(JsonWithVisibleControls("\"a\xC2\x9B\xC2\xA9\\u001b\x7F\""),
            "\"a\\u009B\xC2\xA9\\u001b\\u007F\"");
}

TEST(HonestOutput, InfoEscapesPackTexts) {
  GamepackContent content = hostile::SoundContent();
  content.Description = "Pack \x1B]0;owned\x07\x1B[2J\x1B[8m\x7F";  // what CP1252 can hold
  content.Levels[0].ScreenName = "\x1B[8mhidden";
  content.Levels[1].MusicName = "tune\x07";
  const auto pack = TempFile("pack.kvx", WriteGamepack(content));
  const CommandRun run = RunCommand(RegisterInfoCommand, {"info", pack.string()});
  std::filesystem::remove(pack);
  EXPECT_EQ(run.Status, 0) << run.Out;
  EXPECT_TRUE(PrintsNoControls(run.Out));
  EXPECT_NE(run.Out.find("Description:    Pack \\x1B]0;owned\\x07"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("picture: \"\\x1B[8mhidden\""), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("song:    \"tune\\x07\""), std::string::npos) << run.Out;
}

TEST(HonestOutput, SongInfoEscapesTextsAndShowsTheClockUnsigned) {
  // A YM5! song: header (frames 1, attributes 1, no drums, clock FFFFFFFF, 50 Hz, loop
  // frame FFFFFFFF, which the player takes as 0; no extra data), its three texts, one frame, the end marker.
  std::vector<std::uint8_t> song = {'Y', 'M', '5', '!', 'L', 'e', 'O', 'n', 'A', 'r', 'D', '!',
                                    0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 50,
                                    0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
  for (const std::string text : {"\x1B]0;name\x07", "author\x1B[8m", "comment\x9B"}) {
    song.insert(song.end(), text.begin(), text.end());
    song.push_back(0);
  }
  song.insert(song.end(), 16, 0);
  song.insert(song.end(), {'E', 'n', 'd', '!'});
  const auto path = TempFile("song.ym", song);
  const CommandRun run = RunCommand(RegisterSongInfoCommand, {"song-info", path.string()});
  std::filesystem::remove(path);
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(PrintsNoControls(run.Out));
  EXPECT_NE(run.Out.find("Chip clock:  4294967295 Hz"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Name:        \\x1B]0;name\\x07"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Author:      author\\x1B[8m"), std::string::npos) << run.Out;
  // 0x9B is a CP1252 byte, read as the character U+203A.
  EXPECT_NE(run.Out.find("Comment:     comment\xE2\x80\xBA"), std::string::npos) << run.Out;
}

TEST(HonestOutput, NamesFromTheCommandLineAreEscapedInEveryLine) {
  // A folder and a pack named with the hostile text: extract's and create's lines, success and
  // refusal alike, show it escaped.
  const auto base = std::filesystem::temp_directory_path() / ("kelvaro-output-" + std::to_string(getpid()));
  const auto folder = base / ("x" + Hostile);
  std::filesystem::create_directories(base);
  const auto pack = TempFile("pack.kvx", hostile::SoundPack());
  const CommandRun extract = RunCommand(RegisterExtractCommand, {"extract", pack.string(), folder.string()});
  const std::string manifest = (folder / "manifest.toml").string();
  const CommandRun create = RunCommand(RegisterCreateCommand, {"create", manifest, "--force", "-o", (base / (Hostile + ".kvx")).string()});
  std::ofstream(manifest, std::ios::app) << "\nbogus = 1\n";
  const CommandRun refused = RunCommand(RegisterCreateCommand, {"create", manifest, "-o", (base / "b.kvx").string()});
  std::filesystem::remove_all(base);
  std::filesystem::remove(pack);
  ASSERT_EQ(extract.Status, 0) << extract.Err;
  ASSERT_EQ(create.Status, 0) << create.Err;
  EXPECT_NE(refused.Status, 0);
  for (const CommandRun* run : {&extract, &create, &refused}) {
    EXPECT_TRUE(PrintsNoControls(run->Out + run->Err));
    EXPECT_NE((run->Out + run->Err).find("\\x1B]0;owned\\x07"), std::string::npos) << run->Out << run->Err;
  }
}

}  // namespace
