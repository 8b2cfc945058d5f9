// ymplayer.cpp: the music player: Play, Stop, the completion notification and the self-stop.
#include "music/ymplayer.h"

#include <utility>

namespace {

constexpr std::uint32_t Returned = 1;  // WaveHeader::User: back from the device for good

// Clears an atomic flag (and wakes its waiters) when the scope ends, however it ends.
class FlagClearer {
 public:
  explicit FlagClearer(std::atomic<bool>& flag) : Flag(flag) {}
  ~FlagClearer() {
    Flag.store(false);
    Flag.notify_all();
  }
  FlagClearer(const FlagClearer&) = delete;
  FlagClearer& operator=(const FlagClearer&) = delete;

 private:
  std::atomic<bool>& Flag;
};

}  // namespace

CYmEngine::CYmEngine(std::unique_ptr<WaveOut> waveOut) : Device(std::move(waveOut)) {
  if (!Device) Device = MakeSdlWaveOut();
  for (int i = 0; i < 2; ++i) {
    Headers[i].Data = Core.BufferData(i);
    Headers[i].User.store(Returned);  // not queued, so done and returned
  }
  Stopper = std::thread([this] { StopperLoop(); });
}

CYmEngine::~CYmEngine() {
  try {
    Stop();
  } catch (const WaveOutError&) {
    // Nothing to report to; the device is closed for good below.
  }
  {
    std::lock_guard<std::mutex> guard(StopperMutex);
    StopperQuit = true;
  }
  StopperWake.notify_all();
  Stopper.join();
  // After a failed Stop the device may still hold our buffers: closing the handle for good
  // ends every completion call before the buffers go.
  Device.reset();
}

bool CYmEngine::LoadSong(std::span<const std::uint8_t> levelStream) {
  std::lock_guard<std::mutex> control(ControlLock);
  StopLocked();
  return Core.LoadSong(levelStream);
}

bool CYmEngine::LoadUnpackedSong(std::span<const std::uint8_t> song) {
  std::lock_guard<std::mutex> control(ControlLock);
  StopLocked();
  return Core.LoadUnpackedSong(song);
}

void CYmEngine::Play() {
  std::lock_guard<std::mutex> control(ControlLock);
  if (!Core.SongLoaded() || Core.SongFormat() == sfUnknown || IsPlaying_.load()) return;
  for (WaveHeader& header : Headers) header.User.store(Returned);

  if (WaveResult result = Device->Open(WaveFormat{}, &CYmEngine::WaveDoneCallback, this))
    RaiseWaveError("WaveOutOpen", result);
  Session.fetch_add(1);
  Core.ResetChip(false);  // not playing yet: also rewinds the render state, buffer 0 current
  // Until this scope ends (both fills done, or a failure), the first buffer's notification
  // waits instead of rendering into the chip state that this thread is using.
  Filling.store(true);
  FlagClearer fillsDone(Filling);
  IsPlaying_.store(true);

  Core.FrameStepper();
  if (Core.OutCount() == 0) {
    WaveResult closed = Device->Close();
    IsPlaying_.store(false);
    if (closed) RaiseWaveError("WaveOutClose(Init)", closed);
    return;
  }
  WaveHeader& first = SetUpHeader(0);
  if (WaveResult result = Device->Prepare(first)) {
    IsPlaying_.store(false);
    first.User.store(Returned);
    if (WaveResult closed = Device->Close()) RaiseWaveError("WaveOutClose(Init1)", closed);
    RaiseWaveError("WaveOutPrepareHeaderN1", result);
  }
  if (WaveResult result = Device->Write(first)) {
    IsPlaying_.store(false);
    first.User.store(Returned);
    // The device is closed even when unpreparing fails, so that the next Play can open it;
    // the first failure is the one reported.
    WaveResult unprepared = Device->Unprepare(first);
    WaveResult closed = Device->Close();
    if (unprepared) RaiseWaveError("WaveOutUnprepareHeader1(Init)", unprepared);
    if (closed) RaiseWaveError("WaveOutClose(Init2)", closed);
    RaiseWaveError("WaveOutWriteN1", result);
  }

  // The whole song fitted into the first buffer: the second stays unqueued.
  if (Core.Ended()) return;
  Core.SelectOutBuffer(1);
  Core.FrameStepper();
  if (Core.OutCount() == 0) return;
  WaveHeader& second = SetUpHeader(1);
  // After a failure here playback goes on with the first buffer alone.
  if (WaveResult result = Device->Prepare(second)) {
    second.User.store(Returned);
    RaiseWaveError("WaveOutPrepareHeaderN2", result);
  }
  if (WaveResult result = Device->Write(second)) {
    second.User.store(Returned);
    RaiseWaveError("WaveOutWriteN2", result);
  }
}

// Header `index` for the values the last fill wrote into its buffer, about to be queued.
WaveHeader& CYmEngine::SetUpHeader(int index) {
  WaveHeader& header = Headers[index];
  header.BufferLength = FilledBytes();
  header.Loops = 0;
  header.Flags.store(0);
  header.User.store(0);
  return header;
}

std::uint32_t CYmEngine::FilledBytes() const {
  return static_cast<std::uint32_t>(Core.OutCount()) * Core.Bits() / 8;
}

void CYmEngine::Stop() {
  std::lock_guard<std::mutex> control(ControlLock);
  StopLocked();
}

void CYmEngine::StopLocked() {
  if (!IsPlaying_.load()) return;
  // From now on every notification only marks its buffer returned...
  IsPlaying_.store(false);
  // ...except one that saw the flag still set: it finishes its requeue before the reset, so
  // that the reset hands that buffer back too.
  Refilling.wait(true);
  if (WaveResult result = Device->Reset()) RaiseWaveError("WaveOutReset", result);
  for (WaveHeader& header : Headers) header.User.wait(0);
  if (WaveResult result = Device->Unprepare(Headers[0]))
    RaiseWaveError("WaveOutUnprepareHeader1(Stop)", result);
  if (WaveResult result = Device->Unprepare(Headers[1]))
    RaiseWaveError("WaveOutUnprepareHeader2(Stop)", result);
  if (WaveResult result = Device->Close()) RaiseWaveError("WaveOutClose(Stop)", result);
}

void CYmEngine::SetVolume(std::uint8_t volume) { Core.SetVolume(volume); }
void CYmEngine::SetLoop(bool on) { Core.SetLoop(on); }
std::uint8_t CYmEngine::Volume() const { return Core.Volume(); }
bool CYmEngine::IsPlaying() const { return IsPlaying_.load(); }

const CYmSong& CYmEngine::Song() const { return Core.Song(); }
YmFormat CYmEngine::SongFormat() const { return Core.SongFormat(); }
bool CYmEngine::SongLoaded() const { return Core.SongLoaded(); }
const std::string& CYmEngine::SongProblem() const { return Core.SongProblem(); }

void CYmEngine::WaveDoneCallback(void* instance, WaveMessage message, WaveHeader* header) {
  static_cast<CYmEngine*>(instance)->OnWaveDone(message, header);
}

bool CYmEngine::IsReturned(int index) const { return Headers[index].User.load() == Returned; }

void CYmEngine::MarkReturned(int index) {
  Headers[index].User.store(Returned);
  Headers[index].User.notify_all();
}

void CYmEngine::OnWaveDone(WaveMessage message, WaveHeader* header) {
  if (message != WaveMessage::Done) return;
  int index = header == &Headers[0] ? 0 : header == &Headers[1] ? 1 : -1;
  if (index < 0) return;
  // The first refill may not begin before Play has finished filling the second buffer.
  Filling.wait(true);
  if (IsReturned(index)) return;

  Refilling.store(true);
  FlagClearer refillDone(Refilling);
  if (!IsPlaying_.load()) {
    MarkReturned(index);
    return;
  }
  if (Core.Ended()) {
    // The song has run out; the last buffers are draining.
    int other = 1 - index;
    bool otherDone = IsReturned(other) || (Headers[other].Flags.load() & WaveDone);
    MarkReturned(index);
    if (otherDone) {
      MarkReturned(other);
      RequestSelfStop();
    }
    return;
  }
  Core.SelectOutBuffer(index);
  Core.FrameStepper();
  if (Core.OutCount() == 0) {  // the song ended exactly where this buffer would start
    MarkReturned(index);
    return;
  }
  header->BufferLength = FilledBytes();
  // A buffer that can't be queued again drops out of circulation; nobody is told.
  if (Device->Write(*header) != WaveOk) MarkReturned(index);
}

void CYmEngine::RaiseWaveError(const std::string& label, WaveResult code) const {
  throw WaveOutError("[" + label + "]\r\n" + Device->ErrorText(code));
}

// The stop at the end of a song can't run inside the notification: closing the device waits
// for the notification to return. The stopper thread runs it instead; it never waits for a
// notification that is still to come.
void CYmEngine::RequestSelfStop() {
  {
    std::lock_guard<std::mutex> guard(StopperMutex);
    StopRequested = true;
    StopSession = Session.load();
  }
  StopperWake.notify_one();
}

void CYmEngine::StopperLoop() {
  std::unique_lock<std::mutex> lock(StopperMutex);
  for (;;) {
    StopperWake.wait(lock, [this] { return StopRequested || StopperQuit; });
    if (StopperQuit) return;
    StopRequested = false;
    std::uint64_t session = StopSession;
    lock.unlock();
    {
      std::lock_guard<std::mutex> control(ControlLock);
      // A Stop (and maybe a new Play) on the GUI thread may have come first.
      if (Session.load() == session) {
        try {
          StopLocked();
        } catch (const WaveOutError&) {
          // Not reported: the player is left not playing.
        }
      }
    }
    lock.lock();
  }
}
