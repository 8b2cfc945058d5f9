// wave_queue.h: the queue, flag and completion logic shared by the wave-out backends.
//
// A WaveDispatcher is one notification thread with one mutex; the WaveQueues of a backend
// share it. A WaveQueue is the state of one wave-out handle (open, queued headers, how much
// of the front one has played); a backend feeds it from its playback and it posts every
// finished header to the dispatcher, whose thread makes the completion call.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/audio/waveout.h"

class WaveQueue;

class WaveDispatcher {
 public:
  using Clock = std::chrono::steady_clock;

  // `housekeeping` runs on the notification thread, without the lock, when a time set by
  // ScheduleHousekeepingLocked has come.
  explicit WaveDispatcher(std::function<void()> housekeeping = {});
  ~WaveDispatcher();  // stops the thread; completions not yet delivered are dropped
  WaveDispatcher(const WaveDispatcher&) = delete;
  WaveDispatcher& operator=(const WaveDispatcher&) = delete;

  std::mutex& Lock() { return Mutex; }
  bool OnNotificationThread() const { return std::this_thread::get_id() == Thread.get_id(); }
  void Stop();

  // With Lock held.
  void PostLocked(WaveQueue* queue, WaveHeader* header);
  void ScheduleHousekeepingLocked(Clock::time_point when);
  // Drops the completions of `queue` not yet delivered and, unless called from the
  // notification thread, waits until none of its completion calls is running.
  void DetachLocked(WaveQueue* queue, std::unique_lock<std::mutex>& lock);
  // Waits until `queue` has no completion left to deliver or running.
  void DrainLocked(WaveQueue* queue, std::unique_lock<std::mutex>& lock);

 private:
  struct Completion {
    WaveQueue* Queue;
    WaveHeader* Header;
  };
  void Run();

  std::mutex Mutex;
  std::condition_variable Wake;       // the notification thread waits for work
  std::condition_variable Delivered;  // Close waits for its completions to be made
  std::deque<Completion> Pending;
  std::function<void()> Housekeeping;
  bool HousekeepingDue = false;
  Clock::time_point HousekeepingTime;
  bool Stopping = false;
  std::thread Thread;
};

class WaveQueue {
 public:
  explicit WaveQueue(WaveDispatcher& dispatcher) : Dispatcher(dispatcher) {}
  ~WaveQueue();  // as ForceClose
  WaveQueue(const WaveQueue&) = delete;
  WaveQueue& operator=(const WaveQueue&) = delete;

  // The wave-out operations; each takes the dispatcher's lock.
  WaveResult Open(const WaveFormat& format, WaveOutCallback callback, void* instance);
  WaveResult Prepare(WaveHeader& header);
  WaveResult Write(WaveHeader& header);
  WaveResult Unprepare(WaveHeader& header);
  WaveResult Reset();
  WaveResult Close();  // waits until the completions of this opening have been made
  // Closes whatever is queued without completion calls (for destructors).
  void ForceClose();

  // With the dispatcher's lock held.
  bool IsOpenLocked() const { return IsOpen; }
  std::size_t QueuedLocked() const { return Playing.size(); }
  std::size_t FrontRemainingLocked() const {
    return Playing.empty() ? 0 : Playing.front()->BufferLength - FrontOffset;
  }
  // Plays up to `bytes` of the queued buffers, oldest first: sink(data, count, outputOffset) is
  // called for each piece; every buffer played to its end is handed back. Returns the bytes
  // played, fewer when the queue runs dry.
  template <class Sink>
  std::size_t ConsumeLocked(std::size_t bytes, Sink&& sink) {
    std::size_t done = 0;
    while (done < bytes && !Playing.empty()) {
      WaveHeader* header = Playing.front();
      std::size_t count = header->BufferLength - FrontOffset;
      if (count > bytes - done) count = bytes - done;
      sink(header->Data + FrontOffset, count, done);
      FrontOffset += count;
      done += count;
      if (FrontOffset == header->BufferLength) FinishFrontLocked();
    }
    return done;
  }

 private:
  friend class WaveDispatcher;
  void FinishFrontLocked();
  void HandBackLocked(WaveHeader* header);

  WaveDispatcher& Dispatcher;
  bool IsOpen = false;
  WaveOutCallback Callback = nullptr;
  void* Instance = nullptr;
  std::deque<WaveHeader*> Playing;  // queued, in play order
  std::size_t FrontOffset = 0;      // bytes of Playing.front() already played
  int Undelivered = 0;              // completions posted, not yet made
  bool Delivering = false;          // a completion call is running
};

// True when `format` is the one format the layer plays.
bool IsPlayableFormat(const WaveFormat& format);
