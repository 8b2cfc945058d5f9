// chip_test.cpp: the YM2149 emulator's parts on their own: rates, the mixer's level tables, the
// chip's generators and the eight renderers.
#include <gtest/gtest.h>

#include "music/noisesequence.h"
#include "music/ymchip.h"
#include "music/ymchiptables.h"
#include "music/ymmixer.h"
#include "music/ymrender.h"
#include "tests/music/song_builder.h"

namespace {

TEST(Chip, RatesOfTheDefaultsAndOfALoadedSong) {
  CYmCore core;
  const CYmRates& rates = core.Rates();
  EXPECT_EQ(rates.Clock, 1773400u);
  EXPECT_EQ(rates.TickStep, 329426u);
  EXPECT_EQ(rates.FrameTicksExact, 4433.5);
  EXPECT_EQ(rates.FrameTicks, 4434u);  // the tie goes to even
  EXPECT_EQ(core.Capacity(), 32640);
  EXPECT_EQ(core.Channels(), 2);
  EXPECT_EQ(core.Bits(), 16);
  EXPECT_EQ(core.Volume(), 255);
  EXPECT_FALSE(core.Looping());
  EXPECT_FALSE(core.SongLoaded());

  core.LoadUnpackedSong(MakeYm3({QuietFrame14()}));
  EXPECT_EQ(rates.Clock, 2000000u);
  EXPECT_EQ(rates.TickStep, 371519u);
  EXPECT_EQ(rates.FrameTicksExact, 5000.0);
  EXPECT_EQ(rates.FrameTicks, 5000u);
  EXPECT_EQ(rates.FrameSamplesExact, 882.0);
  EXPECT_EQ(rates.FrameSamples, 882u);
  EXPECT_EQ(rates.TimerClock, 2500000u);
}

// The rates of the player's output: 44,100 samples and 50 frames a second.
CYmRates PlayerRates(std::int32_t clock = 2000000) {
  CYmRates rates;
  rates.SampleRate = 44100;
  rates.PlayerRate = 50000;
  rates.SetChipClock(clock);
  rates.DeriveFrameSamples();
  return rates;
}

TEST(Chip, ClockOutsideOneToThreeMegahertzIsIgnored) {
  CYmRates rates = PlayerRates(1773400);
  EXPECT_FALSE(rates.SetChipClock(999999));
  EXPECT_FALSE(rates.SetChipClock(3000001));
  EXPECT_EQ(rates.Clock, 1773400u);
  EXPECT_TRUE(rates.SetChipClock(3000000));
  EXPECT_EQ(rates.Clock, 3000000u);
  EXPECT_EQ(rates.TimerClock, 3750000u);
  rates.SetChipClock(1000002);  // 1,250,002.5 rounds to even
  EXPECT_EQ(rates.TimerClock, 1250002u);
}

TEST(Chip, LevelTablesOfTheDefaultPans) {
  CYmMixer mixer;
  EXPECT_EQ(mixer.Level(0, 31), 19076);  // A left
  EXPECT_EQ(mixer.Level(2, 31), 12717);  // B left
  EXPECT_EQ(mixer.Level(4, 31), 973);    // C left
  EXPECT_EQ(mixer.Level(1, 31), 973);    // A right
  const int head[] = {0, 0, 72, 131, 195, 240, 294, 361};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(mixer.Level(0, i), head[i]) << i;
  EXPECT_EQ(mixer.Level(0, 29), 14381);
  EXPECT_EQ(mixer.Level(0, 30), 16735);

  mixer.SetVolume(128);
  EXPECT_EQ(mixer.Level(0, 29), 5984);
  EXPECT_EQ(mixer.Level(0, 31), 7938);
  mixer.SetVolume(0);
  for (int t = 0; t < 6; ++t)
    for (int i = 0; i < 32; ++i) ASSERT_EQ(mixer.Level(t, i), 0);
}

TEST(Chip, OtherOutputFormatsScaleTheTables) {
  struct Case { int channels, bits, aLeftPeak, capacity; } cases[] = {
      {2, 16, 19076, 32640}, {2, 8, 73, 65280}, {1, 16, 10024, 32640}, {1, 8, 38, 65280}};
  for (const auto& c : cases) {
    CYmMixer mixer;
    mixer.Configure(c.channels, c.bits);
    EXPECT_EQ(mixer.Level(0, 31), c.aLeftPeak);
    CYmCore core;
    core.ConfigureOutput(rmAveraged, c.channels, c.bits);
    EXPECT_EQ(core.Mixer().Level(0, 31), c.aLeftPeak);
    EXPECT_EQ(core.Capacity(), c.capacity);
  }
}

TEST(Chip, NoiseRegisterSequence) {
  std::uint32_t shift = 0xFFFF;
  for (int step = 1; step <= 17; ++step) {
    shift = StepNoise(shift);
    EXPECT_EQ(shift >> 16 & 1, step <= 16 ? 1u : 0u) << step;
  }
  int period = 17;
  while (shift != 0xFFFF) {
    shift = StepNoise(shift);
    ++period;
    ASSERT_LE(period, 1 << 17);
  }
  EXPECT_EQ(period, 131071);
}

// Levels after each tick with envelope period 0 (one step per tick).
std::vector<int> EnvelopeLevels(int shape, int ticks) {
  CYmChip chip;
  chip.ClearRegisters();
  chip.ResetGenerators();
  chip.WriteEnvelopeShape(std::uint8_t(shape));
  std::vector<int> levels;
  for (int t = 0; t < ticks; ++t) {
    chip.Tick();
    levels.push_back(chip.EnvLevel);
  }
  return levels;
}

std::vector<int> Ramp(int from, int to) {
  std::vector<int> r;
  for (int v = from; from <= to ? v <= to : v >= to; v += from <= to ? 1 : -1) r.push_back(v);
  return r;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(Chip, EnvelopeShapes) {
  const std::vector<int> held0(8, 0), held31(8, 31);
  struct Case { int shape; std::vector<int> levels; } cases[] = {
      {10, Join({Ramp(31, 0), Ramp(0, 31), Ramp(31, 0), Ramp(0, 3)})},
      {13, Join({Ramp(0, 31), held31})},
      {14, Join({Ramp(0, 31), Ramp(31, 0), Ramp(0, 31)})},
      {8, Join({Ramp(31, 0), Ramp(31, 0)})},
      {12, Join({Ramp(0, 31), Ramp(0, 31)})},
      {0, Join({Ramp(31, 0), held0})},
      {9, Join({Ramp(31, 0), held0})},
      {4, Join({Ramp(0, 31), held0})},
      {15, Join({Ramp(0, 31), held0})},
      {11, Join({Ramp(31, 0), held31})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EnvelopeLevels(c.shape, int(c.levels.size())), c.levels) << "shape " << c.shape;
}

TEST(Chip, PeriodZeroBehavesLikeOne) {
  CYmChip chip;
  chip.ClearRegisters();  // all periods 0
  chip.ResetGenerators();
  std::uint32_t lastShift = chip.NoiseShift;
  for (int t = 1; t <= 8; ++t) {
    chip.Tick();
    EXPECT_EQ(chip.ToneOut[0], t & 1) << t;
    EXPECT_EQ(chip.NoiseShift != lastShift, t % 2 == 0) << t;
    lastShift = chip.NoiseShift;
  }
}

// A renderer on parts of its own, writing into a buffer of the player's size.
struct RenderRig {
  CYmChip Chip;
  CYmMixer Mixer;
  CYmRates Rates = PlayerRates();
  CYmRenderer Renderer{Chip, Mixer, Rates};
  std::vector<std::int16_t> Buffer = std::vector<std::int16_t>(CYmCore::BufferBytes / 2);

  RenderRig(RenderMode mode, int channels, int bits, bool reference) {
    Mixer.Configure(channels, bits);
    Renderer.Select(mode, reference);
    Renderer.Capacity = CYmCore::BufferBytes >> (bits / 16);
    Chip.ClearRegisters();
    Chip.ResetGenerators();
    Renderer.Reset(Bytes());
  }
  std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(Buffer.data()); }
  // One slice of `units` into the buffer, from value `startCount` on.
  void RenderUnits(std::uint32_t units, std::uint16_t startCount = 0) {
    Renderer.OutCount = startCount;
    Renderer.SliceTarget = std::uint64_t(units) << 32;
    Renderer.Render();
  }
};

// Voice A alone with tone and noise off: every unit adds its table entry at level 31.
TEST(Chip, EachRendererWritesItsFormat) {
  struct Case { RenderMode mode; int channels, bits; std::uint32_t units; int values;
                std::vector<int> firstValues; } cases[] = {
      {rmAveraged, 2, 16, 100, 34, {19076, 973}},
      {rmAveraged, 2, 8, 100, 34, {73 + 128, 4 + 128}},
      {rmAveraged, 1, 16, 100, 17, {10024}},
      {rmAveraged, 1, 8, 100, 17, {38 + 128}},
      {rmDirect, 2, 16, 10, 20, {19076, 973}},
      {rmDirect, 2, 8, 10, 20, {73 + 128, 4 + 128}},
      {rmDirect, 1, 16, 10, 10, {10024}},
      {rmDirect, 1, 8, 10, 10, {38 + 128}},
  };
  for (bool reference : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.mode << " " << c.channels << "ch " << c.bits << "bit");
      RenderRig rig(c.mode, c.channels, c.bits, reference);
      rig.Chip.WriteMixer(0x3F);
      rig.Chip.WriteVolume(0, 15);
      rig.RenderUnits(c.units);
      ASSERT_EQ(rig.Renderer.OutCount, c.values);
      const std::uint8_t* data = rig.Bytes();
      for (int i = 0; i < c.values; ++i) {
        const int value = c.bits == 8 ? data[i] : std::int16_t(data[2 * i] | data[2 * i + 1] << 8);
        ASSERT_EQ(value, c.firstValues[i % c.firstValues.size()]) << i;
      }
      EXPECT_EQ(rig.Renderer.SliceDone, 0u);
    }
  }
}

// Averaged output is the mean of the ticks of each sample, truncated toward zero.
TEST(Chip, AveragedSamplesAreTickMeans) {
  for (bool reference : {false, true}) {
    RenderRig rig(rmAveraged, 2, 16, reference);
    rig.Chip.WriteMixer(0x3E);  // voice A tone on
    rig.Chip.Regs[0] = 2;       // period 2: the tone inverts every second tick
    rig.Chip.WriteVolume(0, 15);
    rig.RenderUnits(11);  // samples of 5 and 6 ticks
    ASSERT_EQ(rig.Renderer.OutCount, 4);
    // Ticks 1..5: gate 0,1,1,0,0 -> 2/5 of 19076; ticks 6..11: 1,1,0,0,1,1 -> 4/6.
    EXPECT_EQ(rig.Buffer[0], 2 * 19076 / 5) << reference;
    EXPECT_EQ(rig.Buffer[2], 4 * 19076 / 6) << reference;
  }
}

TEST(Chip, SliceEndingWithTheBufferEndsNormally) {
  for (bool reference : {false, true}) {
    RenderRig rig(rmAveraged, 2, 16, reference);
    const auto capacity = std::uint16_t(rig.Renderer.Capacity);
    rig.RenderUnits(5, capacity - 2);  // the fifth tick completes a sample
    EXPECT_EQ(rig.Renderer.OutCount, capacity);
    EXPECT_FALSE(rig.Renderer.BufferFull);
    EXPECT_EQ(rig.Renderer.SliceDone, 0u);
    EXPECT_EQ(rig.Renderer.SliceTarget >> 32, 0u);

    rig.Renderer.Reset(rig.Bytes());
    rig.RenderUnits(7, capacity - 2);
    EXPECT_TRUE(rig.Renderer.BufferFull);
    EXPECT_EQ(rig.Renderer.SliceDone, 5u);
  }
}

}  // namespace

namespace {

// The cycle tables the fast renderer jumps the noise register with, against the step itself.
TEST(Chip, NoiseSequenceTablesFollowTheRegister) {
  const CNoiseSequence& noise = CNoiseSequence::Get();
  std::uint32_t shift = 0xFFFF;
  for (std::uint32_t p = 0; p < CNoiseSequence::Length; ++p) {
    ASSERT_EQ(noise.State(p), shift) << p;
    ASSERT_EQ(noise.Index(shift), p);
    ASSERT_EQ(noise.Output(p), shift >> 16 & 1) << p;
    shift = StepNoise(shift);
  }
  EXPECT_EQ(shift, 0xFFFFu);  // the cycle closes
  EXPECT_EQ(noise.Index(0x1FFFF), 0u);  // the one state off the cycle maps to its start
  // Reading ahead across the end of the cycle continues from its start.
  const std::uint32_t last = CNoiseSequence::Length - 10;
  const std::uint64_t ahead = noise.OutputsFrom(last);
  for (std::uint32_t k = 0; k < 64; ++k)
    ASSERT_EQ(ahead >> k & 1, noise.Output((last + k) % CNoiseSequence::Length)) << k;
  EXPECT_EQ(CNoiseSequence::Advance(last, 15), 5u);
}

// Envelope jumps over many steps at once land where as many single steps do, from every shape
// and every state a shape passes through.
TEST(Chip, EnvelopeJumpsEqualSingleSteps) {
  for (int shape = 0; shape < 16; ++shape) {
    const std::uint8_t rule = ShapeRule[shape];
    for (int start = 0; start < 70; ++start) {
      std::int16_t level = (shape & 4) ? -1 : 32;
      std::uint8_t running = 1;
      for (int s = 0; s < start; ++s) StepEnvelope(rule, level, running);
      for (std::uint32_t steps : {0u, 1u, 2u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 130u, 1000u}) {
        std::int16_t stepped = level, jumped = level;
        std::uint8_t steppedRunning = running, jumpedRunning = running;
        for (std::uint32_t s = 0; s < steps; ++s) StepEnvelope(rule, stepped, steppedRunning);
        JumpEnvelope(rule, jumped, jumpedRunning, steps);
        ASSERT_EQ(jumped, stepped) << "shape " << shape << " after " << start << " by " << steps;
        ASSERT_EQ(jumpedRunning, steppedRunning) << "shape " << shape << " after " << start;
      }
    }
  }
}

}  // namespace
