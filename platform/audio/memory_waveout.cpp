// memory_waveout.cpp: the in-memory wave-out backend.
#include "platform/audio/memory_waveout.h"

// Stands in for a wave-out device by playing buffers into memory. Open, Prepare, Write, Unprepare,
// Reset and Close each ask TakeFailure first and reach Queue only if no armed failure is due.
// PlayNext then consumes the front buffer on request, and WaitForCompletions drains Dispatcher.
// FailureLock guards the armed failures and call counts, while Dispatcher's lock guards the open
// count and the recorded bytes.
MemoryWaveOut::MemoryWaveOut() = default;

MemoryWaveOut::~MemoryWaveOut() {
  // Goes straight to Queue, so a failure armed for Step::Close cannot get in the way of
  // destruction.
  Queue.ForceClose();
  Dispatcher.Stop();
}

// Counts the call, failed or not, then decides its fate. An armed failure fires once: with Skip 2,
// two calls pass, the third gets the code, and the fourth passes again.
WaveResult MemoryWaveOut::TakeFailure(Step step) {
  std::lock_guard<std::mutex> guard(FailureLock);
  ++CallCounts[step];
  auto armed = Failures.find(step);
  if (armed == Failures.end()) return WaveOk;
  if (armed->second.Skip > 0) {
    --armed->second.Skip;
    return WaveOk;
  }
  // Copied out first, because erasing invalidates the iterator.
  WaveResult code = armed->second.Code;
  Failures.erase(armed);
  return code;
}

WaveResult MemoryWaveOut::Open(const WaveFormat& format, WaveOutCallback callback, void* instance) {
  if (WaveResult failed = TakeFailure(Step::Open)) return failed;
  WaveResult result = Queue.Open(format, callback, instance);
  // Counts successful opens only, whereas Calls(Step::Open) includes the failed ones.
  if (result == WaveOk) {
    std::lock_guard<std::mutex> guard(Dispatcher.Lock());
    ++OpenCount;
  }
  return result;
}

WaveResult MemoryWaveOut::Prepare(WaveHeader& header) {
  if (WaveResult failed = TakeFailure(Step::Prepare)) return failed;
  return Queue.Prepare(header);
}

WaveResult MemoryWaveOut::Write(WaveHeader& header) {
  if (WaveResult failed = TakeFailure(Step::Write)) return failed;
  return Queue.Write(header);
}

WaveResult MemoryWaveOut::Unprepare(WaveHeader& header) {
  if (WaveResult failed = TakeFailure(Step::Unprepare)) return failed;
  return Queue.Unprepare(header);
}

WaveResult MemoryWaveOut::Reset() {
  if (WaveResult failed = TakeFailure(Step::Reset)) return failed;
  return Queue.Reset();
}

WaveResult MemoryWaveOut::Close() {
  if (WaveResult failed = TakeFailure(Step::Close)) return failed;
  return Queue.Close();
}

std::string MemoryWaveOut::ErrorText(WaveResult code) const { return WaveErrorText(code); }

void MemoryWaveOut::FailStep(Step step, WaveResult code, int skip) {
  std::lock_guard<std::mutex> guard(FailureLock);
  // Replaces a failure already armed for this step, along with its remaining skips.
  Failures[step] = Failure{skip, code};
}

// Disarms the failures but keeps the call counts.
void MemoryWaveOut::ClearFailures() {
  std::lock_guard<std::mutex> guard(FailureLock);
  Failures.clear();
}

int MemoryWaveOut::Calls(Step step) const {
  std::lock_guard<std::mutex> guard(FailureLock);
  auto found = CallCounts.find(step);
  return found == CallCounts.end() ? 0 : found->second;
}

// Consumes all that remains of the front buffer, or returns false when closed or empty. The lock
// is held throughout, as the Locked methods share it.
bool MemoryWaveOut::PlayNext() {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  if (!Queue.IsOpenLocked() || Queue.QueuedLocked() == 0) return false;
  Queue.ConsumeLocked(Queue.FrontRemainingLocked(),
                      [this](const std::uint8_t* data, std::size_t count, std::size_t) {
                        // The byte count grows even while recording is off.
                        RecordedBytes += count;
                        if (Recording) Recorded.insert(Recorded.end(), data, data + count);
                      });
  return true;
}

void MemoryWaveOut::WaitForCompletions() {
  // A unique_lock, because it is handed to DrainLocked, which can then release and retake it.
  std::unique_lock<std::mutex> lock(Dispatcher.Lock());
  Dispatcher.DrainLocked(&Queue, lock);
}

bool MemoryWaveOut::IsOpen() const {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  return Queue.IsOpenLocked();
}

int MemoryWaveOut::Queued() const {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  return static_cast<int>(Queue.QueuedLocked());
}

int MemoryWaveOut::Opens() const {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  return OpenCount;
}

// Returns a copy made under the lock, so later playing does not change what the caller holds.
std::vector<std::uint8_t> MemoryWaveOut::Played() const {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  return Recorded;
}

std::uint64_t MemoryWaveOut::PlayedBytes() const {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  return RecordedBytes;
}

// Empties the recorded data only; PlayedBytes keeps its total.
void MemoryWaveOut::ClearPlayed() {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  Recorded.clear();
}

void MemoryWaveOut::SetRecording(bool on) {
  std::lock_guard<std::mutex> guard(Dispatcher.Lock());
  Recording = on;
}
