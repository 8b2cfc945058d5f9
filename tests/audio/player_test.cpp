// player_test.cpp: CYmEngine streaming to the in-memory wave-out backend: the failure table,
// the no-op cases, self-stop, gap-free buffers and many random calls against a playing device.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <tuple>

#include "music/ymplayer.h"
#include "platform/audio/memory_waveout.h"
#include "tests/audio/test_songs.h"

namespace {

using Step = MemoryWaveOut::Step;

constexpr int ShortFrames = 10;   // 17,640 values: fits into the first buffer
constexpr int MediumFrames = 60;  // 105,840 values: a little over three buffers

// A player whose device is an in-memory backend the test drives.
struct Rig {
  MemoryWaveOut* Out = nullptr;
  std::unique_ptr<CYmEngine> Player;

  Rig() {
    auto out = std::make_unique<MemoryWaveOut>();
    Out = out.get();
    Player = std::make_unique<CYmEngine>(std::move(out));
  }
  // Plays the oldest queued buffer and waits until its completion call has returned.
  bool PlayOne() {
    bool played = Out->PlayNext();
    Out->WaitForCompletions();
    return played;
  }
};

// The stop at the end of a song runs on the player's stopper thread, which clears IsPlaying
// first and closes the device last; wait for both (the limit only keeps a broken player from
// hanging the test).
bool WaitUntilStopped(const Rig& rig) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (rig.Player->IsPlaying() || rig.Out->IsOpen()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string Message(const char* label, WaveResult code) {
  return std::string("[") + label + "]\r\n" + WaveErrorText(code);
}

// ---- The failure table ----

struct FailureRow {
  const char* Label;
  std::vector<std::tuple<Step, WaveResult, int>> Failures;  // step, code, calls to skip
  WaveResult ReportedCode;
  bool RaisedByStop = false;  // armed after a good Play, raised by Stop
  bool EmptySong = false;     // a song whose first fill yields no values
  bool PlayingAfter = false;
  bool OpenAfter = false;
};

class FailureTable : public ::testing::TestWithParam<FailureRow> {};

TEST_P(FailureTable, RaisesTheLabelledErrorAndLeavesTheStateTheTableGives) {
  const FailureRow& row = GetParam();
  Rig rig;
  rig.Player->SetLoop(!row.EmptySong);
  ASSERT_TRUE(rig.Player->LoadUnpackedSong(Ym3Song(row.EmptySong ? 0 : MediumFrames)));
  if (row.RaisedByStop) {
    rig.Player->Play();
    ASSERT_TRUE(rig.Player->IsPlaying());
  }
  for (auto [step, code, skip] : row.Failures) rig.Out->FailStep(step, code, skip);

  try {
    if (row.RaisedByStop)
      rig.Player->Stop();
    else
      rig.Player->Play();
    FAIL() << "no error raised";
  } catch (const WaveOutError& e) {
    EXPECT_EQ(e.what(), Message(row.Label, row.ReportedCode));
  }
  EXPECT_EQ(rig.Player->IsPlaying(), row.PlayingAfter);
  EXPECT_EQ(rig.Out->IsOpen(), row.OpenAfter);

  if (row.PlayingAfter) {
    // Playing on the first buffer alone: it keeps coming back and going out again.
    EXPECT_EQ(rig.Out->Queued(), 1);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(rig.PlayOne());
      EXPECT_EQ(rig.Out->Queued(), 1);
    }
    rig.Player->Stop();
    EXPECT_FALSE(rig.Out->IsOpen());
  }
  // Destroying the player afterwards must neither hang nor touch freed buffers (ASan, TSan).
}

const FailureRow FailureRows[] = {
    {.Label = "WaveOutOpen",
     .Failures = {{Step::Open, WaveErrNoDevice, 0}},
     .ReportedCode = WaveErrNoDevice},
    {.Label = "WaveOutClose(Init)",
     .Failures = {{Step::Close, WaveErrUnspecified, 0}},
     .ReportedCode = WaveErrUnspecified,
     .EmptySong = true,
     .OpenAfter = true},
    {.Label = "WaveOutPrepareHeaderN1",
     .Failures = {{Step::Prepare, WaveErrNoMemory, 0}},
     .ReportedCode = WaveErrNoMemory},
    {.Label = "WaveOutClose(Init1)",
     .Failures = {{Step::Prepare, WaveErrNoMemory, 0}, {Step::Close, WaveErrUnspecified, 0}},
     .ReportedCode = WaveErrUnspecified,
     .OpenAfter = true},
    {.Label = "WaveOutWriteN1",
     .Failures = {{Step::Write, WaveErrInvalidParam, 0}},
     .ReportedCode = WaveErrInvalidParam},
    {.Label = "WaveOutUnprepareHeader1(Init)",
     .Failures = {{Step::Write, WaveErrInvalidParam, 0}, {Step::Unprepare, WaveErrUnspecified, 0}},
     .ReportedCode = WaveErrUnspecified},
    {.Label = "WaveOutClose(Init2)",
     .Failures = {{Step::Write, WaveErrInvalidParam, 0}, {Step::Close, WaveErrUnspecified, 0}},
     .ReportedCode = WaveErrUnspecified,
     .OpenAfter = true},
    {.Label = "WaveOutPrepareHeaderN2",
     .Failures = {{Step::Prepare, WaveErrNoMemory, 1}},
     .ReportedCode = WaveErrNoMemory,
     .PlayingAfter = true,
     .OpenAfter = true},
    {.Label = "WaveOutWriteN2",
     .Failures = {{Step::Write, WaveErrInvalidParam, 1}},
     .ReportedCode = WaveErrInvalidParam,
     .PlayingAfter = true,
     .OpenAfter = true},
    {.Label = "WaveOutReset",
     .Failures = {{Step::Reset, WaveErrUnspecified, 0}},
     .ReportedCode = WaveErrUnspecified,
     .RaisedByStop = true,
     .OpenAfter = true},
    {.Label = "WaveOutUnprepareHeader1(Stop)",
     .Failures = {{Step::Unprepare, WaveErrStillPlaying, 0}},
     .ReportedCode = WaveErrStillPlaying,
     .RaisedByStop = true,
     .OpenAfter = true},
    {.Label = "WaveOutUnprepareHeader2(Stop)",
     .Failures = {{Step::Unprepare, WaveErrStillPlaying, 1}},
     .ReportedCode = WaveErrStillPlaying,
     .RaisedByStop = true,
     .OpenAfter = true},
    {.Label = "WaveOutClose(Stop)",
     .Failures = {{Step::Close, WaveErrStillPlaying, 0}},
     .ReportedCode = WaveErrStillPlaying,
     .RaisedByStop = true,
     .OpenAfter = true},
};

INSTANTIATE_TEST_SUITE_P(Player, FailureTable, ::testing::ValuesIn(FailureRows),
                         [](const ::testing::TestParamInfo<FailureRow>& info) {
                           std::string name;
                           for (const char* c = info.param.Label; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// ---- Operations that do nothing ----

TEST(Player, PlayWithoutAPlayableSongOrWhilePlayingAndStopWhileStoppedDoNothing) {
  Rig rig;
  rig.Player->Play();  // no song
  rig.Player->Stop();  // not playing
  std::vector<std::uint8_t> damaged = PackedSong(Ym3Song(MediumFrames));
  damaged.resize(damaged.size() / 2);
  EXPECT_FALSE(rig.Player->LoadSong(damaged));
  rig.Player->Play();  // unpacking failed
  const std::uint8_t unknown[] = {'N', 'O', 'P', 'E', 1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(rig.Player->LoadUnpackedSong(unknown));
  ASSERT_EQ(rig.Player->SongFormat(), sfUnknown);
  rig.Player->Play();  // an sfUnknown song
  EXPECT_FALSE(rig.Player->IsPlaying());
  EXPECT_EQ(rig.Out->Calls(Step::Open), 0);
  EXPECT_EQ(rig.Out->Calls(Step::Reset), 0);

  ASSERT_TRUE(rig.Player->LoadSong(PackedSong(Ym3Song(MediumFrames))));
  rig.Player->Play();
  rig.Player->Play();  // already playing
  EXPECT_TRUE(rig.Player->IsPlaying());
  EXPECT_EQ(rig.Out->Calls(Step::Open), 1);
  EXPECT_EQ(rig.Out->Queued(), 2);

  // Stop right after Play: both buffers are back and the device is closed when it returns.
  rig.Player->Stop();
  EXPECT_FALSE(rig.Player->IsPlaying());
  EXPECT_FALSE(rig.Out->IsOpen());
  EXPECT_EQ(rig.Out->Queued(), 0);
  EXPECT_EQ(rig.Out->Calls(Step::Unprepare), 2);
}

TEST(Player, ASongWithNothingInItsFirstFillOpensAndClosesTheDevice) {
  Rig rig;
  ASSERT_TRUE(rig.Player->LoadUnpackedSong(Ym3Song(0)));
  ASSERT_NE(rig.Player->SongFormat(), sfUnknown);
  rig.Player->Play();
  EXPECT_FALSE(rig.Player->IsPlaying());
  EXPECT_EQ(rig.Out->Opens(), 1);
  EXPECT_FALSE(rig.Out->IsOpen());
  EXPECT_EQ(rig.Out->Calls(Step::Write), 0);
}

// ---- Streaming ----

TEST(Player, ASongThatFitsTheFirstBufferQueuesOneBufferAndStopsItself) {
  Rig rig;
  const auto song = Ym3Song(ShortFrames);
  ASSERT_TRUE(rig.Player->LoadSong(PackedSong(song)));
  rig.Player->Play();
  EXPECT_TRUE(rig.Player->IsPlaying());
  EXPECT_EQ(rig.Out->Queued(), 1);
  EXPECT_EQ(rig.Out->Calls(Step::Write), 1);
  ASSERT_TRUE(rig.PlayOne());
  ASSERT_TRUE(WaitUntilStopped(rig));
  EXPECT_FALSE(rig.Out->IsOpen());
  EXPECT_EQ(rig.Out->Played(), RenderWithCore(song, false, 255, 10));
}

// What the device plays is what rendering the song buffer after buffer gives: no gap, no
// repeat, across buffer boundaries and the loop point, and to the end of a song that stops.
TEST(Player, BuffersPlayedEqualTheCoreRenderingAcrossTheLoopAndToTheEnd) {
  const auto song = Ym3Song(MediumFrames);
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "looping" : "not looping");
    Rig rig;
    rig.Player->SetLoop(loop);
    ASSERT_TRUE(rig.Player->LoadSong(PackedSong(song)));
    rig.Player->Play();
    int buffers = 0;
    while (buffers < 9 && rig.PlayOne()) ++buffers;
    if (loop) {
      EXPECT_EQ(buffers, 9);
      EXPECT_TRUE(rig.Player->IsPlaying());
      EXPECT_EQ(rig.Out->Played(), RenderWithCore(song, true, 255, 9));
      rig.Player->Stop();
    } else {
      EXPECT_EQ(buffers, 4);  // three full buffers and the end of the song
      EXPECT_TRUE(WaitUntilStopped(rig));
      EXPECT_EQ(rig.Out->Played(), RenderWithCore(song, false, 255, 100));
    }
    EXPECT_FALSE(rig.Out->IsOpen());
  }
}

TEST(Player, LoadSongWhilePlayingStopsFirstAndPlayStartsTheNewSongFromItsStart) {
  Rig rig;
  rig.Player->SetLoop(true);
  ASSERT_TRUE(rig.Player->LoadSong(PackedSong(Ym3Song(MediumFrames, 0))));
  rig.Player->Play();
  ASSERT_TRUE(rig.PlayOne());
  const auto second = Ym3Song(MediumFrames, 1);
  ASSERT_TRUE(rig.Player->LoadSong(PackedSong(second)));
  EXPECT_FALSE(rig.Player->IsPlaying());
  EXPECT_FALSE(rig.Out->IsOpen());
  EXPECT_EQ(rig.Out->Queued(), 0);

  rig.Out->ClearPlayed();
  rig.Player->Play();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(rig.PlayOne());
  EXPECT_EQ(rig.Out->Played(), RenderWithCore(second, true, 255, 3));
}

TEST(Player, VolumeChangesReachOnlyTheBuffersRenderedAfterwards) {
  Rig rig;
  rig.Player->SetLoop(true);
  const auto song = Ym3Song(MediumFrames);
  ASSERT_TRUE(rig.Player->LoadSong(PackedSong(song)));
  rig.Player->Play();
  rig.Player->SetVolume(0);
  EXPECT_EQ(rig.Player->Volume(), 0);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(rig.PlayOne());
  rig.Player->SetVolume(255);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(rig.PlayOne());
  const auto played = rig.Out->Played();
  ASSERT_EQ(played.size(), 8 * FullBufferBytes);
  auto buffer = [&](int i) {
    return std::vector<std::uint8_t>(played.begin() + i * FullBufferBytes,
                                     played.begin() + (i + 1) * FullBufferBytes);
  };
  const auto loud = RenderWithCore(song, true, 255, 2);
  EXPECT_EQ(buffer(0), std::vector<std::uint8_t>(loud.begin(), loud.begin() + FullBufferBytes));
  EXPECT_EQ(buffer(1), std::vector<std::uint8_t>(loud.begin() + FullBufferBytes, loud.end()));
  const std::vector<std::uint8_t> silence(FullBufferBytes, 0);
  for (int i = 2; i < 6; ++i) EXPECT_EQ(buffer(i), silence) << "buffer " << i;
  for (int i = 6; i < 8; ++i) EXPECT_NE(buffer(i), silence) << "buffer " << i;
  rig.Player->Stop();
}

// Each player's completion calls reach that player: both streams come out whole.
TEST(Player, TwoPlayersInOneProcessEachGetTheirOwnBuffersBack) {
  Rig first, second;
  const auto songA = Ym3Song(MediumFrames, 2);
  const auto songB = Ym3Song(MediumFrames, 3);
  first.Player->SetLoop(true);
  second.Player->SetLoop(true);
  ASSERT_TRUE(first.Player->LoadSong(PackedSong(songA)));
  ASSERT_TRUE(second.Player->LoadSong(PackedSong(songB)));
  first.Player->Play();
  second.Player->Play();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(first.PlayOne());
    ASSERT_TRUE(second.PlayOne());
  }
  EXPECT_EQ(first.Out->Played(), RenderWithCore(songA, true, 255, 5));
  EXPECT_EQ(second.Out->Played(), RenderWithCore(songB, true, 255, 5));
}

// Thousands of random public calls while another thread plays every buffer the moment it is
// queued (so refills race with Play's own fills and with Stop), with occasional device
// failures. Run under ThreadSanitizer this checks the shared state; everywhere it checks that
// nothing hangs and that Stop always leaves the device closed.
TEST(Player, RandomCallsWhileTheBackendPlaysOnAnotherThread) {
  Rig rig;
  rig.Out->SetRecording(false);
  const std::vector<std::vector<std::uint8_t>> songs = {
      PackedSong(Ym3Song(ShortFrames)), PackedSong(Ym3Song(MediumFrames)),
      PackedSong(Ym3Song(25, 4)), {1, 2, 3}};
  std::atomic<bool> finished{false};
  std::thread device([&] {
    while (!finished.load()) {
      if (!rig.Out->PlayNext()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });

  std::mt19937 random(20240611);
  int errors = 0;
  for (int call = 0; call < 3000; ++call) {
    try {
      switch (random() % 8) {
        case 0:
        case 1:
          rig.Player->Play();
          break;
        case 2:
          rig.Player->Stop();
          EXPECT_FALSE(rig.Player->IsPlaying());
          EXPECT_FALSE(rig.Out->IsOpen());
          break;
        case 3:
          rig.Player->LoadSong(songs[random() % songs.size()]);
          EXPECT_FALSE(rig.Out->IsOpen());
          break;
        case 4:
          rig.Player->SetVolume(static_cast<std::uint8_t>(random()));
          break;
        case 5:
          rig.Player->SetLoop(random() % 2);
          break;
        case 6:
          // A failing queueing step: in Play (the first or second buffer) or in a refill.
          if (random() % 4 == 0) rig.Out->FailStep(Step::Write, WaveErrNoMemory, random() % 4);
          break;
        default:
          (void)rig.Player->IsPlaying();
          (void)rig.Player->Volume();
          break;
      }
    } catch (const WaveOutError&) {
      ++errors;
    }
  }
  rig.Out->ClearFailures();
  rig.Player->Stop();
  finished.store(true);
  device.join();
  EXPECT_FALSE(rig.Out->IsOpen());
  EXPECT_GT(rig.Out->PlayedBytes(), 0u);
  EXPECT_GT(rig.Out->Opens(), 100);
}

}  // namespace
