// Hostile songs through the music core as the player uses it: load, then several buffers with
// looping on and off. Every header field that sizes or positions something lies here; the core
// must refuse the song (sfUnknown, or a failed unpacking) or play it within its data.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/seed_songs.h"
#include "music/ymcore.h"
#include "tests/hostile/hostile_packs.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Loads and renders as the player does; returns whether the song was loaded as playable.
bool LoadAndRender(CYmCore& core, const Bytes& song, bool packed) {
  const bool loaded = packed ? core.LoadSong(song) : core.LoadUnpackedSong(song);
  if (!loaded || core.SongFormat() == sfUnknown) return false;
  for (bool loop : {true, false}) {
    core.SetLoop(loop);
    core.ResetChip(false);
    for (int buffer = 0; buffer < 3; ++buffer) {
      core.SelectOutBuffer(buffer & 1);
      core.FrameStepper();
      EXPECT_LE(core.OutCount(), core.Capacity());
    }
  }
  return true;
}

}  // namespace

TEST(HostileSongs, RawAndPackedAreRefusedOrPlayedWithinTheirData) {
  CYmCore reused;  // also one core across all songs, as the player keeps it
  for (const auto& c : hostile::HostileSongs()) {
    SCOPED_TRACE(c.What);
    CYmCore core;
    LoadAndRender(core, c.Song, false);
    LoadAndRender(reused, c.Song, false);
    CYmCore packedCore;
    LoadAndRender(packedCore, fuzzseeds::PackLiteralsLh5(c.Song), true);
  }
}

TEST(HostileSongs, ShortDataIsUnknown) {
  for (const auto& c : hostile::HostileSongs()) {
    const std::string what = c.What;
    if (what != "empty" && what != "three bytes" && what != "YM3b shorter than its loop field" &&
        what != "YM6 header cut short")
      continue;
    SCOPED_TRACE(what);
    CYmCore core;
    EXPECT_TRUE(core.LoadUnpackedSong(c.Song));
    EXPECT_EQ(core.SongFormat(), sfUnknown);
  }
}

TEST(HostileSongs, PackedSongsClaimingHugeOrNegativeSizesFailToUnpack) {
  for (std::uint32_t size : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu,
                             static_cast<std::uint32_t>(CYmDecruncher::MaxUnpackedSize) + 1}) {
    SCOPED_TRACE(size);
    CYmCore core;
    EXPECT_FALSE(core.LoadSong(hostile::PackedSongClaiming(size)));
    EXPECT_FALSE(core.SongLoaded());
  }
}

// The songs of the broken gamepacks, read as the level loader reads them.
TEST(HostileSongs, SongBlobsOfBrokenPacks) {
  CYmCore core;
  for (const auto& pack : hostile::HostilePacks()) {
    auto header = ParseHeader(pack.File);
    if (!header) continue;
    SCOPED_TRACE(pack.Name);
    std::istringstream file(std::string(pack.File.begin(), pack.File.end()));
    for (std::int32_t level = 0; level < MaxLevels; ++level) {
      file.clear();
      if (auto blobs = ReadLevelBlobs(file, *header, level)) LoadAndRender(core, blobs->Song, true);
    }
  }
}
