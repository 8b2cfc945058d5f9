// songs_test.cpp: every score in gamepacks/songs, composed and heard by its register frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/packs/score_check.h"
#include "tests/support/run_command.h"
#include "tools/mml.h"

namespace fs = std::filesystem;

namespace {

// Counted from the loop point, so an intro before it does not help. At 50 frames a second this
// asks for 2000 frames.
constexpr int MinLoopSeconds = 40;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Directory iteration has no specified order; the sort gives the tests the same order on every
// run.
std::vector<fs::path> ShippedScores() {
  std::vector<fs::path> scores;
  for (const auto& entry : fs::directory_iterator(SONGS_DIR))
    if (entry.path().extension() == ".mml") scores.push_back(entry.path());
  std::sort(scores.begin(), scores.end());
  return scores;
}

// A score that fails to compile marks the test as failed and yields an empty song, so callers
// carry on and must handle a song without frames.
ComposedSong Compose(const std::string& score) {
  ScoreError error;
  std::optional<ComposedSong> song = CompileScore(score, error);
  EXPECT_TRUE(song) << error.Line << ":" << error.Column << ": " << error.Message;
  return song ? *song : ComposedSong{};
}

std::string Lines(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += "  " + problem + "\n";
  return text;
}

// The checks themselves, on scores small enough to hear in one's head.
TEST(ScoreCheck, FindsQuietMelodiesAndClashesAndLetsGoodVoicingPass) {
  struct Case {
    const char* Name;
    const char* Score;
    std::size_t Loudness, Clashes;
  };
  // Counts are stretches, not frames. At t120 a quarter lasts 25 frames, so the sixteenth F
  // against E (about 6 frames) stays under MinClashFrames, while the eighth (about 12) reaches it.
  // F against B passes once G sounds, because B lies 4 semitones above that root.
  const Case cases[] = {
      {"consonant triad", "A v13 o5 e1\nB v8 o4 g1\nC v10 o3 c1\n", 0, 0},
      {"minor second", "A v13 o5 c1\nB v8 o4 c+1\n", 0, 1},
      {"major seventh, two octaves apart", "A v13 o6 b1\nC v10 o3 c1\n", 0, 1},
      {"tritone without a root", "A v13 o5 f1\nB v8 o4 b1\n", 0, 1},
      {"tritone of a dominant seventh", "A v13 o5 f1\nB v8 o4 b1\nC v10 o3 g1\n", 0, 0},
      {"passing sixteenth", "A t120 v13 l16 o5 e f e8 e2.\nC t120 v10 o3 e1\n", 0, 0},
      {"clash on a held eighth", "A t120 v13 l8 o5 e f e4 e2\nC t120 v10 o3 e1\n", 0, 1},
      {"accompaniment as loud as the melody", "A v10 o5 c1\nB v10 o4 e1\n", 1, 0},
      {"melody fading under the bass", "A v13 k4 o5 c1\nC v9 o3 c1\n", 1, 0},
      {"loud drum under a rest", "A v13 o5 c2 r2\nB y2 v14 r2 c2\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ComposedSong song = Compose(c.Score);
    EXPECT_EQ(LoudnessProblems(song).size(), c.Loudness) << Lines(LoudnessProblems(song));
    EXPECT_EQ(ClashProblems(song).size(), c.Clashes) << Lines(ClashProblems(song));
  }
}

class ShippedScore : public testing::TestWithParam<fs::path> {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the checks below can't pass on an
  // empty song.
  void SetUp() override {
    song_ = Compose(ReadText(GetParam()));
    ASSERT_FALSE(song_.Frames.empty());
  }
  ComposedSong song_;
};

TEST_P(ShippedScore, PlaysAtLeastFortySecondsBeforeItRepeats) {
  // The cast keeps the subtraction signed.
  const long looped = static_cast<long>(song_.Frames.size()) - song_.LoopFrame;
  EXPECT_GE(looped, MinLoopSeconds * ScoreFrameRate)
      << "from the loop point to the end: " << looped / ScoreFrameRate << " s";
  EXPECT_FALSE(song_.Title.empty());
  EXPECT_FALSE(song_.Author.empty());
}

TEST_P(ShippedScore, MelodyIsTheLoudestVoice) {
  const std::vector<std::string> problems = LoudnessProblems(song_);
  EXPECT_TRUE(problems.empty()) << "the melody (voice A) is not the loudest at\n" << Lines(problems);
}

TEST_P(ShippedScore, VoicesDoNotClash) {
  const std::vector<std::string> problems = ClashProblems(song_);
  EXPECT_TRUE(problems.empty()) << "clashes:\n" << Lines(problems);
}

TEST_P(ShippedScore, DoesNotClipAtFullMusicVolume) {
  std::random_device random;
  const fs::path dir = fs::temp_directory_path() / ("kelvaro-songs-" + std::to_string(random()));
  fs::create_directories(dir);
  const fs::path ym = dir / "song.ym", raw = dir / "song.raw";
  {
    // The inner scope closes the stream, so the whole file is on disk before the command reads it.
    const std::vector<std::uint8_t> bytes = WriteYmSong(song_);
    std::ofstream out(ym, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // kvx render's defaults: the highest music volume, stereo, 16 bits, the player's renderer.
  const CommandRun run =
      RunCommand(RegisterRenderCommand, {"render", ym.string(), raw.string(), "--raw", "--no-loop"});
  const std::string samples = ReadText(raw);
  std::error_code ignored;
  // Cleaning up before the assertions leaves no directory behind when one of them ends the test;
  // the error code keeps a failed removal from throwing.
  fs::remove_all(dir, ignored);
  ASSERT_EQ(run.Status, 0) << run.Err;
  // 882 samples a frame (44100 / 50), two channels, two bytes each: at least 3528 bytes for each
  // frame.
  ASSERT_GE(samples.size(), song_.Frames.size() * 882 * 2 * 2);
  int peak = 0;
  for (std::size_t k = 0; k + 1 < samples.size(); k += 2) {
    // Low byte first. The unsigned casts stop a byte such as 0xFF from sign-extending over the
    // other; FF FF becomes 65535, then -1.
    const auto value = static_cast<std::int16_t>(static_cast<std::uint8_t>(samples[k]) |
                                                 static_cast<std::uint8_t>(samples[k + 1]) << 8);
    peak = std::max(peak, std::abs(static_cast<int>(value)));
  }
  EXPECT_LT(peak, 32767) << "the song reaches full scale";
  // A silent render would pass the clipping check, so the peak must also exceed 2047.
  EXPECT_GT(peak, 32767 / 16) << "the song is nearly silent";
}

// GoogleTest accepts only letters, digits and underscores here, and names must be unique: stems
// differing only in punctuation, such as a-b and a_b, would collide.
std::string ScoreName(const testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Gamepacks, ShippedScore, testing::ValuesIn(ShippedScores()), ScoreName);

}  // namespace
