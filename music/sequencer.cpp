// sequencer.cpp: the frame steppers that feed song frames to the chip, and the YM5/YM6 timer
// effects (SID, digidrum, sinus-SID, sync-buzzer).
#include <algorithm>

#include "music/sequencer.h"

#include "music/ymchiptables.h"

namespace {

// Tone and noise disable bits of voices A..C in the mixer register (index 0: no voice).
constexpr std::uint8_t VoiceMixerBits[4] = {0x00, 0x09, 0x12, 0x24};

// Timer prescaler divisors by index; index 0 switches the effect off.
constexpr int PrescaleDivisor[8] = {0, 4, 10, 16, 50, 64, 100, 200};

}  // namespace

CYmSequencer::CYmSequencer(CYmChip& chip, CYmRenderer& renderer, const CYmRates& rates,
                           const RenderMode& mode)
    : Chip(chip), Renderer(renderer), Rates(rates), Mode(mode) {}

void CYmSequencer::SetSong(const ParsedSong& song, const std::uint8_t* data, std::int32_t size) {
  Data = data;
  Size = size;
  Format = song.Format;
  Interleaved = song.Interleaved;
  FrameCount = song.FrameCount;
  FrameDataOffset = song.FrameDataOffset;
  LoopFrame = song.LoopFrame;
  LengthFrames = song.FrameCount;
  DigiDrums = song.Drums;
  FramePos = 0;
}

void CYmSequencer::ForgetSong() {
  Data = nullptr;
  Size = 0;
  DigiDrums.clear();
  FramePos = 0;
}

void CYmSequencer::Rewind(bool counts) {
  FramePos = 0;
  Renderer.WriteCount = Renderer.WritesDone = 0;  // events of the song as it was
  if (EffectSong()) {
    for (EffectSlot* slot : {&Slot1, &Slot2}) {
      slot->Voice = 0;
      slot->Elapsed = 0;
      slot->Toggle = 0;
      slot->Phase = 0;
    }
    FrameAcc = FrameLength();
  }
  if (counts) {
    FramesPlayed_ = 0;
    Ended_.store(false, std::memory_order_relaxed);
  }
}

void CYmSequencer::ConvertUnits(double factor) {
  for (EffectSlot* slot : {&Slot1, &Slot2}) {
    slot->Elapsed = slot->Elapsed * factor;
    slot->Period = slot->Period * factor;
  }
  FrameAcc = FrameAcc * factor;
  for (int w = Renderer.WritesDone; w < Renderer.WriteCount; ++w)
    Renderer.Writes[w].At = static_cast<std::uint32_t>(Nearest(Renderer.Writes[w].At * factor));
}

double CYmSequencer::FrameLength() const {
  return Mode == rmAveraged ? Rates.FrameTicksExact : Rates.FrameSamplesExact;
}

// A song without frames counts as ended even while looping, so that it yields no values.
bool CYmSequencer::FramesExhausted() const {
  return LengthFrames <= 0 || std::int64_t(FramesPlayed_) >= LengthFrames;
}

// The end test; true when the stepper must return.
bool CYmSequencer::EndTest() {
  if (SongGoesOn()) {
    if (FramesExhausted()) FramesPlayed_ = static_cast<std::uint32_t>(LengthFrames);  // looping
    return false;
  }
  Ended_.store(true, std::memory_order_relaxed);
  return true;
}

// Whether the end test lets the song go on: frames are left, or it loops. It stays so for as
// long as no frame is decoded, so the slices up to the frame's end may be rendered as one.
bool CYmSequencer::SongGoesOn() const {
  return !FramesExhausted() || (LengthFrames > 0 && Looping.load(std::memory_order_relaxed));
}

// Byte r of the frame at FramePos. The loader made sure that every frame lies inside the song;
// a position outside it (never reached) reads as 0.
std::uint8_t CYmSequencer::FrameByte(int r) const {
  const std::int64_t index = Interleaved
                                 ? std::int64_t(FrameDataOffset) + std::int64_t(r) * FrameCount + FramePos
                                 : std::int64_t(FrameDataOffset) + FramePos + r;
  return index >= 0 && index < Size ? Data[index] : 0;
}

// Both steppers: finish the slice the last buffer cut off, or start with the end test and the
// first slice; then render slice after slice. The averaged fast renderer runs the slices that
// follow itself, through AfterSlice, without returning between them.
void CYmSequencer::FillBuffer() {
  Renderer.OutCount = 0;
  ResumedSlice = Renderer.BufferFull;
  if (Renderer.BufferFull) {
    Renderer.BufferFull = false;  // continue the slice the last buffer cut off
  } else if (EndTest() || !PrepareSlice()) {
    return;
  }
  const bool chained = Renderer.RunsSlicesItself();
  do {
    Renderer.Render(this);
  } while (!Renderer.BufferFull && !chained && AfterSlice());
  // A slice cut off by the buffer wraps now; its end test waits for the slice's end.
  if (Renderer.BufferFull) WrapFramePos();
}

// The steps between two slices; false when the stepper returns. A slice resumed from the last
// buffer skips the wrap, which ran when that buffer filled.
bool CYmSequencer::AfterSlice() {
  const bool full = Renderer.OutCount >= Renderer.Capacity;
  if (ResumedSlice) {
    ResumedSlice = false;
    if (full || EndTest()) return false;
  } else {
    if (EndTest()) return false;
    WrapFramePos();
    if (full) return false;
  }
  return PrepareSlice();
}

void CYmSequencer::WrapFramePos() {
  const bool byFrame = !Interleaved;
  if (byFrame ? FramePos / 16 == FrameCount : FramePos == FrameCount)
    FramePos = byFrame ? LoopFrame * 16 : LoopFrame;
}

// Sets up the next slice: a plain song's next frame, or an effect song's next stretch up to an
// effect event or the frame's end. Stretches shorter than a unit render nothing: their end test
// and wrap run at once. False when the song ended meanwhile.
bool CYmSequencer::PrepareSlice() {
  Renderer.WriteCount = Renderer.WritesDone = 0;
  if (!EffectSong()) {
    UploadFrame();
    const std::uint64_t units = Mode == rmAveraged ? Rates.FrameTicks : Rates.FrameSamples;
    Renderer.SliceTarget = units << 32 | (Renderer.SliceTarget & 0xFFFFFFFFu);
    return true;
  }
  const double frameLength = FrameLength();
  for (;;) {
    if (FrameAcc >= frameLength) {
      FrameAcc = FrameAcc - frameLength;
      if (Format == sfYm6) DecodeYm6Frame(); else DecodeYm5Frame();
    }
    ScheduleSlice(frameLength);
    Renderer.SliceTarget += SliceAmount;
    if (Renderer.RunsSlicesItself() && SongGoesOn()) ScheduleWrites(frameLength);
    if (Renderer.SliceTarget >> 32 != 0) return true;
    if (EndTest()) return false;  // less than a unit: the fraction carries into the next
    WrapFramePos();
  }
}

// R0..R6 of the frame at FramePos as every format stores them: tone periods of 12 bits (the
// effect bits above them are the decoders' own), noise period of 5.
void CYmSequencer::StorePeriods() {
  for (int r = 0; r < 6; ++r) Chip.Regs[r] = r & 1 ? FrameByte(r) & 0x0F : FrameByte(r);
  Chip.Regs[6] = FrameByte(6) & 0x1F;
}

// R11..R13: the envelope period, and a new shape unless the frame holds 0xFF, which leaves the
// envelope running undisturbed.
void CYmSequencer::StoreEnvelope() {
  Chip.Regs[11] = FrameByte(11);
  Chip.Regs[12] = FrameByte(12);
  const std::uint8_t shape = FrameByte(13);
  if (shape != 0xFF) Chip.WriteEnvelopeShape(shape & 0x0F);
}

// The frame is in the chip: count it and move to the next.
void CYmSequencer::FinishFrame() {
  Chip.Changed |= CYmChip::ChangedAll;
  ++FramesPlayed_;
  FramePos += EffectSong() && !Interleaved ? 16 : 1;
}

void CYmSequencer::UploadFrame() {
  StorePeriods();
  Chip.WriteMixer(FrameByte(7) & 0x3F);
  for (int voice = 0; voice < 3; ++voice) Chip.WriteVolume(voice, FrameByte(8 + voice) & 0x1F);
  StoreEnvelope();
  FinishFrame();
}

void CYmSequencer::SetTimerPeriod(EffectSlot& slot, std::uint8_t count) {
  if (count == 0 || slot.Prescale == 0) {
    slot.Voice = 0;
  } else {
    const long double base = Mode == rmAveraged
                                 ? static_cast<long double>(count) * (Rates.Clock / 8.0L) / Rates.TimerClock
                                 : static_cast<long double>(count) * Rates.SampleRate / Rates.TimerClock;
    slot.Period = static_cast<double>(base * PrescaleDivisor[slot.Prescale & 7]);
  }
  if (slot.Elapsed >= slot.Period) slot.Elapsed = 0;
}

void CYmSequencer::DecodeYm6Frame() {
  const std::uint8_t b1 = FrameByte(1), b3 = FrameByte(3);
  StorePeriods();
  const int voice1 = b1 >> 4 & 3, kind1 = b1 >> 6;
  const int voice2 = b3 >> 4 & 3, kind2 = b3 >> 6;
  const std::uint8_t b6 = FrameByte(6);
  if (voice1) Slot1.Prescale = b6 >> 5;

  // A digidrum plays through the volume register alone: its voice's tone and noise go off.
  std::uint8_t mixer = FrameByte(7) & 0x3F;
  if (kind1 == fxDigiDrum) mixer |= VoiceMixerBits[voice1];
  if (kind2 == fxDigiDrum) mixer |= VoiceMixerBits[voice2];
  for (EffectSlot* slot : {&Slot1, &Slot2}) {
    const std::uint8_t bits = VoiceMixerBits[slot->Voice & 3];
    if (slot->Kind == fxDigiDrum && slot->Voice && (mixer & bits) != bits) slot->Voice = 0;
  }
  Chip.WriteMixer(mixer);
  const std::uint8_t b8 = FrameByte(8);
  if (voice2) Slot2.Prescale = b8 >> 5;

  auto takeVolume = [this](EffectSlot& slot, int kind, int voice, std::uint8_t v) {
    slot.Param = kind == fxDigiDrum ? v & 0x1F : v & 0x0F;
    if (kind == fxSyncBuzzer) Chip.WriteVolume(voice - 1, v & 0x10);
    else Chip.FixedVolume[voice - 1] = true;  // the effect writes the register
  };
  for (int voice = 1; voice <= 3; ++voice) {
    const std::uint8_t v = voice == 1 ? b8 : FrameByte(7 + voice);
    if (voice == voice1) {
      takeVolume(Slot1, kind1, voice, v);
    } else if (voice == voice2) {
      takeVolume(Slot2, kind2, voice, v);
    } else if (!(Slot1.Kind == fxDigiDrum && Slot1.Voice == voice) &&
               !(Slot2.Kind == fxDigiDrum && Slot2.Voice == voice)) {
      Chip.WriteVolume(voice - 1, v & 0x1F);
    }
  }
  StoreEnvelope();

  auto startOrStop = [this](EffectSlot& slot, int voice, int kind, std::uint8_t count) {
    if (voice) {
      slot.Kind = static_cast<std::uint8_t>(kind);
      slot.Voice = static_cast<std::uint8_t>(voice);
      slot.DrumPos = 0;
      SetTimerPeriod(slot, count);  // Elapsed, Toggle and Phase carry on
    } else {
      if (slot.Kind != fxDigiDrum) slot.Voice = 0;
      slot.Elapsed = 0;  // a running drum plays its next sample at once
      slot.Toggle = 0;
    }
  };
  startOrStop(Slot1, voice1, kind1, FrameByte(14));
  startOrStop(Slot2, voice2, kind2, FrameByte(15));
  FinishFrame();
}

void CYmSequencer::DecodeYm5Frame() {
  const std::uint8_t b1 = FrameByte(1), b3 = FrameByte(3);
  StorePeriods();
  Slot1.Voice = b1 >> 4 & 3;
  Slot1.Kind = fxSid;
  if (Slot1.Voice && (b1 & 0x40)) Slot1.Elapsed = 0;  // the SID restarts its phase
  Slot2.Kind = fxDigiDrum;
  const int drumVoice = b3 >> 4 & 3;  // voice of a new drum
  const std::uint8_t b6 = FrameByte(6);
  if (Slot1.Voice) Slot1.Prescale = b6 >> 5;

  std::uint8_t mixer = FrameByte(7) & 0x3F;
  if (drumVoice) {
    mixer |= VoiceMixerBits[drumVoice];
  } else if (Slot2.Voice) {
    const std::uint8_t bits = VoiceMixerBits[Slot2.Voice & 3];
    if ((mixer & bits) != bits) Slot2.Voice = 0;
  }
  Chip.WriteMixer(mixer);
  const std::uint8_t b8 = FrameByte(8);
  if (drumVoice) Slot2.Prescale = b8 >> 5;

  for (int voice = 1; voice <= 3; ++voice) {
    const std::uint8_t v = voice == 1 ? b8 : FrameByte(7 + voice);
    if (voice == Slot1.Voice) {
      Slot1.Param = v & 0x0F;
      Chip.FixedVolume[voice - 1] = true;
    } else if (voice == drumVoice) {
      Slot2.Param = v & 0x1F;
      Chip.FixedVolume[voice - 1] = true;
    } else if (Slot2.Voice != voice) {
      Chip.WriteVolume(voice - 1, v & 0x1F);
    }
  }
  StoreEnvelope();

  if (Slot1.Voice) {
    SetTimerPeriod(Slot1, FrameByte(14));
  } else {
    Slot1.Elapsed = 0;
    Slot1.Toggle = 0;
  }
  if (drumVoice) {
    Slot2.Voice = static_cast<std::uint8_t>(drumVoice);
    Slot2.DrumPos = 0;
    SetTimerPeriod(Slot2, FrameByte(15));
  } else {
    Slot2.Elapsed = 0;  // a running drum continues with its next sample at once
  }
  FinishFrame();
}

// The slices up to the frame's end (at most as many as the renderer takes writes for) join the
// one just scheduled: the timing is computed exactly as slice by slice, and each slice's events
// become writes at the unit at which it would have begun (those at its first unit are fired
// now).
// Flattened: the one-timer loop is the effect songs' busiest, and a call per event costs more
// than the event.
[[gnu::flatten]] void CYmSequencer::ScheduleWrites(double frameLength) {
  while (FrameAcc < frameLength && Renderer.WriteCount <= CYmRenderer::MaxTimedWrites - 2) {
    // One timer alone, due at every slice's start: while the frame holds a whole period, each
    // slice is that period (what ScheduleSlice computes then), so it is added without the rest.
    EffectSlot* alone = Slot1.Voice && !Slot2.Voice ? &Slot1 : !Slot1.Voice && Slot2.Voice ? &Slot2 : nullptr;
    if (alone && alone->Elapsed == 0 && frameLength - FrameAcc >= alone->Period) {
      const double period = alone->Period;
      const std::uint64_t amount = FixedUnits(period);
      while (alone->Voice && frameLength - FrameAcc >= period &&
             Renderer.WriteCount < CYmRenderer::MaxTimedWrites) {
        WriteAt = static_cast<std::uint32_t>(Renderer.SliceTarget >> 32);
        FireEvent(*alone);
        Renderer.SliceTarget += amount;
        FrameAcc = FrameAcc + period;
      }
      continue;
    }
    WriteAt = static_cast<std::uint32_t>(Renderer.SliceTarget >> 32);
    ScheduleSlice(frameLength);
    Renderer.SliceTarget += SliceAmount;
  }
  WriteAt = 0;
}

// A chip write of an effect event: now, or at its unit in the slice being scheduled.
void CYmSequencer::Emit(std::uint8_t reg, std::uint8_t value) {
  if (WriteAt == 0) {
    Chip.WriteEffect(reg, value);
    return;
  }
  Renderer.Writes[Renderer.WriteCount++] = {WriteAt, reg, value};
}

// One effect event on the slot's voice. Volume registers are written directly: Chip.FixedVolume
// stays as the frame decoder left it.
void CYmSequencer::FireEvent(EffectSlot& slot) {
  const auto volume = static_cast<std::uint8_t>(8 + (slot.Voice - 1));
  switch (slot.Kind) {
    case fxSid:
      slot.Toggle = slot.Toggle ? 0 : slot.Param;
      Emit(volume, slot.Toggle);
      break;
    case fxDigiDrum: {
      // A drum number past the song's drums, or an empty drum, ends at once without a write.
      if (slot.Param >= DigiDrums.size()) {
        slot.Voice = 0;
        break;
      }
      const DigiDrum& drum = DigiDrums[slot.Param];
      if (slot.DrumPos < 0 || slot.DrumPos >= drum.Size) {
        slot.Voice = 0;
        break;
      }
      Emit(volume, drum.Data[slot.DrumPos] & 0x0F);
      if (++slot.DrumPos >= drum.Size) slot.Voice = 0;
      break;
    }
    case fxSinusSid:
      Emit(volume, SinusTable[(slot.Param & 15) * 8 + (slot.Phase & 7)]);
      slot.Phase = (slot.Phase + 1) & 7;
      break;
    case fxSyncBuzzer:
      Emit(13, slot.Param & 0x0F);
      break;
  }
}

// A slice length in units as 32.32 fixed point, rounded to the nearest (ties to even).
std::uint64_t CYmSequencer::FixedUnits(double units) {
  // units x 2^32 is exact in a double, so rounding it there equals rounding it in extended
  // precision; adding and removing 2^52 rounds a value below 2^52 to the nearest integer, ties
  // to even, without the slow extended-precision rounding call. The result is below 2^52, so
  // the signed conversion (one instruction) gives it exactly.
  const double scaled = units * 4294967296.0;
  return scaled >= 0 && scaled < 4503599627370496.0
             ? static_cast<std::uint64_t>(
                   static_cast<std::int64_t>((scaled + 4503599627370496.0) - 4503599627370496.0))
             : static_cast<std::uint64_t>(Nearest(scaled));
}

void CYmSequencer::ScheduleSlice(double frameLength) {
  const double frameLeft = frameLength - FrameAcc;
  // The slice ends at the next effect event or the frame's end, whichever comes first.
  double slice = frameLeft;
  double untilSecond = frameLeft;
  if (Slot1.Voice) {
    if (Slot1.Elapsed == 0) FireEvent(Slot1);
    slice = Slot1.Period - Slot1.Elapsed;
  }
  if (Slot2.Voice) {
    if (Slot2.Elapsed == 0) FireEvent(Slot2);
    untilSecond = Slot2.Period - Slot2.Elapsed;
  }
  if (untilSecond < slice) slice = untilSecond;
  if (frameLeft < slice) slice = frameLeft;
  SliceAmount = FixedUnits(slice);
  for (EffectSlot* slot : {&Slot1, &Slot2}) {
    if (!slot->Voice) continue;
    slot->Elapsed = slot->Elapsed + slice;
    if (slot->Elapsed >= slot->Period) slot->Elapsed = 0;  // the next event opens the next slice
  }
  FrameAcc = FrameAcc + slice;
}
