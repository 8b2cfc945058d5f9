// Broken gamepacks through kvx info and the level blob reader: a clear status, never a crash,
// and no blob larger than the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/hostile/hostile_packs.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace {

CommandRun RunInfo(std::vector<std::string> args) {
  args.insert(args.begin(), "info");
  return RunCommand(RegisterInfoCommand, args);
}

// One folder per test process (CTest runs the tests of this file side by side), removed at exit.
std::string PackPath(const std::string& name) {
  static const TempFolder folder("kelvaro-hostile");
  return (folder / (name + ".kvx")).string();
}

}  // namespace

// Damaged files and header values: what the validation of the header and layout finds.
TEST(HostileInfo, BrokenFilesAndHeadersGetStatusOneOrTwo) {
  for (const auto& pack : hostile::HostilePacks()) {
    if (pack.Kind == hostile::Damage::BlobContent) continue;
    SCOPED_TRACE(pack.Name);
    const std::string path = PackPath(pack.Name);
    hostile::WriteFile(path, pack.File);
    const int expected = pack.Kind == hostile::Damage::NotAGamepack ? 2
                         : pack.Kind == hostile::Damage::Tolerable  ? -1
                                                                    : 1;
    CommandRun text = RunInfo({path});
    CommandRun json = RunInfo({path, "--json"});
    if (expected >= 0) {
      EXPECT_EQ(text.Status, expected) << text.Out;
      EXPECT_EQ(json.Status, expected);
    } else {
      EXPECT_TRUE(text.Status == 0 || text.Status == 1) << text.Out;
      EXPECT_EQ(json.Status, text.Status);
    }
    if (json.Status != 2) {
      auto parsed = nlohmann::json::parse(json.Out, nullptr, false);
      ASSERT_FALSE(parsed.is_discarded()) << json.Out;
      EXPECT_EQ(parsed["problems"].empty(), json.Status == 0);
    }
  }
}

// A picture that is not a JPEG (or claims 60,000 x 60,000 pixels), a song that is not LHA or
// claims a huge unpacked size: the game can't use them, so the tool must not call the pack sound.
TEST(HostileInfo, UndecodableBlobsAreProblems) {
  for (const auto& pack : hostile::HostilePacks()) {
    if (pack.Kind != hostile::Damage::BlobContent) continue;
    SCOPED_TRACE(pack.Name);
    const std::string path = PackPath(pack.Name);
    hostile::WriteFile(path, pack.File);
    EXPECT_EQ(RunInfo({path}).Status, 1);
  }
}

TEST(HostileInfo, SoundPackIsClean) {
  const std::string path = PackPath("sound");
  hostile::WriteFile(path, hostile::SoundPack());
  EXPECT_EQ(RunInfo({path}).Status, 0);
}

TEST(HostileBlobs, ReaderStaysInsideTheFile) {
  for (const auto& pack : hostile::HostilePacks()) {
    SCOPED_TRACE(pack.Name);
    auto header = ParseHeader(pack.File);
    ASSERT_EQ(header.has_value(), pack.Kind != hostile::Damage::NotAGamepack);
    if (!header) continue;
    std::istringstream file(std::string(pack.File.begin(), pack.File.end()));
    for (std::int32_t level : {-1, 0, 1, 9, 10, static_cast<std::int32_t>(header->LevelCount)}) {
      file.clear();
      auto blobs = ReadLevelBlobs(file, *header, level);
      if (level < 0 || level >= MaxLevels) {
        EXPECT_FALSE(blobs.has_value()) << level;
        continue;
      }
      if (!blobs) continue;  // a MusicCount outside 0..10 leaves the picture offset undefined
      EXPECT_LE(blobs->Picture.size(), pack.File.size());
      EXPECT_LE(blobs->Song.size(), pack.File.size());
    }
  }
}
