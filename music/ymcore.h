// ymcore.h: the song, chip and sequencer state that the player streams from.
//
// CYmCore is everything of the music engine but the sound device: it loads a packed song
// (unpacker and parser), holds the YM2149 emulator and the frame sequencer, and fills one of
// its two output buffers per FrameStepper call. CYmEngine (ymplayer.h) owns one and streams
// its buffers through the wave-out layer; kvx render and the tests drive it directly.
//
// Threads: every operation runs on the thread that owns the core, except FrameStepper, which
// the player calls from the audio notification thread while streaming, and SetVolume/SetLoop,
// which may run on the GUI thread meanwhile (levels and the loop flag are read atomically).
//
// Songs are never trusted. Whatever a song holds, nothing is read outside the unpacked data,
// the drum samples or the tables:
// - data shorter than the magic, header, additional data, digidrums, texts or frames it
//   announces (also a negative frame count) loads as sfUnknown, never played, with the reason
//   in SongProblem; a YM3b song needs at least its magic and loop field (8 bytes);
// - a loop frame with the top bit set, or at or past the frame count, plays from frame 0;
// - a song without frames keeps its format, and the steppers treat it as ended even while
//   looping: its first fill yields no values;
// - a digidrum effect naming a drum the song does not have, or an empty drum, ends at its
//   first event without writing the volume register;
// - a volume register above 15 in fixed-volume mode (left there by an effect) plays its low
//   4 bits; once Ended is set every further FrameStepper yields nothing until ResetChip.
//
// The implementation is split by subject: ymsong.cpp (song parsing), ymchip.cpp (the YM2149
// emulator and its renderers), sequencer.cpp (frame steppers and timer effects), ymcore.cpp
// (construction, loading, the public face).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "music/decruncher.h"
#include "music/ymsong.h"

enum RenderMode : std::uint8_t { rmAveraged = 0, rmDirect = 1 };

class CYmCore {
 public:
  // Bytes of one output buffer: 32,640 16-bit values or 65,280 8-bit values.
  static constexpr int BufferBytes = 65280;

  CYmCore();  // the player's construction defaults (rates, pans, volume 255, rmAveraged)
  ~CYmCore();
  CYmCore(const CYmCore&) = delete;
  CYmCore& operator=(const CYmCore&) = delete;

  // Unpacks and parses a packed song ("-lh5-" member under a level-0 style header); false when
  // unpacking failed. The caller has stopped playback.
  bool LoadSong(std::span<const std::uint8_t> levelStream);
  // The same for song data that is already unpacked (raw YM files in the tool and tests).
  bool LoadUnpackedSong(std::span<const std::uint8_t> song);

  const CYmSong& Song() const;
  bool SongLoaded() const;
  YmFormat SongFormat() const;

  // Rewinds the song and clears the chip; `playing` is the player's IsPlaying (when false the
  // render state is reset too, FramesPlayed = 0, Ended cleared, buffer 0 made current).
  void ResetChip(bool playing);
  void SelectOutBuffer(int index);          // 0 or 1: the buffer the next FrameStepper fills
  std::uint8_t* BufferData(int index);      // BufferBytes bytes
  void FrameStepper();                      // fills the current buffer; see OutCount
  std::uint16_t OutCount() const;           // values written by the last FrameStepper call
  bool Ended() const;

  int Capacity() const;                     // values per buffer for the current Bits
  int Bits() const;
  int Channels() const;

  void SetVolume(std::uint8_t volume);      // Volume, then BuildLevelTables
  std::uint8_t Volume() const;
  void SetLoop(bool on);
  bool Looping() const;

  // For the tool and tests: another output configuration (mode, 1 or 2 channels, 8 or 16 bits),
  // applied as if the defaults had chosen it.
  void ConfigureOutput(RenderMode mode, int channels, int bits);

  // Why the last loaded song is sfUnknown ("" when it is playable or none was loaded): an
  // unknown magic, or data too short for what its header announces.
  const std::string& SongProblem() const;
  // The loaded song's digidrums (YM5!/YM6!), their samples already converted to chip levels.
  std::span<const DigiDrum> SongDrums() const;

  // Tests only: render averaged modes with the plain tick-by-tick loop instead of the
  // event-skipping one. Both produce the same values; the plain one is the reference.
  void SetReferenceRendering(bool on);

 private:
  friend struct CYmCoreProbe;  // white-box access for the unit tests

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

  using Routine = void (CYmCore::*)();

  // Song loading (ymsong.cpp).
  void ParseSong(std::uint8_t* data, std::int32_t size);
  void ForgetSong();

  // The emulator (ymchip.cpp).
  void WriteMixer(std::uint8_t v);
  void WriteVolume(int voice, std::uint8_t v);
  void WriteEnvelopeShape(std::uint8_t shape);
  void ApplyEnvelopeStep();
  void ResetRender();
  void SetChipClock(std::int32_t hz);
  void DeriveFrameSamples();
  void BuildLevelTables();
  void SetRenderMode(RenderMode mode);
  void SelectRenderer();
  void ChipTick();
  void ChipAdvance();
  template <int Ch> void MixVoices();  // MixStereo (Ch 2) or MixMono
  template <RenderMode M, int Ch, int Width> void RenderPlain();
  template <int Ch, int Width> void RenderEvents();
  template <int Ch, int Width> friend class EventCore;
  template <int Ch, int Width> void AppendSample(std::int32_t left, std::int32_t right);

  // The frame sequencer (sequencer.cpp).
  bool EndTest();
  bool FramesExhausted() const;
  void StepSong();
  bool AfterSlice();
  bool PrepareSlice();
  void WrapFramePos();
  void UploadFrame();
  std::uint8_t FrameByte(int r) const;
  void DecodeYm5Frame();
  void DecodeYm6Frame();
  void SetTimerPeriod(EffectSlot& slot, std::uint8_t count);
  void FireEvent(EffectSlot& slot);
  void ScheduleSlice();

  // What the sequencer changed in the chip since the renderer last looked (Changed bits).
  enum : std::uint8_t {
    ChangedVolumeA = 1,  // B and C are the next two bits
    ChangedEnvelope = 8,  // the envelope was restarted
    ChangedAll = 16,      // a frame was uploaded or decoded
  };

  // The loaded song.
  CYmSong Song_;
  CYmDecruncher Decruncher;
  std::vector<std::uint8_t> RawSong;       // an unpacked song handed in by LoadUnpackedSong
  std::uint8_t* SongData = nullptr;        // the unpacked song in use (Decruncher's or RawSong)
  std::int32_t SongSize = 0;
  YmFormat SongFormat_ = sfYm3;
  std::int32_t FrameCount = 0;
  std::int32_t FrameDataOffset = 0;
  std::int32_t LoopFrame = 0;
  std::int32_t LengthFrames = 0;
  std::vector<DigiDrum> DigiDrums;
  bool SongLoaded_ = false;
  std::string Problem;

  // Output.
  // Held as 16-bit values, so that the renderers' 16-bit stores need not be treated as writes to
  // any object (as byte stores are); handed out as bytes.
  std::unique_ptr<std::int16_t[]> Buffers[2];
  std::uint8_t* OutBuffer = nullptr;
  std::uint16_t OutCount_ = 0;

  // Configuration and derived rates.
  std::uint16_t SampleRate = 0;
  std::uint32_t Clock = 0;
  int Bits_ = 0;
  int Channels_ = 0;
  int Capacity_ = 0;
  RenderMode Mode = rmAveraged;
  std::uint8_t Pan[3][2] = {};
  std::uint8_t Volume_ = 0;
  std::uint32_t TickStep = 0;
  std::uint32_t TimerClock = 0;
  std::int32_t PlayerRate = 0;   // millihertz
  double FrameTicksExact = 0;
  std::uint32_t FrameTicks = 0;
  double FrameSamplesExact = 0;
  std::uint32_t FrameSamples = 0;

  // Chip registers and generators.
  std::uint8_t Regs[14] = {};
  bool ToneOn[3] = {};
  bool NoiseOn[3] = {};
  bool FixedVolume[3] = {};
  std::uint32_t ToneCount[3] = {};  // 16.16, upper half counts ticks
  std::uint8_t ToneOut[3] = {};
  std::uint32_t NoiseCount = 0;     // 16.16
  std::uint32_t NoiseShift = 0;     // 17-bit shift register, output bit 16
  std::uint64_t EnvCount = 0;       // 32.32
  std::int16_t EnvLevel = 0;
  std::uint8_t EnvRunning = 0;
  std::uint8_t EnvStepper = 0;      // stepping rule 0..7 of the current shape
  // Per voice and side (A left, A right, B left, ...), the value added at each level; rebuilt
  // by SetVolume on another thread while rendering, so every entry is read and written whole.
  std::atomic<std::int32_t> VoiceLevels[6][32];

  // Render state.
  std::uint32_t SampleThreshold = 0;  // 16.16
  std::uint8_t SubTicks = 0;
  std::int32_t AccLeft = 0;
  std::int32_t AccRight = 0;
  std::uint64_t SliceTarget = 0;      // 32.32
  std::uint32_t SliceDone = 0;
  bool BufferFull = false;
  Routine Renderer = nullptr;
  bool RendererChains = false;  // the Renderer can run the following slices itself (AfterSlice)
  bool Chaining = false;        // it does so: set while a stepper runs
  bool ReferenceRendering = false;

  // Sequencer state.
  bool HasStepper = false;            // a playable kind; none for sfUnknown
  std::int32_t FramePos = 0;
  std::uint32_t FramesPlayed = 0;
  std::atomic<bool> Looping_{false};
  std::atomic<bool> Ended_{false};
  double FrameAcc = 0;
  std::uint64_t SliceAmount = 0;      // 32.32
  EffectSlot Slot1, Slot2;
  bool ResumedSlice = false;          // the slice being rendered was cut off by the last buffer
  std::uint8_t Changed = 0;
  // Never filled: no levels are defined for it, so a sinus-SID voice stays silent rather than
  // play invented ones.
  std::uint8_t SinusTable[16 * 8] = {};
};
