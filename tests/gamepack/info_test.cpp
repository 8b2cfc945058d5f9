// kvx info: exit status 0 for a sound pack, 1 for a pack with problems, 2 for a non-gamepack.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "gamepack/gamepack.h"
#include "lha/lh5packer.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

// Runs the info command in-process on packs written to a temporary folder and checks its exit
// status, its text and its JSON. TwoLevels supplies a sound pack: WriteGamepack stores it
// unchanged for the good case, while the bad case takes its header, damages it and writes it with
// too little data behind it. RunInfo puts the command name in front of the arguments, as on a
// command line.
CommandRun RunInfo(std::vector<std::string> args) {
  args.insert(args.begin(), "info");
  return RunCommand(RegisterInfoCommand, args);
}

std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // One folder serves all tests and stays until the program ends, so returned paths remain valid;
  // a file name used twice would overwrite the earlier file.
  static const TempFolder folder("kvx-info");
  auto path = (folder / name).string();
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Real pictures and a real song: kvx info decodes and unpacks them as the game would.
GamepackContent TwoLevels() {
  std::vector<std::uint8_t> ym3 = {'Y', 'M', '3', '!'};
  // Resizing keeps the four tag bytes and adds ten frames of 14 register bytes.
  ym3.resize(4 + 14 * 10, 0x0F);
  GamepackContent content;
  content.Description = "Two levels";
  content.Difficulty = 4;
  content.TimerIndex = 4;
  content.DimensionIndex = 2;
  // Only the second level has a song, so MusicCount becomes 2 and that song starts right after the
  // header.
  content.Levels = {{"First", "", EncodeJpeg(GradientPicture(20, 20)), {}},
                    {"Second", "Tune", EncodeJpeg(GradientPicture(30, 10)),
                     PackLh5Member(ym3, "tune.ym")}};
  return content;
}

}  // namespace

TEST(KvxInfo, SoundPackShowsFieldsAndTables) {
  const GamepackContent content = TwoLevels();
  // The packed length depends on the packer, so it is taken from the content instead of being
  // written out.
  const std::size_t songSize = content.Levels[1].Song.size();
  auto path = WriteFile("sound.kvx", WriteGamepack(content));
  auto result = RunInfo({path});
  EXPECT_EQ(result.Status, 0);
  const std::string song = "\"Tune\", " + std::to_string(songSize) + " bytes at 1383";
  // The braced list needs one element type, so the string joins the literals as a C string.
  for (const std::string text : {"Impossible", "2:00", "5x5", "\"Second\"", song.c_str(),
                                 "No problems found."})
    EXPECT_NE(result.Out.find(text), std::string::npos) << text << " in:\n" << result.Out;

  auto json = nlohmann::json::parse(RunInfo({path, "--json"}).Out);
  EXPECT_EQ(json["music_count"], 2);
  EXPECT_EQ(json["countdown_seconds"], 120);
  // Level 1's picture lies behind the only song and level 0's picture.
  EXPECT_EQ(json["levels"][1]["picture_offset"],
            1383 + songSize + content.Levels[0].Picture.size());
  EXPECT_TRUE(json["problems"].empty());
}

TEST(KvxInfo, ProblemsGiveStatusOneAndNonGamepacksTwo) {
  // The header starts out valid and keeps the sizes of both pictures and the song. WriteGamepack
  // would refuse the values set next, so the layout writer is used.
  auto header = BuildHeader(TwoLevels());
  header.Difficulty = 9;
  header.TimerIndex = 40;
  header.DimensionIndex = 7;
  // A single 300-byte picture and no song leave nothing where the header places level 1's picture.
  std::vector<std::vector<std::uint8_t>> pictures{std::vector<std::uint8_t>(300, 1)};
  auto bad = RunInfo({WriteFile("bad.kvx", WriteGamepackLayout(header, {}, pictures))});
  EXPECT_EQ(bad.Status, 1);
  // Values outside the tables are named the same way on every line.
  for (const std::string line : {"Difficulty:     9 (outside the table)\n",
                                 "TimerIndex:     40 (outside the table)\n",
                                 "DimensionIndex: 7 (outside the table)\n"})
    EXPECT_NE(bad.Out.find(line), std::string::npos) << line << " in:\n" << bad.Out;
  EXPECT_NE(bad.Out.find("DimensionIndex is 7"), std::string::npos) << bad.Out;
  EXPECT_NE(bad.Out.find("level 1 picture runs past the end"), std::string::npos) << bad.Out;

  EXPECT_EQ(RunInfo({WriteFile("short.kvx", std::vector<std::uint8_t>(1382, 0))}).Status, 2);
  // A file that can't be opened gets the same status as one that is too short.
  EXPECT_EQ(RunInfo({"/nonexistent/pack.kvx"}).Status, 2);
}
