// waveout.h: streaming 16-bit stereo PCM to a sound device in caller-owned buffers.
//
// The caller opens a device with a completion callback and an instance pointer, prepares
// its buffer headers once, and queues (writes) them; the device plays queued buffers in the
// order written, without a gap when the next one is already queued, and hands each one back
// with a completion call (WaveMessage::Done). A prepared header may be written again and
// again. Reset stops the output and hands back every queued buffer, each with its completion
// call. Close refuses while buffers are queued.
//
// Threads: the operations may be called from any thread, but not concurrently on one
// WaveOut. Completion calls arrive on a notification thread of the layer (never inside the
// sound system's own audio callback), always after the header's WaveDone flag is set, one at
// a time per device. A completion call may call Write, Reset and Close on its own device. Once
// Close has returned no further completion call for that opening arrives, so the instance may
// be destroyed.
//
// Every operation returns WaveOk (0) or an error code; ErrorText gives a sentence for a code.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

using WaveResult = std::uint32_t;

enum WaveResultCode : WaveResult {
  WaveOk = 0,
  WaveErrUnspecified = 1,    // the sound system failed in a way it did not explain
  WaveErrNoDevice = 2,       // no output device can be opened
  WaveErrAllocated = 3,      // this device is already open
  WaveErrInvalidHandle = 4,  // the device is not open
  WaveErrBadFormat = 5,      // the format is not one the layer plays
  WaveErrStillPlaying = 6,   // the header (or, for Close, some header) is still queued
  WaveErrUnprepared = 7,     // the header was not prepared
  WaveErrInvalidParam = 8,   // a null header or a buffer without data
  WaveErrNoMemory = 9,
};

// Header flag bits, kept by the layer in WaveHeader::Flags.
inline constexpr std::uint32_t WaveDone = 0x01;      // played (or handed back by Reset)
inline constexpr std::uint32_t WavePrepared = 0x02;  // usable for Write
inline constexpr std::uint32_t WaveInQueue = 0x10;   // queued with the device

// Messages of the completion callback. Only Done is sent.
enum class WaveMessage : std::uint32_t { Open = 955, Close = 956, Done = 957 };

// Frames per second of the one format the layer plays: the CD rate, which every sound device
// and SDL backend supports without resampling.
inline constexpr std::uint32_t WaveOutSampleRate = 44100;

// The one format the layer plays: PCM, 2 channels, WaveOutSampleRate frames per second, 16 bits.
struct WaveFormat {
  std::uint16_t FormatTag = 1;
  std::uint16_t Channels = 2;
  std::uint32_t SamplesPerSec = WaveOutSampleRate;
  std::uint32_t AvgBytesPerSec = WaveOutSampleRate * 4;
  std::uint16_t BlockAlign = 4;
  std::uint16_t BitsPerSample = 16;
};

// Describes one caller-owned buffer. Data and BufferLength belong to the caller and may only be
// changed while the header is not queued; Flags belong to the layer; User is the caller's own
// word (atomic, so that the completion thread and the caller can share it).
struct WaveHeader {
  std::uint8_t* Data = nullptr;
  std::uint32_t BufferLength = 0;  // bytes to play; a whole number of 4-byte frames
  std::uint32_t Loops = 0;         // unused, kept 0
  std::atomic<std::uint32_t> Flags{0};
  std::atomic<std::uint32_t> User{0};
};

using WaveOutCallback = void (*)(void* instance, WaveMessage message, WaveHeader* header);

// One wave-out device handle: opened, streamed and closed, possibly many times.
class WaveOut {
 public:
  virtual ~WaveOut() = default;  // closes the device if open; no completion call follows

  virtual WaveResult Open(const WaveFormat& format, WaveOutCallback callback, void* instance) = 0;
  virtual WaveResult Prepare(WaveHeader& header) = 0;
  virtual WaveResult Write(WaveHeader& header) = 0;
  virtual WaveResult Unprepare(WaveHeader& header) = 0;  // a header not prepared is fine
  virtual WaveResult Reset() = 0;
  virtual WaveResult Close() = 0;
  // A sentence for `code` (at most 255 characters); a code the layer does not know says so.
  virtual std::string ErrorText(WaveResult code) const = 0;
};

// A wave-out handle on the process's SDL audio device (SDL's audio subsystem only). All handles
// and the sound effects (soundeffects.h) share one SDL device, mixed together.
std::unique_ptr<WaveOut> MakeSdlWaveOut();

// The standard sentence for a code, shared by the backends.
std::string WaveErrorText(WaveResult code);
