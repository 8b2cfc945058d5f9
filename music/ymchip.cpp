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

// n x mul / div rounded to the nearest integer, ties to even, exactly.
std::uint64_t ScaleNearest(std::uint64_t n, std::uint64_t mul, std::uint64_t div) {
  const unsigned __int128 product = static_cast<unsigned __int128>(n) * mul;
  auto q = static_cast<std::uint64_t>(product / div);
  const auto r = static_cast<std::uint64_t>(product % div);
  if (2 * static_cast<unsigned __int128>(r) > div || (2 * static_cast<unsigned __int128>(r) == div && (q & 1)))
    ++q;
  return q;
}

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
  Changed |= ChangedEnvelope;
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
  OutBuffer = BufferData(0);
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
  RendererChains = Mode == rmAveraged && !ReferenceRendering;
  const bool stereo = Channels_ == 2, bytes = Bits_ == 8;
  if (Mode == rmDirect) {
    Renderer = stereo ? (bytes ? &CYmCore::RenderPlain<rmDirect, 2, 8> : &CYmCore::RenderPlain<rmDirect, 2, 16>)
                      : (bytes ? &CYmCore::RenderPlain<rmDirect, 1, 8> : &CYmCore::RenderPlain<rmDirect, 1, 16>);
  } else if (ReferenceRendering) {
    Renderer = stereo ? (bytes ? &CYmCore::RenderPlain<rmAveraged, 2, 8> : &CYmCore::RenderPlain<rmAveraged, 2, 16>)
                      : (bytes ? &CYmCore::RenderPlain<rmAveraged, 1, 8> : &CYmCore::RenderPlain<rmAveraged, 1, 16>);
  } else {
    Renderer = stereo ? (bytes ? &CYmCore::RenderEvents<2, 8> : &CYmCore::RenderEvents<2, 16>)
                      : (bytes ? &CYmCore::RenderEvents<1, 8> : &CYmCore::RenderEvents<1, 16>);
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
