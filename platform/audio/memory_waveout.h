// memory_waveout.h: a wave-out handle without a sound card, for tests.
//
// Nothing plays by itself: PlayNext plays the oldest queued buffer whole (recording its bytes)
// and hands it back with its completion call on the handle's own notification thread, exactly
// as the SDL backend would. Any step can be told to fail once with a chosen code. All members
// may be called from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/wave_queue.h"
#include "platform/audio/waveout.h"

class MemoryWaveOut : public WaveOut {
 public:
  enum class Step { Open, Prepare, Write, Unprepare, Reset, Close };

  MemoryWaveOut();
  ~MemoryWaveOut() override;

  WaveResult Open(const WaveFormat& format, WaveOutCallback callback, void* instance) override;
  WaveResult Prepare(WaveHeader& header) override;
  WaveResult Write(WaveHeader& header) override;
  WaveResult Unprepare(WaveHeader& header) override;
  WaveResult Reset() override;
  WaveResult Close() override;
  std::string ErrorText(WaveResult code) const override;

  // The call of `step` after `skip` further calls of it fails with `code`, doing nothing.
  // Several steps may be armed at once; arming a step again replaces its failure.
  void FailStep(Step step, WaveResult code, int skip = 0);
  void ClearFailures();
  int Calls(Step step) const;  // calls made of `step`, failed ones included

  // Plays the oldest queued buffer whole; false when nothing is queued.
  bool PlayNext();
  // Waits until every completion call handed to the notification thread so far has returned.
  void WaitForCompletions();

  bool IsOpen() const;
  int Queued() const;
  int Opens() const;  // successful Open calls
  // Everything played since construction or ClearPlayed, unless recording is off.
  std::vector<std::uint8_t> Played() const;
  std::uint64_t PlayedBytes() const;  // counted even with recording off
  void ClearPlayed();
  void SetRecording(bool on);

 private:
  struct Failure {
    int Skip = 0;
    WaveResult Code = WaveOk;
  };
  // A failure armed for `step`, consumed; WaveOk when the call goes ahead. Counts the call.
  WaveResult TakeFailure(Step step);

  mutable std::mutex FailureLock;
  std::map<Step, Failure> Failures;
  std::map<Step, int> CallCounts;

  mutable WaveDispatcher Dispatcher;
  WaveQueue Queue{Dispatcher};
  // Guarded by Dispatcher.Lock().
  std::vector<std::uint8_t> Recorded;
  std::uint64_t RecordedBytes = 0;
  bool Recording = true;
  int OpenCount = 0;
};
