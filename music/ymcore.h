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
// CONTRACT (public part fixed; the music-core implementation owns everything private).
#pragma once

#include <cstdint>
#include <span>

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
};
