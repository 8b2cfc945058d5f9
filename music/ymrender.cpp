// ymrender.cpp: render modes, the render state and the eight plain renderers.
//
// Averaged rendering computes every chip tick (250,000 a second) and outputs the mean of the
// ticks that make up each output sample. The plain renderer here does literally that; the fast
// one (eventrender.cpp) gives the same values from the chip's events alone.
#include <algorithm>
#include <bit>
#include <cstring>

#include "music/ymchiptables.h"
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

void CYmCore::ResetChip(bool playing) {
  Sequencer_.Rewind(!playing);
  Chip_.ClearRegisters();
  if (!playing) ResetRender();
}

void CYmCore::ResetRender() {
  Chip_.ResetGenerators();
  Renderer_.Reset(BufferData(0));
}

void CYmCore::SetChipClock(std::int32_t hz) {
  if (Rates_.SetChipClock(hz)) Renderer_.SampleThreshold = Rates_.TickStep;
}

void CYmCore::SetRenderMode(RenderMode mode) {
  if (mode == Mode) return;
  // Quantities counted in the old unit move to the new one: samples to ticks multiply by
  // (Rates_.Clock div 8) / Rates_.SampleRate, ticks to samples divide by it.
  const std::uint64_t ticksPerSecond = Rates_.Clock / 8, samplesPerSecond = Rates_.SampleRate;
  const std::uint64_t mul = mode == rmAveraged ? ticksPerSecond : samplesPerSecond;
  const std::uint64_t div = mode == rmAveraged ? samplesPerSecond : ticksPerSecond;
  if (mul != 0 && div != 0) {
    const double factor = static_cast<double>(mul) / static_cast<double>(div);
    Sequencer_.ConvertUnits(factor);
    Renderer_.SliceDone = static_cast<std::uint32_t>(ScaleNearest(Renderer_.SliceDone, mul, div));
    Renderer_.SliceTarget = ScaleNearest(Renderer_.SliceTarget, mul, div);
  }
  Mode = mode;
  SelectRenderer();
}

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

void CYmCore::SelectRenderer() { Renderer_.Select(Mode, ReferenceRendering); }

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
  SliceDone = 0;
  SliceTarget &= 0xFFFFFFFFu;
}
