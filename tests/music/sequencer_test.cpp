// sequencer_test.cpp: frame stepping, looping, the end of a song, buffers cut mid-frame and the
// YM5/YM6 timer effects.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "music/ymrates.h"
#include "tests/music/frame_builder.h"
#include "tests/music/song_builder.h"

namespace {

// Frame f plays voice A alone at fixed volume 6 + f % 10, so that the output names the frame.
Frame14 NumberedFrame14(int f) {
  Frame14 frame = QuietFrame14();
  frame[8] = std::uint8_t(6 + f % 10);
  return frame;
}

// The frame numbers (f % 10) heard in a 16-bit stereo rendering, one per run of samples.
std::vector<int> HeardFrames(CYmCore& core, const std::vector<std::int16_t>& values,
                             std::vector<int>* runLengths = nullptr) {
  std::map<int, int> byLevel;
  for (int v = 6; v <= 15; ++v) byLevel[core.Mixer().Level(0, 2 * v + 1)] = v - 6;
  std::vector<int> frames;
  for (std::size_t i = 0; i < values.size(); i += 2) {
    auto it = byLevel.find(values[i]);
    if (it == byLevel.end()) continue;  // a sample that straddles two frames
    if (frames.empty() || frames.back() != it->second) {
      frames.push_back(it->second);
      if (runLengths) runLengths->push_back(0);
    }
    if (runLengths) ++runLengths->back();
  }
  return frames;
}

TEST(Sequencer, LoopingReplaysFromTheLoopFrame) {
  std::vector<Frame14> frames;
  for (int f = 0; f < 10; ++f) frames.push_back(NumberedFrame14(f));
  CYmCore core;
  core.LoadUnpackedSong(MakeYm3b(frames, 4));
  core.SetLoop(true);
  core.ResetChip(false);
  const auto heard = HeardFrames(core, Samples16(RenderBuffers(core, 4)));
  ASSERT_GE(heard.size(), 60u);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const int expected = i < 10 ? int(i) : 4 + int(i - 10) % 6;
    ASSERT_EQ(heard[i], expected) << i;
  }
  // Held at the length; one more while a frame cut by the buffer waits for its end test.
  EXPECT_EQ(core.FramesPlayed(), core.Renderer().BufferFull ? 11u : 10u);
  EXPECT_FALSE(core.Ended());
}

// A buffer holds 18.5 frames: in a looping song of 19 frames the first buffer cuts off the last
// frame, and the song must go on from the loop frame after it (also for YM6 frame by frame).
TEST(Sequencer, LastFrameCutByTheBufferStillWrapsToTheLoopFrame) {
  std::vector<Frame14> frames;
  Ym56Song ym6;
  ym6.Interleaved = false;
  for (int f = 0; f < 19; ++f) {
    frames.push_back(NumberedFrame14(f));
    Frame16 frame = QuietFrame16();
    frame[8] = NumberedFrame14(f)[8];
    ym6.Frames.push_back(frame);
  }
  ym6.Loop = 3;
  for (const auto& song : {MakeYm3b(frames, 3), MakeYm56(ym6)}) {
    CYmCore core;
    core.LoadUnpackedSong(song);
    core.SetLoop(true);
    core.ResetChip(false);
    const auto heard = HeardFrames(core, Samples16(RenderBuffers(core, 4)));
    ASSERT_GE(heard.size(), 70u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
      const int frame = i < 19 ? int(i) : 3 + int(i - 19) % 16;
      ASSERT_EQ(heard[i], frame % 10) << i;
    }
  }
}

TEST(Sequencer, SongEndsWithoutLooping) {
  std::vector<Frame14> frames;
  for (int f = 0; f < 10; ++f) frames.push_back(NumberedFrame14(f));
  CYmCore core;
  core.LoadUnpackedSong(MakeYm3(frames));
  core.ResetChip(false);
  core.FrameStepper();
  EXPECT_TRUE(core.Ended());
  // 50,000 ticks at 5.6689 ticks per sample.
  EXPECT_NEAR(core.OutCount(), 2 * 8820, 2);
  core.SelectOutBuffer(1);
  core.FrameStepper();
  EXPECT_EQ(core.OutCount(), 0);
  core.SetLoop(true);  // Ended holds until the song is rewound
  core.FrameStepper();
  EXPECT_EQ(core.OutCount(), 0);
  core.ResetChip(false);
  EXPECT_FALSE(core.Ended());
  core.FrameStepper();
  EXPECT_EQ(core.OutCount(), core.Capacity());
}

TEST(Sequencer, FrameCutByTheBufferContinuesInTheNext) {
  std::vector<Frame14> frames;
  for (int f = 0; f < 40; ++f) frames.push_back(NumberedFrame14(f));
  CYmCore core;
  core.LoadUnpackedSong(MakeYm3(frames));
  core.ResetChip(false);
  core.FrameStepper();
  EXPECT_EQ(core.OutCount(), core.Capacity());
  EXPECT_TRUE(core.Renderer().BufferFull);
  std::vector<std::uint8_t> all(core.BufferData(0), core.BufferData(0) + 2 * core.OutCount());
  for (int b = 1; !core.Ended(); ++b) {
    core.SelectOutBuffer(b & 1);
    core.FrameStepper();
    all.insert(all.end(), core.BufferData(b & 1), core.BufferData(b & 1) + 2 * core.OutCount());
  }
  std::vector<int> runs;
  const auto heard = HeardFrames(core, Samples16(all), &runs);
  ASSERT_EQ(heard.size(), 40u);
  for (int f = 0; f < 40; ++f) {
    EXPECT_EQ(heard[f], f % 10);
    EXPECT_GE(runs[f], 880) << f;  // every frame whole, the one cut by a buffer too
  }
  EXPECT_NEAR(all.size() / 4.0, 40 * ymrates::SamplesPerFrame, 1);
}

TEST(Sequencer, ShapeByteFFLeavesTheEnvelopeRunning) {
  auto envelopeAfterTwoFrames = [](std::uint8_t secondShape) {
    Frame14 frame = QuietFrame14();
    frame[11] = 1000 & 0xFF;
    frame[12] = 1000 >> 8;
    frame[13] = 8;
    Frame14 second = frame;
    second[13] = secondShape;
    CYmCore core;
    core.LoadUnpackedSong(MakeYm3({frame, second}));
    core.ResetChip(false);
    core.FrameStepper();
    return int(core.Chip().EnvLevel);
  };
  EXPECT_EQ(envelopeAfterTwoFrames(0xFF), 31 - 9);  // ten steps, 1,000 ticks apart
  EXPECT_EQ(envelopeAfterTwoFrames(8), 31 - 4);     // the same shape again restarts it
  EXPECT_EQ(envelopeAfterTwoFrames(0x18), 31 - 4);  // only the low 4 bits are the shape
}

// Effect frames of a YM6 song: voice A carries an effect in slot 1.
Frame16 EffectFrame(Fx kind, std::uint8_t volume, std::uint8_t count, int prescale) {
  return FrameBuilder().Effect(1, kind, 0, prescale, count).Volume(0, volume);
}

// Looping, since a song that ends stops at the first effect event of its last frame.
std::vector<std::int16_t> RenderSong(const std::vector<std::uint8_t>& song, int buffers = 1) {
  CYmCore core;
  core.LoadUnpackedSong(song);
  core.SetLoop(true);
  core.ResetChip(false);
  return Samples16(RenderBuffers(core, buffers));
}

// Left values of a rendering, one entry per run of equal values.
std::vector<int> Runs(const std::vector<std::int16_t>& values, std::vector<int>* lengths = nullptr) {
  std::vector<int> runs;
  for (std::size_t i = 0; i < values.size(); i += 2) {
    if (runs.empty() || runs.back() != values[i]) {
      runs.push_back(values[i]);
      if (lengths) lengths->push_back(0);
    }
    if (lengths) ++lengths->back();
  }
  return runs;
}

TEST(Sequencer, SidTogglesTheVolumeAtTheTimerRate) {
  Ym56Song s;
  s.Frames = {EffectFrame(Fx::Sid, 15, 250, 1)};  // 250 counts x 0.1 tick x 4 = one event per 100 ticks
  std::vector<int> lengths;
  const auto runs = Runs(RenderSong(MakeYm56(s)), &lengths);
  // 50 events in the frame: 19,076 and 0 alternate, a sample between them at each edge.
  ASSERT_GE(runs.size(), 90u);
  EXPECT_EQ(runs[0], 19076);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
    if (runs[i] == 19076 || runs[i] == 0) {
      EXPECT_GE(lengths[i], 16);
      EXPECT_LE(lengths[i], 18);
    }
  }
}

TEST(Sequencer, EffectsWithoutTimerNeverFire) {
  for (auto [count, prescale] : {std::pair{0, 1}, std::pair{250, 0}}) {
    Ym56Song s;
    s.Frames = {EffectFrame(Fx::Sid, 15, std::uint8_t(count), prescale)};
    for (std::int16_t v : RenderSong(MakeYm56(s))) ASSERT_EQ(v, 0);
  }
}

TEST(Sequencer, DigidrumPlaysAcrossFramesUntilStopped) {
  Ym56Song s;
  s.Attributes = 4;  // samples are levels already
  std::vector<std::uint8_t> drum;
  for (int i = 0; i < 200; ++i) drum.push_back(std::uint8_t(i % 2 ? 15 : 8));
  s.Drums = {drum};
  Frame16 start = EffectFrame(Fx::DigiDrum, 0, 250, 1);  // drum 0 on voice A, a sample every 100 ticks
  s.Frames = {start, QuietFrame16(), QuietFrame16(), QuietFrame16()};
  CYmCore core;
  core.LoadUnpackedSong(MakeYm56(s));
  core.SetLoop(true);
  core.ResetChip(false);
  const auto values = Samples16(RenderBuffers(core, 1));
  ASSERT_EQ(values.size(), 32640u);
  const int loud = core.Mixer().Level(0, 31), soft = core.Mixer().Level(0, 17);
  // The drum alternates its two levels through all four frames (200 samples = 20,000 ticks).
  auto frameHas = [&](int frame, int level) {
    const int start = frame * ymrates::SamplesPerFrame;
    for (int i = start + 10; i < start + ymrates::SamplesPerFrame - 12; ++i)
      if (values[2 * i] == level) return true;
    return false;
  };
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_TRUE(frameHas(frame, loud)) << frame;
    EXPECT_TRUE(frameHas(frame, soft)) << frame;
  }

  // A frame that turns voice A's tone back on stops the drum; voice A then takes its volume
  // byte (0 here) and stays silent.
  Frame16 toneOn = QuietFrame16();
  toneOn[7] = 0x3E;
  s.Frames = {start, toneOn, QuietFrame16()};
  const auto stopped = RenderSong(MakeYm56(s));
  for (int i = ymrates::SamplesPerFrame + 2; i < 3 * ymrates::SamplesPerFrame - 2; ++i)
    ASSERT_EQ(stopped[2 * i], 0) << i;
}

TEST(Sequencer, SyncBuzzerRestartsTheEnvelope) {
  // Shape 8 falls one level per 300 ticks; restarted every 100 ticks it stays at 31.
  Frame16 f = FrameBuilder().Effect(1, Fx::SyncBuzzer, 0, 1, 250).Volume(0, 0x10 | 8).Envelope(300, 0xFF);
  Ym56Song s;
  s.Frames = {f};
  const auto values = RenderSong(MakeYm56(s));
  ASSERT_EQ(values.size(), 32640u);
  for (int i = 0; i < 870; ++i) ASSERT_EQ(values[2 * i], 19076) << i;
  f[1] = 0;  // no effect: the envelope falls
  f[13] = 8;
  s.Frames = {f};
  EXPECT_LT(RenderSong(MakeYm56(s))[2 * 860], 19076);
}

TEST(Sequencer, Ym5AndYm6AndBothLayoutsAgree) {
  // SID on voice A (slot 1) and a drum on voice B (slot 2); in YM6 the drum's kind bits are set.
  Ym56Song s;
  s.Drums = {{0, 40, 200, 255, 90, 0, 128}};
  std::vector<Frame16> frames;
  for (int n = 0; n < 30; ++n) {
    FrameBuilder f;
    f.Tone(0, n * 7).Mixer(0x38).Volume(0, std::uint8_t(n % 16)).Volume(1, 0);
    // Slot 1's timer (prescaler 2) is set in every frame, a SID starts in two of three.
    if (n % 3) f.Effect(1, Fx::Sid, 0, 2, 40 + n);
    else f.TimerCount(1, 2, 40 + n);
    // Slot 2 (prescaler 1): a drum on B in every fourth frame.
    if (n % 4 == 0) f.Effect(2, Fx::DigiDrum, 1, 1, 90);
    else f.TimerCount(2, 1, 90);
    frames.push_back(f);
  }
  s.Frames = frames;
  std::vector<std::int16_t> first;
  for (bool ym6 : {false, true}) {
    for (bool interleaved : {true, false}) {
      s.Ym6 = ym6;
      s.Interleaved = interleaved;
      const auto values = RenderSong(MakeYm56(s), 2);
      if (first.empty()) first = values;
      EXPECT_EQ(values, first) << ym6 << interleaved;
    }
  }
  EXPECT_NE(Runs(first).size(), 1u);
}

// Songs whose fields point nowhere still play safely.
TEST(Sequencer, OutOfRangeDrumsAndLoopFramesAreSafe) {
  Ym56Song s;
  s.Drums = {{}};  // an empty drum
  s.Loop = 1000;   // past the last frame: plays from 0
  s.Frames = {EffectFrame(Fx::DigiDrum, 0, 250, 1), EffectFrame(Fx::DigiDrum, 7, 250, 1), EffectFrame(Fx::DigiDrum, 31, 1, 1)};
  CYmCore core;
  core.LoadUnpackedSong(MakeYm56(s));
  core.SetLoop(true);
  core.ResetChip(false);
  const auto values = Samples16(RenderBuffers(core, 3));
  EXPECT_EQ(values.size(), 3u * 32640);
  for (std::int16_t v : values) ASSERT_EQ(v, 0);  // no drum ever sounds
}

}  // namespace

namespace {

// The GUI thread may change the volume and the loop flag while another thread renders: the
// output then mixes old and new levels but never leaves the range of full volume.
TEST(Sequencer, VolumeAndLoopChangeWhileRendering) {
  std::vector<Frame14> frames;
  for (int f = 0; f < 50; ++f) {
    Frame14 frame = QuietFrame14();
    frame[0] = std::uint8_t(30 + f);
    frame[7] = 0x38;
    frame[8] = frame[9] = frame[10] = 15;
    frames.push_back(frame);
  }
  CYmCore core;
  core.LoadUnpackedSong(MakeYm3(frames));
  core.SetLoop(true);
  core.ResetChip(false);
  std::atomic<bool> done{false};
  std::thread gui([&] {
    for (int i = 0; !done; ++i) {
      core.SetVolume(std::uint8_t(i * 53));
      core.SetLoop(true);
    }
  });
  std::vector<std::int16_t> values;
  for (int b = 0; b < 6; ++b) {
    const auto buffer = Samples16(RenderBuffers(core, 1));
    values.insert(values.end(), buffer.begin(), buffer.end());
  }
  done = true;
  gui.join();
  EXPECT_EQ(values.size(), 6u * 32640);
  for (std::int16_t v : values) ASSERT_TRUE(v >= 0 && v <= 32766) << v;
}

}  // namespace
