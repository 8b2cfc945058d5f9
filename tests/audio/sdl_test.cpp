// sdl_test.cpp: the SDL layer without a sound card: kvx play through SDL's disk driver, which
// writes exactly what the audio callback produced, and the sound effects mixed into it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/file_bytes.h"
#include "platform/audio/soundeffects.h"
#include "platform/audio/waveout.h"
#include "tests/audio/test_songs.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
  fs::path folder = fs::temp_directory_path() /
                    ("kelvaro-audio-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

struct KvxRun {
  int Status = -1;
  std::string Out, Err;
};

// Runs kvx with `arguments` under `environment` (VAR=value words), in `folder`.
KvxRun RunKvx(const fs::path& folder, const std::string& environment, const std::string& arguments) {
  const std::string command = "cd '" + folder.string() + "' && env HOME='" + folder.string() +
                              "' " + environment + " '" KVX_PROGRAM "' " + arguments +
                              " > out.txt 2> err.txt";
  int raw = std::system(command.c_str());
  KvxRun run;
  run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  auto text = [](const fs::path& p) {
    auto bytes = ReadAll(p);
    return std::string(bytes.begin(), bytes.end());
  };
  run.Out = text(folder / "out.txt");
  run.Err = text(folder / "err.txt");
  return run;
}

// Index of the first 4-byte frame that is not silent, or the frame count.
std::size_t LeadingSilentFrames(const std::vector<std::uint8_t>& bytes) {
  std::size_t frame = 0;
  while ((frame + 1) * 4 <= bytes.size() &&
         std::all_of(bytes.begin() + frame * 4, bytes.begin() + frame * 4 + 4,
                     [](std::uint8_t b) { return b == 0; }))
    ++frame;
  return frame;
}

// What kvx play sent to the device is, after the silence before the first buffer, a prefix of
// what the core renders for the song (or all of it), then silence: nothing dropped, doubled or
// inserted between buffers.
TEST(KvxPlay, TheDiskDriverReceivesExactlyTheRenderedSong) {
  struct Case {
    const char* Name;
    int Frames;
    std::string Options;
    bool Loop;
    double Seconds;  // at least this much must have played (0: the whole song)
  };
  const Case cases[] = {
      {"looping for two seconds", 60, "--seconds 2", true, 1.5},
      {"to the end without looping", 100, "--no-loop", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path folder = FreshFolder("disk");
    const auto song = Ym3Song(c.Frames, 5);
    WriteAll(folder / "song.ym", song);
    const KvxRun run = RunKvx(folder, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=device.raw",
                           "play song.ym " + c.Options);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Length: 0:0"), std::string::npos) << run.Out;

    const auto device = ReadAll(folder / "device.raw");
    const auto rendered = RenderWithCore(song, c.Loop, 255, 12);
    const std::size_t leadDevice = LeadingSilentFrames(device);
    const std::size_t leadRendered = LeadingSilentFrames(rendered);
    ASSERT_GE(leadDevice, leadRendered);
    const std::size_t start = (leadDevice - leadRendered) * 4;
    std::size_t same = 0;
    while (start + same < device.size() && same < rendered.size() &&
           device[start + same] == rendered[same])
      ++same;
    if (c.Seconds > 0) {
      EXPECT_GE(same, std::size_t(c.Seconds * 176400)) << "diverges after " << same << " bytes";
      EXPECT_LT(same, rendered.size());
    } else {
      EXPECT_EQ(same, rendered.size()) << "diverges after " << same << " bytes";
    }
    // After the stop the device only got silence.
    EXPECT_TRUE(std::all_of(device.begin() + std::ptrdiff_t(start + same), device.end(),
                            [](std::uint8_t b) { return b == 0; }))
        << "a gap or a stray sample after byte " << start + same;
    fs::remove_all(folder);
  }
}

TEST(KvxPlay, WithoutASoundDeviceItExitsWithThePlayersError) {
  const fs::path folder = FreshFolder("nodevice");
  WriteAll(folder / "song.ym", Ym3Song(20));
  const KvxRun run = RunKvx(folder, "SDL_AUDIODRIVER=no-such-driver", "play song.ym --seconds 1");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("[WaveOutOpen]\r\nNo sound output device could be opened."),
            std::string::npos)
      << run.Err;
  fs::remove_all(folder);
}

// ---- Sound effects ----

// A PCM WAV file of `values` (interleaved when stereo), 8 or 16 bits.
std::vector<std::uint8_t> WavImage(int channels, int rate, int bits,
                                   const std::vector<int>& values) {
  std::vector<std::uint8_t> data;
  for (int v : values) {
    if (bits == 8) {
      data.push_back(static_cast<std::uint8_t>(v));
    } else {
      data.push_back(static_cast<std::uint8_t>(v & 0xFF));
      data.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
  }
  std::vector<std::uint8_t> wav;
  auto text = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
  auto number = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  text("RIFF");
  number(36 + std::uint32_t(data.size()), 4);
  text("WAVE");
  text("fmt ");
  number(16, 4);
  number(1, 2);
  number(std::uint32_t(channels), 2);
  number(std::uint32_t(rate), 4);
  number(std::uint32_t(rate * channels * bits / 8), 4);
  number(std::uint32_t(channels * bits / 8), 2);
  number(std::uint32_t(bits), 2);
  text("data");
  number(std::uint32_t(data.size()), 4);
  wav.insert(wav.end(), data.begin(), data.end());
  return wav;
}

// Points SDL's disk driver at a new file; the device (re)opens on the next sound.
fs::path UseDiskFile(const std::string& name) {
  const fs::path folder = FreshFolder(name);
  EXPECT_TRUE(CloseIdleSoundDevice());
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", (folder / "device.raw").c_str(), 1);
  return folder;
}

// Waits for the sounds to end and the device to close, which flushes the disk file.
std::vector<std::int16_t> DeviceValues(const fs::path& folder) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!CloseIdleSoundDevice() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const auto bytes = ReadAll(folder / "device.raw");
  std::vector<std::int16_t> values(bytes.size() / 2);
  std::memcpy(values.data(), bytes.data(), values.size() * 2);
  return values;
}

TEST(SoundEffects, ANewSoundCutsOffTheOneStillPlaying) {
  const fs::path folder = UseDiskFile("effects");
  EXPECT_FALSE(PlaySoundEffect({}));
  const std::uint8_t garbage[] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'J', 'U', 'N', 'K'};
  EXPECT_FALSE(PlaySoundEffect(garbage));

  const int longFrames = 22050, shortFrames = 4410;  // 0.5 s and 0.1 s
  const auto first = WavImage(2, WaveOutSampleRate, 16, std::vector<int>(longFrames * 2, 1000));
  const auto second = WavImage(2, WaveOutSampleRate, 16, std::vector<int>(shortFrames * 2, -2000));
  ASSERT_TRUE(PlaySoundEffect(first));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ASSERT_TRUE(PlaySoundEffect(second));

  const auto values = DeviceValues(folder);
  const auto firstOfSecond = std::find(values.begin(), values.end(), -2000);
  ASSERT_NE(firstOfSecond, values.end());
  EXPECT_GT(std::count(values.begin(), firstOfSecond, 1000), 0);
  EXPECT_LT(std::count(values.begin(), firstOfSecond, 1000), longFrames * 2);
  // The second sound plays whole, in one piece, and nothing of the first follows it.
  EXPECT_TRUE(std::all_of(firstOfSecond, firstOfSecond + shortFrames * 2,
                          [](std::int16_t v) { return v == -2000; }));
  EXPECT_TRUE(std::all_of(firstOfSecond + shortFrames * 2, values.end(),
                          [](std::int16_t v) { return v == 0; }));
  fs::remove_all(folder);
}

TEST(SoundEffects, OtherWavFormatsAreConvertedToTheDeviceFormat) {
  const fs::path folder = UseDiskFile("convert");
  // 0.2 s of 8-bit mono at 22,050 Hz, a constant offset from the midpoint.
  ASSERT_TRUE(PlaySoundEffect(WavImage(1, 22050, 8, std::vector<int>(4410, 128 + 64))));
  const auto values = DeviceValues(folder);
  const auto loud = std::count_if(values.begin(), values.end(),
                                  [](std::int16_t v) { return v > 8000; });
  // About 8,820 stereo frames of about 64 x 256 (resampling may round the ends).
  EXPECT_NEAR(double(loud), 8820.0 * 2, 400.0);
  fs::remove_all(folder);
}

}  // namespace
