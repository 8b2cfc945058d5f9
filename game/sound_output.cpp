// sound_output.cpp: the program's music player and sound-effect output: CYmEngine and the SDL
// sound-effect layer behind the window's small interfaces.
#include "game/sound_output.h"

#include "music/ymplayer.h"
#include "platform/audio/soundeffects.h"

namespace {

// Forwards each call unchanged to the engine it owns, so an exception from Play or Stop reaches
// the window as it was thrown. The engine is destroyed together with this object.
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

class SdlEffects : public SoundEffectOutput {
 public:
  // The object holds no state of its own, as playing goes through a free function. The device is
  // therefore closed here, when the owner lets go of the output.
  ~SdlEffects() override { CloseIdleSoundDevice(); }
  void PlayWave(std::span<const std::uint8_t> wavImage) override { PlaySoundEffect(wavImage); }
};

}  // namespace

std::unique_ptr<MusicPlayer> MakeMusicPlayer() { return std::make_unique<YmPlayer>(); }
std::unique_ptr<SoundEffectOutput> MakeSoundEffectOutput() { return std::make_unique<SdlEffects>(); }
