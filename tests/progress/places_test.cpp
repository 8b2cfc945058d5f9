// places_test.cpp: the places file survives a round trip, a damaged one is set aside, and two
// games saving at once keep each other's places; records saved by two games are merged the same
// way, the better of each kept.
#include "progress/places.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "progress/records.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Saves places and records to a file in a temporary folder and loads them again to see what was
// kept. A book is loaded once, changed in memory with Put, Submit or Forget, and reaches the disk
// only through Save, which also takes in what others have saved since. The tests for two games
// fork real processes, so the two books share nothing but the file. A child reports through its
// exit status, and the parent starts both before it waits for either.
class PlacesTest : public ::testing::Test {
 protected:
  // Only names the file. Its folder doesn't exist yet, so the first Save has to create it.
  void SetUp() override { File = Folder / "Kelvaro" / "places.json"; }
  void WriteFile(const std::string& text) {
    fs::create_directories(File.parent_path());
    // The stream is a temporary, so it is closed and its text is on disk before the next statement
    // loads the file.
    std::ofstream(File, std::ios::binary) << text;
  }

  TempFolder Folder{"kelvaro-places"};
  fs::path File;
};

// A place with its fields filled in, so that one lost on the way to the file shows up in the
// comparison. The board agrees with itself: the single pair in Done, 7 and 8, turns StartTiles
// into Tiles, as those two positions hold 7 and 9 at the start and 9 and 7 now.
PackPlace Sample() {
  PackPlace place;
  place.Level = 2;
  place.Furthest = 3;
  LevelPlace board;
  board.Dimension = 3;
  board.Tiles = {0, 1, 2, 3, 4, 5, 6, 9, 7};
  board.StartTiles = {0, 1, 2, 3, 4, 5, 6, 7, 9};
  board.Moves = 3;
  board.ElapsedMs = 65'432;
  board.TimeLeft = 17;
  board.Hinted = true;
  board.Done = {{7, 8}};
  board.Undone = {{5, 8}, {4, 5}};
  place.Board = board;
  return place;
}

// Runs `work` in a child process; true when it exited with status 0.
template <class Work>
pid_t Fork(Work&& work) {
  const pid_t child = fork();
  // With _exit the child neither goes on into the remaining tests nor flushes its copy of the
  // parent's output buffers, which would print that text twice.
  if (child == 0) _exit(work() ? 0 : 1);
  return child;
}

// Also collects the child, so no zombie is left. A child killed by a signal counts as failed,
// because WIFEXITED is false for it.
bool Succeeded(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST_F(PlacesTest, APlaceSurvivesARoundTrip) {
  std::string warning;
  PlaceBook book = PlaceBook::Load(File, &warning);
  EXPECT_EQ(book.Find("a.kvx#1"), nullptr);
  book.Put("a.kvx#1", Sample());
  // Has no board, so the round trip also covers a place without one.
  PackPlace finished;
  finished.Finished = true;
  book.Put("b.kvx#2", finished);
  std::string error;
  ASSERT_TRUE(book.Save(&error)) << error;

  const PlaceBook read = PlaceBook::Load(File, &warning);
  EXPECT_TRUE(warning.empty()) << warning;
  ASSERT_NE(read.Find("a.kvx#1"), nullptr);
  EXPECT_EQ(*read.Find("a.kvx#1"), Sample());
  EXPECT_EQ(*read.Find("b.kvx#2"), finished);
}

TEST_F(PlacesTest, ADamagedFileIsSetAsideAndANewOneStarted) {
  // The long version number is 2^64 + 1, which would wrap round to a valid 1 in 64 bits. The last
  // text holds two entries that are each well formed, but for the same pack.
  const char* const damaged[] = {
      "{ not json",
      R"({"format":"kelvaro-records","version":1,"packs":[]})",
      R"({"format":"kelvaro-places","version":18446744073709551617,"packs":[]})",
      R"({"format":"kelvaro-places","version":2,"packs":[]})",
      R"({"format":"kelvaro-places","version":1,"packs":[{"pack":"a","level":-1,"furthest":0,"finished":false}]})",
      R"({"format":"kelvaro-places","version":1,"packs":[{"pack":"a","level":0,"furthest":0,"finished":1}]})",
      R"({"format":"kelvaro-places","version":1,"packs":[{"pack":"a","level":0,"furthest":0,"finished":false,"board":{"n":3}}]})",
      R"({"format":"kelvaro-places","version":1,"packs":[{"pack":"a","level":0,"furthest":0,"finished":false},{"pack":"a","level":1,"furthest":1,"finished":false}]})",
  };
  int n = 0;
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    WriteFile(text);
    std::string warning;
    PlaceBook book = PlaceBook::Load(File, &warning);
    EXPECT_EQ(book.Find("a"), nullptr);
    EXPECT_NE(warning.find("damaged"), std::string::npos);
    // Each round damages the file anew while the earlier copies are still there, so the number
    // goes up and no copy is overwritten.
    EXPECT_TRUE(fs::exists(File.string() + ".damaged-" + std::to_string(++n)));
    book.Put("a", Sample());
    std::string error;
    EXPECT_TRUE(book.Save(&error)) << error;
  }
}

TEST_F(PlacesTest, TwoGamesSavingAtOnceKeepEachOthersPlaces) {
  // Both games read the (empty) file first, then each saves forty times its own pack.
  const auto game = [this](const std::string& key) {
    return [this, key] {
      // Loaded once and never again, so the other game's pack survives only if each Save merges
      // with what the file holds at that moment.
      PlaceBook book = PlaceBook::Load(File, nullptr);
      for (int level = 0; level < 40; ++level) {
        PackPlace place;
        place.Level = level;
        place.Furthest = level;
        book.Put(key, place);
        if (!book.Save(nullptr)) return false;
      }
      return true;
    };
  };
  // Both children are started before either is waited for; otherwise the games would run one after
  // the other and never compete for the file.
  const pid_t first = Fork(game("first"));
  const pid_t second = Fork(game("second"));
  ASSERT_TRUE(Succeeded(first));
  ASSERT_TRUE(Succeeded(second));
  const PlaceBook read = PlaceBook::Load(File, nullptr);
  ASSERT_NE(read.Find("first"), nullptr);
  ASSERT_NE(read.Find("second"), nullptr);
  EXPECT_EQ(read.Find("first")->Level, 39);
  EXPECT_EQ(read.Find("second")->Level, 39);

  // A game that knew less keeps the furthest level and the finish another one saved.
  PlaceBook book = PlaceBook::Load(File, nullptr);
  PackPlace behind;
  behind.Level = 1;
  // This place never got past level 1, so the 39 found after the save comes from keeping the
  // larger of the two values.
  book.Put("first", behind);
  ASSERT_TRUE(book.Save(nullptr));
  EXPECT_EQ(PlaceBook::Load(File, nullptr).Find("first")->Furthest, 39);
}

TEST_F(PlacesTest, RecordsOfTwoGamesAreMergedAndAForgetDropsOnlyWhatItNames) {
  const fs::path records = Folder / "Kelvaro" / "records.json";
  const std::uint8_t bytes[] = {1, 2, 3};
  // The same bytes under two names make two packs, because the file name is part of the identity.
  const PackIdentity pack = IdentifyPack("a.kvx", bytes);
  const PackIdentity other = IdentifyPack("b.kvx", bytes);
  // Two games open at once, each finishing levels of its own and the same level 1.
  const auto game = [&](int firstLevel, std::int64_t moves) {
    // The two numbers are copied because the returned lambda outlives the call that made it. The
    // rest belongs to the test and may be held by reference.
    return [&, firstLevel, moves] {
      RecordBook book = RecordBook::Load(records, nullptr);
      // The calls below cover levels 2 to 21 and 22 to 41, so level 1 is the only one both games
      // submit.
      for (int level = firstLevel; level < firstLevel + 20; ++level) {
        book.Submit(pack, {level, moves, 100, false, "2027-01-01"});
        book.Submit(pack, {1, moves, 100, false, "2027-01-01"});
        if (!book.Save(nullptr)) return false;
      }
      return true;
    };
  };
  const pid_t first = Fork(game(2, 50));
  const pid_t second = Fork(game(22, 40));
  ASSERT_TRUE(Succeeded(first));
  ASSERT_TRUE(Succeeded(second));
  RecordBook book = RecordBook::Load(records, nullptr);
  for (int level = 2; level < 42; ++level)
    ASSERT_NE(book.Find(pack, level), nullptr) << "level " << level << " was lost";
  // 40 beats 50 whichever game saved last.
  EXPECT_EQ(book.Find(pack, 1)->Unaided.FewestMoves->Value, 40) << "the better of the two";

  // Forgetting one pack leaves another game's records of other packs alone.
  RecordBook another = RecordBook::Load(records, nullptr);
  another.Submit(other, {1, 9, 9, false, "2027-01-01"});
  ASSERT_TRUE(another.Save(nullptr));
  // This book was loaded before the other pack was saved. Its Save must therefore take that pack
  // in from the file and yet not bring back the forgotten one, which the file still holds.
  book.Forget(pack);
  ASSERT_TRUE(book.Save(nullptr));
  const RecordBook read = RecordBook::Load(records, nullptr);
  EXPECT_EQ(read.Find(pack, 2), nullptr);
  EXPECT_NE(read.Find(other, 1), nullptr);
}
