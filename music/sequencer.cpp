// sequencer.cpp: the frame steppers that feed song frames to the chip, and the YM5/YM6 timer
// effects (SID, digidrum, sinus-SID, sync-buzzer).
#include <algorithm>

#include "music/ymchiptables.h"
#include "music/ymcore.h"

namespace {

// Tone and noise disable bits of voices A..C in the mixer register (index 0: no voice).
constexpr std::uint8_t VoiceMixerBits[4] = {0x00, 0x09, 0x12, 0x24};

// Timer prescaler divisors by index; index 0 switches the effect off.
constexpr int PrescaleDivisor[8] = {0, 4, 10, 16, 50, 64, 100, 200};

}  // namespace

void CYmCore::FrameStepper() {
  Renderer_.OutCount = 0;
  // Ended holds until the next ResetChip: every further call yields nothing.
  if (!SongLoaded_ || !HasStepper || !SongData || Ended_.load(std::memory_order_relaxed)) return;
  StepSong();
}

// A song without frames counts as ended even while looping, so that it yields no values.
bool CYmCore::FramesExhausted() const {
  return LengthFrames <= 0 || std::int64_t(FramesPlayed_) >= LengthFrames;
}

// The end test; true when the stepper must return.
bool CYmCore::EndTest() {
  if (!FramesExhausted()) return false;
  if (LengthFrames > 0 && Looping_.load(std::memory_order_relaxed)) {
    FramesPlayed_ = static_cast<std::uint32_t>(LengthFrames);
    return false;
  }
  Ended_.store(true, std::memory_order_relaxed);
  return true;
}

// Byte r of the frame at FramePos. The loader made sure that every frame lies inside the song;
// a position outside it (never reached) reads as 0.
std::uint8_t CYmCore::FrameByte(int r) const {
  const bool interleaved =
      SongFormat_ == sfYm3 || SongFormat_ == sfYm3b || (SongSize > 19 && (SongData[19] & 1));
  const std::int64_t index = interleaved
                                 ? std::int64_t(FrameDataOffset) + std::int64_t(r) * FrameCount + FramePos
                                 : std::int64_t(FrameDataOffset) + FramePos + r;
  return index >= 0 && index < SongSize ? SongData[index] : 0;
}

// Both steppers: finish the slice the last buffer cut off, or start with the end test and the
// first slice; then render slice after slice. The averaged fast renderer runs the slices that
// follow itself, through AfterSlice, without returning between them.
void CYmCore::StepSong() {
  Renderer_.OutCount = 0;
  ResumedSlice = Renderer_.BufferFull;
  if (Renderer_.BufferFull) {
    Renderer_.BufferFull = false;  // continue the slice the last buffer cut off
  } else if (EndTest() || !PrepareSlice()) {
    return;
  }
  const bool chained = Renderer_.RunsSlicesItself();
  do {
    Renderer_.Render(this);
  } while (!Renderer_.BufferFull && !chained && AfterSlice());
  // A slice cut off by the buffer wraps now; its end test waits for the slice's end.
  if (Renderer_.BufferFull) WrapFramePos();
}

// The steps between two slices; false when the stepper returns. A slice resumed from the last
// buffer skips the wrap, which ran when that buffer filled.
bool CYmCore::AfterSlice() {
  const bool full = Renderer_.OutCount >= Renderer_.Capacity;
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

void CYmCore::WrapFramePos() {
  const bool byFrame = (SongFormat_ == sfYm5 || SongFormat_ == sfYm6) && !(SongData[19] & 1);
  if (byFrame ? FramePos / 16 == FrameCount : FramePos == FrameCount)
    FramePos = byFrame ? LoopFrame * 16 : LoopFrame;
}

// Sets up the next slice: a plain song's next frame, or an effect song's next stretch up to an
// effect event or the frame's end. Stretches shorter than a unit render nothing: their end test
// and wrap run at once. False when the song ended meanwhile.
bool CYmCore::PrepareSlice() {
  if (SongFormat_ != sfYm5 && SongFormat_ != sfYm6) {
    UploadFrame();
    const std::uint64_t units = Mode == rmAveraged ? Rates_.FrameTicks : Rates_.FrameSamples;
    Renderer_.SliceTarget = units << 32 | (Renderer_.SliceTarget & 0xFFFFFFFFu);
    return true;
  }
  const double frameLength = Mode == rmAveraged ? Rates_.FrameTicksExact : Rates_.FrameSamplesExact;
  for (;;) {
    if (FrameAcc >= frameLength) {
      FrameAcc = FrameAcc - frameLength;
      if (SongFormat_ == sfYm6) DecodeYm6Frame(); else DecodeYm5Frame();
    }
    ScheduleSlice();
    Renderer_.SliceTarget += SliceAmount;
    if (Renderer_.SliceTarget >> 32 != 0) return true;
    if (EndTest()) return false;  // less than a unit: the fraction carries into the next
    WrapFramePos();
  }
}

void CYmCore::UploadFrame() {
  for (int r = 0; r < 13; ++r) {
    const std::uint8_t b = FrameByte(r);
    switch (r) {
      case 1: case 3: case 5: Chip_.Regs[r] = b & 0x0F; break;
      case 6: Chip_.Regs[r] = b & 0x1F; break;
      case 7: Chip_.WriteMixer(b & 0x3F); break;
      case 8: case 9: case 10: Chip_.WriteVolume(r - 8, b & 0x1F); break;
      default: Chip_.Regs[r] = b; break;
    }
  }
  const std::uint8_t shape = FrameByte(13);
  if (shape != 0xFF) Chip_.WriteEnvelopeShape(shape & 0x0F);  // 0xFF: the envelope runs on undisturbed
  Chip_.Changed |= CYmChip::ChangedAll;
  ++FramesPlayed_;
  ++FramePos;
}

void CYmCore::SetTimerPeriod(EffectSlot& slot, std::uint8_t count) {
  if (count == 0 || slot.Prescale == 0) {
    slot.Voice = 0;
  } else {
    const long double base = Mode == rmAveraged
                                 ? static_cast<long double>(count) * (Rates_.Clock / 8.0L) / Rates_.TimerClock
                                 : static_cast<long double>(count) * Rates_.SampleRate / Rates_.TimerClock;
    slot.Period = static_cast<double>(base * PrescaleDivisor[slot.Prescale & 7]);
  }
  if (slot.Elapsed >= slot.Period) slot.Elapsed = 0;
}

void CYmCore::DecodeYm6Frame() {
  const std::uint8_t b1 = FrameByte(1), b3 = FrameByte(3);
  Chip_.Regs[0] = FrameByte(0);
  Chip_.Regs[1] = b1 & 0x0F;
  const int voice1 = b1 >> 4 & 3, kind1 = b1 >> 6;
  Chip_.Regs[2] = FrameByte(2);
  Chip_.Regs[3] = b3 & 0x0F;
  const int voice2 = b3 >> 4 & 3, kind2 = b3 >> 6;
  Chip_.Regs[4] = FrameByte(4);
  Chip_.Regs[5] = FrameByte(5) & 0x0F;
  const std::uint8_t b6 = FrameByte(6);
  Chip_.Regs[6] = b6 & 0x1F;
  if (voice1) Slot1.Prescale = b6 >> 5;

  // A digidrum plays through the volume register alone: its voice's tone and noise go off.
  std::uint8_t mixer = FrameByte(7) & 0x3F;
  if (kind1 == fxDigiDrum) mixer |= VoiceMixerBits[voice1];
  if (kind2 == fxDigiDrum) mixer |= VoiceMixerBits[voice2];
  for (EffectSlot* slot : {&Slot1, &Slot2}) {
    const std::uint8_t bits = VoiceMixerBits[slot->Voice & 3];
    if (slot->Kind == fxDigiDrum && slot->Voice && (mixer & bits) != bits) slot->Voice = 0;
  }
  Chip_.WriteMixer(mixer);
  const std::uint8_t b8 = FrameByte(8);
  if (voice2) Slot2.Prescale = b8 >> 5;

  auto takeVolume = [this](EffectSlot& slot, int kind, int voice, std::uint8_t v) {
    slot.Param = kind == fxDigiDrum ? v & 0x1F : v & 0x0F;
    if (kind == fxSyncBuzzer) Chip_.WriteVolume(voice - 1, v & 0x10);
    else Chip_.FixedVolume[voice - 1] = true;  // the effect writes the register
  };
  for (int voice = 1; voice <= 3; ++voice) {
    const std::uint8_t v = voice == 1 ? b8 : FrameByte(7 + voice);
    if (voice == voice1) {
      takeVolume(Slot1, kind1, voice, v);
    } else if (voice == voice2) {
      takeVolume(Slot2, kind2, voice, v);
    } else if (!(Slot1.Kind == fxDigiDrum && Slot1.Voice == voice) &&
               !(Slot2.Kind == fxDigiDrum && Slot2.Voice == voice)) {
      Chip_.WriteVolume(voice - 1, v & 0x1F);
    }
  }
  Chip_.Regs[11] = FrameByte(11);
  Chip_.Regs[12] = FrameByte(12);
  const std::uint8_t shape = FrameByte(13);
  if (shape != 0xFF) Chip_.WriteEnvelopeShape(shape & 0x0F);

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
  Chip_.Changed |= CYmChip::ChangedAll;
  ++FramesPlayed_;
  FramePos += (SongData[19] & 1) ? 1 : 16;
}

void CYmCore::DecodeYm5Frame() {
  const std::uint8_t b1 = FrameByte(1), b3 = FrameByte(3);
  Chip_.Regs[0] = FrameByte(0);
  Chip_.Regs[1] = b1 & 0x0F;
  Slot1.Voice = b1 >> 4 & 3;
  Slot1.Kind = fxSid;
  if (Slot1.Voice && (b1 & 0x40)) Slot1.Elapsed = 0;  // the SID restarts its phase
  Chip_.Regs[2] = FrameByte(2);
  Chip_.Regs[3] = b3 & 0x0F;
  Slot2.Kind = fxDigiDrum;
  const int drumVoice = b3 >> 4 & 3;  // voice of a new drum
  Chip_.Regs[4] = FrameByte(4);
  Chip_.Regs[5] = FrameByte(5) & 0x0F;
  const std::uint8_t b6 = FrameByte(6);
  Chip_.Regs[6] = b6 & 0x1F;
  if (Slot1.Voice) Slot1.Prescale = b6 >> 5;

  std::uint8_t mixer = FrameByte(7) & 0x3F;
  if (drumVoice) {
    mixer |= VoiceMixerBits[drumVoice];
  } else if (Slot2.Voice) {
    const std::uint8_t bits = VoiceMixerBits[Slot2.Voice & 3];
    if ((mixer & bits) != bits) Slot2.Voice = 0;
  }
  Chip_.WriteMixer(mixer);
  const std::uint8_t b8 = FrameByte(8);
  if (drumVoice) Slot2.Prescale = b8 >> 5;

  for (int voice = 1; voice <= 3; ++voice) {
    const std::uint8_t v = voice == 1 ? b8 : FrameByte(7 + voice);
    if (voice == Slot1.Voice) {
      Slot1.Param = v & 0x0F;
      Chip_.FixedVolume[voice - 1] = true;
    } else if (voice == drumVoice) {
      Slot2.Param = v & 0x1F;
      Chip_.FixedVolume[voice - 1] = true;
    } else if (Slot2.Voice != voice) {
      Chip_.WriteVolume(voice - 1, v & 0x1F);
    }
  }
  Chip_.Regs[11] = FrameByte(11);
  Chip_.Regs[12] = FrameByte(12);
  const std::uint8_t shape = FrameByte(13);
  if (shape != 0xFF) Chip_.WriteEnvelopeShape(shape & 0x0F);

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
  Chip_.Changed |= CYmChip::ChangedAll;
  ++FramesPlayed_;
  FramePos += (SongData[19] & 1) ? 1 : 16;
}

// One effect event on the slot's voice. Volume registers are written directly: Chip_.FixedVolume
// stays as the frame decoder left it.
void CYmCore::FireEvent(EffectSlot& slot) {
  std::uint8_t& volume = Chip_.Regs[8 + (slot.Voice - 1)];
  switch (slot.Kind) {
    case fxSid:
      slot.Toggle = slot.Toggle ? 0 : slot.Param;
      volume = slot.Toggle;
      Chip_.Changed |= CYmChip::ChangedVolumeA << (slot.Voice - 1);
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
      volume = drum.Data[slot.DrumPos] & 0x0F;
      Chip_.Changed |= CYmChip::ChangedVolumeA << (slot.Voice - 1);
      if (++slot.DrumPos >= drum.Size) slot.Voice = 0;
      break;
    }
    case fxSinusSid:
      volume = SinusTable[(slot.Param & 15) * 8 + (slot.Phase & 7)];
      slot.Phase = (slot.Phase + 1) & 7;
      Chip_.Changed |= CYmChip::ChangedVolumeA << (slot.Voice - 1);
      break;
    case fxSyncBuzzer:
      Chip_.WriteEnvelopeShape(slot.Param & 0x0F);
      break;
  }
}

void CYmCore::ScheduleSlice() {
  const double frameLength = Mode == rmAveraged ? Rates_.FrameTicksExact : Rates_.FrameSamplesExact;
  const double frameLeft = frameLength - FrameAcc;
  double untilEvent[2] = {frameLeft, frameLeft};
  EffectSlot* slots[2] = {&Slot1, &Slot2};
  for (int k = 0; k < 2; ++k) {
    EffectSlot& slot = *slots[k];
    if (!slot.Voice) continue;
    if (slot.Elapsed == 0) FireEvent(slot);
    untilEvent[k] = slot.Period - slot.Elapsed;
  }
  const double slice = std::min({untilEvent[0], untilEvent[1], frameLeft});
  // slice x 2^32 is exact in a double, so rounding it there equals rounding it in extended
  // precision; adding and removing 2^52 rounds a value below 2^52 to the nearest integer, ties
  // to even, without the slow extended-precision rounding call.
  const double scaled = slice * 4294967296.0;
  SliceAmount = scaled >= 0 && scaled < 4503599627370496.0
                    ? static_cast<std::uint64_t>((scaled + 4503599627370496.0) - 4503599627370496.0)
                    : static_cast<std::uint64_t>(Nearest(scaled));
  for (EffectSlot* slot : slots) {
    if (!slot->Voice) continue;
    slot->Elapsed = slot->Elapsed + slice;
    if (slot->Elapsed >= slot->Period) slot->Elapsed = 0;  // the next event opens the next slice
  }
  FrameAcc = FrameAcc + slice;
}
