// sdl_audio.cpp: the process's one SDL audio device, mixing the wave-out streams and the
// sound effect.
//
// SDL's dummy driver allows one open device per process, and a real sound server gains
// nothing from several, so every wave-out handle and the sound effects share one device. It
// is opened when the first of them needs it and closed a few seconds after the last one is
// done. The SDL audio callback only copies and mixes samples; handing finished buffers back
// (the completion calls) is the notification thread's work.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/audio/soundeffects.h"
#include "platform/audio/wave_queue.h"
#include "platform/audio/waveout.h"

namespace {

// Frames per SDL callback: 23 ms, short enough that a stopped stream falls silent at once.
constexpr int CallbackFrames = 1024;
// An idle device stays open this long, so that a burst of sound effects doesn't reopen it
// for each sound.
constexpr auto IdleCloseDelay = std::chrono::seconds(3);

class SdlMixer {
 public:
  static SdlMixer& Instance() {
    static SdlMixer mixer;
    return mixer;
  }

  WaveDispatcher& Dispatcher() { return Dispatcher_; }

  // Opens the SDL device if it is not open, then registers `stream` (when given) or starts
  // `effect`. On failure returns WaveErrNoDevice, and `why` says what SDL reported.
  WaveResult Attach(WaveQueue* stream, std::string& why) {
    std::lock_guard<std::mutex> device(DeviceMutex);
    if (WaveResult result = OpenDeviceLocked(why)) return result;
    std::lock_guard<std::mutex> guard(Dispatcher_.Lock());
    Streams.push_back(stream);
    return WaveOk;
  }

  void Detach(WaveQueue* stream) {
    std::lock_guard<std::mutex> guard(Dispatcher_.Lock());
    Streams.erase(std::remove(Streams.begin(), Streams.end(), stream), Streams.end());
    Dispatcher_.ScheduleHousekeepingLocked(WaveDispatcher::Clock::now() + IdleCloseDelay);
  }

  bool PlayEffect(std::vector<std::int16_t> samples) {
    std::vector<std::int16_t> previous;
    std::lock_guard<std::mutex> device(DeviceMutex);
    std::string why;
    if (!samples.empty() && OpenDeviceLocked(why) != WaveOk) return false;
    std::lock_guard<std::mutex> guard(Dispatcher_.Lock());
    previous.swap(Effect);  // freed after the lock is released
    Effect.swap(samples);
    EffectPos = 0;
    if (Effect.empty())
      Dispatcher_.ScheduleHousekeepingLocked(WaveDispatcher::Clock::now() + IdleCloseDelay);
    return !Effect.empty();
  }

  // Closes the device if nothing uses it; true when it is closed.
  bool CloseIfIdle() {
    std::lock_guard<std::mutex> device(DeviceMutex);
    SDL_AudioDeviceID closing = 0;
    {
      std::lock_guard<std::mutex> guard(Dispatcher_.Lock());
      if (Device == 0) return true;
      if (!Streams.empty() || EffectPos < Effect.size()) return false;
      closing = Device;
      Device = 0;
    }
    // Without the lock: the SDL audio thread may be waiting for it inside the callback, and
    // closing waits for that thread.
    SDL_CloseAudioDevice(closing);
    return true;
  }

 private:
  SdlMixer() : Dispatcher_([this] { CloseIfIdle(); }) {}

  ~SdlMixer() {
    Dispatcher_.Stop();
    std::lock_guard<std::mutex> device(DeviceMutex);
    if (Device != 0) SDL_CloseAudioDevice(Device);
    Device = 0;
    if (SdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  WaveResult OpenDeviceLocked(std::string& why) {
    if (Device != 0) return WaveOk;
    if (!SdlStarted) {
      SDL_SetMainReady();
      // Starting audio starts SDL's events, which would take over SIGINT and SIGTERM for an
      // event queue nobody reads; the program keeps its own signal handling.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return WaveErrNoDevice;
      }
      SdlStarted = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = WaveOutSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = CallbackFrames;
    wanted.callback = &SdlMixer::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the callback always
    // produces exactly WaveOutSampleRate 16-bit stereo.
    SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (opened == 0) {
      why = SDL_GetError();
      return WaveErrNoDevice;
    }
    {
      std::lock_guard<std::mutex> guard(Dispatcher_.Lock());
      Mix.assign(static_cast<std::size_t>(std::max<int>(obtained.samples, CallbackFrames)) * 2, 0);
    }
    // The device starts paused, so the callback cannot be running yet.
    SDL_PauseAudioDevice(opened, 0);
    Device = opened;
    return WaveOk;
  }

  static void SDLCALL Callback(void* userdata, Uint8* stream, int len) {
    static_cast<SdlMixer*>(userdata)->Render(stream, static_cast<std::size_t>(len));
  }

  void Render(Uint8* stream, std::size_t bytes) {
    std::lock_guard<std::mutex> guard(Dispatcher_.Lock());
    if (Mix.empty()) {
      std::memset(stream, 0, bytes);
      return;
    }
    while (bytes > 0) {
      std::size_t chunk = std::min(bytes, Mix.size() * 2);
      std::size_t values = chunk / 2;
      std::fill(Mix.begin(), Mix.begin() + static_cast<std::ptrdiff_t>(values), 0);
      for (WaveQueue* queue : Streams) {
        queue->ConsumeLocked(values * 2, [this](const std::uint8_t* data, std::size_t count,
                                                std::size_t offset) {
          for (std::size_t i = 0; i + 1 < count; i += 2) {
            std::int16_t value;
            std::memcpy(&value, data + i, 2);
            Mix[(offset + i) / 2] += value;
          }
        });
      }
      if (EffectPos < Effect.size()) {
        std::size_t count = std::min(values, Effect.size() - EffectPos);
        for (std::size_t i = 0; i < count; ++i) Mix[i] += Effect[EffectPos + i];
        EffectPos += count;
        if (EffectPos == Effect.size())
          Dispatcher_.ScheduleHousekeepingLocked(WaveDispatcher::Clock::now() + IdleCloseDelay);
      }
      for (std::size_t i = 0; i < values; ++i) {
        auto value = static_cast<std::int16_t>(std::clamp<std::int32_t>(Mix[i], -32768, 32767));
        std::memcpy(stream + i * 2, &value, 2);
      }
      if (chunk % 2) stream[chunk - 1] = 0;
      stream += chunk;
      bytes -= chunk;
    }
  }

  std::mutex DeviceMutex;  // opening and closing the SDL device; taken before the lock below
  SDL_AudioDeviceID Device = 0;
  bool SdlStarted = false;
  WaveDispatcher Dispatcher_;
  // Guarded by Dispatcher_.Lock().
  std::vector<WaveQueue*> Streams;
  std::vector<std::int32_t> Mix;
  std::vector<std::int16_t> Effect;  // the sound effect, WaveOutSampleRate 16-bit stereo
  std::size_t EffectPos = 0;
};

class SdlWaveOut : public WaveOut {
 public:
  SdlWaveOut() : Mixer(SdlMixer::Instance()), Queue(Mixer.Dispatcher()) {}
  ~SdlWaveOut() override {
    Mixer.Detach(&Queue);
    Queue.ForceClose();
  }

  WaveResult Open(const WaveFormat& format, WaveOutCallback callback, void* instance) override {
    if (Attached) return WaveErrAllocated;
    if (!IsPlayableFormat(format)) return WaveErrBadFormat;
    if (WaveResult result = Queue.Open(format, callback, instance)) return result;
    std::string why;
    if (WaveResult result = Mixer.Attach(&Queue, why)) {
      Queue.Close();
      std::lock_guard<std::mutex> guard(Mixer.Dispatcher().Lock());
      SdlReason = why;
      return result;
    }
    Attached = true;
    return WaveOk;
  }
  WaveResult Prepare(WaveHeader& header) override { return Queue.Prepare(header); }
  WaveResult Write(WaveHeader& header) override { return Queue.Write(header); }
  WaveResult Unprepare(WaveHeader& header) override { return Queue.Unprepare(header); }
  WaveResult Reset() override { return Queue.Reset(); }
  WaveResult Close() override {
    if (WaveResult result = Queue.Close()) return result;
    Mixer.Detach(&Queue);
    Attached = false;
    return WaveOk;
  }
  std::string ErrorText(WaveResult code) const override {
    std::string text = WaveErrorText(code);
    if (code == WaveErrNoDevice) {
      std::lock_guard<std::mutex> guard(Mixer.Dispatcher().Lock());
      if (!SdlReason.empty()) text += " SDL: " + SdlReason;
    }
    if (text.size() > 255) text.resize(255);
    return text;
  }

 private:
  SdlMixer& Mixer;
  WaveQueue Queue;
  bool Attached = false;
  std::string SdlReason;  // what SDL said when the device last failed to open
};

// The image as WaveOutSampleRate 16-bit stereo, or nothing when SDL can't read or convert it.
std::vector<std::int16_t> DecodeWav(std::span<const std::uint8_t> image) {
  std::vector<std::int16_t> samples;
  if (image.size() > static_cast<std::size_t>(INT32_MAX)) return samples;
  SDL_RWops* source = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  if (!source) return samples;
  SDL_AudioSpec sourceFormat{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(source, 1, &sourceFormat, &data, &length)) return samples;
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, sourceFormat.format, sourceFormat.channels, sourceFormat.freq,
                        AUDIO_S16SYS, 2, WaveOutSampleRate) >= 0) {
    cvt.len = static_cast<int>(length);
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) *
                                   static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), data, length);
    cvt.buf = work.data();
    bool converted = cvt.needed ? SDL_ConvertAudio(&cvt) == 0 : true;
    std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    if (converted) {
      samples.resize(bytes / 4 * 2);
      std::memcpy(samples.data(), work.data(), samples.size() * 2);
    }
  }
  SDL_FreeWAV(data);
  return samples;
}

}  // namespace

std::unique_ptr<WaveOut> MakeSdlWaveOut() { return std::make_unique<SdlWaveOut>(); }

bool PlaySoundEffect(std::span<const std::uint8_t> wavImage) {
  if (wavImage.empty()) {
    SdlMixer::Instance().PlayEffect({});
    return false;
  }
  std::vector<std::int16_t> samples = DecodeWav(wavImage);
  if (samples.empty()) return false;
  return SdlMixer::Instance().PlayEffect(std::move(samples));
}

bool CloseIdleSoundDevice() { return SdlMixer::Instance().CloseIfIdle(); }
