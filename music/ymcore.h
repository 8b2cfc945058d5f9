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
// The parts, each a class of its own: the song parser (ymsong.h), the rates (ymrates.h), the
// chip (ymchip.h), the mixer (ymmixer.h), the renderers (ymrender.h; the averaged fast one in
// eventrender.cpp) and the frame sequencer with its timer effects (sequencer.h). CYmCore owns
// the song's bytes and the two buffers and wires the parts together.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "music/decruncher.h"
#include "music/sequencer.h"
#include "music/ymchip.h"
#include "music/ymmixer.h"
#include "music/ymrates.h"
#include "music/ymrender.h"
#include "music/ymsong.h"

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

  // The parts, to look at (the tool and tests).
  const CYmChip& Chip() const { return Chip_; }
  const CYmMixer& Mixer() const { return Mixer_; }
  const CYmRates& Rates() const { return Rates_; }
  const CYmRenderer& Renderer() const { return Renderer_; }
  std::uint32_t FramesPlayed() const { return Sequencer_.FramesPlayed(); }  // held at the length while looping

  // Tests only: render averaged modes with the plain tick-by-tick loop instead of the
  // event-skipping one. Both produce the same values; the plain one is the reference.
  void SetReferenceRendering(bool on);

 private:
  // Song loading, through the parser of ymsong.h.
  void ParseSong(std::uint8_t* data, std::int32_t size);
  void ForgetSong();

  // Rendering, through the renderers of ymrender.h.
  void ResetRender();
  void SetChipClock(std::int32_t hz);  // Rates_.SetChipClock, and the sample threshold with it
  void SetRenderMode(RenderMode mode);
  void SelectRenderer();

  // The loaded song.
  CYmSong Song_;
  CYmDecruncher Decruncher;
  std::vector<std::uint8_t> RawSong;       // an unpacked song handed in by LoadUnpackedSong
  std::uint8_t* SongData = nullptr;        // the unpacked song in use (Decruncher's or RawSong)
  std::int32_t SongSize = 0;
  YmFormat SongFormat_ = sfYm3;
  std::vector<DigiDrum> DigiDrums;
  bool SongLoaded_ = false;
  std::string Problem;

  // Output.
  // Held as 16-bit values, so that the renderers' 16-bit stores need not be treated as writes to
  // any object (as byte stores are); handed out as bytes.
  std::unique_ptr<std::int16_t[]> Buffers[2];

  // Configuration and derived rates.
  CYmRates Rates_;
  RenderMode Mode = rmAveraged;

  CYmChip Chip_;
  CYmMixer Mixer_;

  CYmRenderer Renderer_{Chip_, Mixer_, Rates_};
  bool ReferenceRendering = false;

  CYmSequencer Sequencer_{Chip_, Renderer_, Rates_, Mode};
};
