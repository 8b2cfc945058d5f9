// song_writer_test.cpp: the YM5/YM6 writer read back by the parser, and the playable-song check.
#include <gtest/gtest.h>

#include "lha/lh5packer.h"
#include "music/song_check.h"
#include "music/ym_writer.h"
#include "music/ymcore.h"

namespace {

// Register r of frame f holds 16 f + r, so a byte tells its own place: register 2 of frame 1 is
// 18. Values above 255 wrap, so they are distinct for frames 0 to 15 only.
std::array<std::uint8_t, 16> FrameOf(int f) {
  std::array<std::uint8_t, 16> frame{};
  for (std::size_t r = 0; r < 16; ++r) frame[r] = static_cast<std::uint8_t>(f * 16 + int(r));
  return frame;
}

TEST(YmWriter, SongsReadBackWithTheirFieldsInBothLayouts) {
  // Runs the four combinations of format and frame layout; bit 0 of the attributes is what asks
  // for interleaved frames.
  for (const bool ym6 : {false, true}) {
    for (const std::uint32_t attributes : {0u, 1u}) {
      SCOPED_TRACE(testing::Message() << (ym6 ? "YM6" : "YM5") << " attributes " << attributes);
      Ym56File file{.Ym6 = ym6,
                    .Attributes = attributes | 4,  // drums already 4-bit levels: kept as they are
                    .ChipClock = 1000000,
                    .Rate = 60,
                    .LoopFrame = 2,
                    .Extra = {9, 9, 9},
                    .Drums = {{1, 2, 3}, {15}},
                    // A zero byte inside a text would end it early and shift the next ones.
                    .Name = std::string("na\0me", 5),
                    .Author = "author",
                    .Comment = "comment",
                    .Frames = {FrameOf(0), FrameOf(1), FrameOf(2)}};
      const std::vector<std::uint8_t> bytes = WriteYm56Song(file);
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), ym6 ? "YM6!" : "YM5!");
      EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "End!");
      // Frame 1, register 2: at 3 x 2 + 1 when interleaved, else at 16 x 1 + 2.
      const std::size_t frames = bytes.size() - 4 - 48;
      // The start of the frames is counted back from the end, 3 frames x 16 registers plus the
      // marker, so the length of the header does not matter. Byte 7 or byte 18 of the frame data
      // must hold 18.
      EXPECT_EQ(bytes[frames + (attributes ? 3 * 2 + 1 : 16 + 2)], FrameOf(1)[2]);

      CYmCore core;
      ASSERT_TRUE(core.LoadUnpackedSong(bytes));
      EXPECT_EQ(core.SongFormat(), ym6 ? sfYm6 : sfYm5);
      EXPECT_EQ(core.Song().FrameCount, 3u);
      EXPECT_EQ(core.Song().LoopFrame, 2);
      EXPECT_EQ(core.Song().ChipClock, 1000000);
      EXPECT_EQ(core.Song().SongRate, 60000);
      // Just the zero byte is gone. The author and comment checked below still land in their own
      // fields, so nothing has shifted.
      EXPECT_EQ(core.Song().SongName, "name");
      EXPECT_EQ(core.Song().Author, "author");
      EXPECT_EQ(core.Song().Comment, "comment");
      ASSERT_EQ(core.SongDrums().size(), 2u);
      EXPECT_EQ(core.SongDrums()[0].Size, 3);
      EXPECT_EQ(core.SongDrums()[1].Data[0], 15);
    }
  }
}

TEST(SongCheck, SaysWhyASongCannotBePlayed) {
  const std::vector<std::uint8_t> good = WriteYm56Song({.Frames = {FrameOf(0)}});
  std::vector<std::uint8_t> damaged = PackLh5Member(good, "song.ym");
  // The first byte is the header's size without itself and the checksum byte, so the packed data
  // starts 2 after it, and 2 more skip the block size.
  damaged[damaged[0] + 2u + 2u] = 0xFF;  // after the block size: 31 code-length lengths of 19
  struct Case {
    const char* Name;
    std::vector<std::uint8_t> Song;
    bool Packed;
    SongFault Fault;
    const char* ReasonHas;
  };
  const Case cases[] = {
      {"playable", good, false, SongFault::None, ""},
      {"playable packed", PackLh5Member(good, "song.ym"), true, SongFault::None, ""},
      {"not an -lh5- member", good, true, SongFault::NotUnpacked, "cannot be unpacked"},
      {"a bad code table", damaged, true, SongFault::NotUnpacked, "cannot be unpacked"},
      {"another magic", {'Y', 'M', '7', '!', 0, 0, 0, 0}, false, SongFault::NotYmSong, ""},
      {"no frames", WriteYm56Song({}), false, SongFault::NoFrames, "no frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CYmCore core;
    // Packed cases go through LoadSong, which unpacks first; the others enter behind that step.
    const bool loaded = c.Packed ? core.LoadSong(c.Song) : core.LoadUnpackedSong(c.Song);
    // The load result goes in beside the core because neither is enough alone: data that cannot be
    // unpacked fails to load, while an unknown magic loads and shows only in the format.
    const SongCheck check = CheckLoadedSong(loaded, core);
    EXPECT_EQ(check.Fault, c.Fault);
    // The fault, Playable() and the reason have to agree: a reason is given exactly when there is
    // a fault.
    EXPECT_EQ(check.Playable(), c.Fault == SongFault::None);
    EXPECT_EQ(check.Reason.empty(), c.Fault == SongFault::None);
    EXPECT_NE(check.Reason.find(c.ReasonHas), std::string::npos) << check.Reason;
  }
}

}  // namespace
