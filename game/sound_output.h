// sound_output.h: what the game window needs from the music player and the sound-effect layer.
//
// TForm1 talks to both through these small interfaces, so that the program uses the real
// player and effect layer while the GUI tests can watch (and fail) every call. All calls come
// from the GUI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

// The music player, in the shape of CYmEngine's public operations.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual void SetLoop(bool on) = 0;
  virtual void SetVolume(std::uint8_t volume) = 0;
  virtual std::uint8_t Volume() const = 0;
  // Stops any song that plays and loads the packed song; false when it can't be unpacked.
  virtual bool LoadSong(std::span<const std::uint8_t> levelStream) = 0;
  // Both throw an exception derived from std::runtime_error on a device error.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

// Plays a WAV image from memory without waiting; a new sound cuts off the one still playing.
// An empty image plays nothing. Failures are ignored.
class SoundEffectOutput {
 public:
  virtual ~SoundEffectOutput() = default;
  virtual void PlayWave(std::span<const std::uint8_t> wavImage) = 0;
};

// The player and the effect layer the program uses.
std::unique_ptr<MusicPlayer> MakeMusicPlayer();
std::unique_ptr<SoundEffectOutput> MakeSoundEffectOutput();
