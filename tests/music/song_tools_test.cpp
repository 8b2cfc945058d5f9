// song_tools_test.cpp: kvx render and kvx song-info on generated songs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/music/song_builder.h"
#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a new fixture, so the folder is made before the test and removed with everything
// in it afterwards. The commands run inside the test process and exchange songs and samples with
// the test through files in that folder.
class SongTools : public testing::Test {
 protected:
  // The process id keeps test programs that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("kvx_song_tools_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = dir / name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed to a command.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
    return path;
  }
  static std::vector<std::uint8_t> Read(const fs::path& path) {
    // A file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Runs one kvx command in-process; returns its exit status.
  static int Run(const std::vector<std::string>& args, std::string* out = nullptr) {
    const CommandRun run = RunCommand(
        [](CLI::App& app) {
          RegisterRenderCommand(app);
          RegisterSongInfoCommand(app);
        },
        args);
    if (out) *out = run.Out;
    return run.Status;
  }
};

std::vector<std::uint8_t> TenFrameSong() {
  std::vector<Frame14> frames;
  for (int f = 0; f < 10; ++f) {
    Frame14 frame = QuietFrame14();
    // Each frame has another tone period, 20 to 29, so a skipped, repeated or misplaced frame
    // changes the samples.
    frame[0] = std::uint8_t(20 + f);
    // 0x3E clears only bit 0, which turns on the tone of voice A and nothing else.
    frame[7] = 0x3E;
    frame[8] = 15;
    frames.push_back(frame);
  }
  return MakeYm3b(frames, 4);
}

TEST_F(SongTools, RenderWritesWhatTheStepperProduces) {
  const auto song = Write("song.ym", TenFrameSong());
  CYmCore core;
  core.LoadUnpackedSong(Read(song));
  // The command is given no loop option below, so looping has to be its default. Three buffers
  // last about 1.1 s, so the 0.2 s song goes back to frame 4 several times.
  core.SetLoop(true);
  core.ResetChip(false);
  const auto expected = RenderBuffers(core, 3);

  ASSERT_EQ(Run({"render", song.string(), (dir / "out.raw").string(), "--buffers", "3", "--raw"}), 0);
  EXPECT_TRUE(Read(dir / "out.raw") == expected);

  ASSERT_EQ(Run({"render", song.string(), (dir / "out.wav").string(), "--buffers", "3"}), 0);
  const auto wav = Read(dir / "out.wav");
  // The WAV file is a 44-byte header followed by exactly the bytes of the raw file.
  ASSERT_EQ(wav.size(), 44 + expected.size());
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(wav[22], 2);                      // channels
  // The two low bytes of the rate are enough here: 44100 is 0xAC44, below 65536.
  EXPECT_EQ(wav[24] | wav[25] << 8, 44100);   // sample rate
  EXPECT_EQ(wav[34], 16);                     // bits
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), wav.begin() + 44));
}

TEST_F(SongTools, RenderLengthsAndOptions) {
  const auto song = Write("song.ym", TenFrameSong());
  const auto out = (dir / "o.raw").string();
  // One pass of 10 frames (0.2 s) in whole buffers: one buffer; without looping it is cut short.
  ASSERT_EQ(Run({"render", song.string(), out, "--raw"}), 0);
  // 65280 bytes are 16320 stereo samples of 16 bits, about 0.37 s at 44100 Hz, so one pass fits in
  // one buffer.
  EXPECT_EQ(Read(out).size(), 2u * 32640);
  ASSERT_EQ(Run({"render", song.string(), out, "--raw", "--no-loop"}), 0);
  // 0.2 s is 8820 stereo samples of 4 bytes, 35280 bytes in all; the tolerance is two such
  // samples.
  EXPECT_NEAR(double(Read(out).size()), 4.0 * 8820, 8);
  ASSERT_EQ(Run({"render", song.string(), out, "--raw", "--seconds", "1"}), 0);
  EXPECT_EQ(Read(out).size(), 3u * 2 * 32640);  // 1 s needs three 0.37 s buffers
  ASSERT_EQ(Run({"render", song.string(), out, "--raw", "--buffers", "1", "--volume", "0"}), 0);
  for (std::uint8_t b : Read(out)) ASSERT_EQ(b, 0);
  ASSERT_EQ(Run({"render", song.string(), out, "--raw", "--buffers", "1", "--mode", "direct",
                 "--channels", "1", "--bits", "8"}), 0);
  // The buffer has the same 65280 bytes in this format. With one byte per sample instead of four
  // it holds four times as many samples.
  EXPECT_EQ(Read(out).size(), 65280u);
}

TEST_F(SongTools, HostileSongsFailCleanly) {
  std::vector<std::vector<std::uint8_t>> songs = {
      {}, {'Y', 'M'}, {'Y', 'M', '6', '!', 0, 0}, {'Y', 'M', '9', '!', 1, 2, 3, 4, 5}};
  Ym56Song lying;
  // The header announces 100000 frames and none follow.
  lying.FrameCountOverride = 100000;
  songs.push_back(MakeYm56(lying));
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const auto path = Write("bad" + std::to_string(i), songs[i]);
    // Both commands have to turn down the song by themselves with status 1, whether its magic is
    // wrong or its data too short.
    EXPECT_EQ(Run({"render", path.string(), (dir / "x.wav").string()}), 1) << i;
    EXPECT_EQ(Run({"song-info", path.string()}), 1) << i;
  }
  EXPECT_EQ(Run({"song-info", (dir / "missing").string()}), 1);
}

TEST_F(SongTools, SongInfoShowsTheHeader) {
  Ym56Song s;
  s.Rate = 60;
  s.ChipClock = 1000000;
  s.Loop = 2;
  s.Drums = {{1, 2, 3}, {4}};
  s.Frames.assign(5, QuietFrame16());
  s.Name = "Tune";
  s.Author = "Me";
  s.Comment = "  hello ";
  const auto path = Write("s.ym", MakeYm56(s));
  std::string out;
  ASSERT_EQ(Run({"song-info", path.string(), "--json"}, &out), 0);
  EXPECT_NE(out.find("\"format\": \"YM6!\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"frame_count\": 5"), std::string::npos) << out;
  EXPECT_NE(out.find("\"loop_frame\": 2"), std::string::npos) << out;
  EXPECT_NE(out.find("\"chip_clock\": 1000000"), std::string::npos) << out;
  EXPECT_NE(out.find("\"rate_millihertz\": 60000"), std::string::npos) << out;
  EXPECT_NE(out.find("\"comment\": \"hello\""), std::string::npos) << out;
  // The text searched for includes the line breaks and the indentation, so a change of the JSON
  // layout fails here.
  EXPECT_NE(out.find("\"digidrum_sizes\": [\n    3,\n    1\n  ]"), std::string::npos) << out;
  ASSERT_EQ(Run({"song-info", path.string()}, &out), 0);
  EXPECT_NE(out.find("Tune"), std::string::npos);
}

}  // namespace
