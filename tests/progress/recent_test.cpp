// recent_test.cpp: the list behind File > Recent: newest first, eight at most, each file once,
// shared by two games, files gone left out, a damaged list set aside.
#include "progress/recent.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the recent list on a file in a temporary folder, with two lists loaded from the same file
// standing for two games. There is no separate save: Add and DropMissing change the file as well
// as the list in memory, and Add first takes in what the other list wrote. A fresh Load therefore
// shows what both have done.
class RecentTest : public ::testing::Test {
 protected:
  void SetUp() override { File = Folder / "Kelvaro" / "recent.json"; }
  // Creates the file for real, since DropMissing removes entries whose file is gone.
  fs::path Pack(int n) {
    const fs::path path = Folder / ("pack-" + std::to_string(n) + ".kvx");
    std::ofstream(path) << "pack";
    return path;
  }
  TempFolder Folder{"kelvaro-recent"};
  fs::path File;
};

TEST_F(RecentTest, NewestFirstEightAtMostEachFileOnceAndSharedByTwoGames) {
  RecentList first = RecentList::Load(File, nullptr);
  RecentList second = RecentList::Load(File, nullptr);
  // Even numbers go through one list and odd ones through the other. Of the ten, 9 down to 2 stay.
  for (int n = 0; n < 10; ++n) ASSERT_TRUE((n % 2 ? second : first).Add({Pack(n).string(), "Pack " + std::to_string(n)}, nullptr));
  // Moves pack 5 to the front under its new title and pushes nothing out: 5, 9, 8, 7, 6, 4, 3, 2.
  ASSERT_TRUE(first.Add({Pack(5).string(), "Pack 5 again"}, nullptr));
  const std::vector<RecentEntry> entries = RecentList::Load(File, nullptr).Entries();
  ASSERT_EQ(entries.size(), RecentList::Capacity);
  EXPECT_EQ(entries[0], (RecentEntry{Pack(5).string(), "Pack 5 again"}));
  EXPECT_EQ(entries[1].Title, "Pack 9") << "the other game's additions stay";
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [&](const RecentEntry& e) { return e.Path == Pack(5).string(); }), 1);
  EXPECT_EQ(first.Entries(), entries);

  fs::remove(Pack(9));
  first.DropMissing();
  EXPECT_EQ(first.Entries().size(), RecentList::Capacity - 1);
  EXPECT_EQ(RecentList::Load(File, nullptr).Entries(), first.Entries());
}

TEST_F(RecentTest, ADamagedListIsSetAsideWithAWarningAndANewOneStarted) {
  fs::create_directories(File.parent_path());
  // Well-formed JSON, but the path is a number where a text is needed.
  std::ofstream(File) << R"({"format":"kelvaro-recent","version":1,"entries":[{"path":3}]})";
  std::string warning;
  RecentList list = RecentList::Load(File, &warning);
  EXPECT_NE(warning.find("is damaged"), std::string::npos) << warning;
  EXPECT_TRUE(list.Entries().empty());
  EXPECT_TRUE(fs::exists(fs::path(File.string() + ".damaged-1")));
  ASSERT_TRUE(list.Add({Pack(1).string(), "One"}, nullptr));
  EXPECT_EQ(RecentList::Load(File, &warning).Entries().size(), 1u);
}

}  // namespace
