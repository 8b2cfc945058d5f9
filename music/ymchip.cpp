// ymchip.cpp: the YM2149 emulator: registers, tone/noise/envelope generators, level tables and
// the eight renderers.
//
// Averaged rendering computes every chip tick (250,000 a second) and outputs the mean of the
// ticks that make up each output sample. The plain renderer does literally that; the fast one
// gives the same integer sums by jumping from one chip event (a tone edge, a noise output
// change, an envelope step) to the next and adding whole runs of identical ticks at once,
// still stopping at every output-sample, slice and buffer boundary.
#include <algorithm>
#include <bit>
#include <cstring>

#include "music/ymchip.h"
#include "music/ymcore.h"

namespace {

// Envelope stepping rule of each of the 16 shapes.
enum EnvelopeRule : std::uint8_t {
  erDownHold0,    // 0-3, 9: 31 down to 0, then 0 held
  erUpThen0,      // 4-7, 15: 0 up to 31, then 0 held
  erSawDown,      // 8: 31 down to 0, repeating
  erTriangleDown, // 10: 31..0, 0..31, ...
  erDownThen31,   // 11: 31 down to 0, then 31 held
  erSawUp,        // 12: 0 up to 31, repeating
  erUpHold31,     // 13: 0 up to 31, then 31 held
  erTriangleUp,   // 14: 0..31, 31..0, ...
};
constexpr std::uint8_t ShapeRule[16] = {
    erDownHold0,  erDownHold0, erDownHold0,    erDownHold0,  erUpThen0, erUpThen0,
    erUpThen0,    erUpThen0,   erSawDown,      erDownHold0,  erTriangleDown,
    erDownThen31, erSawUp,     erUpHold31,     erTriangleUp, erUpThen0};

inline void StepEnvelope(std::uint8_t rule, std::int16_t& level, std::uint8_t& running) {
  switch (rule) {
    case erDownHold0:
      if (running && --level == 0) running = 0;
      break;
    case erUpThen0:
      if (running && ++level == 32) level = 0, running = 0;
      break;
    case erSawDown:
      level = (level - 1) & 31;
      break;
    case erTriangleDown:
      if (running) {
        if (--level == -1) level = 0, running = 0;
      } else if (++level == 32) {
        level = 31, running = 1;
      }
      break;
    case erDownThen31:
      if (running && --level == -1) level = 31, running = 0;
      break;
    case erSawUp:
      level = (level + 1) & 31;
      break;
    case erUpHold31:
      if (running && ++level == 32) level = 31, running = 0;
      break;
    case erTriangleUp:
      if (running) {
        if (++level == 32) level = 31, running = 0;
      } else if (--level == -1) {
        level = 0, running = 1;
      }
      break;
  }
}

// A one-shot rule that has stopped leaves the level alone at every further step.
inline bool EnvelopeFrozen(std::uint8_t rule, std::uint8_t running) {
  return !running && (rule == erDownHold0 || rule == erUpThen0 || rule == erDownThen31 ||
                      rule == erUpHold31);
}

// n x mul / div rounded to the nearest integer, ties to even, exactly.
std::uint64_t ScaleNearest(std::uint64_t n, std::uint64_t mul, std::uint64_t div) {
  const unsigned __int128 product = static_cast<unsigned __int128>(n) * mul;
  auto q = static_cast<std::uint64_t>(product / div);
  const auto r = static_cast<std::uint64_t>(product % div);
  if (2 * static_cast<unsigned __int128>(r) > div || (2 * static_cast<unsigned __int128>(r) == div && (q & 1)))
    ++q;
  return q;
}

constexpr std::uint32_t Unbounded = 0xFFFFFFFFu;

}  // namespace

void CYmCore::WriteMixer(std::uint8_t v) {
  Regs[7] = v;
  for (int i = 0; i < 3; ++i) {
    ToneOn[i] = !(v >> i & 1);
    NoiseOn[i] = !(v >> (i + 3) & 1);
  }
}

void CYmCore::WriteVolume(int voice, std::uint8_t v) {
  Regs[8 + voice] = v;
  FixedVolume[voice] = !(v & 0x10);
}

void CYmCore::WriteEnvelopeShape(std::uint8_t shape) {
  EnvCount &= 0xFFFFFFFFu;  // the next tick steps at once; the fraction stays
  EnvRunning = 1;
  EnvLevel = (shape & 4) ? -1 : 32;
  Regs[13] = shape;
  EnvStepper = ShapeRule[shape & 15];
}

void CYmCore::ApplyEnvelopeStep() { StepEnvelope(EnvStepper, EnvLevel, EnvRunning); }

void CYmCore::ResetChip(bool playing) {
  FramePos = 0;
  if (SongFormat_ == sfYm5 || SongFormat_ == sfYm6) {
    for (EffectSlot* slot : {&Slot1, &Slot2}) {
      slot->Voice = 0;
      slot->Elapsed = 0;
      slot->Toggle = 0;
      slot->Phase = 0;
    }
    FrameAcc = Mode == rmAveraged ? FrameTicksExact : FrameSamplesExact;
  }
  std::memset(Regs, 0, 13);
  WriteEnvelopeShape(0);
  WriteMixer(0);
  for (int voice = 0; voice < 3; ++voice) WriteVolume(voice, 0);
  EnvRunning = 0;
  EnvLevel = 0;
  if (!playing) {
    ResetRender();
    FramesPlayed = 0;
    Ended_.store(false, std::memory_order_relaxed);
  }
}

void CYmCore::ResetRender() {
  BufferFull = false;
  SliceTarget = 0;
  SliceDone = 0;
  OutBuffer = Buffers[0].get();
  EnvCount = 0;
  NoiseCount = 0;
  for (int i = 0; i < 3; ++i) {
    ToneCount[i] = 0;
    ToneOut[i] = 0;
  }
  AccLeft = AccRight = 0;
  SubTicks = 0;
  SampleThreshold = TickStep;
  NoiseShift = 0xFFFF;
}

void CYmCore::SetChipClock(std::int32_t hz) {
  if (hz < 1000000 || hz > 3000000) return;
  Clock = static_cast<std::uint32_t>(hz);
  TimerClock = static_cast<std::uint32_t>(Nearest(static_cast<long double>(hz) * 1.25L));
  TickStep = static_cast<std::uint32_t>(Nearest(8192.0L / SampleRate * hz));
  SampleThreshold = TickStep;
  FrameTicksExact = static_cast<double>(hz / (PlayerRate / 1000.0L * 8));
  FrameTicks = static_cast<std::uint32_t>(Nearest(FrameTicksExact));
}

void CYmCore::DeriveFrameSamples() {
  FrameSamplesExact = static_cast<double>(static_cast<long double>(SampleRate) / PlayerRate * 1000);
  FrameSamples = static_cast<std::uint32_t>(Nearest(FrameSamplesExact));
}

void CYmCore::BuildLevelTables() {
  const bool stereo = Channels_ == 2;
  int sumLeft = 0, sumRight = 0;
  for (int v = 0; v < 3; ++v) {
    sumLeft += Pan[v][0];
    sumRight += Pan[v][1];
  }
  int gain = stereo ? std::max(sumLeft, sumRight) : sumLeft + sumRight;
  if (gain == 0) gain = 1;
  const int peak = Bits_ == 8 ? 127 : 32767;
  const int scale = peak * 255 / gain;
  const long double volumeFactor = std::exp(std::log(2.0L) * Volume_ / 255) - 1;
  for (int v = 0; v < 3; ++v) {
    for (int side = 0; side < 2; ++side) {
      const int weight = !stereo && side == 0 ? Pan[v][0] + Pan[v][1] : Pan[v][side];
      for (int i = 0; i < 32; ++i) {
        const auto t = Nearest(static_cast<long double>(weight) / 255 * LevelTable[i]);
        const auto entry = Nearest(static_cast<long double>(t) / 65535 * scale);
        VoiceLevels[2 * v + side][i].store(static_cast<std::int32_t>(Nearest(entry * volumeFactor)),
                                           std::memory_order_relaxed);
      }
    }
  }
}

void CYmCore::SetRenderMode(RenderMode mode) {
  if (mode == Mode) return;
  // Quantities counted in the old unit move to the new one: samples to ticks multiply by
  // (Clock div 8) / SampleRate, ticks to samples divide by it.
  const std::uint64_t ticksPerSecond = Clock / 8, samplesPerSecond = SampleRate;
  const std::uint64_t mul = mode == rmAveraged ? ticksPerSecond : samplesPerSecond;
  const std::uint64_t div = mode == rmAveraged ? samplesPerSecond : ticksPerSecond;
  if (mul != 0 && div != 0) {
    const double factor = static_cast<double>(mul) / static_cast<double>(div);
    for (EffectSlot* slot : {&Slot1, &Slot2}) {
      slot->Elapsed = slot->Elapsed * factor;
      slot->Period = slot->Period * factor;
    }
    FrameAcc = FrameAcc * factor;
    SliceDone = static_cast<std::uint32_t>(ScaleNearest(SliceDone, mul, div));
    SliceTarget = ScaleNearest(SliceTarget, mul, div);
  }
  Mode = mode;
  SelectRenderer();
}

void CYmCore::SelectRenderer() {
  const bool stereo = Channels_ == 2, bytes = Bits_ == 8;
  if (Mode == rmDirect) {
    Renderer = stereo ? (bytes ? &CYmCore::RenderPlain<rmDirect, 2, 8> : &CYmCore::RenderPlain<rmDirect, 2, 16>)
                      : (bytes ? &CYmCore::RenderPlain<rmDirect, 1, 8> : &CYmCore::RenderPlain<rmDirect, 1, 16>);
  } else if (ReferenceRendering) {
    Renderer = stereo ? (bytes ? &CYmCore::RenderPlain<rmAveraged, 2, 8> : &CYmCore::RenderPlain<rmAveraged, 2, 16>)
                      : (bytes ? &CYmCore::RenderPlain<rmAveraged, 1, 8> : &CYmCore::RenderPlain<rmAveraged, 1, 16>);
  } else {
    Renderer = stereo ? (bytes ? &CYmCore::RenderAveragedFast<2, 8> : &CYmCore::RenderAveragedFast<2, 16>)
                      : (bytes ? &CYmCore::RenderAveragedFast<1, 8> : &CYmCore::RenderAveragedFast<1, 16>);
  }
}

void CYmCore::ChipTick() {
  for (int i = 0; i < 3; ++i) {
    ToneCount[i] += 0x10000;
    const std::uint32_t period = Regs[2 * i] | Regs[2 * i + 1] << 8;
    if (ToneCount[i] >> 16 >= period) {
      ToneCount[i] &= 0xFFFF;
      ToneOut[i] ^= 1;
    }
  }
  NoiseCount += 0x10000;
  const std::uint32_t noiseTicks = NoiseCount >> 16;
  if (!(noiseTicks & 1) && noiseTicks >= 2u * Regs[6]) {
    NoiseCount &= 0xFFFF;
    NoiseShift = StepNoise(NoiseShift);
  }
  if (EnvCount >> 32 == 0) ApplyEnvelopeStep();
  EnvCount += std::uint64_t(1) << 32;
  if (EnvCount >> 32 >= (Regs[11] | std::uint32_t(Regs[12]) << 8)) EnvCount &= 0xFFFFFFFFu;
}

void CYmCore::ChipAdvance() {
  for (int i = 0; i < 3; ++i) {
    ToneCount[i] += TickStep;
    std::uint32_t period = Regs[2 * i] | Regs[2 * i + 1] << 8;
    if (period == 0) period = 1;
    const std::uint32_t ticks = ToneCount[i] >> 16;
    if (ticks >= period) {
      if ((ticks / period) & 1) ToneOut[i] ^= 1;
      ToneCount[i] = (ticks % period) << 16 | (ToneCount[i] & 0xFFFF);
    }
  }
  NoiseCount += TickStep;
  const std::uint32_t noisePeriod = Regs[6] ? 2u * Regs[6] : 2u;
  if (NoiseCount >> 16 >= noisePeriod) {
    NoiseCount &= 0xFFFF;
    NoiseShift = StepNoise(NoiseShift);
  }
  std::uint32_t envPeriod = Regs[11] | std::uint32_t(Regs[12]) << 8;
  if (envPeriod == 0) envPeriod = 1;
  auto envTicks = static_cast<std::uint32_t>(EnvCount >> 32);
  if (envTicks == 0) envTicks = envPeriod;
  while (envTicks >= envPeriod) {
    envTicks -= envPeriod;
    ApplyEnvelopeStep();
  }
  EnvCount = (std::uint64_t(envTicks) << 32 | (EnvCount & 0xFFFFFFFFu)) + (std::uint64_t(TickStep) << 16);
}

// Adds each gated voice's level to the accumulators: left and right tables in stereo, the
// left table (built from both pan weights) alone in mono.
template <int Ch>
void CYmCore::MixVoices() {
  const std::uint32_t noiseBit = NoiseShift >> 16 & 1;
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t gate = (ToneOn[i] ? ToneOut[i] : 1u) & (NoiseOn[i] ? noiseBit : 1u);
    if (!gate) continue;
    const int index = FixedVolume[i] ? 2 * (Regs[8 + i] & 15) + 1 : EnvLevel & 31;
    AccLeft += VoiceLevels[2 * i][index].load(std::memory_order_relaxed);
    if constexpr (Ch == 2)
      AccRight += VoiceLevels[2 * i + 1][index].load(std::memory_order_relaxed);
  }
}

namespace {

// Writes one output sample (one value, or left then right) at value index `count`: 8-bit
// values as unsigned bytes offset by 128, 16-bit values as signed little-endian words.
template <int Ch, int Width, typename Count>
inline void StoreSample(std::uint8_t* out, Count& count, std::int32_t left, std::int32_t right) {
  if constexpr (Width == 8) {
    out[count++] = static_cast<std::uint8_t>(left + 128);
    if constexpr (Ch == 2) out[count++] = static_cast<std::uint8_t>(right + 128);
  } else {
    const auto l = static_cast<std::int16_t>(left);
    std::memcpy(out + 2 * count++, &l, 2);
    if constexpr (Ch == 2) {
      const auto r = static_cast<std::int16_t>(right);
      std::memcpy(out + 2 * count++, &r, 2);
    }
  }
}

}  // namespace

template <int Ch, int Width>
inline void CYmCore::AppendSample(std::int32_t left, std::int32_t right) {
  StoreSample<Ch, Width>(OutBuffer, OutCount_, left, right);
}

// The renderer loop as it reads: one tick (or, direct, one output sample) per iteration.
template <RenderMode M, int Ch, int Width>
void CYmCore::RenderPlain() {
  const auto target = static_cast<std::uint32_t>(SliceTarget >> 32);
  if (OutCount_ >= Capacity_) {  // never the case from the steppers; keeps the buffer safe
    BufferFull = true;
    return;
  }
  do {
    bool appended = false;
    if constexpr (M == rmAveraged) {
      ChipTick();
      MixVoices<Ch>();
      ++SliceDone;
      ++SubTicks;
      if (SubTicks >= SampleThreshold >> 16) {
        SampleThreshold += TickStep;
        SampleThreshold -= std::uint32_t(SubTicks) << 16;
        AppendSample<Ch, Width>(AccLeft / SubTicks, AccRight / SubTicks);
        AccLeft = AccRight = 0;
        SubTicks = 0;
        appended = true;
      }
    } else {
      ChipAdvance();
      MixVoices<Ch>();
      AppendSample<Ch, Width>(AccLeft, AccRight);
      AccLeft = AccRight = 0;
      ++SliceDone;
      appended = true;
    }
    if (appended && OutCount_ >= Capacity_) {
      if (SliceDone < target) {
        BufferFull = true;
        return;
      }
      break;
    }
  } while (SliceDone < target);
  SliceDone = 0;
  SliceTarget &= 0xFFFFFFFFu;
}

// The averaged renderer, event to event. Between two events of an audible generator every tick
// adds the same values, so a run of them costs one multiply per output sample at most. Events of
// generators that cannot be heard at the moment (a tone whose voice is muted or gated off by
// noise, noise that no sounding voice uses, an envelope that no voice follows) are applied in
// bulk at the end of the run, in closed form.
template <int Ch, int Width>
void CYmCore::RenderAveragedFast() {
  const auto target = static_cast<std::uint32_t>(SliceTarget >> 32);
  if (OutCount_ >= Capacity_) {
    BufferFull = true;
    return;
  }
  // Generator state in locals (the output writes would otherwise force reloads).
  std::uint32_t toneTicks[3], tonePeriod[3], toneOut[3];
  for (int i = 0; i < 3; ++i) {
    toneTicks[i] = ToneCount[i] >> 16;
    tonePeriod[i] = Regs[2 * i] | Regs[2 * i + 1] << 8;
    toneOut[i] = ToneOut[i];
  }
  std::uint32_t noiseTicks = NoiseCount >> 16;
  const std::uint32_t noiseThreshold = 2u * Regs[6];
  const std::uint32_t noiseStepTicks = std::max(noiseThreshold, 2u);
  std::uint32_t shift = NoiseShift;
  auto envTicks = static_cast<std::uint32_t>(EnvCount >> 32);
  const std::uint32_t envPeriod = Regs[11] | std::uint32_t(Regs[12]) << 8;
  const std::uint32_t envStepTicks = std::max(envPeriod, 1u);
  std::int16_t envLevel = EnvLevel;
  std::uint8_t envRunning = EnvRunning;
  const std::uint8_t envRule = EnvStepper;
  int fixedIndex[3];
  bool anyFollowsEnvelope = false;
  for (int i = 0; i < 3; ++i) {
    fixedIndex[i] = FixedVolume[i] ? 2 * (Regs[8 + i] & 15) + 1 : -1;
    anyFollowsEnvelope |= !FixedVolume[i];
  }
  std::uint32_t threshold = SampleThreshold;
  std::uint32_t subTicks = SubTicks;
  std::int32_t accLeft = AccLeft, accRight = AccRight;
  std::uint32_t done = SliceDone;
  std::uint8_t* const out = OutBuffer;
  std::uint32_t outCount = OutCount_;
  const auto capacity = static_cast<std::uint32_t>(Capacity_);
  const std::uint32_t tickStep = TickStep;

  std::int32_t mixLeft = 0, mixRight = 0;
  std::uint32_t quiet = 0;  // ticks from now before an audible change

  // The values one tick adds in the current state, and how many ticks that stays so.
  auto evaluate = [&] {
    const std::uint32_t noiseBit = shift >> 16 & 1;
    mixLeft = mixRight = 0;
    quiet = Unbounded;
    bool noiseHeard = false;
    for (int i = 0; i < 3; ++i) {
      const int index = fixedIndex[i] >= 0 ? fixedIndex[i] : envLevel & 31;
      const std::int32_t left = VoiceLevels[2 * i][index].load(std::memory_order_relaxed);
      const std::int32_t right =
          Ch == 2 ? VoiceLevels[2 * i + 1][index].load(std::memory_order_relaxed) : 0;
      const bool sounding = left != 0 || right != 0;
      const std::uint32_t gate = (ToneOn[i] ? toneOut[i] : 1u) & (NoiseOn[i] ? noiseBit : 1u);
      if (gate) {
        mixLeft += left;
        mixRight += right;
      }
      if (ToneOn[i] && sounding && (!NoiseOn[i] || noiseBit)) {
        const std::uint32_t ticks = tonePeriod[i] > toneTicks[i] + 1 ? tonePeriod[i] - 1 - toneTicks[i] : 0;
        quiet = std::min(quiet, ticks);
      }
      noiseHeard |= NoiseOn[i] && sounding;
    }
    if (noiseHeard) {
      std::uint32_t next = std::max(noiseThreshold, noiseTicks + 1);
      next += next & 1;
      const std::uint32_t firstStep = next - noiseTicks - 1;
      // After j <= 16 steps the output bit is today's bit 16 - j: find the first that differs.
      const std::uint32_t lower = (noiseBit ? ~shift : shift) & 0xFFFF;
      const std::uint32_t stepsSame = lower ? 15 - (31 - std::countl_zero(lower)) : 16;
      quiet = std::min<std::uint64_t>(quiet, firstStep + std::uint64_t(stepsSame) * noiseStepTicks);
    }
    if (anyFollowsEnvelope && !EnvelopeFrozen(envRule, envRunning)) {
      const std::uint32_t ticks = envTicks == 0 ? 0 : envTicks + 1 >= envPeriod ? 1 : envPeriod - envTicks;
      quiet = std::min(quiet, ticks);
    }
  };

  // Advances every generator by n >= 1 ticks in which no audible event falls.
  auto advance = [&](std::uint32_t n) {
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t first = tonePeriod[i] > toneTicks[i] + 1 ? tonePeriod[i] - 1 - toneTicks[i] : 0;
      if (n <= first) {
        toneTicks[i] += n;
      } else {
        const std::uint32_t period = std::max(tonePeriod[i], 1u), after = n - 1 - first;
        const std::uint32_t flips = period == 1 ? after + 1 : 1 + after / period;
        toneTicks[i] = period == 1 ? 0 : after % period;
        toneOut[i] ^= flips & 1;
      }
    }
    std::uint32_t next = std::max(noiseThreshold, noiseTicks + 1);
    next += next & 1;
    const std::uint32_t firstNoise = next - noiseTicks - 1;
    if (n <= firstNoise) {
      noiseTicks += n;
    } else {
      const std::uint32_t after = n - 1 - firstNoise;
      const std::uint32_t steps = 1 + after / noiseStepTicks;
      noiseTicks = after % noiseStepTicks;
      for (std::uint32_t s = 0; s < steps; ++s) shift = StepNoise(shift);
    }
    const std::uint32_t firstEnv = envTicks == 0 ? 0 : envTicks + 1 >= envPeriod ? 1 : envPeriod - envTicks;
    if (n < firstEnv) {
      envTicks += n;
    } else if (n == firstEnv) {
      envTicks = 0;
    } else {
      const std::uint32_t steps = 1 + (n - 1 - firstEnv) / envStepTicks;
      envTicks = (n - firstEnv) % envStepTicks;
      for (std::uint32_t s = 0; s < steps && !EnvelopeFrozen(envRule, envRunning); ++s)
        StepEnvelope(envRule, envLevel, envRunning);
    }
  };

  // One tick exactly as ChipTick does it.
  auto tick = [&] {
    for (int i = 0; i < 3; ++i) {
      toneTicks[i] = (toneTicks[i] + 1) & 0xFFFF;
      if (toneTicks[i] >= tonePeriod[i]) {
        toneTicks[i] = 0;
        toneOut[i] ^= 1;
      }
    }
    noiseTicks = (noiseTicks + 1) & 0xFFFF;
    if (!(noiseTicks & 1) && noiseTicks >= noiseThreshold) {
      noiseTicks = 0;
      shift = StepNoise(shift);
    }
    if (envTicks == 0) StepEnvelope(envRule, envLevel, envRunning);
    if (++envTicks >= envPeriod) envTicks = 0;
  };

  auto append = [&](std::int32_t left, std::int32_t right) {
    StoreSample<Ch, Width>(out, outCount, left, right);
  };

  evaluate();
  bool full = false;
  for (;;) {
    const std::uint32_t sliceLeft = done < target ? target - done : 1;
    std::uint32_t run;
    bool bulk;
    if (quiet == 0) {
      tick();
      evaluate();
      run = 1;
      bulk = false;
    } else {
      run = std::min(quiet, sliceLeft);
      bulk = true;
    }
    // `run` ticks that each add mixLeft/mixRight, with the output samples they complete.
    std::uint32_t left = run, used = 0;
    for (;;) {
      const std::uint32_t due = threshold >> 16;
      const std::uint32_t need = due > subTicks ? due - subTicks : 1;
      if (need > left) {
        subTicks += left;
        accLeft += static_cast<std::int32_t>(left) * mixLeft;
        accRight += static_cast<std::int32_t>(left) * mixRight;
        used += left;
        break;
      }
      std::int32_t sampleLeft, sampleRight;
      std::uint32_t sampleTicks;
      if (subTicks == 0) {  // the whole sample lies in this run: its mean is the tick value
        sampleLeft = mixLeft;
        sampleRight = mixRight;
        sampleTicks = need;
      } else {
        sampleTicks = subTicks + need;
        accLeft += static_cast<std::int32_t>(need) * mixLeft;
        accRight += static_cast<std::int32_t>(need) * mixRight;
        sampleLeft = accLeft / static_cast<std::int32_t>(sampleTicks);
        sampleRight = accRight / static_cast<std::int32_t>(sampleTicks);
      }
      threshold += tickStep;
      threshold -= (sampleTicks & 0xFF) << 16;
      append(sampleLeft, Ch == 2 ? sampleRight : 0);
      accLeft = accRight = 0;
      subTicks = 0;
      left -= need;
      used += need;
      if (outCount >= capacity) {
        full = true;
        break;
      }
      if (left == 0) break;
    }
    if (bulk) {
      // Nothing audible changed in these ticks: the tick values stay, the next event is nearer.
      advance(used);
      quiet -= used;
    }
    done += used;
    if (full || done >= target) break;
  }

  for (int i = 0; i < 3; ++i) {
    ToneCount[i] = toneTicks[i] << 16 | (ToneCount[i] & 0xFFFF);
    ToneOut[i] = static_cast<std::uint8_t>(toneOut[i]);
  }
  NoiseCount = noiseTicks << 16 | (NoiseCount & 0xFFFF);
  NoiseShift = shift;
  EnvCount = std::uint64_t(envTicks) << 32 | (EnvCount & 0xFFFFFFFFu);
  EnvLevel = envLevel;
  EnvRunning = envRunning;
  SampleThreshold = threshold;
  SubTicks = static_cast<std::uint8_t>(subTicks);
  AccLeft = accLeft;
  AccRight = Ch == 2 ? accRight : 0;
  OutCount_ = static_cast<std::uint16_t>(outCount);
  if (full && done < target) {
    SliceDone = done;
    BufferFull = true;
    return;
  }
  SliceDone = 0;
  SliceTarget &= 0xFFFFFFFFu;
}
