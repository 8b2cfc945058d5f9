// pulse_test.cpp: sound through a real sound server: kvx play and the game's player through
// SDL's pulseaudio driver into a private PulseAudio server's null sink, recorded from the sink's
// monitor and compared with what the engine renders for the same song.
//
// The server runs in a folder of the test's own (its runtime, state and config folders, and its
// socket), so that no sound server of the machine is used or disturbed. The null sink runs at
// the player's 44,100 Hz, 16 bits, stereo, so the server has nothing to convert and the
// recording is the rendered bytes themselves; the comparison still allows for a server that
// resamples (see MinimumCorrelation). The tests skip, saying why, only where the server or its
// recorder cannot be started.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "tests/support/file_bytes.h"
#include "music/ymplayer.h"
#include "tests/audio/test_songs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int Rate = 44100;
constexpr std::size_t FrameBytes = 4;  // 16-bit stereo

// The recording is bit-identical to the rendering when the server does not convert (what this
// setup measures: correlation 1). A server that resamples (a sink at 48 kHz, say) low-passes the
// chip's square waves near 20 kHz; their harmonics above that carry about 1 % of the energy, so
// the correlation of such a recording with the rendering stays near 0.995. Anything dropped,
// doubled, shifted or silenced within the compared stretch brings it far below 0.98.
constexpr double MinimumCorrelation = 0.98;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Starts `argv` with this process's environment plus `extra` (NAME=value), its output into
// `log`; the process id, or -1.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra,
            const fs::path& output, const fs::path& log) {
  std::vector<std::string> env = extra;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& x : extra) replaced |= x.compare(0, name.size() + 1, name + "=") == 0;
    if (!replaced) env.push_back(entry);
  }
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : pid;
}

void EndProcess(pid_t pid, int signal) {
  if (pid <= 0) return;
  ::kill(pid, signal);
  int status = 0;
  for (int i = 0; i < 300; ++i) {  // 3 s, then for certain
    if (::waitpid(pid, &status, WNOHANG) == pid) return;
    std::this_thread::sleep_for(10ms);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
}

// A PulseAudio server with one null sink, in its own folder; Ready() false (with Problem()
// saying why) when it could not be started.
class PrivateSoundServer {
 public:
  PrivateSoundServer() {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("kelvaro-pulse-" + std::to_string(random()));
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::owner_all);  // the server wants its runtime folder private
    if (!OnPath("pulseaudio") || !OnPath("parec")) {
      problem_ = "pulseaudio or parec is not installed (scripts/install-deps.sh installs them)";
      return;
    }
    const fs::path socket = folder_ / "native";
    server_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                     "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr",
                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket.string(),
                     "--load=module-null-sink sink_name=kelvaro_null rate=44100 channels=2 format=s16le"},
                    Environment(), folder_ / "server.out", folder_ / "server.log");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (server_ > 0 && !fs::exists(socket) && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(server_, &status, WNOHANG) == server_) {
        server_ = -1;
        break;
      }
      std::this_thread::sleep_for(20ms);
    }
    if (server_ <= 0 || !fs::exists(socket)) {
      const auto log = ReadAll(folder_ / "server.log");
      problem_ = "the PulseAudio server did not start: " +
                 std::string(log.begin(), log.begin() + std::ptrdiff_t(std::min<std::size_t>(log.size(), 600)));
    }
  }
  ~PrivateSoundServer() {
    EndProcess(server_, SIGTERM);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  bool Ready() const { return problem_.empty(); }
  const std::string& Problem() const { return problem_; }
  const fs::path& Folder() const { return folder_; }
  std::string ServerAddress() const { return "unix:" + (folder_ / "native").string(); }

  // What a client of this server needs: the server's address, and a home of its own.
  std::vector<std::string> Environment() const {
    return {"HOME=" + folder_.string(), "XDG_RUNTIME_DIR=" + folder_.string(),
            "XDG_CONFIG_HOME=" + (folder_ / "config").string(),
            "PULSE_RUNTIME_PATH=" + (folder_ / "runtime").string(),
            "PULSE_STATE_PATH=" + (folder_ / "state").string(),
            "PULSE_SERVER=" + ServerAddress(), "SDL_AUDIODRIVER=pulseaudio"};
  }

 private:
  fs::path folder_;
  pid_t server_ = -1;
  std::string problem_;
};

// Records the null sink's monitor with parec, as raw 16-bit stereo at 44,100 Hz.
class MonitorRecording {
 public:
  explicit MonitorRecording(const PrivateSoundServer& server)
      : file_(server.Folder() / "monitor.raw") {
    recorder_ = Spawn({"parec", "--device=kelvaro_null.monitor", "--format=s16le", "--rate=44100",
                       "--channels=2", "--raw", "--latency-msec=20"},
                      server.Environment(), file_, server.Folder() / "parec.log");
    // The monitor carries silence while nothing plays: once bytes arrive, the recorder runs.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (Bytes() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  }
  ~MonitorRecording() { EndProcess(recorder_, SIGINT); }

  bool Running() const { return recorder_ > 0 && Bytes() > 0; }
  std::size_t Bytes() const {
    std::error_code error;
    const auto size = fs::file_size(file_, error);
    return error ? 0 : std::size_t(size);
  }
  // Stops the recorder (which writes what it holds) and returns the recording.
  std::vector<std::uint8_t> Finish() {
    EndProcess(recorder_, SIGINT);
    recorder_ = -1;
    return ReadAll(file_);
  }

 private:
  fs::path file_;
  pid_t recorder_ = -1;
};

// Left and right summed, as doubles, from `firstFrame` on.
std::vector<double> Mono(const std::vector<std::uint8_t>& bytes, std::size_t firstFrame = 0) {
  std::vector<double> out;
  for (std::size_t f = firstFrame; (f + 1) * FrameBytes <= bytes.size(); ++f) {
    std::int16_t left, right;
    std::memcpy(&left, &bytes[f * FrameBytes], 2);
    std::memcpy(&right, &bytes[f * FrameBytes + 2], 2);
    out.push_back(double(left) + double(right));
  }
  return out;
}

double Correlation(const double* a, const double* b, std::size_t n) {
  double meanA = 0, meanB = 0;
  for (std::size_t i = 0; i < n; ++i) meanA += a[i], meanB += b[i];
  meanA /= double(n), meanB /= double(n);
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < n; ++i) {
    ab += (a[i] - meanA) * (b[i] - meanB);
    aa += (a[i] - meanA) * (a[i] - meanA);
    bb += (b[i] - meanB) * (b[i] - meanB);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

struct Match {
  double Correlation = 0;      // over the whole compared stretch
  double ComparedSeconds = 0;
  std::size_t IdenticalFrames = 0;  // of the compared stretch, bit for bit
};

// Where in `heard` (from frame `searchFrom`, at most `searchSeconds` on) the rendering `expected`
// begins its stretch from `expectedFrom` on: found by cross-correlating a 50 ms window, then
// compared over `compareSeconds` (or as much as both hold).
Match CompareHeard(const std::vector<std::uint8_t>& heard, const std::vector<std::uint8_t>& expected,
                   std::size_t expectedFrom, std::size_t searchFrom, double searchSeconds,
                   double compareSeconds) {
  const std::vector<double> h = Mono(heard), e = Mono(expected, expectedFrom);
  const std::size_t window = Rate / 20;
  Match best;
  if (e.size() < window || h.size() < searchFrom + window) return best;
  std::size_t bestLag = searchFrom;
  double bestScore = -2;
  const std::size_t lastLag = std::min(h.size() - window, searchFrom + std::size_t(searchSeconds * Rate));
  for (std::size_t lag = searchFrom; lag <= lastLag; ++lag) {
    const double score = Correlation(&h[lag], e.data(), window);
    if (score > bestScore) bestScore = score, bestLag = lag;
  }
  const std::size_t n = std::min({h.size() - bestLag, e.size(), std::size_t(compareSeconds * Rate)});
  best.Correlation = Correlation(&h[bestLag], e.data(), n);
  best.ComparedSeconds = double(n) / Rate;
  for (std::size_t i = 0; i < n; ++i)
    best.IdenticalFrames += std::memcmp(&heard[(bestLag + i) * FrameBytes],
                                        &expected[(expectedFrom + i) * FrameBytes], FrameBytes) == 0;
  return best;
}

void Report(const char* what, const Match& m) {
  std::printf("%s: correlation %.6f over %.2f s, %.1f %% of the frames bit-identical\n", what,
              m.Correlation, m.ComparedSeconds,
              m.ComparedSeconds > 0 ? 100.0 * double(m.IdenticalFrames) / (m.ComparedSeconds * Rate) : 0.0);
}

#define REQUIRE_SOUND_SERVER(server)                                  \
  if (!(server).Ready()) GTEST_SKIP() << (server).Problem();          \
  MonitorRecording recording(server);                                 \
  if (!recording.Running()) GTEST_SKIP() << "parec could not record the null sink's monitor"

TEST(PulseAudio, KvxPlayIsHeardAsItRenders) {
  PrivateSoundServer server;
  REQUIRE_SOUND_SERVER(server);
  const auto song = Ym3Song(150, 3);  // 3 s, looping
  WriteAll(server.Folder() / "song.ym", song);
  std::string command = "cd '" + server.Folder().string() + "' && env";
  for (const std::string& e : server.Environment()) command += " '" + e + "'";
  command += " '" KVX_PROGRAM "' play song.ym --seconds 2.5 > play.out 2> play.err";
  const int raw = std::system(command.c_str());
  const auto err = ReadAll(server.Folder() / "play.err");
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << std::string(err.begin(), err.end());
  std::this_thread::sleep_for(200ms);
  const auto heard = recording.Finish();

  // The recorder may have joined after the first milliseconds: align on a stretch 0.1 s in.
  const Match m = CompareHeard(heard, RenderWithCore(song, true, 255, 8), Rate / 10, 0, 3.0, 2.2);
  Report("kvx play", m);
  EXPECT_GE(m.Correlation, MinimumCorrelation);
  EXPECT_GE(m.ComparedSeconds, 2.2);
}

TEST(PulseAudio, GamePlayerIsHeardAsItRendersAndSurvivesStopsAndStarts) {
  PrivateSoundServer server;
  REQUIRE_SOUND_SERVER(server);
  for (const std::string& e : server.Environment()) {
    const auto equals = e.find('=');
    ::setenv(e.substr(0, equals).c_str(), e.substr(equals + 1).c_str(), 1);
  }
  const auto song = Ym3Song(150, 4);
  const auto rendered = RenderWithCore(song, true, 255, 8);

  // A watchdog: a Play or Stop that never returns is a deadlock, reported as such.
  std::atomic<bool> done{false};
  std::atomic<int> step{0};
  std::thread watchdog([&] {
    int last = -1;
    auto since = std::chrono::steady_clock::now();
    while (!done) {
      std::this_thread::sleep_for(50ms);
      if (step != last) last = step, since = std::chrono::steady_clock::now();
      if (std::chrono::steady_clock::now() - since > 15s) {
        std::fprintf(stderr, "the player is stuck in step %d: deadlock\n", last);
        std::abort();
      }
    }
  });

  CYmEngine player;  // the game's player on SDL, as the game makes it
  ASSERT_TRUE(player.LoadUnpackedSong(song));
  player.SetLoop(true);
  player.SetVolume(255);
  player.Play();
  ++step;
  ASSERT_TRUE(player.IsPlaying());
  std::this_thread::sleep_for(2000ms);
  player.Stop();
  ++step;
  std::this_thread::sleep_for(200ms);
  const std::size_t afterFirst = recording.Bytes() / FrameBytes;

  // Stops and starts in quick succession, some before the first buffer has played.
  std::mt19937 random(7);
  for (int i = 0; i < 25; ++i) {
    player.Play();
    ++step;
    EXPECT_TRUE(player.IsPlaying()) << "start " << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 150));
    player.Stop();
    ++step;
    EXPECT_FALSE(player.IsPlaying()) << "stop " << i;
  }
  // The device is still there: a last start plays the song from its beginning again.
  std::this_thread::sleep_for(300ms);
  const std::size_t beforeLast = recording.Bytes() / FrameBytes;
  player.Play();
  ++step;
  std::this_thread::sleep_for(1500ms);
  player.Stop();
  ++step;
  done = true;
  watchdog.join();
  std::this_thread::sleep_for(200ms);
  const auto heard = recording.Finish();

  const Match first = CompareHeard(heard, rendered, Rate / 10, 0, double(afterFirst) / Rate, 1.6);
  Report("game player", first);
  EXPECT_GE(first.Correlation, MinimumCorrelation);
  EXPECT_GE(first.ComparedSeconds, 1.6);
  // The last start: searched from shortly before it (the recorder's own latency) on.
  const std::size_t from = beforeLast > Rate / 2 ? beforeLast - Rate / 2 : 0;
  const Match last = CompareHeard(heard, rendered, Rate / 10, from, 1.0, 1.0);
  Report("game player after 25 stops and starts", last);
  EXPECT_GE(last.Correlation, MinimumCorrelation);
  EXPECT_GE(last.ComparedSeconds, 1.0);
}

}  // namespace
