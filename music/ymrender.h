// ymrender.h: the renderers: they run the chip for a slice of time and write its output into
// the current buffer, averaged over the ticks of each output sample (rmAveraged, what the
// player uses) or one chip advance per sample (rmDirect), 8 or 16 bits, mono or stereo.
//
// A slice is SliceTarget's integer part in units (ticks in rmAveraged, samples in rmDirect);
// rendering stops when it is done or the buffer is full, and a slice the buffer cut off
// (BufferFull) goes on at the next call. The fast averaged renderer can also run the slices
// that follow, asking a SliceSource for each, so that a buffer is one call.
#pragma once

#include <cstdint>

#include "music/ymchip.h"
#include "music/ymmixer.h"
#include "music/ymrates.h"

enum RenderMode : std::uint8_t { rmAveraged = 0, rmDirect = 1 };

class CYmRenderer {
 public:
  // What runs between two slices: it sets up the next one (SliceTarget) and says whether to
  // render it.
  class SliceSource {
   public:
    virtual bool AfterSlice() = 0;

   protected:
    ~SliceSource() = default;
  };

  CYmRenderer(CYmChip& chip, const CYmMixer& mixer, const CYmRates& rates);

  // The renderer for a mode and the mixer's format; with `reference`, averaged modes render
  // tick by tick too (the plain loop that the fast one must match byte for byte).
  void Select(RenderMode mode, bool reference);
  // Renders the current slice; with `next`, a renderer that RunsSlicesItself goes on with the
  // slices `next` sets up until it says no or the buffer fills.
  void Render(SliceSource* next = nullptr);
  bool RunsSlicesItself() const { return Chains; }
  // Rewinds the render state (the chip's generators are the chip's) and makes `buffer` current.
  void Reset(std::uint8_t* buffer);

  // The buffer being filled: Capacity values of Mixer.Bits() bits, OutCount of them written.
  std::uint8_t* OutBuffer = nullptr;
  std::uint16_t OutCount = 0;
  int Capacity = 0;
  std::uint64_t SliceTarget = 0;      // 32.32: units of the current slice
  std::uint32_t SliceDone = 0;        // units of it rendered
  bool BufferFull = false;            // the buffer filled before the slice ended
  std::uint32_t SampleThreshold = 0;  // 16.16: ticks the current output sample still takes
  std::uint8_t SubTicks = 0;          // ticks in the current output sample so far
  std::int32_t AccLeft = 0;
  std::int32_t AccRight = 0;

  // Timer effect events inside the current slice, so that a slice need not end at each: the
  // chip writes due after At units of the slice, in order (several may share a unit). The
  // sequencer schedules them for a renderer that RunsSlicesItself; every renderer applies those
  // it is given.
  struct TimedWrite {
    std::uint32_t At = 0;
    std::uint8_t Reg = 0;  // 8..10 or 13, as CYmChip::WriteEffect takes them
    std::uint8_t Value = 0;
  };
  static constexpr int MaxTimedWrites = 64;
  TimedWrite Writes[MaxTimedWrites];
  int WriteCount = 0;  // scheduled for the current slice
  int WritesDone = 0;  // of them applied
  // Applies the writes due once `done` units of the slice are rendered.
  void ApplyWritesDue(std::uint32_t done) {
    while (WritesDone < WriteCount && Writes[WritesDone].At <= done) {
      const TimedWrite& write = Writes[WritesDone++];
      Chip.WriteEffect(write.Reg, write.Value);
    }
  }

  // What a renderer reads and drives: the chip, its mixer and rates, and while a chained render
  // runs, the source of the slices that follow.
  CYmChip& Chip;
  const CYmMixer& Mixer;
  const CYmRates& Rates;
  SliceSource* Next = nullptr;

  // The event renderer's tables of a moving envelope's cycle of levels (eventrender.cpp), kept
  // from call to call: they hold while the levels the envelope voices add stay the same.
  struct EnvelopeCycles {
    std::int32_t Mix[8][32][2] = {};    // the levels they were made for, by gate set
    // By gate set, each position's part, both sides in one word (left in the low half): the
    // parts are never negative.
    std::uint64_t Term[8][128] = {};
    int Kind = -1;                      // the cycle they follow
    std::uint32_t Ready = 0;            // bit g: gate set g's are made
    // For a fast envelope's rule and step (TicksKey), by gate set, the sums of the parts over
    // the first o ticks of the cycle; they stay below 2^31 on each side.
    static constexpr int TickSums = 544;
    std::uint64_t Ticks[8][TickSums] = {};
    std::uint32_t TicksKey = 0xFFFFFFFFu;
    std::uint32_t TicksReady = 0;       // bit g: gate set g's are made
  };
  EnvelopeCycles Cycles;

 private:
  using Routine = void (CYmRenderer::*)();
  template <RenderMode M, int Ch, int Width> void RenderPlain();
  template <int Ch, int Width> void RenderEvents();
  template <int Ch, int Width> void AppendSample(std::int32_t left, std::int32_t right);

  Routine Routine_ = nullptr;
  bool Chains = false;
};
