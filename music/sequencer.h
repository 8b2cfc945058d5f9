// sequencer.h: the frame sequencer: it feeds a song's register frames to the chip at the player
// rate and has the renderer render the time between them, runs the YM5/YM6 timer effects
// (SID, digidrum, sinus-SID, sync-buzzer) in between, and decides when a song that does not
// loop has ended.
//
// Plain songs (YM2!/YM3!/YM3b) render one slice per frame; effect songs (YM5!/YM6!) cut each
// frame into slices at the effect events, with the frame length kept exactly in floating point.
// For a renderer that runs the slices itself, the events up to the frame's end go into one
// slice instead, each as a chip write at the unit at which its own slice would have begun.
// The song's bytes and layout come from the parser; nothing is read outside them.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "music/ymchip.h"
#include "music/ymrates.h"
#include "music/ymrender.h"
#include "music/ymsong.h"

class CYmSequencer : private CYmRenderer::SliceSource {
 public:
  // `mode` is the engine's render mode, read whenever units are counted.
  CYmSequencer(CYmChip& chip, CYmRenderer& renderer, const CYmRates& rates, const RenderMode& mode);

  // The song to play: the parser's layout of `data` (which must outlive the song), or none.
  void SetSong(const ParsedSong& song, const std::uint8_t* data, std::int32_t size);
  void ForgetSong();
  bool HasSong() const { return Data != nullptr; }

  // Back to the first frame, effects idle; with `counts` also FramesPlayed 0 and Ended clear.
  void Rewind(bool counts);
  // Quantities held in the old unit times `factor`, after a change of render mode.
  void ConvertUnits(double factor);
  // Fills the renderer's buffer (OutCount values, fewer when the song ends).
  void FillBuffer();

  void SetLoop(bool on) { Looping.store(on, std::memory_order_relaxed); }
  bool Loops() const { return Looping.load(std::memory_order_relaxed); }
  bool Ended() const { return Ended_.load(std::memory_order_relaxed); }
  std::uint32_t FramesPlayed() const { return FramesPlayed_; }  // held at the length while looping

 private:
  enum EffectKind : std::uint8_t { fxSid = 0, fxDigiDrum = 1, fxSinusSid = 2, fxSyncBuzzer = 3 };

  // One timer effect of a YM5!/YM6! song. Voice 0 means idle; an active slot has Period > 0.
  struct EffectSlot {
    std::uint8_t Voice = 0;     // 1..3 for voices A..C
    std::uint8_t Kind = fxSid;  // EffectKind
    std::uint8_t Prescale = 0;  // timer prescaler index 0..7
    std::uint8_t Param = 0;     // SID level, drum number or envelope shape
    std::int32_t DrumPos = 0;   // next sample index of a digidrum
    std::uint8_t Toggle = 0;    // last SID level written
    std::int32_t Phase = 0;     // sinus-SID position 0..7
    double Elapsed = 0;         // units since the last event
    double Period = 0;          // units between events
  };

  bool EffectSong() const { return Format == sfYm5 || Format == sfYm6; }
  double FrameLength() const;  // units per frame
  bool EndTest();
  bool FramesExhausted() const;
  bool AfterSlice() override;
  bool PrepareSlice();
  void WrapFramePos();
  void UploadFrame();
  void StorePeriods();
  void StoreEnvelope();
  void FinishFrame();
  std::uint8_t FrameByte(int r) const;
  void DecodeYm5Frame();
  void DecodeYm6Frame();
  void SetTimerPeriod(EffectSlot& slot, std::uint8_t count);
  void FireEvent(EffectSlot& slot);
  void Emit(std::uint8_t reg, std::uint8_t value);
  static std::uint64_t FixedUnits(double units);
  void ScheduleSlice(double frameLength);
  void ScheduleWrites(double frameLength);
  bool SongGoesOn() const;

  CYmChip& Chip;
  CYmRenderer& Renderer;
  const CYmRates& Rates;
  const RenderMode& Mode;

  // The song.
  const std::uint8_t* Data = nullptr;
  std::int32_t Size = 0;
  YmFormat Format = sfYm3;
  bool Interleaved = true;
  std::int32_t FrameCount = 0;
  std::int32_t FrameDataOffset = 0;
  std::int32_t LoopFrame = 0;
  std::int32_t LengthFrames = 0;
  std::vector<DigiDrum> DigiDrums;

  // Where it plays.
  std::int32_t FramePos = 0;  // frame index, or byte offset of the frame for YM5/YM6 frame by frame
  std::uint32_t FramesPlayed_ = 0;
  std::atomic<bool> Looping{false};
  std::atomic<bool> Ended_{false};
  double FrameAcc = 0;            // units rendered since the last frame was decoded
  std::uint64_t SliceAmount = 0;  // 32.32
  EffectSlot Slot1, Slot2;
  bool ResumedSlice = false;      // the slice being rendered was cut off by the last buffer
  std::uint32_t WriteAt = 0;      // units into the slice of the events being fired; 0: fire now
  // Never filled: no levels are defined for it, so a sinus-SID voice stays silent rather than
  // play invented ones.
  std::uint8_t SinusTable[16 * 8] = {};
};
