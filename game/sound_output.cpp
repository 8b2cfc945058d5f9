// sound_output.cpp: the program's music player and sound-effect output.
//
// CYmEngine and the SDL sound-effect layer where the libraries provide them; otherwise silent
// stand-ins that keep the player's state.
#include "game/sound_output.h"

#if __has_include("platform/audio/soundeffects.h")
#include "platform/audio/soundeffects.h"
#define KELVARO_HAVE_SOUND_EFFECTS 1
#endif
#if __has_include("music/ymplayer.h")
#include "music/ymplayer.h"
#define KELVARO_HAVE_YM_PLAYER 1
#endif

namespace {

#ifdef KELVARO_HAVE_YM_PLAYER
class YmPlayer : public MusicPlayer {
 public:
  void SetLoop(bool on) override { Engine.SetLoop(on); }
  void SetVolume(std::uint8_t volume) override { Engine.SetVolume(volume); }
  std::uint8_t Volume() const override { return Engine.Volume(); }
  bool LoadSong(std::span<const std::uint8_t> levelStream) override {
    return Engine.LoadSong(levelStream);
  }
  void Play() override { Engine.Play(); }
  void Stop() override { Engine.Stop(); }
  bool IsPlaying() const override { return Engine.IsPlaying(); }

 private:
  CYmEngine Engine;
};
#endif

class SilentPlayer : public MusicPlayer {
 public:
  void SetLoop(bool on) override { Loop = on; }
  void SetVolume(std::uint8_t volume) override { Level = volume; }
  std::uint8_t Volume() const override { return Level; }
  bool LoadSong(std::span<const std::uint8_t>) override {
    Playing = false;
    return false;
  }
  void Play() override {}
  void Stop() override { Playing = false; }
  bool IsPlaying() const override { return Playing; }

 private:
  bool Loop = false;
  bool Playing = false;
  std::uint8_t Level = 255;
};

#ifdef KELVARO_HAVE_SOUND_EFFECTS
class SdlEffects : public SoundEffectOutput {
 public:
  ~SdlEffects() override { CloseIdleSoundDevice(); }
  void PlayWave(std::span<const std::uint8_t> wavImage) override { PlaySoundEffect(wavImage); }
};
#else
class SilentEffects : public SoundEffectOutput {
 public:
  void PlayWave(std::span<const std::uint8_t>) override {}
};
#endif

}  // namespace

std::unique_ptr<MusicPlayer> MakeMusicPlayer() {
#ifdef KELVARO_HAVE_YM_PLAYER
  return std::make_unique<YmPlayer>();
#else
  return std::make_unique<SilentPlayer>();
#endif
}
std::unique_ptr<SoundEffectOutput> MakeSoundEffectOutput() {
#ifdef KELVARO_HAVE_SOUND_EFFECTS
  return std::make_unique<SdlEffects>();
#else
  return std::make_unique<SilentEffects>();
#endif
}
