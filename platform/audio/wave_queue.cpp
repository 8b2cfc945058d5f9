// wave_queue.cpp: queued headers, their flags and the notification thread.
#include "platform/audio/wave_queue.h"

#include <algorithm>
#include <utility>

// The derived fields must agree too: BlockAlign is 2 channels of 2 bytes, 4, and AvgBytesPerSec is
// 44100 * 4 = 176400. A format that is right except for one of these is refused.
bool IsPlayableFormat(const WaveFormat& format) {
  return format.FormatTag == 1 && format.Channels == 2 && format.SamplesPerSec == WaveOutSampleRate &&
         format.BitsPerSample == 16 && format.BlockAlign == 4 &&
         format.AvgBytesPerSec == WaveOutSampleRate * 4;
}

std::string WaveErrorText(WaveResult code) {
  switch (code) {
    case WaveOk: return "The operation completed successfully.";
    case WaveErrUnspecified: return "The sound output failed for an unknown reason.";
    case WaveErrNoDevice: return "No sound output device could be opened.";
    case WaveErrAllocated: return "The sound output device is already open.";
    case WaveErrInvalidHandle: return "The sound output device is not open.";
    case WaveErrBadFormat: return "The sound output device cannot play this format.";
    case WaveErrStillPlaying: return "Sound buffers are still queued with the output device.";
    case WaveErrUnprepared: return "The sound buffer has not been prepared.";
    case WaveErrInvalidParam: return "An invalid sound buffer was passed to the output device.";
    case WaveErrNoMemory: return "There is not enough memory for the sound output.";
    default: return "Unknown sound output error " + std::to_string(code) + ".";
  }
}

// ---- WaveDispatcher ----

WaveDispatcher::WaveDispatcher(std::function<void()> housekeeping)
    : Housekeeping(std::move(housekeeping)), Thread([this] { Run(); }) {}

WaveDispatcher::~WaveDispatcher() { Stop(); }

// May be called again: a call from the notification thread only sets the flag and leaves the
// thread joinable, so a later call from another thread, such as the destructor's, gets past the
// early return and joins it.
void WaveDispatcher::Stop() {
  {
    std::lock_guard<std::mutex> guard(Mutex);
    if (Stopping && !Thread.joinable()) return;
    Stopping = true;
  }
  Wake.notify_all();
  // A thread cannot join itself.
  if (Thread.joinable() && !OnNotificationThread()) Thread.join();
}

// Undelivered counts this queue's entries in Pending, so DrainLocked can wait on it without
// searching the deque. The two must change together under the lock.
void WaveDispatcher::PostLocked(WaveQueue* queue, WaveHeader* header) {
  Pending.push_back({queue, header});
  ++queue->Undelivered;
  Wake.notify_one();
}

// The earlier time wins: with a run due at 3 s, a request for 5 s leaves it at 3 s, and one for 2
// s moves it forward. Either way it runs once.
void WaveDispatcher::ScheduleHousekeepingLocked(Clock::time_point when) {
  if (!HousekeepingDue || when < HousekeepingTime) HousekeepingTime = when;
  HousekeepingDue = true;
  Wake.notify_one();
}

// Erasing the entries keeps Pending from holding pointers to a queue about to be destroyed.
// Entries of other queues keep their order.
void WaveDispatcher::DetachLocked(WaveQueue* queue, std::unique_lock<std::mutex>& lock) {
  auto dropped = std::remove_if(Pending.begin(), Pending.end(),
                                [queue](const Completion& c) { return c.Queue == queue; });
  Pending.erase(dropped, Pending.end());
  queue->Undelivered = 0;
  // On the notification thread the running call may be the caller's own, which could not end while
  // this waited for it.
  if (!OnNotificationThread()) Delivered.wait(lock, [queue] { return !queue->Delivering; });
}

void WaveDispatcher::DrainLocked(WaveQueue* queue, std::unique_lock<std::mutex>& lock) {
  if (OnNotificationThread() || Stopping) {
    // The thread that would deliver them is the caller (or is gone): they can never be made.
    DetachLocked(queue, lock);
    return;
  }
  Delivered.wait(lock, [queue] { return queue->Undelivered == 0 && !queue->Delivering; });
}

// Each turn does one piece of work and then checks Stopping again. Completions go first;
// housekeeping runs only when Pending is empty.
void WaveDispatcher::Run() {
  std::unique_lock<std::mutex> lock(Mutex);
  for (;;) {
    if (Stopping) break;
    if (!Pending.empty()) {
      Completion next = Pending.front();
      Pending.pop_front();
      WaveQueue* queue = next.Queue;
      // Lowered in the same hold of the lock that sets Delivering, so DrainLocked never sees both
      // clear before the call is made.
      --queue->Undelivered;
      queue->Delivering = true;
      // Copied under the lock, because Close or ForceClose may clear the fields once it is
      // released.
      WaveOutCallback callback = queue->Callback;
      void* instance = queue->Instance;
      // The callback may call Write, Reset or Close, which lock this same non-recursive mutex.
      lock.unlock();
      if (callback) callback(instance, WaveMessage::Done, next.Header);
      lock.lock();
      queue->Delivering = false;
      Delivered.notify_all();
      continue;
    }
    if (HousekeepingDue && Clock::now() >= HousekeepingTime) {
      // Cleared before the call, so that a time scheduled while housekeeping runs is kept.
      HousekeepingDue = false;
      if (Housekeeping) {
        lock.unlock();
        Housekeeping();
        lock.lock();
      }
      continue;
    }
    if (HousekeepingDue)
      Wake.wait_until(lock, HousekeepingTime);
    else
      Wake.wait(lock);
  }
  // Whoever waits for a completion now would wait forever; let them see none is coming.
  for (const Completion& c : Pending) c.Queue->Undelivered = 0;
  Pending.clear();
  Delivered.notify_all();
}

// ---- WaveQueue ----

WaveQueue::~WaveQueue() { ForceClose(); }

WaveResult WaveQueue::Open(const WaveFormat& format, WaveOutCallback callback, void* instance) {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  if (IsOpen) return WaveErrAllocated;
  if (!IsPlayableFormat(format)) return WaveErrBadFormat;
  IsOpen = true;
  Callback = callback;
  Instance = instance;
  Playing.clear();
  FrontOffset = 0;
  return WaveOk;
}

WaveResult WaveQueue::Prepare(WaveHeader& header) {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  if (!IsOpen) return WaveErrInvalidHandle;
  if (header.Flags.load() & WaveInQueue) return WaveErrStillPlaying;
  header.Flags.fetch_or(WavePrepared);
  return WaveOk;
}

// The queue keeps a pointer to the header, not a copy, so header and data must stay alive until
// handed back.
WaveResult WaveQueue::Write(WaveHeader& header) {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  if (!IsOpen) return WaveErrInvalidHandle;
  std::uint32_t flags = header.Flags.load();
  if (!(flags & WavePrepared)) return WaveErrUnprepared;
  if (flags & WaveInQueue) return WaveErrStillPlaying;
  // Whole 4-byte frames only: 6 bytes are refused, while a length of 0 passes even with null Data.
  if (header.BufferLength % 4 != 0 || (header.BufferLength > 0 && !header.Data))
    return WaveErrInvalidParam;
  header.Flags.store((flags & ~WaveDone) | WaveInQueue);
  Playing.push_back(&header);
  // An empty buffer is played at once.
  if (header.BufferLength == 0 && Playing.size() == 1) FinishFrontLocked();
  return WaveOk;
}

WaveResult WaveQueue::Unprepare(WaveHeader& header) {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  if (!IsOpen) return WaveErrInvalidHandle;
  if (header.Flags.load() & WaveInQueue) return WaveErrStillPlaying;
  header.Flags.fetch_and(~WavePrepared);
  return WaveOk;
}

// Returns once the completions are posted, without waiting for the calls. The queue stays open,
// and a partly played front buffer is handed back like the rest.
WaveResult WaveQueue::Reset() {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  if (!IsOpen) return WaveErrInvalidHandle;
  while (!Playing.empty()) {
    WaveHeader* header = Playing.front();
    Playing.pop_front();
    HandBackLocked(header);
  }
  // A leftover offset would make the next buffer written start partway through, or underflow the
  // remaining length if it is shorter.
  FrontOffset = 0;
  return WaveOk;
}

WaveResult WaveQueue::Close() {
  std::unique_lock<std::mutex> lock(Dispatcher.Lock());
  if (!IsOpen) return WaveErrInvalidHandle;
  if (!Playing.empty()) return WaveErrStillPlaying;
  // Callback and Instance must stay set until this returns, since Run reads them from the queue
  // for each completion. The wait releases the lock meanwhile.
  Dispatcher.DrainLocked(this, lock);
  IsOpen = false;
  Callback = nullptr;
  Instance = nullptr;
  return WaveOk;
}

// Also works on a queue already closed, as when a destructor follows Close. Dropped headers lose
// WaveInQueue but do not gain WaveDone.
void WaveQueue::ForceClose() {
  std::unique_lock<std::mutex> lock(Dispatcher.Lock());
  for (WaveHeader* header : Playing) header->Flags.fetch_and(~WaveInQueue);
  Playing.clear();
  FrontOffset = 0;
  Dispatcher.DetachLocked(this, lock);
  IsOpen = false;
  Callback = nullptr;
  Instance = nullptr;
}

// Playing must not be empty. With lengths 4096, 0, 0, 4096 queued, finishing the first hands back
// three headers and leaves the last at the front, so ConsumeLocked finds data there.
void WaveQueue::FinishFrontLocked() {
  WaveHeader* header = Playing.front();
  Playing.pop_front();
  FrontOffset = 0;
  HandBackLocked(header);
  // Empty buffers behind it take no time to play.
  while (!Playing.empty() && Playing.front()->BufferLength == 0) {
    header = Playing.front();
    Playing.pop_front();
    HandBackLocked(header);
  }
}

void WaveQueue::HandBackLocked(WaveHeader* header) {
  std::uint32_t flags = header->Flags.load();
  // Flags 0x12 (prepared, queued) become 0x03 (prepared, done). This comes before posting, so the
  // completion call can write the same header again without getting WaveErrStillPlaying.
  header->Flags.store((flags & ~WaveInQueue) | WaveDone);
  Dispatcher.PostLocked(this, header);
}
