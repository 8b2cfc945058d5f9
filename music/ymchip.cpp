// ymchip.cpp: the YM2149's register writes and its tick and advance steps.
#include "music/ymchip.h"

#include <cstring>

#include "music/ymchiptables.h"

void CYmChip::WriteMixer(std::uint8_t v) {
  Regs[7] = v;
  for (int i = 0; i < 3; ++i) {
    ToneOn[i] = !(v >> i & 1);
    NoiseOn[i] = !(v >> (i + 3) & 1);
  }
}

void CYmChip::WriteVolume(int voice, std::uint8_t v) {
  Regs[8 + voice] = v;
  // Bit 4 clear selects the fixed volume, so 0x0F gives LevelIndex 31 and 0x10 follows EnvLevel.
  FixedVolume[voice] = !(v & 0x10);
}

void CYmChip::WriteEnvelopeShape(std::uint8_t shape) {
  EnvCount &= 0xFFFFFFFFu;  // the next tick steps at once; the fraction stays
  EnvRunning = 1;
  // Starts one step outside 0..31, on the side the first envelope step comes in from.
  EnvLevel = (shape & 4) ? -1 : 32;
  Regs[13] = shape;
  EnvStepper = ShapeRule[shape & 15];
  Changed |= ChangedEnvelope;
}

void CYmChip::WriteEffect(std::uint8_t reg, std::uint8_t value) {
  if (reg == 13) {
    WriteEnvelopeShape(value);
    return;
  }
  Regs[reg] = value;
  // Valid for reg 8..10 only: 8 sets bit 1, 9 sets 2, 10 sets 4.
  Changed |= ChangedVolumeA << (reg - 8);
}

void CYmChip::ApplyEnvelopeStep() { StepEnvelope(EnvStepper, EnvLevel, EnvRunning); }

void CYmChip::ClearRegisters() {
  std::memset(Regs, 0, 13);
  WriteEnvelopeShape(0);
  WriteMixer(0);
  for (int voice = 0; voice < 3; ++voice) WriteVolume(voice, 0);
  // Must come after WriteEnvelopeShape, which sets EnvRunning to 1 and EnvLevel to 32.
  EnvRunning = 0;
  EnvLevel = 0;
}

void CYmChip::ResetGenerators() {
  EnvCount = 0;
  NoiseCount = 0;
  for (int i = 0; i < 3; ++i) {
    ToneCount[i] = 0;
    ToneOut[i] = 0;
  }
  NoiseShift = 0xFFFF;
}

void CYmChip::Tick() {
  for (int i = 0; i < 3; ++i) {
    ToneCount[i] += 0x10000;
    const std::uint32_t period = TonePeriod(i);
    if (ToneCount[i] >> 16 >= period) {
      ToneCount[i] &= 0xFFFF;
      ToneOut[i] ^= 1;
    }
  }
  NoiseCount += 0x10000;
  const std::uint32_t noiseTicks = NoiseCount >> 16;
  // Tested on even ticks only, so R6 = 3 steps at tick 6, and 0 acts like 1, stepping at tick 2.
  if (!(noiseTicks & 1) && noiseTicks >= 2u * Regs[6]) {
    NoiseCount &= 0xFFFF;
    NoiseShift = StepNoise(NoiseShift);
  }
  // A whole part of zero means a step is due, which is how a shape write takes effect here at
  // once.
  if (EnvCount >> 32 == 0) ApplyEnvelopeStep();
  EnvCount += std::uint64_t(1) << 32;
  if (EnvCount >> 32 >= EnvelopePeriod()) EnvCount &= 0xFFFFFFFFu;
}

void CYmChip::Advance(std::uint32_t tickStep) {
  for (int i = 0; i < 3; ++i) {
    ToneCount[i] += tickStep;
    std::uint32_t period = TonePeriod(i);
    if (period == 0) period = 1;
    const std::uint32_t ticks = ToneCount[i] >> 16;
    if (ticks >= period) {
      // Only an odd number of elapsed periods flips the output: 7 ticks at period 3 are two flips,
      // so it stays and 1 tick remains.
      if ((ticks / period) & 1) ToneOut[i] ^= 1;
      ToneCount[i] = (ticks % period) << 16 | (ToneCount[i] & 0xFFFF);
    }
  }
  NoiseCount += tickStep;
  const std::uint32_t noisePeriod = Regs[6] ? 2u * Regs[6] : 2u;
  if (NoiseCount >> 16 >= noisePeriod) {
    NoiseCount &= 0xFFFF;
    NoiseShift = StepNoise(NoiseShift);
  }
  std::uint32_t envPeriod = EnvelopePeriod();
  if (envPeriod == 0) envPeriod = 1;
  auto envTicks = static_cast<std::uint32_t>(EnvCount >> 32);
  // Zero marks a due step, so one full period makes the loop run once and return to zero.
  if (envTicks == 0) envTicks = envPeriod;
  while (envTicks >= envPeriod) {
    envTicks -= envPeriod;
    ApplyEnvelopeStep();
  }
  // The new ticks are added after stepping, so they count from the next call; the shift turns
  // 16.16 into 32.32.
  EnvCount = (std::uint64_t(envTicks) << 32 | (EnvCount & 0xFFFFFFFFu)) + (std::uint64_t(tickStep) << 16);
}
