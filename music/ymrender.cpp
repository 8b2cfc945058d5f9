// ymrender.cpp: render modes, the render state and the eight plain renderers.
//
// Averaged rendering computes every chip tick (250,000 a second) and outputs the mean of the
// ticks that make up each output sample. The plain renderer here does literally that; the fast
// one (eventrender.cpp) gives the same values from the chip's events alone.
#include <algorithm>
#include <bit>
#include <cstring>

#include "music/ymchiptables.h"
#include "music/eventrender.h"
#include "music/ymrender.h"

CYmRenderer::CYmRenderer(CYmChip& chip, const CYmMixer& mixer, const CYmRates& rates)
    : Chip(chip), Mixer(mixer), Rates(rates) {}

void CYmRenderer::Reset(std::uint8_t* buffer) {
  BufferFull = false;
  SliceTarget = 0;
  SliceDone = 0;
  OutBuffer = buffer;
  AccLeft = AccRight = 0;
  SubTicks = 0;
  SampleThreshold = Rates.TickStep;
  WriteCount = WritesDone = 0;
}

void CYmRenderer::Select(RenderMode mode, bool reference) {
  Chains = mode == rmAveraged && !reference;
  const bool stereo = Mixer.Channels() == 2, bytes = Mixer.Bits() == 8;
  if (mode == rmDirect) {
    Routine_ = stereo ? (bytes ? &CYmRenderer::RenderPlain<rmDirect, 2, 8> : &CYmRenderer::RenderPlain<rmDirect, 2, 16>)
                      : (bytes ? &CYmRenderer::RenderPlain<rmDirect, 1, 8> : &CYmRenderer::RenderPlain<rmDirect, 1, 16>);
  } else if (reference) {
    Routine_ = stereo ? (bytes ? &CYmRenderer::RenderPlain<rmAveraged, 2, 8> : &CYmRenderer::RenderPlain<rmAveraged, 2, 16>)
                      : (bytes ? &CYmRenderer::RenderPlain<rmAveraged, 1, 8> : &CYmRenderer::RenderPlain<rmAveraged, 1, 16>);
  } else {
    Routine_ = stereo ? (bytes ? &CYmRenderer::RenderEvents<2, 8> : &CYmRenderer::RenderEvents<2, 16>)
                      : (bytes ? &CYmRenderer::RenderEvents<1, 8> : &CYmRenderer::RenderEvents<1, 16>);
  }
}

void CYmRenderer::Render(SliceSource* next) {
  Next = Chains ? next : nullptr;
  (this->*Routine_)();
  Next = nullptr;
}

template <int Ch, int Width>
inline void CYmRenderer::AppendSample(std::int32_t left, std::int32_t right) {
  StoreSample<Ch, Width>(OutBuffer, OutCount, left, right);
}

// The renderer loop as it reads: one tick (or, direct, one output sample) per iteration.
template <RenderMode M, int Ch, int Width>
void CYmRenderer::RenderPlain() {
  const auto target = static_cast<std::uint32_t>(SliceTarget >> 32);
  if (OutCount >= Capacity) {  // never the case from the steppers; keeps the buffer safe
    BufferFull = true;
    return;
  }
  do {
    ApplyWritesDue(SliceDone);
    bool appended = false;
    if constexpr (M == rmAveraged) {
      Chip.Tick();
      Mixer.Mix<Ch>(Chip, AccLeft, AccRight);
      ++SliceDone;
      ++SubTicks;
      if (SubTicks >= SampleThreshold >> 16) {
        SampleThreshold += Rates.TickStep;
        SampleThreshold -= std::uint32_t(SubTicks) << 16;
        AppendSample<Ch, Width>(AccLeft / SubTicks, AccRight / SubTicks);
        AccLeft = AccRight = 0;
        SubTicks = 0;
        appended = true;
      }
    } else {
      Chip.Advance(Rates.TickStep);
      Mixer.Mix<Ch>(Chip, AccLeft, AccRight);
      AppendSample<Ch, Width>(AccLeft, AccRight);
      AccLeft = AccRight = 0;
      ++SliceDone;
      appended = true;
    }
    if (appended && OutCount >= Capacity) {
      if (SliceDone < target) {
        BufferFull = true;
        return;
      }
      break;
    }
  } while (SliceDone < target);
  ApplyWritesDue(SliceDone);
  SliceDone = 0;
  SliceTarget &= 0xFFFFFFFFu;
}

template <int Ch, int Width>
void CYmRenderer::RenderEvents() {
  RenderByEvents<Ch, Width>(*this);
}
