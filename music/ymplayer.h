// ymplayer.h: CYmEngine, the music player: loads a level's song and streams it to a wave-out
// device through two alternating buffers.
//
// While one buffer plays, the other is queued behind it; each buffer the device hands back is
// refilled by the frame sequencer on the layer's notification thread and queued again. A song
// that does not loop stops the player by itself once its last buffer has played.
//
// Threads: every public operation runs on one thread (the game's GUI thread), which also makes
// the first two fills inside Play. Refills run on the wave-out layer's notification thread;
// the self-stop at the end of a song runs on the player's own stopper thread. Volume and loop
// changes take effect for what is rendered afterwards; the buffers already queued (up to
// about 0.74 s) play as they were.
//
// Errors: a failed device step raises WaveOutError, whose message is "[" + step label + "]",
// CR LF, and the layer's text for the error code.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>

#include "music/ymcore.h"
#include "platform/audio/waveout.h"

// A wave-out step of Play or Stop failed.
class WaveOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CYmEngine {
 public:
  // The player's defaults (CYmCore's); `waveOut` is the device it streams to.
  explicit CYmEngine(std::unique_ptr<WaveOut> waveOut = MakeSdlWaveOut());
  ~CYmEngine();  // Stop, swallowing its errors; the device is closed in any case
  CYmEngine(const CYmEngine&) = delete;
  CYmEngine& operator=(const CYmEngine&) = delete;

  // Stop, then unpack and parse the packed song; true when unpacking succeeded. Playback is
  // not restarted. Raises what Stop raises (the song is then left as it was).
  bool LoadSong(std::span<const std::uint8_t> levelStream);
  // The same for a song that is already unpacked (a raw YM file).
  bool LoadUnpackedSong(std::span<const std::uint8_t> song);

  // Starts the loaded song from its first frame. Does nothing without a playable song or
  // while playing.
  void Play();
  // Stops streaming and closes the device; returns when both buffers are back. Does nothing
  // while not playing.
  void Stop();

  void SetVolume(std::uint8_t volume);  // 0..255, for what is rendered from now on
  void SetLoop(bool on);
  std::uint8_t Volume() const;
  bool IsPlaying() const;

  const CYmSong& Song() const;  // title, author, frames of the loaded song
  YmFormat SongFormat() const;
  bool SongLoaded() const;
  const std::string& SongProblem() const;

  // The completion call of the wave-out layer (its notification thread).
  void OnWaveDone(WaveMessage message, WaveHeader* header);
  // Throws WaveOutError for a failed step.
  [[noreturn]] void RaiseWaveError(const std::string& label, WaveResult code) const;

 private:
  static void WaveDoneCallback(void* instance, WaveMessage message, WaveHeader* header);
  void StopLocked();  // Stop's steps, with ControlLock held
  WaveHeader& SetUpHeader(int index);
  std::uint32_t FilledBytes() const;  // bytes the last fill wrote
  bool IsReturned(int index) const;
  void MarkReturned(int index);
  void RequestSelfStop();
  void StopperLoop();

  CYmCore Core;
  WaveHeader Headers[2];  // Headers[i] describes Core's buffer i; User is the Returned flag
  std::atomic<bool> IsPlaying_{false};
  // Set while Play fills its two buffers: the first refill waits for it to clear.
  std::atomic<bool> Filling{false};
  // Set while a notification may render or requeue: Stop waits for it before resetting.
  std::atomic<bool> Refilling{false};
  std::atomic<std::uint64_t> Session{0};  // counts Play calls that opened the device

  std::mutex ControlLock;  // Play, Stop and the self-stop, one at a time

  // The stopper thread: runs the stop at the end of a song that does not loop.
  std::mutex StopperMutex;
  std::condition_variable StopperWake;
  bool StopRequested = false;
  std::uint64_t StopSession = 0;
  bool StopperQuit = false;
  std::thread Stopper;

  std::unique_ptr<WaveOut> Device;  // declared last: destroyed before the buffers it plays
};
