// The Qt-free basics: "m:ss" texts, bounded whole-file reads, atomic writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/base/fileio.h"
#include "platform/base/time_text.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(TimeText, MinutesUnpaddedSecondsTwoDigits) {
  struct Case { int seconds; const char* text; };
  for (Case c : {Case{1200, "20:00"}, Case{65, "1:05"}, Case{9, "0:09"}, Case{60, "1:00"},
                 Case{15, "0:15"}, Case{0, "0:00"}, Case{600, "10:00"}, Case{6000, "100:00"}})
    EXPECT_EQ(FormatTime(c.seconds), c.text);
}

class FileIo : public ::testing::Test {
 protected:
  TempFolder Folder{"kelvaro-fileio"};
  const fs::path& Dir = Folder.path();
};

TEST_F(FileIo, ReadsWholeFilesAndRefusesFoldersMissingAndTooLargeOnes) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5};
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(Dir / "five", bytes, error)) << error;
  EXPECT_EQ(ReadFileBytes(Dir / "five", error, 5), bytes);

  struct Case { fs::path path; std::uintmax_t limit; std::string reason; };
  const std::string five = QuotePath((Dir / "five").string());
  for (const Case& c : {Case{Dir, UINTMAX_MAX, "cannot read " + QuotePath(Dir.string()) + ": it is a folder"},
                        Case{Dir / "none", UINTMAX_MAX,
                             "cannot read " + QuotePath((Dir / "none").string()) + ": No such file or directory"},
                        Case{Dir / "five", 4, five + " is 5 bytes, more than the 4 it may have"}}) {
    error.clear();
    EXPECT_FALSE(ReadFileBytes(c.path, error, c.limit));
    EXPECT_EQ(error, c.reason);
  }
  EXPECT_FALSE(ReadFileBytes(Dir / "five", error, 1,
                             [](const std::string& quoted, std::uintmax_t size) {
                               return quoted + " has " + std::to_string(size);
                             }));
  EXPECT_EQ(error, five + " has 5");
}

TEST_F(FileIo, AtomicWriteReplacesAFileAndAFailureKeepsTheOldOneWithNoLeftovers) {
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(Dir / "out", std::vector<std::uint8_t>{1}, error));
  ASSERT_TRUE(WriteFileAtomically(Dir / "out", std::vector<std::uint8_t>{7, 8}, error));
  EXPECT_EQ(ReadFileBytes(Dir / "out", error), (std::vector<std::uint8_t>{7, 8}));

  // A folder in the way of the rename: the write fails, the folder stays, no partial file.
  fs::create_directories(Dir / "taken" / "inside");
  EXPECT_FALSE(WriteFileAtomically(Dir / "taken", std::vector<std::uint8_t>{9}, error));
  EXPECT_EQ(error.rfind("cannot write " + QuotePath((Dir / "taken").string()) + ": ", 0), 0u) << error;
  EXPECT_TRUE(fs::is_directory(Dir / "taken" / "inside"));
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(Dir)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<fs::path>{"out", "taken"}));
}

}  // namespace
