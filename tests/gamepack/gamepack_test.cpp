// Scrambling, header layout, blob offsets, blob reading and the writer of gamepack files.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "gamepack/gamepack.h"

namespace {

// Builds test data that depends on both position and seed: byte i is seed + 31 * i, cut to its low
// eight bits. 31 is odd, so no value repeats within 256 consecutive bytes, and a blob read from a
// shifted offset fails its comparison. With seed 5 the bytes begin 5, 36, 67.
std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 31);
  return bytes;
}

// The string is built from the iterator range, so zero bytes survive, and the stream keeps its own
// copy: a temporary vector may be passed in.
std::istringstream StreamOf(const std::vector<std::uint8_t>& bytes) {
  return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

// Clears the whole struct, so sizes, counts and text lengths start at zero and a test sets just
// the fields it is about. LevelCount is 1 so that picture 0 exists.
GamepackHeader ZeroHeader() {
  GamepackHeader header;
  std::memset(&header, 0, sizeof header);
  header.LevelCount = 1;
  return header;
}

}  // namespace

// Scrambling is its own inverse, which lets one function serve both writer and reader. The middle
// check matters: a Scramble that did nothing would pass the last one.
TEST(Scramble, TwiceRestoresTheBytes) {
  auto bytes = Bytes(3000, 5);
  auto original = bytes;
  Scramble(bytes);
  EXPECT_NE(bytes, original);
  Scramble(bytes);
  EXPECT_EQ(bytes, original);
}

TEST(Scramble, KeyIndexAndLowByteOfThePosition) {
  // Scrambled zeros are the key stream: "Kelvaro!102" plus the low byte of the position.
  std::vector<std::uint8_t> zeros(301, 0);
  Scramble(zeros);
  // The key has 11 characters, so the twelfth byte is the first to reuse one: 0x4B + 11 = 0x56.
  const std::vector<std::uint8_t> firstKeyRound = {0x4B, 0x66, 0x6E, 0x79, 0x65, 0x77,
                                                   0x75, 0x28, 0x39, 0x39, 0x3C, 0x56};
  EXPECT_EQ(std::vector<std::uint8_t>(zeros.begin(), zeros.begin() + 12), firstKeyRound);
  // These positions straddle the point where the low byte of the position wraps. At 255 the key
  // index is 255 % 11 = 2 and 0x6C + 0xFF keeps 0x6B; at 256 the index moves on to 3 but the
  // addend is 0 again, giving 0x76. At 300 the index is 3 and the addend 44, giving 0xA2.
  struct Case { std::size_t at; std::uint8_t value; };
  for (Case c : {Case{255, 0x6B}, Case{256, 0x76}, Case{257, 0x62}, Case{300, 0xA2}})
    EXPECT_EQ(zeros[c.at], c.value) << c.at;
}

// Each picture must be readable without the ones before it, so both key index and position restart
// at zero. The pictures are all zeros, which makes the stored bytes the key stream itself, and
// with no songs they follow the header directly.
TEST(Scramble, EveryPictureStartsItsOwnKeySequence) {
  GamepackContent content;
  content.Description = "two pictures";
  content.Levels = {{"a", "", std::vector<std::uint8_t>(37, 0), {}},
                    {"b", "", std::vector<std::uint8_t>(5, 0), {}}};
  auto file = WriteGamepack(content);
  // 37 + 5 picture bytes and nothing else: no padding between blobs, and no text section for plain
  // texts.
  ASSERT_EQ(file.size(), GamepackHeaderSize + 42);
  EXPECT_EQ(file[GamepackHeaderSize], ScrambleKey[0]);
  EXPECT_EQ(file[GamepackHeaderSize + 37], ScrambleKey[0]);
  EXPECT_EQ(file[GamepackHeaderSize + 38], static_cast<std::uint8_t>(ScrambleKey[1] + 1));
}

TEST(Offsets, FollowTheSongAndPictureAreas) {
  GamepackHeader header = ZeroHeader();
  EXPECT_EQ(PictureOffset(header, 0), 1383);  // MusicCount 0: pictures right after the header
  header.LevelCount = 2;
  // Songs come first: 1383 + 100 + 0 = 1483 for song 2, and 1383 + 150 = 1533 for picture 0.
  // Picture 1 adds the 10 bytes of picture 0. The sum over songs is bounded by MusicCount, not by
  // LevelCount.
  header.MusicCount = 3;
  header.MusicSizes[0] = 100;
  header.MusicSizes[1] = 0;
  header.MusicSizes[2] = 50;  // counts for the picture area although LevelCount is 2
  header.MusicSizes[3] = 999;  // beyond MusicCount: does not
  header.PictureSizes[0] = 10;
  EXPECT_EQ(SongOffset(header, 0), 1383);
  EXPECT_EQ(SongOffset(header, 2), 1483);
  EXPECT_EQ(PictureOffset(header, 0), 1533);
  EXPECT_EQ(PictureOffset(header, 1), 1543);
}

TEST(Offsets, OutOfRangeIndexesGiveNothing) {
  GamepackHeader header = ZeroHeader();
  // The tables hold ten entries, so 9 is the last index. The offset functions return an empty
  // optional instead of reading beside a table.
  EXPECT_FALSE(PictureOffset(header, 10));
  EXPECT_FALSE(PictureOffset(header, -1));
  EXPECT_FALSE(SongOffset(header, 10));
  // The index is fine here, but a picture's offset sums the song sizes up to MusicCount, so a
  // count outside the table must fail as well.
  header.MusicCount = 11;
  EXPECT_FALSE(PictureOffset(header, 0));
  header.MusicCount = -1;
  EXPECT_FALSE(PictureOffset(header, 0));
}

TEST(Texts, LengthsZeroToFullAndOverlongLengthBytes) {
  GamepackHeader header = ZeroHeader();
  EXPECT_EQ(RawText(header.ScreenNames[0]), "");
  // 50 characters fill the field exactly; one more throws instead of being cut.
  SetText(header.ScreenNames[0], std::string(50, 'x'), "title");
  EXPECT_EQ(header.ScreenNames[0].Length, 50);
  EXPECT_EQ(RawText(header.ScreenNames[0]), std::string(50, 'x'));
  EXPECT_THROW(SetText(header.ScreenNames[1], std::string(51, 'x'), "title"), GamepackError);
  header.ScreenNames[2].Length = 200;  // larger than the field: only the field's bytes count
  EXPECT_EQ(RawText(header.ScreenNames[2]).size(), 50u);
}

TEST(Texts, Windows1252BothWays) {
  EXPECT_EQ(Cp1252ToUtf8("caf\xE9 \x80 \x99"), "café € ™");
  EXPECT_EQ(Utf8ToCp1252("café € ™"), std::string("caf\xE9 \x80 \x99"));
  EXPECT_FALSE(Utf8ToCp1252("日本"));          // not in the code page
  EXPECT_FALSE(Utf8ToCp1252("\xC3"));          // cut-off UTF-8
  // A header field holds a stand-in for characters beyond the code page (see the text section).
  GamepackHeader header = ZeroHeader();
  // One question mark replaces each character, not each UTF-8 byte, and the space stays: the
  // three-byte arrow becomes a single mark.
  SetText(header.Description, "→ 日本", "description");
  EXPECT_EQ(RawText(header.Description), "? ??");
  // The explicit length 3 is needed to get the zero byte into the string, since a plain literal
  // would end at it.
  EXPECT_THROW(SetText(header.Description, std::string("a\0b", 3), "description"), GamepackError);
}

TEST(Texts, BeyondWindows1252TheyGoToATextSectionThatReadersOfTheOldFormatNeverReach) {
  GamepackContent content;
  content.Description = "東京の夜";
  content.Levels = {{"Tokyo tower 東京タワー", "さくら", Bytes(900, 1), Bytes(300, 2)}, {"plain", "", Bytes(100, 3), {}}};
  const std::vector<std::uint8_t> file = WriteGamepack(content);
  auto stream = StreamOf(file);
  const std::optional<GamepackHeader> header = ReadHeader(stream);
  ASSERT_TRUE(header);
  // The header and the blobs are those of a pack without texts beyond the code page.
  EXPECT_EQ(RawText(header->ScreenNames[0]), "Tokyo tower ?????");
  // The size passed includes the text section, so bytes after the last picture must not count as a
  // problem.
  EXPECT_TRUE(ValidateGamepack(*header, std::int64_t(file.size())).empty());
  const auto level1 = ReadLevelBlobs(stream, *header, 1);
  ASSERT_TRUE(level1);
  // Only the first 100 bytes are compared, because blobs are read in whole blocks and the result
  // may carry bytes that follow the picture.
  EXPECT_TRUE(std::equal(content.Levels[1].Picture.begin(), content.Levels[1].Picture.end(), level1->Picture.begin()));
  const GamepackTexts texts = ReadGamepackTexts(stream, *header);
  EXPECT_EQ(texts.Description, content.Description);
  EXPECT_EQ(texts.ScreenNames[0], content.Levels[0].ScreenName);
  EXPECT_EQ(texts.MusicNames[0], "さくら");
  EXPECT_EQ(texts.ScreenNames[1], "plain");
  // Only a pack that needs it has a section.
  content.Description = "Tōkyō";  // not in the code page either
  content.Levels[0].ScreenName = "caf\u00e9";
  content.Levels[0].MusicName = "song";
  // The first pack's header still serves: ContentEnd depends on the blob sizes, and only texts
  // have changed. A larger file therefore means a section was appended, an equal size that none
  // was.
  EXPECT_GT(WriteGamepack(content).size(), std::size_t(*ContentEnd(*header)));
  content.Description = "caf\u00e9 €";
  EXPECT_EQ(WriteGamepack(content).size(), std::size_t(*ContentEnd(*header)));
}

TEST(Texts, ADamagedTextSectionLeavesTheHeadersTexts) {
  GamepackTexts texts;
  texts.Description = "説明";
  texts.ScreenNames[0] = "一";
  const std::vector<std::uint8_t> section = TextSection(texts);
  ASSERT_TRUE(ParseTextSection(section));
  EXPECT_EQ(*ParseTextSection(section), texts);
  // Returns a changed copy, so each broken section has one fault and the original stays whole.
  const auto damaged = [&section](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = section;
    bytes[at] = value;
    return bytes;
  };
  const std::vector<std::uint8_t> broken[] = {
      damaged(0, 'k'),                                  // magic
      damaged(8, 0xFF),                                 // size beyond the bytes
      damaged(14, 0x81),                                // a text byte: the checksum fails
      std::vector<std::uint8_t>(section.begin(), section.end() - 1),  // cut short
      {}};
  // A damaged section gives an empty result rather than partly read texts, so a caller can fall
  // back on the header's texts as a whole.
  for (const auto& bytes : broken) EXPECT_FALSE(ParseTextSection(bytes));
  // A checksum that matches does not make a text of too many characters or bad UTF-8 valid.
  GamepackTexts tooLong;
  // TextSection does not check its input and computes a matching checksum, so the length and UTF-8
  // checks in ParseTextSection are the ones under test. 51 is one over the limit, and slot 9 below
  // is the last of the ten.
  tooLong.ScreenNames[3] = std::string(51, 'x');
  EXPECT_FALSE(ParseTextSection(TextSection(tooLong)));
  GamepackTexts badUtf8;
  badUtf8.MusicNames[9] = "\xC3";
  EXPECT_FALSE(ParseTextSection(TextSection(badUtf8)));
}

TEST(Blobs, ReadInWholeBlocksWithTheTrailingBytes) {
  GamepackContent content;
  content.Description = "blocks";
  // The file holds the 700 song bytes, then 3,000 and 100 picture bytes. Picture 0 starts at 1383
  // + 700 = 2083 and picture 1 at 5083.
  content.Levels = {{"a", "song a", Bytes(3000, 1), Bytes(700, 2)},
                    {"b", "", Bytes(100, 3), {}}};
  auto file = WriteGamepack(content);
  auto stream = StreamOf(file);
  auto header = ReadHeader(stream);
  ASSERT_TRUE(header);
  auto level0 = ReadLevelBlobs(stream, *header, 0);
  ASSERT_TRUE(level0);
  // 3,000 bytes take two blocks; the second ends at the end of the file (3,100 bytes of pictures).
  ASSERT_EQ(level0->Picture.size(), 3100u);
  EXPECT_TRUE(std::equal(content.Levels[0].Picture.begin(), content.Levels[0].Picture.end(),
                         level0->Picture.begin()));
  // The last block came up short, yet all 3,000 declared bytes were there: the flag reports a blob
  // shorter than its size, not a short block.
  EXPECT_FALSE(level0->PictureCut);
  // The song is read as stored: one block reaching into the pictures, not unscrambled.
  ASSERT_EQ(level0->Song.size(), 2048u);
  EXPECT_TRUE(std::equal(content.Levels[0].Song.begin(), content.Levels[0].Song.end(),
                         level0->Song.begin()));
  auto level1 = ReadLevelBlobs(stream, *header, 1);
  ASSERT_TRUE(level1);
  EXPECT_EQ(level1->Picture.size(), 100u);  // the last picture ends at the end of the file
  EXPECT_FALSE(level1->PictureCut);
  EXPECT_EQ(std::vector<std::uint8_t>(level1->Picture.begin(), level1->Picture.end()),
            content.Levels[1].Picture);
}

TEST(Blobs, CutShortOrHugeSizesStopAtTheEndOfTheFile) {
  GamepackHeader header = ZeroHeader();
  header.PictureSizes[0] = 0x7FFFFFFF;
  header.MusicSizes[0] = -5;
  std::vector<std::vector<std::uint8_t>> none, pictures{Bytes(10, 4)};
  // WriteGamepackLayout stores the header as given, which allows sizes that WriteGamepack would
  // never produce.
  auto file = WriteGamepackLayout(header, none, pictures);
  auto stream = StreamOf(file);
  auto blobs = ReadLevelBlobs(stream, header, 0);
  ASSERT_TRUE(blobs);
  EXPECT_EQ(blobs->Picture.size(), 10u);
  EXPECT_TRUE(blobs->PictureCut);
  // MusicCount is 0, so the song's offset is also 1383 and its one read returns the ten picture
  // bytes.
  EXPECT_EQ(blobs->Song.size(), 10u);  // a negative size still makes one read
  EXPECT_FALSE(blobs->SongCut);
  EXPECT_TRUE(ReadBlobBlocks(stream, -100, 10).empty());
}

// 1,383 bytes is the exact header size. ReadHeader checks the length alone, as the accepted filler
// bytes show; the ranges are left to ValidateGamepack and HeaderUsable.
TEST(Header, ShortFilesAreNotGamepacks) {
  auto stream = StreamOf(Bytes(1382, 0));
  EXPECT_FALSE(ReadHeader(stream));
  auto exact = StreamOf(Bytes(1383, 0));
  EXPECT_TRUE(ReadHeader(exact));
}

TEST(Writer, RoundTripsEveryField) {
  GamepackContent content;
  // The dash exists in Windows-1252, so the description survives in the header itself. Difficulty
  // 4 and countdown 12 are the largest values accepted.
  content.Description = "Seaside — a quiet pack";
  content.Difficulty = 4;
  content.TimerIndex = 12;
  content.DimensionIndex = 2;
  content.Levels = {{"Harbour", "Sea shanty", Bytes(500, 1), Bytes(64, 9)},
                    {"Lighthouse", "", Bytes(800, 2), {}},
                    {"Dunes", "Wind", Bytes(300, 3), Bytes(32, 7)}};
  auto file = WriteGamepack(content);
  auto header = ParseHeader(file);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->LevelCount, 3);
  EXPECT_EQ(header->Difficulty, 4);
  EXPECT_EQ(header->TimerIndex, 12);
  EXPECT_EQ(header->DimensionIndex, 2);
  EXPECT_EQ(Cp1252ToUtf8(RawText(header->Description)), content.Description);
  EXPECT_EQ(RawText(header->ScreenNames[1]), "Lighthouse");
  EXPECT_EQ(RawText(header->MusicNames[2]), "Wind");
  EXPECT_TRUE(ValidateGamepack(*header, file.size()).empty());
  auto stream = StreamOf(file);
  for (int k = 0; k < 3; ++k) {
    auto blobs = ReadLevelBlobs(stream, *header, k);
    ASSERT_TRUE(blobs);
    auto size = content.Levels[k].Picture.size();
    // Cut to the stored size, since the blocks read may run on into the next blob. For the level
    // without a song, both sides of the song comparison are empty.
    EXPECT_EQ(std::vector<std::uint8_t>(blobs->Picture.begin(), blobs->Picture.begin() + size),
              content.Levels[k].Picture)
        << "level " << k;
    auto songSize = content.Levels[k].Song.size();
    EXPECT_EQ(std::vector<std::uint8_t>(blobs->Song.begin(), blobs->Song.begin() + songSize),
              content.Levels[k].Song)
        << "level " << k;
  }
}

TEST(Writer, MusicCountCoversALaterLevelsSong) {
  // Level 0 has no song, level 1 has one: counting only levels with songs (1) would start the
  // picture area inside level 1's song.
  GamepackContent content;
  content.Levels = {{"a", "", Bytes(100, 1), {}}, {"b", "tune", Bytes(100, 2), Bytes(40, 3)}};
  auto file = WriteGamepack(content);
  auto header = ParseHeader(file);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->MusicCount, 2);
  // Song sizes are stored by level, here 0 and 40. A count of 1 would sum just the 0 and place
  // picture 0 at 1383, 40 bytes too early.
  EXPECT_EQ(PictureOffset(*header, 0), 1383 + 40);
  EXPECT_TRUE(ValidateGamepack(*header, file.size()).empty());
}

TEST(Writer, RefusesWhatTheFormatCannotHold) {
  // A valid level, so that each call below breaks one rule. The values in braces are description,
  // difficulty, countdown, dimension and levels.
  GamepackLevel level{"ok", "", Bytes(10, 1), {}};
  auto refuse = [](GamepackContent content) {
    EXPECT_THROW(WriteGamepack(content), GamepackError);
  };
  refuse({});                                                     // no levels
  refuse({"", 0, 0, 1, std::vector<GamepackLevel>(11, level)});  // eleven
  refuse({"", 5, 0, 1, {level}});                                 // difficulty
  refuse({"", 0, 13, 1, {level}});                                // countdown
  refuse({"", 0, 0, 5, {level}});                                 // dimension
  refuse({std::string(256, 'd'), 0, 0, 1, {level}});              // description
  refuse({"", 0, 0, 1, {{"ok", "", {}, {}}}});                    // no picture
}

TEST(Validate, ReportsEveryValueOutsideItsRange) {
  GamepackHeader header = ZeroHeader();
  header.LevelCount = 11;
  header.Difficulty = -1;
  header.TimerIndex = 13;
  header.DimensionIndex = 5;
  header.MusicCount = 11;
  header.MusicSizes[3] = -7;
  // Validation goes on after the first problem, and a bad count does not keep the sizes from being
  // checked. Joining the messages leaves their order and number open.
  auto problems = ValidateGamepack(header, 5000);
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  for (const char* field : {"LevelCount", "Difficulty", "TimerIndex", "DimensionIndex",
                            "MusicCount", "MusicSizes[3]"})
    EXPECT_NE(all.find(field), std::string::npos) << field << " in:\n" << all;
}

// Describing a pack needs the name tables' indexes; playing a level needs everything that an
// offset or table index is computed from, but never the difficulty.
TEST(Usable, DescribingNeedsTheNameTablesPlayingTheLevelsLayout) {
  struct Case {
    const char* what;
    void (*damage)(GamepackHeader&);
    std::int32_t level;
    bool describe, play;
  };
  // Levels count from 0, so 2 is past a count of 2. A picture's offset sums every stored song and
  // the pictures before it: a negative size in song 1 or in an earlier picture spoils it, one in a
  // later picture does not.
  const Case cases[] = {
      {"sound", [](GamepackHeader&) {}, 1, true, true},
      {"difficulty 5", [](GamepackHeader& h) { h.Difficulty = 5; }, 0, false, true},
      {"timer 13", [](GamepackHeader& h) { h.TimerIndex = 13; }, 0, false, false},
      {"dimension -1", [](GamepackHeader& h) { h.DimensionIndex = -1; }, 0, false, false},
      {"no levels", [](GamepackHeader& h) { h.LevelCount = 0; }, 0, true, false},
      {"11 songs", [](GamepackHeader& h) { h.MusicCount = 11; }, 0, true, false},
      {"level past the count", [](GamepackHeader&) {}, 2, true, false},
      {"negative level", [](GamepackHeader&) {}, -1, true, false},
      {"earlier picture negative", [](GamepackHeader& h) { h.PictureSizes[0] = -1; }, 1, true, false},
      {"later picture negative", [](GamepackHeader& h) { h.PictureSizes[1] = -1; }, 0, true, true},
      {"stored song negative", [](GamepackHeader& h) { h.MusicSizes[1] = -1; }, 0, true, false},
      {"picture too large", [](GamepackHeader& h) { h.PictureSizes[1] = MaxBlobSize + 1; }, 1, true, false},
      {"song too large", [](GamepackHeader& h) { h.MusicSizes[0] = MaxBlobSize + 1; }, 0, true, false},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh usable header with two levels, two empty songs and two
    // pictures of 100 bytes, so the damage alone decides the result.
    GamepackHeader header = ZeroHeader();
    header.LevelCount = 2;
    header.MusicCount = 2;
    header.PictureSizes[0] = header.PictureSizes[1] = 100;
    c.damage(header);
    EXPECT_EQ(HeaderUsable(header, HeaderUse::Describe), c.describe) << c.what;
    EXPECT_EQ(HeaderUsable(header, HeaderUse::Play, c.level), c.play) << c.what;
  }
}

TEST(Validate, BlobsPastTheEndOfTheFile) {
  GamepackHeader header = ZeroHeader();
  header.LevelCount = 2;
  header.MusicCount = 1;
  header.MusicSizes[0] = 100;
  header.PictureSizes[0] = 50;
  header.PictureSizes[1] = 60;
  // 100 + 50 + 60 = 210 bytes follow the header. With 209 only the last picture is short, hence
  // exactly one problem; its message counts levels from 1.
  EXPECT_TRUE(ValidateGamepack(header, 1383 + 210).empty());  // the last picture ends the file
  auto problems = ValidateGamepack(header, 1383 + 209);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("level 2 picture runs past the end"), std::string::npos);
  header.PictureSizes[0] = -1;
  EXPECT_FALSE(ValidateGamepack(header, 1383 + 210).empty());
  header.PictureSizes[0] = MaxBlobSize + 1;  // refused by size alone, whatever the file holds
  // The 64-bit type is needed for the shift: 4 GiB does not fit in a 32-bit int.
  problems = ValidateGamepack(header, std::int64_t{4} << 30);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("more than the"), std::string::npos) << problems[0];
}
