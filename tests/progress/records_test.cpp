// records_test.cpp: records survive a round trip, improve only when beaten, and a damaged
// records file is set aside instead of being lost.
#include "progress/records.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Submits results to a RecordBook, saves it and loads it again to see which records were kept.
// Submit changes the book in memory and tells which records it beat; Save writes the file, trims
// it to the size Load accepts and clears away old temporary files. Load always gives a usable book
// here: a missing file yields an empty one, and a damaged file is renamed and reported through the
// warning. Packs are told apart by file name and hash together.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { File = Folder / "Kelvaro" / "records.json"; }

  // Binary mode and stream buffer iterators keep every byte, white space and line ends included,
  // so the texts can be compared exactly.
  static std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::string& text) {
    fs::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << text;
  }

  TempFolder Folder{"kelvaro-records"};
  fs::path File;
};

const std::uint8_t PackBytes[] = {'K', 'V', 'X', 1, 2, 3};
const std::uint8_t OtherBytes[] = {'K', 'V', 'X', 9};

TEST_F(RecordsTest, BetterResultsReplaceRecordsAndSurviveARoundTrip) {
  const PackIdentity pack = IdentifyPack("/some/folder/default.kvx", PackBytes);
  // The folder is left out, so a pack keeps its records when it is moved.
  EXPECT_EQ(pack.FileName, "default.kvx");
  EXPECT_EQ(pack.Hash.size(), 16u);

  std::string warning;
  RecordBook book = RecordBook::Load(File, &warning);
  EXPECT_TRUE(warning.empty());
  EXPECT_TRUE(book.Packs().empty());

  NewRecords first = book.Submit(pack, {1, 40, 90, false, "2026-12-01"});
  // With nothing to beat yet, a first result sets both records.
  EXPECT_TRUE(first.FewestMoves && first.BestTime);
  // Fewer moves but slower: only the moves record changes; ties never count as records.
  NewRecords second = book.Submit(pack, {1, 35, 120, false, "2026-12-02"});
  EXPECT_TRUE(second.FewestMoves);
  EXPECT_FALSE(second.BestTime);
  // 35 moves equal the second result and 90 the first, so neither record changes, and both keep
  // the earlier date that is checked after the reload.
  EXPECT_FALSE(book.Submit(pack, {1, 35, 90, false, "2026-12-03"}).Any());
  // A hinted result goes apart and leaves the unaided records alone.
  EXPECT_TRUE(book.Submit(pack, {1, 20, 30, true, "2026-12-04"}).Any());
  book.Submit(pack, {3, 70, 200, false, "2026-12-05"});
  std::string error;
  ASSERT_TRUE(book.Save(&error)) << error;

  const RecordBook read = RecordBook::Load(File, &warning);
  EXPECT_TRUE(warning.empty()) << warning;
  const LevelRecords* level1 = read.Find(pack, 1);
  ASSERT_NE(level1, nullptr);
  // A level's two records may come from different results: the moves from the second one, the time
  // from the first.
  EXPECT_EQ(level1->Unaided.FewestMoves, (RecordValue{35, "2026-12-02"}));
  EXPECT_EQ(level1->Unaided.BestTime, (RecordValue{90, "2026-12-01"}));
  EXPECT_EQ(level1->Hinted.FewestMoves, (RecordValue{20, "2026-12-04"}));
  ASSERT_NE(read.Find(pack, 3), nullptr);
  EXPECT_EQ(read.Find(pack, 2), nullptr);
}

TEST_F(RecordsTest, PacksWithOneNameButOtherBytesKeepTheirOwnRecordsAndForgetIsPerPack) {
  const PackIdentity pack = IdentifyPack("default.kvx", PackBytes);
  const PackIdentity other = IdentifyPack("default.kvx", OtherBytes);
  ASSERT_NE(pack.Hash, other.Hash);
  RecordBook book = RecordBook::Load(File, nullptr);
  book.Submit(pack, {1, 50, 60, false, "2026-12-01"});
  EXPECT_TRUE(book.Submit(other, {1, 80, 90, false, "2026-12-01"}).Any());
  EXPECT_EQ(book.Packs().size(), 2u);
  book.Forget(other);
  ASSERT_EQ(book.Packs().size(), 1u);
  // Both packs are called default.kvx, so only the hash tells which one Forget has to drop.
  EXPECT_EQ(book.Packs()[0].Pack, pack);
}

TEST_F(RecordsTest, DamagedFileIsSetAsideWithAWarningAndANewOneIsWritten) {
  // The version 4294967297 is 2^32 + 1: cut to 32 bits it would read as 1 and pass for the known
  // version.
  const std::string damaged[] = {
      "{ not json",
      "[]",
      R"({"format":"something else","version":1,"packs":[]})",
      R"({"format":"kelvaro-records","version":1,"packs":[{"file":"a.kvx","hash":"1","levels":{"x":{}}}]})",
      R"({"format":"kelvaro-records","version":1,"packs":[{"file":"a.kvx","hash":"1","levels":{"1":{"moves":{"value":-3,"date":"d"}}}}]})",
      // Versions beyond the one known, however they are written.
      R"({"format":"kelvaro-records","version":4294967297,"packs":[]})",
      R"({"format":"kelvaro-records","version":1.0,"packs":[]})",
      R"({"format":"kelvaro-records","version":"1","packs":[]})",
      // Copies, one of which the next save would lose.
      R"({"format":"kelvaro-records","version":1,"packs":[{"file":"a.kvx","hash":"1","levels":{}},{"file":"a.kvx","hash":"1","levels":{}}]})",
      R"({"format":"kelvaro-records","version":1,"packs":[{"file":"a.kvx","hash":"1","levels":{"1":{},"1":{}}}]})",
      R"({"format":"kelvaro-records","version":1,"packs":[{"file":"a.kvx","hash":"1","levels":{"1":{"moves":{"value":3,"value":4,"date":"d"}}}}]})",
      R"({"format":"kelvaro-records","version":1,"version":1,"packs":[]})",
      // A level number as the game never writes one.
      R"({"format":"kelvaro-records","version":1,"packs":[{"file":"a.kvx","hash":"1","levels":{"01":{}}}]})",
      R"({"format":"kelvaro-records","version":1,"packs":[{"file":"a.kvx","hash":"1","levels":{"1000001":{}}}]})",
  };
  int round = 0;
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    WriteFile(text);
    std::string warning;
    RecordBook book = RecordBook::Load(File, &warning);
    EXPECT_NE(warning.find("damaged"), std::string::npos);
    EXPECT_TRUE(book.Packs().empty());
    fs::path aside = File;
    aside += ".damaged-" + std::to_string(++round);
    EXPECT_EQ(ReadAll(aside), text);  // the old content is kept, byte for byte

    book.Submit(IdentifyPack("a.kvx", PackBytes), {1, 10, 10, false, "2026-12-24"});
    std::string error;
    ASSERT_TRUE(book.Save(&error)) << error;
    std::string again;
    // The damaged text must be gone from the path by now: a second load finds just the pack
    // submitted above and has nothing to warn about.
    EXPECT_EQ(RecordBook::Load(File, &again).Packs().size(), 1u);
    EXPECT_TRUE(again.empty());
  }
}

TEST_F(RecordsTest, KeysTheGameDoesNotKnowAreSkippedHoweverDeepTheyNest) {
  // 100,000 arrays inside one another. A reader that called itself for each level could run out of
  // stack here, so skipping an unknown value must not need more stack the deeper it goes.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  WriteFile(R"({"format":"kelvaro-records","note":)" + deep + R"(,"version":1,"packs":[{"file":"a.kvx",)"
            R"("hash":"1","extra":{"x":[1,{"y":null}]},"levels":{"2":{"moves":{"value":7,"date":"d","by":"me"},)"
            R"("later":true}}}]})");
  std::string warning;
  const RecordBook book = RecordBook::Load(File, &warning);
  EXPECT_TRUE(warning.empty()) << warning;
  // The identity is written out by hand, because the hash "1" in the text comes from no real
  // bytes.
  const LevelRecords* level = book.Find({"a.kvx", "1"}, 2);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Unaided.FewestMoves, (RecordValue{7, "d"}));
}

TEST_F(RecordsTest, TheFileNeverGrowsPastWhatIsReadAndThePacksPlayedLongestAgoGiveWayFirst) {
  RecordBook book = RecordBook::Load(File, nullptr);
  // About 20 KiB a pack: 1,000 of them are more than the 16 MiB a records file is read with.
  const auto pack = [](int n) { return PackIdentity{"pack-" + std::to_string(n) + ".kvx", "0123456789abcdef"}; };
  // Months run from 10 to 12 and days from 10 to 26, so each has two digits and the texts sort as
  // dates do. For n = 20 the result is "2026-12-13". The dates don't rise with n, so dropping
  // packs in the order they were submitted would be caught.
  const auto day = [](int n) { return "2026-" + std::to_string(10 + n % 3) + "-" + std::to_string(10 + n % 17); };
  for (int n = 0; n < 1000; ++n)
    for (int level = 1; level <= 50; ++level) {
      book.Submit(pack(n), {level, 100 + level, 200 + level, false, day(n)});
      book.Submit(pack(n), {level, 10 + level, 20 + level, true, day(n)});
    }
  // Pack 0 was last played on 2026-10-10, the earliest day there is, and would be among the first
  // to go. 5 moves beat its 101, and this one new date is enough to make the whole pack the most
  // recent.
  book.Submit(pack(0), {1, 5, 5, false, "2027-01-01"});  // played today
  std::string error, warning;
  ASSERT_TRUE(book.Save(&error, &warning)) << error;
  EXPECT_NE(warning.find("played longest ago were dropped"), std::string::npos) << warning;
  EXPECT_LE(fs::file_size(File), 16u << 20);

  const RecordBook read = RecordBook::Load(File, &warning);
  const std::vector<PackRecords> kept = read.Packs();
  // 16 MiB at about 20 KiB a pack holds some 819 packs. The lower bound catches a save that drops
  // far more than it has to.
  ASSERT_GT(kept.size(), 700u);
  ASSERT_LT(kept.size(), 1000u);
  EXPECT_NE(read.Find(pack(0), 1), nullptr) << "the pack played today stays";
  // Every pack kept was played on a day no earlier than every pack dropped.
  std::string oldestKept = "9999";
  // Level 1 can speak for the whole pack, as all the results of such a pack carry the same day.
  // The starting value "9999" sorts after every date used here.
  for (const PackRecords& records : kept)
    if (records.Pack != pack(0)) oldestKept = std::min(oldestKept, records.Levels.at(1).Unaided.BestTime->Date);
  for (int n = 1; n < 1000; ++n) {
    if (!read.Find(pack(n), 1)) {
      // Equal days are allowed: the dates repeat every 51 packs, so packs of one day may fall on
      // both sides of the cut.
      EXPECT_LE(day(n), oldestKept) << n;
    }
  }
}

TEST_F(RecordsTest, ASaveRemovesWhatKilledSavesLeftBehindButNotASaveInProgress) {
  fs::create_directories(File.parent_path());
  const fs::path old[] = {File.parent_path() / ".records.json.partial-1a2b", File.parent_path() / ".kvx-Ab12Cd"};
  const fs::path fresh = File.parent_path() / ".kvx-Zz98Yy";
  // As old as the two leftovers, so only its name keeps it, while the fresh file has a fitting
  // name and is kept only for its age.
  const fs::path mine = File.parent_path() / ".kvx-notes.txt";
  for (const fs::path& path : {old[0], old[1], fresh, mine}) std::ofstream(path) << "partial";
  // Set after the files are written, since writing would make them new again.
  for (const fs::path& path : old) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  fs::last_write_time(mine, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  RecordBook book = RecordBook::Load(File, nullptr);
  book.Submit(IdentifyPack("a.kvx", PackBytes), {1, 10, 10, false, "2026-12-24"});
  ASSERT_TRUE(book.Save(nullptr));
  EXPECT_FALSE(fs::exists(old[0]));
  EXPECT_FALSE(fs::exists(old[1]));
  EXPECT_TRUE(fs::exists(fresh)) << "a save of another game may still be writing it";
  EXPECT_TRUE(fs::exists(mine)) << "not a name a save uses";
}

TEST_F(RecordsTest, APackFileIsIdentifiedAsAStreamWithinItsLimit) {
  std::vector<std::uint8_t> bytes(300'000);
  // Without k / 256 the bytes would repeat every 256, and a block read twice or out of order could
  // go unnoticed. With it each block starts differently: byte 0 is 0 and byte 256 is 1.
  for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = std::uint8_t(k * 7 + k / 256);
  const fs::path pack = Folder / "some.kvx";
  std::ofstream(pack, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  std::string error;
  const std::optional<PackIdentity> identity = IdentifyPackFile(pack, bytes.size(), error);
  ASSERT_TRUE(identity) << error;
  // Reading the file as a stream must give the same hash as hashing the bytes in memory, or a pack
  // would lose its records depending on how it was identified.
  EXPECT_EQ(*identity, IdentifyPack("some.kvx", bytes));
  // One byte under the size is refused, while the exact size passed above, so this limit is
  // inclusive too.
  EXPECT_FALSE(IdentifyPackFile(pack, bytes.size() - 1, error));
  EXPECT_NE(error.find("more than a gamepack may have"), std::string::npos) << error;
  // The large limit rules out size as the cause: these two fail for being a folder and for being
  // missing.
  EXPECT_FALSE(IdentifyPackFile(Folder.path(), 1 << 30, error));
  EXPECT_FALSE(IdentifyPackFile(Folder / "missing.kvx", 1 << 30, error));
}

TEST_F(RecordsTest, AFailedSaveLeavesTheOldFileAsItWas) {
  RecordBook book = RecordBook::Load(File, nullptr);
  book.Submit(IdentifyPack("a.kvx", PackBytes), {1, 10, 10, false, "2026-12-24"});
  ASSERT_TRUE(book.Save(nullptr));
  const std::string before = ReadAll(File);
  // A folder where the temporary file should go cannot be created: the save fails cleanly.
  const fs::path blocked = Folder / "blocked";
  std::ofstream(blocked) << "a file, not a folder";
  // Loading from below a plain file still gives a book that takes results; the trouble comes out
  // only when it is saved.
  RecordBook elsewhere = RecordBook::Load(blocked / "records.json", nullptr);
  elsewhere.Submit(IdentifyPack("a.kvx", PackBytes), {1, 5, 5, false, "2026-12-24"});
  std::string error;
  EXPECT_FALSE(elsewhere.Save(&error));
  // Only the file's name is looked for, as the rest of the message may hold the system's own
  // wording.
  EXPECT_NE(error.find("records.json"), std::string::npos);
  EXPECT_EQ(ReadAll(File), before);
  // No temporary left behind; the lock file that orders saves stays.
  for (const auto& entry : fs::directory_iterator(File.parent_path()))
    EXPECT_TRUE(entry.path().filename() == "records.json" || entry.path().filename() == "records.json.lock")
        << entry.path();
}

}  // namespace
