// song_parser_test.cpp: recognising YM songs, their headers, drums, texts and bounds.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/music/song_builder.h"

namespace {

// Builds n identical quiet frames, so a test decides only the frame count. Zero gives an empty
// list, which the songs without frames use.
std::vector<Frame14> Frames14(int n) { return std::vector<Frame14>(n, QuietFrame14()); }
std::vector<Frame16> Frames16(int n) { return std::vector<Frame16>(n, QuietFrame16()); }

TEST(SongParser, Ym2AndYm3AreTheSamePlainSong) {
  for (const char* magic : {"YM2!", "YM3!"}) {
    CYmCore core;
    ASSERT_TRUE(core.LoadUnpackedSong(MakeYm3(Frames14(100), magic)));
    EXPECT_TRUE(core.SongLoaded());
    EXPECT_EQ(core.SongFormat(), sfYm3) << magic;
    const ParsedBytes parsed(MakeYm3(Frames14(100), magic));
    EXPECT_EQ(parsed.Song.Format, sfYm3);
    EXPECT_EQ(parsed.Song.FrameCount, 100);
    // This format has no header, so the frames start right after the four magic bytes, and the
    // clock, rate and texts checked below have no source in the data.
    EXPECT_EQ(parsed.Song.FrameDataOffset, 4);
    EXPECT_EQ(parsed.Song.LoopFrame, 0);
    EXPECT_TRUE(parsed.Song.Problem.empty());
    EXPECT_EQ(core.Song().FrameCount, 100u);
    EXPECT_EQ(core.Song().LoopFrame, 0);
    EXPECT_EQ(core.Song().ChipClock, -2);
    EXPECT_EQ(core.Song().SongRate, -2);
    EXPECT_EQ(core.Song().Author, "");
  }
}

TEST(SongParser, StrayBytesAfterTheLastFrameAreIgnored) {
  auto song = MakeYm3(Frames14(7));
  // Thirteen bytes are one short of a frame: 7 x 14 + 13 = 111, and 111 / 14 still rounds down to
  // 7.
  song.insert(song.end(), 13, 0xAA);
  EXPECT_EQ(ParsedBytes(song).Song.FrameCount, 7);
}

TEST(SongParser, Ym3bLoopFrameFromTheLastFourBytes) {
  CYmCore core;
  auto song = MakeYm3b(Frames14(20), 0x10);
  song.insert(song.end() - 4, 5, 0);  // stray bytes before the loop field
  core.LoadUnpackedSong(song);
  EXPECT_EQ(core.SongFormat(), sfYm3b);
  const ParsedBytes parsed(song);
  // The eight bytes are the magic and the loop field: (293 - 8) / 14 is 20, with the five stray
  // bytes left over.
  EXPECT_EQ(parsed.Song.FrameCount, int(song.size() - 8) / 14);
  EXPECT_EQ(parsed.Song.LoopFrame, 16);
  EXPECT_EQ(core.Song().LoopFrame, 16);
}

TEST(SongParser, LoopFramesOutsideTheSongPlayFromZero) {
  // A ten-frame song has frames 0 to 9, so 9 is the last loop frame that is kept. The two largest
  // values turn negative when read as signed 32-bit numbers.
  struct Case { std::uint32_t loop; std::int32_t expected; } cases[] = {
      {0x80000000u, 0}, {0xFFFFFFFFu, 0}, {10, 0}, {11, 0}, {9, 9}};
  for (const auto& c : cases) {
    CYmCore core;
    Ym56Song s;
    s.Frames = Frames16(10);
    s.Loop = c.loop;
    core.LoadUnpackedSong(MakeYm56(s));
    EXPECT_EQ(ParsedBytes(MakeYm56(s)).Song.LoopFrame, c.expected) << std::hex << c.loop;
    EXPECT_EQ(core.Song().LoopFrame, c.expected);
    EXPECT_EQ(ParsedBytes(MakeYm3b(Frames14(10), c.loop)).Song.LoopFrame, c.expected);
  }
}

TEST(SongParser, Ym6HeaderIsRecordedButPlaybackUsesItsOwnRates) {
  CYmCore core;
  Ym56Song s;
  s.Rate = 60;
  s.ChipClock = 1000000;
  s.Frames = Frames16(3);
  s.Extra = {1, 2, 3, 4, 5};
  s.Name = "  Name ";
  s.Author = "Author";
  s.Comment = " \t\x01 a comment \r\n ";
  core.LoadUnpackedSong(MakeYm56(s));
  ASSERT_EQ(core.SongFormat(), sfYm6);
  // The header's 60 Hz is held in thousandths, 60 x 1000. Neither this rate nor the clock of
  // 1000000 reaches the Rates() figures below.
  EXPECT_EQ(core.Song().SongRate, 60000);
  EXPECT_EQ(core.Song().ChipClock, 1000000);
  EXPECT_EQ(core.Rates().Clock, 2000000u);
  EXPECT_EQ(core.Rates().FrameTicks, 5000u);
  EXPECT_EQ(core.Song().SongName, "  Name ");
  EXPECT_EQ(core.Song().Author, "Author");
  EXPECT_EQ(core.Song().Comment, "a comment");
  const ParsedBytes parsed(MakeYm56(s));
  // Each text counts its closing zero: 7 + 1, 6 + 1 and 17 + 1 bytes, so the frames start at 72.
  // The comment counts untrimmed, because its blanks take up room in the data even though they are
  // not shown.
  EXPECT_EQ(parsed.Song.FrameDataOffset, 34 + 5 + 8 + 7 + 18);  // header, extra data, three texts
  EXPECT_EQ(parsed.Song.FrameCount, 3);
}

TEST(SongParser, DrumSamplesBecomeChipLevels) {
  // Attribute bit 1: signed samples; bit 2: already levels.
  struct Case { std::uint8_t attributes; std::vector<std::uint8_t> in, out; } cases[] = {
      {2, {0x00, 0x80, 0x7F}, {13, 0, 15}},
      {0, {0, 1, 128, 255}, {0, 1, 13, 15}},
      {4, {0, 200, 77}, {0, 200, 77}},
      {6, {0x80, 0x7F}, {0x80, 0x7F}},
  };
  // Signed 0x00 is the midpoint and gets 13, as unsigned 128 does; 0x80 is the lowest sample and
  // 0x7F the highest. With attributes 6 both bits are set and the samples still pass unchanged, so
  // bit 2 overrides bit 1.
  for (const auto& c : cases) {
    Ym56Song s;
    s.Ym6 = false;
    s.Attributes = c.attributes;
    s.Drums = {c.in, {}};
    s.Frames = Frames16(1);
    const ParsedBytes parsed(MakeYm56(s));
    const auto& drums = parsed.Song.Drums;
    ASSERT_EQ(drums.size(), 2u);
    EXPECT_EQ(drums[1].Size, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(drums[0].Data, drums[0].Data + drums[0].Size), c.out);
  }
  // Ties and near-ties of the nearest-level search: x = 257 v against the level curve.
  EXPECT_EQ(DrumLevelOf(2, false), 1);  // 514: 450 is nearer than 826
  EXPECT_EQ(DrumLevelOf(3, false), 2);  // 771: 826 is nearer than 450
}

TEST(SongParser, UnknownMagicLoadsButIsNeverPlayable) {
  const std::string text = "This is just a text file, not a song at all.";
  CYmCore core;
  // A true result does not mean that the bytes form a song. Callers have to look at SongFormat()
  // as well.
  EXPECT_TRUE(core.LoadUnpackedSong(std::vector<std::uint8_t>(text.begin(), text.end())));
  EXPECT_TRUE(core.SongLoaded());
  EXPECT_EQ(core.SongFormat(), sfUnknown);
  EXPECT_EQ(core.Song().Format, sfUnknown);
  core.ResetChip(false);
  core.FrameStepper();
  EXPECT_EQ(core.OutCount(), 0);
}

// Data shorter than what its header announces is refused (sfUnknown) instead of read past.
TEST(SongParser, TruncatedSongsAreRefused) {
  Ym56Song base;
  base.Drums = {{1, 2, 3, 4}};
  base.Frames = Frames16(4);
  const auto whole = MakeYm56(base);
  // Keeps the first n bytes, so n must not exceed the size of the whole song. The offsets used
  // below count 34 header bytes, 4 for the drum's size and 4 for its samples.
  auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(whole.begin(), whole.begin() + n); };
  Ym56Song hugeCount = base;
  // Sixteen bytes for each of 0x7FFFFFFF frames are more than 32 bits can count, so a size check
  // done in 32 bits would wrap around.
  hugeCount.FrameCountOverride = 0x7FFFFFFF;
  Ym56Song negativeCount = base;
  negativeCount.FrameCountOverride = 0x80000000u;
  Ym56Song hugeDrum = base;
  auto hugeDrumBytes = MakeYm56(hugeDrum);
  // Numbers are stored high byte first, and with no extra data the first drum size starts right at
  // 34.
  hugeDrumBytes[34] = 0x7F;  // drum size 0x7F000004
  Ym56Song manyDrums = base;
  auto manyDrumBytes = MakeYm56(manyDrums);
  // Bytes 20 and 21 are the drum count, which becomes 65535 while the data holds one drum.
  manyDrumBytes[20] = 0xFF;
  manyDrumBytes[21] = 0xFF;
  const std::vector<std::uint8_t> cases[] = {
      {},
      {'Y', 'M', '3'},
      {'Y', 'M', '3', 'b', 1, 0, 0},
      cut(33),                                   // header
      cut(34 + 2),                               // drum size field
      cut(34 + 4 + 3),                           // drum samples
      cut(34 + 8 + 3),                           // texts without their ends
      cut(whole.size() - 4 - 1),                 // last frame byte missing
      MakeYm56(hugeCount),
      MakeYm56(negativeCount),
      hugeDrumBytes,
      manyDrumBytes,
  };
  for (const auto& song : cases) {
    CYmCore core;
    // Even empty data loads; the refusal shows in the format and in the problem text.
    EXPECT_TRUE(core.LoadUnpackedSong(song));
    EXPECT_EQ(core.SongFormat(), sfUnknown) << song.size();
    EXPECT_FALSE(core.SongProblem().empty());
    EXPECT_EQ(core.Song().Author, "");
  }
  // Whole songs of the same shape load.
  CYmCore core;
  core.LoadUnpackedSong(cut(whole.size() - 4));  // without the end marker
  EXPECT_EQ(core.SongFormat(), sfYm6);
}

TEST(SongParser, SongsWithoutFramesKeepTheirFormat) {
  const std::vector<std::uint8_t> cases[] = {
      MakeYm3({}), MakeYm3(Frames14(0), "YM2!"), MakeYm3b({}, 0), MakeYm56(Ym56Song{})};
  for (const auto& song : cases) {
    CYmCore core;
    core.LoadUnpackedSong(song);
    EXPECT_NE(core.SongFormat(), sfUnknown);
    EXPECT_EQ(ParsedBytes(song).Song.FrameCount, 0);
    // With looping on and no frame to go back to, the step has to end the song.
    core.SetLoop(true);
    core.ResetChip(false);
    core.FrameStepper();
    EXPECT_EQ(core.OutCount(), 0);
    EXPECT_TRUE(core.Ended());
  }
}

TEST(SongParser, FailedUnpackingLeavesNoSong) {
  CYmCore core;
  // A good song goes in first, so the failed load below has to remove it and not merely leave an
  // empty core empty.
  core.LoadUnpackedSong(MakeYm3(Frames14(5)));
  std::vector<std::uint8_t> notLh5(64, 0);
  notLh5[0] = 20;
  // An LHA header holds its method name at offset 2. This one names a method other than -lh5-.
  std::memcpy(&notLh5[2], "-lh0-", 5);
  EXPECT_FALSE(core.LoadSong(notLh5));
  EXPECT_FALSE(core.SongLoaded());
  core.ResetChip(false);
  core.FrameStepper();
  EXPECT_EQ(core.OutCount(), 0);
}

}  // namespace
