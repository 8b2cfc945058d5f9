// eventrender.cpp: the averaged renderer that jumps from one chip event to the next.
//
// It gives exactly the values of the tick-by-tick loop. Every generator keeps the tick of its
// next state change as an absolute tick number; only the generators that can be heard take
// part in the search for the next event, the others are brought up to date in one jump when
// they are needed (the noise register through its cycle table). Between two events every tick
// adds the same values, so the ticks before an event are added in one multiply and the whole
// output samples among them are written in one fill. Where events come every few ticks (short
// tone periods, fast noise) and the envelope is still, each output sample is summed instead
// from the voices' on/off bit patterns over blocks of 64 ticks. A moving envelope's steps are
// summed per output sample: fast ones from running sums over the ticks of the cycle of its
// levels, slower ones step by step while other events come often. Both runs take the tone
// flips, noise changes and the envelope's restarts inside the samples, and sum the fixed voices
// on a fast noise from their bit patterns as the dense path does. When a slice ends the
// renderer asks the sequencer for the next one itself (AfterSlice) and picks up only what the
// sequencer changed in the chip; the timer effects' events inside a slice come as timed chip
// writes.
#include <algorithm>
#include <bit>
#include <cstring>

#include "music/noisesequence.h"
#include "music/ymchiptables.h"
#include "music/eventrender.h"

namespace {

constexpr std::uint32_t Never = 0xFFFFFFFFu;

// Means of samples of `ticks` ticks. Levels are never negative, so for samples of up to 8 ticks
// (5 or 6 at the 2 MHz every song gets) a multiply by the rounded-up reciprocal gives the
// quotient exactly: sums stay far below 2^32 / 8. Longer ones divide.
struct Reciprocals {
  std::uint64_t Of[9];
  constexpr Reciprocals() : Of{} {
    for (std::uint64_t d = 1; d < 9; ++d) Of[d] = ((std::uint64_t(1) << 32) + d - 1) / d;
  }
};
constexpr Reciprocals Reciprocal;

// Set bits of every byte value.
struct BitCounts {
  std::uint8_t Of[256];
  constexpr BitCounts() : Of{} {
    for (int b = 1; b < 256; ++b) Of[b] = static_cast<std::uint8_t>(Of[b >> 1] + (b & 1));
  }
};
constexpr BitCounts BitCount;

// Square waves of half periods 1..32 as 128-bit strings: bit k is ((k / P) & 1).
struct SquareWaves {
  std::uint64_t Bits[33][2];
  constexpr SquareWaves() : Bits{} {
    for (std::uint32_t p = 1; p <= 32; ++p)
      for (std::uint32_t k = 0; k < 128; ++k)
        if ((k / p) & 1) Bits[p][k >> 6] |= std::uint64_t(1) << (k & 63);
  }
};
constexpr SquareWaves SquareWave;

// Tick numbers of one call start here, so that the bases derived from the counters stay positive.
constexpr std::uint32_t Origin = 1u << 20;

}  // namespace

template <int Ch, int Width>
class EventCore {
 public:
  explicit EventCore(CYmRenderer& renderer) : c(renderer), noise(CNoiseSequence::Get()) {}

  void Run() {
    LoadState();
    std::uint32_t target = static_cast<std::uint32_t>(c.SliceTarget >> 32);
    // A slice cut off by the buffer goes on where it stopped; one that stopped at its very end
    // only for the writes due there has no ticks left.
    const bool writesLeft = c.WritesDone < c.WriteCount;
    std::uint32_t sliceEnd = pos + (target > c.SliceDone || writesLeft ? target - c.SliceDone : 1);
    sliceStart = pos - c.SliceDone;
    CountWrites(target);
    for (;;) {
      const bool full = !AddUpTo(sliceEnd);
      if (full && (pos < sliceEnd || c.WritesDone < c.WriteCount)) {
        // The buffer filled inside the slice: it goes on next time.
        c.SliceDone = target - (sliceEnd - pos);
        c.BufferFull = true;
        break;
      }
      c.SliceDone = 0;
      c.SliceTarget &= 0xFFFFFFFFu;
      if (!c.Next) break;
      c.OutCount = static_cast<std::uint16_t>(outCount);
      // Writes at the slice's very end go with the changes of the next slice.
      c.Chip.Changed = 0;
      c.ApplyWritesDue(target);
      if (!c.Next->AfterSlice()) break;
      TakeChanges();
      target = static_cast<std::uint32_t>(c.SliceTarget >> 32);
      sliceStart = pos;
      sliceEnd = pos + target;
      CountWrites(target);
    }
    StoreState();
  }

 private:
  // Adds the ticks up to `end`, with the effect writes scheduled before it; false when the
  // buffer filled first. The dense path is chosen only where nothing of the next tick has been
  // applied yet: at the start and after writes.
  bool AddUpTo(std::uint32_t end) {
    for (;;) {
      std::uint32_t write = NextWrite(end);
      if (dense) {
        if (!AddBlocks(std::min(end, write))) return false;
      } else {
        // Events up to the write (those of the tick after it come after it) or the end.
        for (;;) {
          const std::uint32_t e = NextEvent();
          if (e > std::min(end, write)) break;
          if (e == next[4] && envLevel >= 0 && envLevel <= 31) {
            // A moving envelope's steps summed in a run (from a level of the cycle: a restarted
            // envelope may stand one step before it): a fast one always, a slower one while
            // other events come often.
            if (envStep <= FastEnvelopeStep) {
              if (!(OneShotRule(envRule) ? AddEnvelopeRun<true>(end) : AddEnvelopeRun<false>(end))) return false;
              write = NextWrite(end);
              continue;
            }
            if (stepped) {
              if (const std::uint32_t until = SteppedRunEnd(end); until >= e) {
                if (!AddSteppedRun(until)) return false;
                write = NextWrite(end);
                continue;
              }
            }
          }
          if (!AddTicks(e - 1 - pos)) return false;
          ApplyEvents(e);
        }
        if (!AddTicks(std::min(end, write) - pos)) return false;
      }
      if (pos != write) return true;
      ApplyWrites();
    }
  }

  void CountWrites(std::uint32_t units) {
    writesPerMille = c.WriteCount > 0 ? 1000u * std::uint32_t(c.WriteCount) / std::max(units, 1u) : 0;
    DecideSteppedRuns();
  }

  // The tick after which the next effect write of the slice is due, if before `end` (the writes
  // at the slice's end wait for it); Never otherwise.
  std::uint32_t NextWrite(std::uint32_t end) const {
    if (c.WritesDone >= c.WriteCount) return Never;
    const std::uint32_t at = sliceStart + c.Writes[c.WritesDone].At;
    return at < end ? at : Never;
  }

  // The writes due after tick pos. A write takes effect before the next tick, which is always
  // rendered in the same call (TakeChanges may take a restarted envelope's first step at once).
  void ApplyWrites() {
    c.Chip.Changed = 0;
    c.ApplyWritesDue(pos - sliceStart);
    TakeChanges();
  }

  // ---- Loading and storing the chip's counters ----

  void LoadState() {
    pos = Origin;
    for (int i = 0; i < 3; ++i) {
      toneBase[i] = pos - (c.Chip.ToneCount[i] >> 16);
      toneOut[i] = c.Chip.ToneOut[i];
    }
    noiseBase = pos - (c.Chip.NoiseCount >> 16);
    noisePos = noise.Index(c.Chip.NoiseShift);
    const auto envTicks = static_cast<std::uint32_t>(c.Chip.EnvCount >> 32);
    TakeEnvelope();
    LoadPeriods();
    TimeEnvelope(envTicks);
    threshold = c.SampleThreshold;
    sub = c.SubTicks;
    acc = Both(c.AccLeft, c.AccRight);
    out = c.OutBuffer;
    out16 = reinterpret_cast<std::int16_t*>(c.OutBuffer);  // the buffers are 16-bit storage
    outCount = c.OutCount;
    capacity = static_cast<std::uint32_t>(c.Capacity);
    tickStep = c.Rates.TickStep;
    perTickStep = 1.0 / tickStep;
    LoadLevelTables();
    LoadVoices();
  }

  void StoreState() {
    CatchUpAll();
    for (int i = 0; i < 3; ++i) {
      c.Chip.ToneCount[i] = (pos - toneBase[i]) << 16 | (c.Chip.ToneCount[i] & 0xFFFF);
      c.Chip.ToneOut[i] = static_cast<std::uint8_t>(toneOut[i]);
    }
    c.Chip.NoiseCount = (pos - noiseBase) << 16 | (c.Chip.NoiseCount & 0xFFFF);
    c.Chip.NoiseShift = noise.State(noisePos);
    c.Chip.EnvCount = std::uint64_t(EnvelopeTicks()) << 32 | (c.Chip.EnvCount & 0xFFFFFFFFu);
    c.Chip.EnvLevel = envLevel;
    c.Chip.EnvRunning = envRunning;
    c.SampleThreshold = threshold;
    c.SubTicks = static_cast<std::uint8_t>(sub);
    c.AccLeft = static_cast<std::int32_t>(acc & 0xFFFFFFFFu);
    c.AccRight = Ch == 2 ? static_cast<std::int32_t>(acc >> 32) : 0;
    c.OutCount = static_cast<std::uint16_t>(outCount);
  }

  // Periods from the registers, and each generator's next change under them; the generators
  // must be up to date (CatchUpAll) when the periods change.
  void LoadPeriods() {
    for (int i = 0; i < 3; ++i) {
      tonePeriod[i] = c.Chip.Regs[2 * i] | std::uint32_t(c.Chip.Regs[2 * i + 1]) << 8;
      // A tone inverts on the first tick at which its count reaches the period.
      toneEdge[i] = std::max(toneBase[i] + tonePeriod[i], pos + 1);
    }
    noiseThreshold = 2u * c.Chip.Regs[6];
    noiseStep = std::max(noiseThreshold, 2u);
    for (int i = 0; i < 3; ++i) tonePerMille[i] = 1000 / std::max(tonePeriod[i], 1u);
    noisePerMille = 500 / noiseStep;
    // The register steps on the first tick at which its count is even and reaches 2 x R6.
    std::uint32_t count = std::max(noiseThreshold, pos + 1 - noiseBase);
    noiseEdge = noiseBase + count + (count & 1);
    envPeriod = c.Chip.Regs[11] | std::uint32_t(c.Chip.Regs[12]) << 8;
    envStep = std::max(envPeriod, 1u);
  }

  // The envelope counter after tick pos is `ticks`: the next step comes on the tick after the one
  // at which it wraps to 0.
  void TimeEnvelope(std::uint32_t ticks) {
    envBase = pos - ticks;
    envEdge = ticks == 0 ? pos + 1
                         : pos + 1 + (envPeriod > ticks + 1 ? envPeriod - ticks : 1);
  }
  std::uint32_t EnvelopeTicks() const { return pos + 1 == envEdge ? 0 : pos - envBase; }

  // ---- Bringing generators up to date ----

  void CatchUpTone(int i) {
    if (toneEdge[i] > pos) return;
    const std::uint32_t period = std::max(tonePeriod[i], 1u);
    const std::uint32_t flips = 1 + (pos - toneEdge[i]) / period;
    toneOut[i] ^= flips & 1;
    toneBase[i] = toneEdge[i] + (flips - 1) * period;
    toneEdge[i] = toneBase[i] + period;
  }

  void CatchUpNoise() {
    if (noiseEdge > pos) return;
    const std::uint32_t steps = 1 + (pos - noiseEdge) / noiseStep;
    noisePos = CNoiseSequence::Advance(noisePos, steps);
    noiseBase = noiseEdge + (steps - 1) * noiseStep;
    noiseEdge = noiseBase + noiseStep;
  }

  void CatchUpEnvelope() {
    if (envEdge > pos) return;
    const std::uint32_t steps = 1 + (pos - envEdge) / envStep;
    JumpEnvelope(envRule, envLevel, envRunning, steps);
    const std::uint32_t last = envEdge + (steps - 1) * envStep;
    envBase = last - 1;  // the counter reads 1 after a step (0 with periods 0 and 1)
    envEdge = last + envStep;
  }

  void CatchUpAll() {
    for (int i = 0; i < 3; ++i) CatchUpTone(i);
    CatchUpNoise();
    CatchUpEnvelope();
  }

  // ---- What is heard ----

  // Each voice's level at its current volume, and from them what can be heard and the mix.
  void LoadVoices() {
    for (int i = 0; i < 3; ++i) {
      toneOn[i] = c.Chip.ToneOn[i];
      noiseOn[i] = c.Chip.NoiseOn[i];
      fixedVolume[i] = c.Chip.FixedVolume[i];
      LoadLevel(i);
    }
    BuildEnvelopeMix();
    UpdateHeard();
  }

  void LoadLevel(int i) {
    const int index = fixedVolume[i] ? 2 * (c.Chip.Regs[8 + i] & 15) + 1 : envLevel & 31;
    level[i] = Both(levels[i][0][index], levels[i][1][index]);
  }

  // The level tables as they are now: a volume change while rendering shows from the next call
  // (the next buffer) on.
  void LoadLevelTables() {
    for (int i = 0; i < 3; ++i)
      for (int side = 0; side < 2; ++side)
        for (int index = 0; index < 32; ++index)
          levels[i][side][index] = side == 1 && Ch == 1
                                       ? 0
                                       : c.Mixer.Level(2 * i + side, index);
  }

  // Which generators take part in the event search. A generator that drops out is brought up
  // to date lazily; one that comes back in is brought up to date here.
  void UpdateHeard() {
    const bool envMoving = !EnvelopeFrozen(envRule, envRunning);
    bool noiseHeard = false, envHeard = false;
    for (int i = 0; i < 3; ++i) {
      const bool envVoice = !fixedVolume[i];
      const bool sounding = level[i] != 0 || (envVoice && envMoving);
      if (toneOn[i] && sounding) {
        CatchUpTone(i);
        next[i] = toneEdge[i];
      } else {
        next[i] = Never;
      }
      noiseHeard |= noiseOn[i] && sounding;
      envHeard |= envVoice && envMoving;
    }
    if (noiseHeard) {
      CatchUpNoise();
      noiseBit = noise.Output(noisePos);
      next[3] = NoiseChange();
    } else {
      next[3] = Never;
    }
    if (envHeard) {
      CatchUpEnvelope();
      next[4] = envEdge;
    } else {
      next[4] = Never;
    }
    // Events closer than about three ticks apart on average are cheaper added up per output
    // sample from the generators' on/off patterns than one by one; an envelope that moves
    // changes the levels themselves and keeps the renderer on events.
    std::uint32_t perMille = 0;  // events per 1,000 ticks
    for (int i = 0; i < 3; ++i)
      if (next[i] != Never) perMille += tonePerMille[i];
    if (noiseHeard) perMille += noisePerMille;
    dense = !envHeard && perMille >= DenseEventsPerMille;
    // Those a stepped envelope run takes inside its samples: the tones of the voices that do not
    // follow the envelope, and the noise when only such voices use it.
    fixedEventsPerMille = 0;
    noiseFixed = true;
    for (int i = 0; i < 3; ++i) {
      if (fixedVolume[i] && next[i] != Never) fixedEventsPerMille += tonePerMille[i];
      if (!fixedVolume[i] && noiseOn[i]) noiseFixed = false;
    }
    if (noiseHeard && noiseFixed) fixedEventsPerMille += noisePerMille;
    DecideSteppedRuns();
    Remix();
  }

  // The tick at which the noise output next differs from noiseBit: runs of equal output bits are
  // at most 17 steps long, so the next 64 positions hold the change.
  std::uint32_t NoiseChange() {
    const std::uint32_t ahead = noisePos + 1 == CNoiseSequence::Length ? 0 : noisePos + 1;
    const std::uint64_t differs = noise.OutputsFrom(ahead) ^ (noiseBit ? ~std::uint64_t(0) : 0);
    noiseSteps = static_cast<std::uint32_t>(std::countr_zero(differs)) + 1;
    return noiseEdge + (noiseSteps - 1) * noiseStep;
  }

  // The mix from scratch. A voice at level 0 adds nothing; any other voice is heard, so its tone
  // output (when used) and the noise output (when used) are up to date.
  void Remix() {
    mix = 0;
    envGate = 0;
    for (int i = 0; i < 3; ++i) {
      if (level[i] == 0 && fixedVolume[i]) continue;
      if ((toneOn[i] ? toneOut[i] : 1u) & (noiseOn[i] ? noiseBit : 1u)) {
        mix += level[i];
        envGate |= envVoiceBit[i];
      }
    }
  }

  // For each set of envelope voices whose gate is on, what they add together at each level.
  void BuildEnvelopeMix() {
    envVoiceCount = 0;
    for (int i = 0; i < 3; ++i) {
      envVoiceBit[i] = fixedVolume[i] ? 0 : 1u << i;
      if (!fixedVolume[i]) envVoices[envVoiceCount++] = i;
    }
    for (std::uint32_t set = 0; set < 8; ++set)
      for (int index = 0; index < 32; ++index) {
        for (int side = 0; side < 2; ++side) {
          std::int32_t sum = 0;
          for (int i = 0; i < 3; ++i)
            if (set & envVoiceBit[i]) sum += levels[i][side][index];
          envMix[set][index][side] = sum;
        }
        envMixBoth[set][index] = Both(envMix[set][index]);
      }
    // The cycles' sums made from other levels no longer hold.
    if (std::memcmp(c.Cycles.Mix, envMix, sizeof envMix) != 0) {
      std::memcpy(c.Cycles.Mix, envMix, sizeof envMix);
      c.Cycles.Ready = 0;
      c.Cycles.TicksReady = 0;
    }
  }

  // ---- Events ----

  std::uint32_t NextEvent() const {
    return std::min(std::min(std::min(next[0], next[1]), std::min(next[2], next[3])), next[4]);
  }

  // The state changes of tick e (pos = e - 1 afterwards: tick e is still to be added).
  void ApplyEvents(std::uint32_t e) {
    pos = e - 1;
    for (int i = 0; i < 3; ++i) {
      if (next[i] != e) continue;
      toneOut[i] ^= 1;
      toneBase[i] = e;
      toneEdge[i] = next[i] = e + std::max(tonePeriod[i], 1u);
      if (!noiseOn[i] || noiseBit) {
        if (toneOut[i]) mix += level[i];
        else mix -= level[i];
        envGate ^= envVoiceBit[i];
      }
    }
    if (next[3] == e) {
      noisePos = CNoiseSequence::Advance(noisePos, noiseSteps);
      noiseBase = e;
      noiseEdge = e + noiseStep;
      noiseBit ^= 1;
      next[3] = NoiseChange();
      // The voices that use the noise and whose tone (when used) is high change with it.
      for (int i = 0; i < 3; ++i) {
        if (!noiseOn[i] || (toneOn[i] && !toneOut[i])) continue;
        if (noiseBit) mix += level[i];
        else mix -= level[i];
        envGate ^= envVoiceBit[i];
      }
    }
    if (next[4] == e) {
      const int was = envLevel & 31;
      StepEnvelope(envRule, envLevel, envRunning);
      envBase = e - 1;
      envEdge = e + envStep;
      StepLevels(was);
      if (EnvelopeFrozen(envRule, envRunning)) {
        pos = e;  // the step belongs to tick e: catch-ups must count it as done
        UpdateHeard();
        pos = e - 1;
        return;
      }
      next[4] = envEdge;
    }
  }

  // What the sequencer changed between two slices.
  void TakeChanges() {
    const std::uint8_t changed = c.Chip.Changed;
    if (changed & CYmChip::ChangedAll) {
      CatchUpAll();
      const std::uint32_t envTicks = EnvelopeTicks();
      LoadPeriods();
      const bool restarted = changed & CYmChip::ChangedEnvelope;
      TimeEnvelope(restarted ? 0 : envTicks);
      if (restarted) TakeEnvelope();
      LoadVoices();
      return;
    }
    if (!changed) return;
    // An effect event: a new volume on one voice, or a restarted envelope. What can be heard
    // changes only when a voice falls silent or starts sounding, or the envelope stops moving;
    // otherwise the mix moves by what the one voice or the envelope voices change.
    if (changed == CYmChip::ChangedEnvelope && !EnvelopeFrozen(envRule, envRunning)) {
      const int was = envLevel & 31;
      TakeEnvelope();  // moving again, so what is heard stays
      // The restart's first step falls on the next tick, before that tick is mixed, and a tick
      // is always rendered after the sequencer's changes: take the step now.
      StepEnvelope(envRule, envLevel, envRunning);
      envBase = pos;
      envEdge = pos + 1 + envStep;
      StepLevels(was);
      if (next[4] != Never) next[4] = envEdge;
      return;
    }
    if (changed < CYmChip::ChangedEnvelope && std::has_single_bit(changed)) {
      const int i = std::countr_zero(changed);
      const std::uint64_t old = level[i];
      const bool envSounding = !fixedVolume[i] && !EnvelopeFrozen(envRule, envRunning);
      LoadLevel(i);
      const bool wasSilent = old == 0 && !envSounding;
      const bool isSilent = level[i] == 0 && !envSounding;
      if (wasSilent == isSilent) {
        if (!isSilent && (toneOn[i] ? toneOut[i] : 1u) & (noiseOn[i] ? noiseBit : 1u)) mix += level[i] - old;
      } else {
        UpdateHeard();
      }
      return;
    }
    const std::uint32_t wasSounding = SoundingVoices();
    const bool wasMoving = !EnvelopeFrozen(envRule, envRunning);
    if (changed & CYmChip::ChangedEnvelope) {
      TimeEnvelope(0);
      TakeEnvelope();
      for (int i = 0; i < 3; ++i)
        if (!fixedVolume[i]) LoadLevel(i);
    }
    for (int i = 0; i < 3; ++i)
      if (changed & (CYmChip::ChangedVolumeA << i)) LoadLevel(i);
    if (SoundingVoices() != wasSounding || EnvelopeFrozen(envRule, envRunning) == wasMoving) {
      UpdateHeard();
      return;
    }
    if (next[4] != Never) next[4] = envEdge;
    Remix();
  }

  // The envelope voices' levels and their part of the mix after the envelope moved from level
  // index `was`.
  void StepLevels(int was) {
    const int now = envLevel & 31;
    mix += envMixBoth[envGate][now] - envMixBoth[envGate][was];
    for (int k = 0; k < envVoiceCount; ++k) {
      const int i = envVoices[k];
      level[i] = Both(levels[i][0][now], levels[i][1][now]);
    }
  }

  // Voices whose level is not 0 or that follow a moving envelope, one bit each.
  std::uint32_t SoundingVoices() const {
    const bool envMoving = !EnvelopeFrozen(envRule, envRunning);
    std::uint32_t voices = 0;
    for (int i = 0; i < 3; ++i)
      if (level[i] != 0 || (!fixedVolume[i] && envMoving)) voices |= 1u << i;
    return voices;
  }

  // The level, direction and rule that WriteEnvelopeShape set (the renderer's own are newer
  // otherwise).
  void TakeEnvelope() {
    envLevel = c.Chip.EnvLevel;
    envRunning = c.Chip.EnvRunning;
    envRule = c.Chip.EnvStepper;
  }

  // ---- Envelope runs: envelope steps summed per output sample ----

  // Whether an envelope that steps at most once in an output sample goes into a stepped run:
  // when the events it takes inside its samples come often (tone flips and noise changes of the
  // other voices, effect writes that restart it), each far cheaper there than one by one.
  // Kept in `stepped`, brought up to date where what it depends on changes.
  void DecideSteppedRuns() {
    stepped = envStep > FastEnvelopeStep && envStep <= BusyEnvelopeStep && envStep > LongestSample() &&
              fixedEventsPerMille + writesPerMille >= BusyEventsPerMille;
  }
  std::uint32_t LongestSample() const { return (0xFFFFu + tickStep) >> 16; }
  // The last tick of the next `values` / Ch whole output samples from pos (at least one).
  std::uint32_t SamplesEnd(std::uint32_t values) const {
    const std::uint32_t samples = std::max(values / Ch, 1u);
    return pos + static_cast<std::uint32_t>((threshold + std::uint64_t(samples - 1) * tickStep) >> 16);
  }

  // The last tick a stepped run may reach: no later than `end`, and before the step at which a
  // one-shot envelope stops; 0 when that step is the next.
  std::uint32_t SteppedRunEnd(std::uint32_t end) const {
    if (OneShotRule(envRule) && StepsUntilStop(envRule, envLevel) <= 1) return 0;
    return std::min(end, pos + MaxRunTicks);
  }

  // The moving rules walk a cycle of levels, one position a step: the saws 32 positions, the
  // triangles 64. A one-shot rule, until the step at which it stops (never inside a run), walks
  // like the saw of its direction.
  enum CycleKind { SawDown, SawUp, TriangleDown, TriangleUp };
  static CycleKind KindOf(std::uint8_t rule) {
    switch (rule) {
      case erSawUp: case erUpThen0: case erUpHold31: return SawUp;
      case erTriangleDown: return TriangleDown;
      case erTriangleUp: return TriangleUp;
      default: return SawDown;
    }
  }
  static std::uint32_t CycleLength(CycleKind kind) { return kind < TriangleDown ? 32 : 64; }
  // Both sides' values in one word, left in the low half (neither is ever negative).
  static std::uint64_t Both(std::int32_t left, std::int32_t right) {
    return std::uint64_t(std::uint32_t(left)) | std::uint64_t(std::uint32_t(right)) << 32;
  }
  static std::uint64_t Both(const std::int32_t (&sides)[2]) { return Both(sides[0], sides[1]); }
  static int LevelAt(CycleKind kind, std::uint32_t i) {
    switch (kind) {
      case SawDown: return 31 - int(i);
      case SawUp: return int(i);
      case TriangleDown: return i < 32 ? 31 - int(i) : int(i) - 32;
      default: return i < 32 ? int(i) : 63 - int(i);
    }
  }
  static std::uint32_t PositionOf(CycleKind kind, int level, bool running) {
    switch (kind) {
      case SawDown: return std::uint32_t(31 - level);
      case SawUp: return std::uint32_t(level);
      case TriangleDown: return running ? std::uint32_t(31 - level) : std::uint32_t(32 + level);
      default: return running ? std::uint32_t(level) : std::uint32_t(63 - level);
    }
  }

  // The cycle a run follows; the sums made for another no longer hold.
  void UseCycle(CycleKind kind) {
    if (int(kind) == c.Cycles.Kind) return;
    c.Cycles.Kind = int(kind);
    c.Cycles.Ready = 0;
    c.Cycles.TicksReady = 0;
  }

  // For the envelope voices gated on as `gate`, what they add at each position of the current
  // rule's cycle (twice round).
  [[gnu::noinline]] void BuildCycle(std::uint32_t gate) {
    const CycleKind kind = CycleKind(c.Cycles.Kind);
    const std::uint32_t length = CycleLength(kind);
    std::uint64_t* term = c.Cycles.Term[gate];
    const std::uint64_t* mixAt = envMixBoth[gate];
    const bool down = kind == SawDown || kind == TriangleDown;
    for (std::uint32_t i = 0; i < 32; ++i) term[i] = mixAt[down ? 31 - i : i];
    if (length == 64)
      for (std::uint32_t i = 0; i < 32; ++i) term[32 + i] = term[31 - i];
    std::memcpy(term + length, term, length * sizeof *term);
    c.Cycles.Ready |= 1u << gate;
  }

  // A fast envelope's rule and step, for which the per-tick sums are made. A one-shot rule walks
  // the 32 positions of its saw once and then holds the level of its last position or of its
  // first; those that end at 0 going down stop on reaching position 31.
  struct FastCycle {
    std::uint32_t Step, Ticks;  // ticks a step, and a lap of the cycle
    bool OneShot;
    std::uint32_t HeldAt, StopsAt;
  };
  FastCycle FastCycleNow() const {
    const bool oneShot = OneShotRule(envRule);
    const bool holdsLast = envRule == erDownHold0 || envRule == erUpHold31;
    return {envStep, CycleLength(KindOf(envRule)) * envStep, oneShot, holdsLast ? 31u : 0u,
            envRule == erDownHold0 ? 31u : 32u};
  }

  // For the envelope voices gated on as `gate`, the sums of what they add over the first o ticks
  // of the cycle, for o up to a lap and TicksPastLap ticks more (a saw or triangle goes round
  // again, a one-shot rule holds its level).
  [[gnu::noinline]] void BuildTicks(std::uint32_t gate, const FastCycle& cycle) {
    if (!(c.Cycles.Ready >> gate & 1)) BuildCycle(gate);
    const std::uint64_t* term = c.Cycles.Term[gate];
    std::uint64_t* ticks = c.Cycles.Ticks[gate];
    const std::uint32_t lap = cycle.Ticks;
    ticks[0] = 0;
    std::uint64_t sum = 0;
    switch (cycle.Step) {
      case 1: sum = SumTicks<1>(term, ticks, lap); break;
      case 2: sum = SumTicks<2>(term, ticks, lap); break;
      case 3: sum = SumTicks<3>(term, ticks, lap); break;
      case 4: sum = SumTicks<4>(term, ticks, lap); break;
      case 5: sum = SumTicks<5>(term, ticks, lap); break;
      case 6: sum = SumTicks<6>(term, ticks, lap); break;
      case 7: sum = SumTicks<7>(term, ticks, lap); break;
      default: sum = SumTicks<8>(term, ticks, lap); break;
    }
    for (std::uint32_t j = 1; j <= TicksPastLap; ++j)
      ticks[lap + j] = sum + (cycle.OneShot ? j * term[cycle.HeldAt] : ticks[j]);
    c.Cycles.TicksReady |= 1u << gate;
  }

  // The running sums over the ticks of `lap` ticks in which each position's part lasts Step
  // ticks; the lap's sum.
  template <std::uint32_t Step>
  static std::uint64_t SumTicks(const std::uint64_t* term, std::uint64_t* ticks, std::uint32_t lap) {
    std::uint64_t sum = 0;
    for (std::uint32_t o = 0, p = 0; o < lap; o += Step, ++p) {
      const std::uint64_t part = term[p];
      for (std::uint32_t k = 1; k <= Step; ++k) ticks[o + k] = sum += part;
    }
    return sum;
  }

  // Adds the ticks up to `until` (at most MaxRunTicks, and no further than the first effect write
  // other than a restart with the envelope's rule) for an envelope that steps at envEdge and
  // every envStep (at most 8) ticks after: each output sample gets the sum of its ticks at the
  // levels they have, as tick-by-tick adding gives it, from the per-tick sums over the cycle for
  // the envelope voices gated on. Tone flips, noise changes and restarts by effect writes are
  // taken inside the samples (the ticks from each on get its change), and a one-shot rule's stop
  // and held level too. False when the buffer filled first (pos is then the last tick of the
  // sample that filled it).
  // Kept out of line: inlined into the event loop it slows the songs that never use it.
  template <bool OneShot>
  [[gnu::noinline]] bool AddEnvelopeRun(std::uint32_t until) {
    // The restarts with the envelope's rule due inside the run; it ends at any other write.
    until = std::min(until, pos + MaxRunTicks);
    const int restartsEnd = RestartsBefore(until + 1);
    if (restartsEnd < c.WriteCount) until = std::min(until, sliceStart + c.Writes[restartsEnd].At);
    const CycleKind kind = KindOf(envRule);
    UseCycle(kind);
    const FastCycle cycle = FastCycleNow();
    if (const std::uint32_t key = std::uint32_t(envRule) << 8 | cycle.Step; key != c.Cycles.TicksKey) {
      c.Cycles.TicksKey = key;
      c.Cycles.TicksReady = 0;
    }
    const std::uint32_t step = cycle.Step, lap = cycle.Ticks, wrap = CycleLength(kind) - 1;
    const std::uint32_t heldFrom = lap + 8;  // a one-shot rule's offsets stop counting here
    // The offset into the cycle of tick pos + 1 (the envelope stands at position `before` until
    // envEdge), and the tick at offset 0, from which the steps count.
    const std::uint32_t before = PositionOf(kind, envLevel & 31, envRunning != 0);
    std::uint32_t off = (before + 1) * step - (envEdge - pos - 1);
    std::uint32_t base = pos + 1 - off;
    if (!OneShot && off >= lap) off -= lap;
    bool restarted = false;
    const std::uint64_t* ticks = nullptr;
    const auto useGate = [&] {
      if (!(c.Cycles.TicksReady >> envGate & 1)) BuildTicks(envGate, cycle);
      ticks = c.Cycles.Ticks[envGate];
    };
    useGate();
    // The envelope's part over the next k ticks; the offset moves on. Up to 8 ticks from any
    // offset the table holds (TicksPastLap); longer stretches (of long samples) go round the
    // lap or into the held level.
    const auto envelopePart = [&](std::uint32_t k) __attribute__((always_inline)) -> std::uint64_t {
      if (k <= 8) [[likely]] {
        const std::uint64_t part = ticks[off + k] - ticks[off];
        off += k;
        if constexpr (OneShot) off = std::min(off, heldFrom);
        else if (off >= lap) off -= lap;
        return part;
      }
      std::uint64_t part = 0;
      if constexpr (OneShot) {
        if (off + k > heldFrom) {
          const std::uint32_t held = std::min(k, off + k - heldFrom);
          part = held * (ticks[lap + 1] - ticks[lap]);
          k -= held;
        }
      } else {
        while (off + k >= lap) {
          part += ticks[lap] - ticks[off];
          k -= lap - off;
          off = 0;
        }
      }
      part += ticks[off + k] - ticks[off];
      off += k;
      return part;
    };
    // What the voices that do not follow the envelope add each tick, but for the noisy ones.
    std::uint64_t fixed = mix - envMixBoth[envGate][envLevel & 31] - BeginNoisyVoices();
    const bool noisyVoices = noisy.Count != 0;
    // The ticks from which a change shows: the tones' and the noise's own, the tick after a
    // restart's write.
    const auto restartTick = [&] {
      return c.WritesDone < restartsEnd ? sliceStart + c.Writes[c.WritesDone].At + 1 : Never;
    };
    std::uint32_t restartAt = restartTick();
    std::uint32_t flipAt = std::min(std::min(std::min(next[0], next[1]), next[2]), next[3]);
    std::uint32_t changeAt = std::min(flipAt, restartAt);
    // The sum of the ticks after `from` up to `end`, taking the changes among them.
    const auto addUpTo = [&](std::uint32_t from, std::uint32_t end) __attribute__((always_inline)) -> std::uint64_t {
      std::uint64_t sums = noisyVoices ? NoisySumAcrossBlocks(from, end) : 0;
      while (changeAt <= end) {
        const std::uint32_t t = changeAt;
        sums += (t - 1 - from) * fixed + envelopePart(t - 1 - from);
        from = t - 1;
        if (restartAt == t) {
          // The restart's first step falls on the tick after its write: the cycle starts over.
          TakeRestartWrite();
          off = 0;
          base = t;
          restarted = true;
          restartAt = restartTick();
        }
        if (flipAt == t) {
          const std::uint32_t gate = envGate;
          FlipGates(t, fixed);
          if (envGate != gate) useGate();
          flipAt = std::min(std::min(std::min(next[0], next[1]), next[2]), next[3]);
        }
        changeAt = std::min(flipAt, restartAt);
      }
      return sums + (end - from) * fixed + envelopePart(end - from);
    };
    bool filled = false;
    const bool shortSamples = LongestSample() < 9;
    while (pos < until) {
      if (sub == 0 && shortSamples) {
        // Whole samples of at most 8 ticks (all of them at the usual rates), the part of the
        // loop nearly every sample takes.
        for (std::uint32_t due = threshold >> 16; pos + due <= until; due = threshold >> 16) {
          if (pos + due < changeAt) {
            // The samples before the next change, with the state in locals so that it stays in
            // registers.
            std::uint32_t at = pos, th = threshold, count = outCount, o = off;
            const std::uint32_t tick = tickStep;
            const std::uint32_t clear = std::min(std::min(until, changeAt - 1), SamplesEnd(capacity - count));
            const auto samples = [&](auto noisyPart) __attribute__((always_inline)) {
              for (; at + due <= clear; due = th >> 16) {
                const std::uint64_t part = ticks[o + due] - ticks[o];
                o += due;
                if constexpr (OneShot) o = std::min(o, heldFrom);
                else if (o >= lap) o -= lap;
                PutMean(count, due * fixed + part + noisyPart(at, at + due), due);
                th = (th & 0xFFFF) + tick;
                at += due;
              }
            };
            if (noisyVoices) samples([&](std::uint32_t from, std::uint32_t to) { return NoisySum(from, to); });
            else samples([](std::uint32_t, std::uint32_t) { return std::uint64_t(0); });
            pos = at;
            threshold = th;
            outCount = count;
            off = o;
          } else {
            StoreWholeSample(addUpTo(pos, pos + due), due);
            pos += due;
          }
          if (outCount >= capacity) {
            filled = true;
            break;
          }
        }
        if (filled) break;
        if (pos >= until) continue;
      }
      // A sample that began before the run, that the run's end cuts, or of more than 8 ticks.
      const std::uint32_t due = threshold >> 16;
      const std::uint32_t need = sub == 0 ? due : due > sub ? due - sub : 1;
      const std::uint32_t take = std::min(need, until - pos);
      acc += addUpTo(pos, pos + take);
      sub += take;
      pos += take;
      if (take < need) continue;  // the sample goes on in the next run
      FinishSample();
      if (outCount >= capacity) {
        filled = true;
        break;
      }
    }
    // The envelope as the steps up to pos leave it, and the mix from there. Just after a restart
    // it stands at the cycle's first position, its next step a whole step away.
    const std::uint32_t counted = pos + 1 - base;  // tick pos + 1's offset, from offset 0 on
    const std::uint32_t at = counted == 0 ? 0 : (counted - 1) / step;
    const std::uint32_t phase = counted % step;
    const std::uint32_t edge = counted == 0 ? pos + 1 + step : pos + 1 + (phase == 0 ? 0 : step - phase);
    if (OneShot && at >= cycle.StopsAt) {
      // Stopped: the envelope voices hold a level, and what is heard changes.
      SetEnvelope(kind, cycle.HeldAt, edge, false);
      envRunning = 0;
      MixAfterRun(fixed);
      UpdateHeard();
    } else {
      SetEnvelope(kind, OneShot ? at : at & wrap, edge, restarted);
      MixAfterRun(fixed);
    }
    return !filled;
  }

  // The envelope after a run: at cycle position `position`, its next step at tick `edge`
  // (a restart inside the run set it running).
  void SetEnvelope(CycleKind kind, std::uint32_t position, std::uint32_t edge, bool restarted) {
    envLevel = static_cast<std::int16_t>(LevelAt(kind, position));
    if (kind >= TriangleDown) envRunning = position < 32 ? 1 : 0;
    else if (restarted) envRunning = 1;
    envEdge = next[4] = edge;
    envBase = envEdge - envStep - 1;  // the counter reads 1 after the last step
  }

  // The envelope voices' levels at the envelope's level now, and the mix with `fixed`, what the
  // other voices add (and the noisy voices, back in the event search).
  void MixAfterRun(std::uint64_t fixed) {
    const int index = envLevel & 31;
    for (int k = 0; k < envVoiceCount; ++k) {
      const int i = envVoices[k];
      level[i] = Both(levels[i][0][index], levels[i][1][index]);
    }
    mix = fixed + envMixBoth[envGate][index];
    if (noisy.Count) {
      EndNoisyVoices();
      Remix();
    }
  }

  // ---- Stepped runs: envelopes that step at most once in an output sample ----

  // Whole samples from pos while they end by `limit` and the buffer has room. The envelope
  // stands at cycle position Position, adding TermNow, and steps to TermNext at tick StepAt.
  // Events inside a sample that only move the fixed part (tones and noise of the voices that do
  // not follow the envelope) and restarts of the envelope by effect writes are taken inside the
  // sample: the ticks from them on get their change. The state is in locals, so that it stays in
  // registers.
  struct Stepwise {
    std::uint32_t Position, StepAt;
    std::uint64_t TermNow, TermNext;
  };
  template <bool Noisy>
  void StepwiseSamples(std::uint32_t limit, std::uint64_t& fixedPart, Stepwise& cursor, const std::uint64_t* term,
                       std::uint32_t step, std::uint32_t wrap, bool& restarted) {
    std::uint32_t at = pos, th = threshold, count = outCount;
    const std::uint32_t tick = tickStep, last = std::min(limit, SamplesEnd(capacity - count));
    Stepwise now = cursor;
    std::uint64_t fixed = fixedPart;
    // Each change shows from a tick on: the envelope's step, a restart (the tick after its
    // write) and the fixed part's flips. The envelope voices' flips, and noise changes when
    // they use the noise, come after `limit`: the next flip of all is the fixed part's next.
    const auto nextFlip = [&] {
      std::uint32_t at = noiseFixed ? next[3] : Never;
      for (int i = 0; i < 3; ++i)
        if (!envVoiceBit[i]) at = std::min(at, next[i]);
      return at;
    };
    std::uint32_t flipAt = nextFlip();
    const int restartsEnd = RestartsBefore(limit);
    const auto restartTick = [&] {
      return c.WritesDone < restartsEnd ? sliceStart + c.Writes[c.WritesDone].At + 1 : Never;
    };
    std::uint32_t restartAt = restartTick();
    std::uint64_t mixNow = fixed + now.TermNow;
    std::uint32_t changeAt = std::min(std::min(now.StepAt, flipAt), restartAt);
    for (std::uint32_t due = th >> 16; at + due <= last; due = th >> 16) {
      const std::uint32_t end = at + due;
      if (end < changeAt) {
        // Every tick of the sample adds the same: that is its value.
        if constexpr (Noisy) PutMean(count, due * mixNow + NoisySum(at, end), due);
        else PutBoth(count, mixNow);
      } else {
        std::uint64_t sums = Noisy ? NoisySum(at, end) : 0;
        std::uint32_t from = at;  // the ticks up to here are in sums
        for (std::uint32_t t = changeAt; t <= end; t = std::min(std::min(now.StepAt, flipAt), restartAt)) {
          sums += (t - 1 - from) * mixNow;
          from = t - 1;
          if (restartAt == t) {
            RestartInRun(t - 1, now, term);
            restarted = true;
            restartAt = restartTick();
          } else if (now.StepAt == t) {
            now.Position = now.Position == wrap ? 0 : now.Position + 1;
            now.TermNow = now.TermNext;
            now.TermNext = term[now.Position + 1];
            now.StepAt += step;
          }
          if (flipAt == t) {
            FlipGates(t, fixed);  // only voices that do not follow the envelope flip here
            flipAt = nextFlip();
          }
          mixNow = fixed + now.TermNow;
        }
        sums += (end - from) * mixNow;
        changeAt = std::min(std::min(now.StepAt, flipAt), restartAt);
        PutMean(count, sums, due);
      }
      th = (th & 0xFFFF) + tick;
      at = end;
    }
    pos = at;
    threshold = th;
    outCount = count;
    fixedPart = fixed;
    cursor = now;
  }

  // The next tick at which a voice that follows the envelope flips its tone.
  std::uint32_t EnvelopeVoiceFlip() const {
    std::uint32_t at = Never;
    for (int i = 0; i < 3; ++i)
      if (envVoiceBit[i]) at = std::min(at, next[i]);
    return at;
  }

  // The tick after which the first effect write other than a restart with the envelope's rule
  // is due, if before `end`; Never otherwise.
  std::uint32_t OtherWrite(std::uint32_t end) const {
    for (int w = c.WritesDone; w < c.WriteCount; ++w) {
      const CYmRenderer::TimedWrite& write = c.Writes[w];
      const std::uint32_t at = sliceStart + write.At;
      if (at >= end) return Never;
      if (!RestartsEnvelope(write)) return at;
    }
    return Never;
  }

  // The index of the first effect write from the next on that is due at or after tick `end` or
  // that does not restart the envelope with its rule: those before it are restarts.
  int RestartsBefore(std::uint32_t end) const {
    int w = c.WritesDone;
    while (w < c.WriteCount && sliceStart + c.Writes[w].At < end && RestartsEnvelope(c.Writes[w])) ++w;
    return w;
  }

  // Whether an effect write restarts the envelope with the rule it follows now.
  bool RestartsEnvelope(const CYmRenderer::TimedWrite& write) const {
    return write.Reg == 13 && ShapeRule[write.Value & 15] == envRule;
  }

  // The next effect write, a restart with the envelope's rule, taken after tick `at` inside a
  // stepped run: the restart's first step falls on the tick after it, before that tick is mixed,
  // so the cycle starts over from its first position there.
  void RestartInRun(std::uint32_t at, Stepwise& now, const std::uint64_t* term) {
    TakeRestartWrite();
    now = {0, at + 1 + envStep, term[0], term[1]};
  }

  // The next effect write, a restart that a run takes: into the chip's registers (the run keeps
  // the envelope's counters itself).
  void TakeRestartWrite() { c.Chip.WriteEffect(13, c.Writes[c.WritesDone++].Value); }

  // The tone flips of tick `at` during a run: a voice that follows the envelope moves its gate,
  // another adds or takes away its level in `fixed`.
  void FlipTones(std::uint32_t at, std::uint64_t& fixed) {
    for (int i = 0; i < 3; ++i) {
      if (next[i] != at) continue;
      toneOut[i] ^= 1;
      toneBase[i] = at;
      toneEdge[i] = next[i] = at + std::max(tonePeriod[i], 1u);
      if (noiseOn[i] && !noiseBit) continue;
      if (envVoiceBit[i]) envGate ^= envVoiceBit[i];
      else if (toneOut[i]) fixed += level[i];
      else fixed -= level[i];
    }
  }

  // The same with the noise change of tick `at`.
  void FlipGates(std::uint32_t at, std::uint64_t& fixed) {
    FlipTones(at, fixed);
    if (next[3] == at) {
      noisePos = CNoiseSequence::Advance(noisePos, noiseSteps);
      noiseBase = at;
      noiseEdge = at + noiseStep;
      noiseBit ^= 1;
      next[3] = NoiseChange();
      for (int i = 0; i < 3; ++i) {
        if (!noiseOn[i] || (toneOn[i] && !toneOut[i])) continue;
        if (envVoiceBit[i]) envGate ^= envVoiceBit[i];
        else if (noiseBit) fixed += level[i];
        else fixed -= level[i];
      }
    }
  }

  // Adds the ticks up to `until` for an envelope that steps at most once in an output sample and
  // moves: each sample gets the sum of its ticks at the levels they have, as tick-by-tick adding
  // gives it. Flips of the envelope voices' tones and noise changes that move their gates end a
  // stretch of samples; everything else that changes is taken inside them (StepwiseSamples).
  // The run ends before the step at which a one-shot envelope stops and at any effect write
  // other than a restart with the same rule. False when the buffer filled first (pos is then
  // the last tick of the sample that filled it).
  [[gnu::noinline]] bool AddSteppedRun(std::uint32_t until) {
    const CycleKind kind = KindOf(envRule);
    UseCycle(kind);
    const std::uint32_t wrap = CycleLength(kind) - 1;
    const std::uint32_t step = envStep;
    const bool oneShot = OneShotRule(envRule);
    const std::uint32_t edge = envEdge;
    bool restarted = false;
    const bool fixedNoise = noiseFixed;
    const std::uint64_t* term = nullptr;
    Stepwise now{PositionOf(kind, envLevel & 31, envRunning != 0), envEdge, 0, 0};
    // The last tick before the step at which a one-shot envelope stops, from where it stands.
    const auto stopTick = [&] {
      if (!oneShot) return Never;
      const auto level = static_cast<std::int16_t>(LevelAt(kind, now.Position));
      return now.StepAt + (StepsUntilStop(envRule, level) - 1) * step - 1;
    };
    std::uint32_t stopAt = stopTick();
    const auto useGate = [&] {
      if (!(c.Cycles.Ready >> envGate & 1)) BuildCycle(envGate);
      term = c.Cycles.Term[envGate];
      now.TermNow = term[now.Position];
      now.TermNext = term[now.Position + 1];  // the table holds the cycle twice
    };
    useGate();
    // What the voices that do not follow the envelope add each tick, but for the noisy ones.
    std::uint64_t fixed = mix - now.TermNow - BeginNoisyVoices();
    bool filled = false;
    // The run ends at the first write that is not a restart with its rule.
    const std::uint32_t otherWrite = OtherWrite(until + 1);
    while (pos < until && pos < stopAt) {
      const std::uint32_t write = NextWrite(until + 1);
      if (pos == write) {
        // Effect writes due after this tick: restarts with the same rule go on in the run.
        if (!RestartsEnvelope(c.Writes[c.WritesDone])) break;
        RestartInRun(pos, now, term);
        stopAt = stopTick();
        restarted = true;
        continue;
      }
      if (pos + 1 == std::min(std::min(next[0], next[1]), next[2]) || pos + 1 == next[3]) {
        // The tones and the noise that change on the coming tick.
        const std::uint32_t gate = envGate;
        FlipGates(pos + 1, fixed);
        if (envGate != gate) useGate();
      }
      if (sub == 0) {
        // Whole samples; only the envelope voices' own flips, noise changes that move their
        // gates, other writes and the run's end bound them.
        const std::uint32_t bound = std::min(std::min(until, stopAt), otherWrite);
        const std::uint32_t limit = std::min(bound, std::min(EnvelopeVoiceFlip(), fixedNoise ? Never : next[3]) - 1);
        if (noisy.Count) StepwiseSamples<true>(limit, fixed, now, term, step, wrap, restarted);
        else StepwiseSamples<false>(limit, fixed, now, term, step, wrap, restarted);
        stopAt = stopTick();  // restarts inside the samples move it
        if (outCount >= capacity) {
          filled = true;
          break;
        }
      }
      // A sample that reaches past the next change: its ticks up to it (with at most one step).
      const std::uint32_t limit = std::min(std::min(std::min(until, stopAt), NextWrite(until + 1)),
                                           std::min(std::min(std::min(next[0], next[1]), next[2]), next[3]) - 1);
      if (pos >= limit) continue;
      const std::uint32_t due = threshold >> 16;
      const std::uint32_t need = sub == 0 ? due : due > sub ? due - sub : 1;
      const std::uint32_t ticks = std::min(need, limit - pos);
      std::uint64_t part = ticks * now.TermNow;
      if (pos + ticks >= now.StepAt) {
        part += (pos + ticks + 1 - now.StepAt) * (now.TermNext - now.TermNow);
        now.Position = now.Position == wrap ? 0 : now.Position + 1;
        now.TermNow = now.TermNext;
        now.TermNext = term[now.Position + 1];
        now.StepAt += step;
      }
      acc += ticks * fixed + part;
      if (noisy.Count) acc += NoisySum(pos, pos + ticks);
      sub += ticks;
      pos += ticks;
      if (ticks < need) continue;  // the sample goes on after the change, or in the next run
      FinishSample();
      if (outCount >= capacity) {
        filled = true;
        break;
      }
    }
    // The envelope as the steps up to pos leave it, and the mix from there.
    if (now.StepAt != edge || restarted) SetEnvelope(kind, now.Position, now.StepAt, restarted);
    MixAfterRun(fixed);
    return !filled;
  }

  // ---- Noisy fixed voices inside a run ----

  // Fixed voices that use a fast noise (no envelope voice uses it) are summed inside a run from
  // their gates' bit patterns over blocks of 64 ticks, as the dense path does, instead of one
  // event per tone flip and noise change. Their tones and the noise leave the event search
  // meanwhile; EndNoisyVoices brings them back. Returns what they add now, which the run's fixed
  // part leaves out.
  std::uint64_t BeginNoisyVoices() {
    noisy.Count = 0;
    if (next[3] == Never || !noiseFixed || noisePerMille < NoisyEventsPerMille) return 0;
    std::uint64_t now = 0;
    for (int i = 0; i < 3; ++i) {
      if (!noiseOn[i] || level[i] == 0) continue;  // only fixed voices use the noise
      noisy.Voice[noisy.Count] = i;
      noisy.Level[noisy.Count++] = level[i];
      if ((toneOn[i] ? toneOut[i] : 1u) & noiseBit) now += level[i];
      next[i] = Never;
    }
    if (noisy.Count == 0) return 0;
    next[3] = Never;
    FillNoisyBlock(pos);
    return now;
  }

  // The gates of the noisy voices over the 64 ticks after tick `at`.
  void FillNoisyBlock(std::uint32_t at) {
    const std::uint32_t saved = pos;
    pos = at;
    CatchUpNoise();
    const std::uint64_t noiseGate = NoiseGate();
    for (int k = 0; k < noisy.Count; ++k) {
      const int i = noisy.Voice[k];
      CatchUpTone(i);
      noisy.Gate[k] = (toneOn[i] ? ToneGate(i) : ~std::uint64_t(0)) & noiseGate;
    }
    noisy.Start = at;
    pos = saved;
  }

  // What the noisy voices add over the ticks after `from` up to `to` (at least one).
  [[gnu::always_inline]] std::uint64_t NoisySum(std::uint32_t from, std::uint32_t to) {
    if (to - noisy.Start <= 64 && noisy.Count == 1) [[likely]]
      return CountBits(noisy.Gate[0] >> (from - noisy.Start), to - from) * noisy.Level[0];
    return NoisySumAcrossBlocks(from, to);
  }
  [[gnu::noinline]] std::uint64_t NoisySumAcrossBlocks(std::uint32_t from, std::uint32_t to) {
    std::uint64_t sum = 0;
    while (to - noisy.Start > 64) {
      const std::uint32_t blockEnd = noisy.Start + 64;
      sum += NoisyBits(from, blockEnd);
      from = blockEnd;
      FillNoisyBlock(blockEnd);
    }
    return sum + NoisyBits(from, to);
  }
  std::uint64_t NoisyBits(std::uint32_t from, std::uint32_t to) const {
    if (to == from) return 0;
    const std::uint32_t j = from - noisy.Start, n = to - from;
    std::uint64_t sum = 0;
    for (int k = 0; k < noisy.Count; ++k) sum += CountBits(noisy.Gate[k] >> j, n) * noisy.Level[k];
    return sum;
  }

  // The noisy voices' tones and the noise back in the event search, up to date at pos.
  void EndNoisyVoices() {
    if (noisy.Count == 0) return;
    CatchUpNoise();
    for (int k = 0; k < noisy.Count; ++k) {
      const int i = noisy.Voice[k];
      CatchUpTone(i);
      next[i] = toneOn[i] ? toneEdge[i] : Never;  // they sound: their tones are heard when on
    }
    noiseBit = noise.Output(noisePos);
    next[3] = NoiseChange();
    noisy.Count = 0;
  }

  // ---- Output ----

  // ---- Dense events: whole blocks of ticks from the generators' on/off patterns ----

  // Ticks up to sliceEnd in blocks of up to 64, each voice's gate over the block as a bit
  // string (bit j for tick pos + 1 + j); false when the buffer filled first.
  bool AddBlocks(std::uint32_t sliceEnd) {
    // Between its output changes the event search leaves the noise's steps for later, and
    // unheard tones are behind: the gate patterns start from the state now.
    for (int i = 0; i < 3; ++i) CatchUpTone(i);
    CatchUpNoise();
    while (pos < sliceEnd) {
      const std::uint32_t ticks = std::min(sliceEnd - pos, 64u);
      const std::uint64_t noiseGate = NoiseGate();
      std::uint64_t gate[3];
      for (int i = 0; i < 3; ++i)
        gate[i] = (toneOn[i] ? ToneGate(i) : ~std::uint64_t(0)) & (noiseOn[i] ? noiseGate : ~std::uint64_t(0));
      // Each voice's level on both sides in one word (levels are never negative, the sums of a
      // sample stay far below 2^31).
      const std::uint64_t both[3] = {level[0], level[1], level[2]};
      std::uint32_t j = 0;
      while (j < ticks) {
        // Whole samples of at most 8 ticks, nearly all of them.
        for (std::uint32_t due = threshold >> 16; sub == 0 && due < 9 && j + due <= ticks; due = threshold >> 16) {
          StoreWholeSample(CountBits(gate[0] >> j, due) * both[0] + CountBits(gate[1] >> j, due) * both[1] +
                               CountBits(gate[2] >> j, due) * both[2],
                           due);
          j += due;
          if (outCount >= capacity) {
            pos += j;
            return false;
          }
        }
        if (j >= ticks) break;
        const std::uint32_t due = threshold >> 16;
        const std::uint32_t need = sub == 0 ? due : due > sub ? due - sub : 1;
        const std::uint32_t take = std::min(need, ticks - j);
        const std::uint64_t sum = CountBits(gate[0] >> j, take) * both[0] + CountBits(gate[1] >> j, take) * both[1] +
                                  CountBits(gate[2] >> j, take) * both[2];
        acc += sum;
        sub += take;
        j += take;
        if (take < need) break;
        FinishSample();
        if (outCount >= capacity) {
          pos += j;
          return false;
        }
      }
      pos += ticks;
      for (int i = 0; i < 3; ++i) CatchUpTone(i);
      CatchUpNoise();
    }
    for (int i = 0; i < 3; ++i)
      if (next[i] != Never) next[i] = toneEdge[i];
    if (next[3] != Never) {
      noiseBit = noise.Output(noisePos);
      next[3] = NoiseChange();
    }
    Remix();
    return true;
  }

  static std::uint32_t CountBits(std::uint64_t bits, std::uint32_t n) {
    if (n <= 8) return BitCount.Of[bits & ((1u << n) - 1)];
    return static_cast<std::uint32_t>(std::popcount(n >= 64 ? bits : bits & ((std::uint64_t(1) << n) - 1)));
  }

  // Tone i over the next 64 ticks: it inverts at toneEdge and every period after.
  std::uint64_t ToneGate(int i) const {
    const std::uint32_t period = std::max(tonePeriod[i], 1u);
    // At most a period: the period itself when the flip of tick pos + 1 is already taken (in a
    // run, which takes the events of a tick before adding it).
    const std::uint32_t first = toneEdge[i] - (pos + 1);
    const std::uint64_t now = toneOut[i] ? ~std::uint64_t(0) : 0;
    if (period <= 32) {
      const std::uint32_t phase = period - first;  // 0..period - 1
      const std::uint64_t* wave = SquareWave.Bits[period];
      return now ^ (phase == 0 ? wave[0] : wave[0] >> phase | wave[1] << (64 - phase));
    }
    std::uint64_t gate = now;
    for (std::uint32_t t = first; t < 64; t += period) gate ^= ~std::uint64_t(0) << t;
    return gate;
  }

  // The noise output over the next 64 ticks: it steps at noiseEdge and every noiseStep after,
  // showing the outputs of the positions after noisePos in turn.
  std::uint64_t NoiseGate() const {
    const std::uint32_t first = noiseEdge - (pos + 1);  // at most noiseStep, as the tones
    const std::uint64_t now = noise.Output(noisePos) ? ~std::uint64_t(0) : 0;
    const std::uint64_t held = first == 0 ? 0 : now & ((std::uint64_t(1) << first) - 1);
    const std::uint32_t ahead = noisePos + 1 == CNoiseSequence::Length ? 0 : noisePos + 1;
    std::uint64_t outputs = noise.OutputsFrom(ahead);
    if ((noiseStep & (noiseStep - 1)) == 0) {
      // A power-of-two step: each output bit widened to noiseStep bits by doubling.
      for (std::uint32_t width = 1; width < noiseStep; width *= 2) outputs = Double(outputs);
      return held | outputs << first;
    }
    std::uint64_t gate = held;
    const std::uint64_t widthMask = (std::uint64_t(1) << noiseStep) - 1;  // noiseStep < 64
    for (std::uint32_t t = first; t < 64; t += noiseStep, outputs >>= 1)
      if (outputs & 1) gate |= widthMask << t;
    return gate;
  }

  // Each of the low 32 bits twice, in order.
  static std::uint64_t Double(std::uint64_t bits) {
    std::uint64_t x = bits & 0xFFFFFFFFu;
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    x = (x | x << 8) & 0x00FF00FF00FF00FFull;
    x = (x | x << 4) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | x << 2) & 0x3333333333333333ull;
    x = (x | x << 1) & 0x5555555555555555ull;
    return x | x << 1;
  }

  // Adds n ticks of the current mix, writing the output samples they complete; false when the
  // buffer filled first (pos is then the last tick of the sample that filled it).
  bool AddTicks(std::uint32_t n) {
    if (n == 0) return true;
    if (sub) {
      const std::uint32_t due = threshold >> 16;
      const std::uint32_t need = due > sub ? due - sub : 1;
      if (n < need) {
        sub += n;
        acc += n * mix;
        pos += n;
        return true;
      }
      acc += need * mix;
      sub += need;
      FinishSample();
      pos += need;
      n -= need;
      if (outCount >= capacity) return false;
    }
    // A few whole samples one by one; a longer run of them in closed form.
    for (int few = 0; few < 3; ++few) {
      const std::uint32_t due = threshold >> 16;
      if (n < due) break;
      PutBoth(outCount, mix);
      threshold = (threshold & 0xFFFF) + tickStep;
      pos += due;
      n -= due;
      if (outCount >= capacity) return false;
    }
    if (n >= threshold >> 16) {
      // k whole samples take C(k) = (threshold + (k - 1) x tickStep) >> 16 ticks: the most that
      // fit into n ticks, as many as the buffer still holds.
      // The floating-point estimate is off by at most one either way; the checks make it exact.
      const std::uint64_t limit = (std::uint64_t(n) + 1) << 16;
      auto samples = static_cast<std::uint32_t>(double(limit - threshold - 1) * perTickStep) + 1;
      if (threshold + std::uint64_t(samples) * tickStep < limit) ++samples;
      if (threshold + std::uint64_t(samples - 1) * tickStep >= limit) --samples;
      samples = std::min(samples, (capacity - outCount) / Ch);
      const std::uint64_t last = threshold + std::uint64_t(samples - 1) * tickStep;
      const auto ticks = static_cast<std::uint32_t>(last >> 16);
      Fill(samples);
      threshold = static_cast<std::uint32_t>(last + tickStep - (std::uint64_t(ticks) << 16));
      pos += ticks;
      n -= ticks;
      if (outCount >= capacity) return false;
    }
    if (n) {
      sub = n;
      acc = n * mix;
      pos += n;
    }
    return true;
  }

  // The current output sample is complete (its `sub` ticks add up to `acc`): its means, and the
  // next sample's threshold.
  void FinishSample() {
    StoreMean(acc, sub);
    threshold += tickStep;
    threshold -= (sub & 0xFF) << 16;
    sub = 0;
    acc = 0;
  }

  // A whole output sample of `ticks` (at most 8) ticks that add up to `sums` (both sides, left in
  // the low half; never negative): each mean a multiply by the reciprocal. The next sample's
  // threshold follows.
  void StoreWholeSample(std::uint64_t sums, std::uint32_t ticks) {
    PutMean(outCount, sums, ticks);
    threshold = (threshold & 0xFFFF) + tickStep;
  }

  // An output sample of `ticks` ticks that add up to `sums` (both sides): their means.
  void StoreMean(std::uint64_t sums, std::uint32_t ticks) {
    if (ticks < 9) {
      PutMean(outCount, sums, ticks);
      return;
    }
    const auto left = static_cast<std::uint32_t>(sums & 0xFFFFFFFFu), right = static_cast<std::uint32_t>(sums >> 32);
    Store(static_cast<std::int32_t>(left / ticks), static_cast<std::int32_t>(right / ticks));
  }

  // The mean of a sample of `ticks` (at most 8) ticks that add up to `sums`, at value index
  // `count`.
  void PutMean(std::uint32_t& count, std::uint64_t sums, std::uint32_t ticks) {
    const std::uint64_t reciprocal = Reciprocal.Of[ticks];
    StoreAt(count, static_cast<std::int32_t>(((sums & 0xFFFFFFFFu) * reciprocal) >> 32),
            static_cast<std::int32_t>(((sums >> 32) * reciprocal) >> 32));
  }

  // Both sides' values of one word as an output sample at value index `count`.
  void PutBoth(std::uint32_t& count, std::uint64_t values) {
    StoreAt(count, static_cast<std::int32_t>(values & 0xFFFFFFFFu), static_cast<std::int32_t>(values >> 32));
  }

  // One output sample at value index `count` (the right value only in stereo): 16-bit values
  // straight into the buffer's 16-bit storage, 8-bit ones as unsigned bytes offset by 128.
  void StoreAt(std::uint32_t& count, std::int32_t left, std::int32_t right) {
    if constexpr (Width == 16) {
      out16[count++] = static_cast<std::int16_t>(left);
      if constexpr (Ch == 2) out16[count++] = static_cast<std::int16_t>(right);
    } else {
      StoreSample<Ch, Width>(out, count, left, right);
    }
  }
  void Store(std::int32_t left, std::int32_t right) { StoreAt(outCount, left, right); }

  // `samples` output samples of the current mix: a sample of identical ticks is their value.
  void Fill(std::uint32_t samples) {
    if constexpr (Width == 16) {
      std::int16_t* at = out16 + outCount;
      const auto left = static_cast<std::int16_t>(mix & 0xFFFFFFFFu), right = static_cast<std::int16_t>(mix >> 32);
      for (std::uint32_t s = 0; s < samples; ++s) {
        if constexpr (Ch == 2) {
          at[2 * s] = left;
          at[2 * s + 1] = right;
        } else {
          at[s] = left;
        }
      }
    } else {
      for (std::uint32_t s = 0; s < samples; ++s)
        StoreSample<Ch, Width>(out, outCount, static_cast<std::int32_t>(mix & 0xFFFFFFFFu),
                               static_cast<std::int32_t>(mix >> 32));
      return;
    }
    outCount += samples * Ch;
  }

  CYmRenderer& c;
  const CNoiseSequence& noise;

  // Below this many events per 1,000 ticks the renderer goes from event to event.
  static constexpr std::uint32_t DenseEventsPerMille = 60;
  // Envelopes stepping at least this often (about once an output sample) are summed in runs of
  // at most MaxRunTicks ticks.
  static constexpr std::uint32_t FastEnvelopeStep = 8;
  static constexpr std::uint32_t MaxRunTicks = 1024;
  // A run's per-tick sums reach this far past a lap of the cycle: a sample of up to 8 ticks from
  // anywhere in the lap, or from the end of a one-shot rule's counted offsets.
  static constexpr std::uint32_t TicksPastLap = 16;
  static_assert(FastEnvelopeStep == 8, "BuildTicks sums steps of 1 to 8 ticks");
  static_assert(64 * FastEnvelopeStep + TicksPastLap < CYmRenderer::EnvelopeCycles::TickSums);
  // Envelopes stepping at most this far apart run too while other events come at least this
  // often.
  static constexpr std::uint32_t BusyEnvelopeStep = 64;
  static constexpr std::uint32_t BusyEventsPerMille = 10;
  // Fixed voices on a noise that changes at least this often are summed from bit patterns in a
  // run.
  static constexpr std::uint32_t NoisyEventsPerMille = 20;


  std::uint32_t pos = 0;  // ticks added so far (from Origin)
  std::uint32_t sliceStart = 0;  // the tick before the current slice's first
  bool dense = false;     // add blocks of ticks from on/off patterns instead
  std::uint32_t fixedEventsPerMille = 0;  // heard events of the fixed voices per 1,000 ticks
  std::uint32_t writesPerMille = 0;       // effect writes per 1,000 ticks of the slice
  bool stepped = false;                   // slower envelopes go into stepped runs
  bool noiseFixed = true;                 // no envelope voice uses the noise
  std::uint32_t next[5] = {};  // next audible event of tone A, B, C, noise, envelope; or Never
  struct NoisyVoices {
    int Count = 0;  // summed from bit patterns inside the current run (BeginNoisyVoices)
    int Voice[3] = {};
    std::uint64_t Level[3] = {}, Gate[3] = {};
    std::uint32_t Start = 0;  // the gates are of the 64 ticks after this one
  } noisy;

  std::uint32_t tonePeriod[3] = {}, toneBase[3] = {}, toneEdge[3] = {}, toneOut[3] = {};
  std::uint32_t noiseThreshold = 0, noiseStep = 0, noiseBase = 0, noiseEdge = 0;
  std::uint32_t tonePerMille[3] = {}, noisePerMille = 0;  // each one's events per 1,000 ticks
  std::uint32_t noisePos = 0, noiseBit = 0, noiseSteps = 0;  // steps to the next output change
  std::uint32_t envPeriod = 0, envStep = 0, envBase = 0, envEdge = 0;
  std::int16_t envLevel = 0;
  std::uint8_t envRunning = 0, envRule = 0;

  bool toneOn[3] = {}, noiseOn[3] = {}, fixedVolume[3] = {};
  std::int32_t levels[3][2][32] = {};  // per voice and side, the value added at each level
  // Values added on both sides in one word, left in the low half: none is ever negative, and
  // the sums of a sample stay far below 2^32 on each side.
  std::uint64_t level[3] = {};             // each voice's level now
  std::int32_t envMix[8][32][2] = {};      // by the set of envelope voices gated on, and level
  std::uint64_t envMixBoth[8][32] = {};    // the same, both sides in one word
  std::uint32_t envVoiceBit[3] = {}, envGate = 0;  // envelope voices; those gated on now
  int envVoices[3] = {}, envVoiceCount = 0;
  std::uint64_t mix = 0;  // what the gated voices add each tick

  std::uint32_t threshold = 0, sub = 0, outCount = 0, capacity = 0, tickStep = 0;
  double perTickStep = 0;
  std::uint64_t acc = 0;  // the current output sample's ticks so far
  std::uint8_t* out = nullptr;
  std::int16_t* out16 = nullptr;
};

template <int Ch, int Width>
[[gnu::flatten]] void RenderByEvents(CYmRenderer& renderer) {
  if (renderer.OutCount >= renderer.Capacity) {  // never the case from the steppers; keeps the buffer safe
    renderer.BufferFull = true;
    return;
  }
  EventCore<Ch, Width>(renderer).Run();
}

template void RenderByEvents<2, 16>(CYmRenderer&);
template void RenderByEvents<2, 8>(CYmRenderer&);
template void RenderByEvents<1, 16>(CYmRenderer&);
template void RenderByEvents<1, 8>(CYmRenderer&);
