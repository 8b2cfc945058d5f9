// waveout_test.cpp: the wave-out contract that the player relies on, on the in-memory backend
// (whose queue logic the SDL backend shares): order, done flags before completion calls, the
// notification thread, reset handing everything back, and the refusals.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/memory_waveout.h"

namespace {

struct Recorder {
  std::mutex Lock;
  std::vector<WaveHeader*> Completed;
  std::vector<bool> DoneBeforeCall;
  std::thread::id CallerThread;

  static void Callback(void* instance, WaveMessage message, WaveHeader* header) {
    auto* self = static_cast<Recorder*>(instance);
    std::lock_guard<std::mutex> guard(self->Lock);
    if (message != WaveMessage::Done) return;
    self->Completed.push_back(header);
    self->DoneBeforeCall.push_back((header->Flags.load() & WaveDone) != 0);
    self->CallerThread = std::this_thread::get_id();
  }
};

TEST(WaveOut, QueuedBuffersPlayInOrderAndResetHandsBackTheRest) {
  MemoryWaveOut out;
  Recorder recorder;
  std::uint8_t data[3][8] = {{1, 1, 1, 1, 2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}};
  WaveHeader headers[3];
  for (int i = 0; i < 3; ++i) {
    headers[i].Data = data[i];
    headers[i].BufferLength = i == 0 ? 8 : 4;
  }
  EXPECT_EQ(out.Write(headers[0]), WaveErrInvalidHandle);  // not open
  WaveFormat mono;
  mono.Channels = 1;
  EXPECT_EQ(out.Open(mono, &Recorder::Callback, &recorder), WaveErrBadFormat);
  ASSERT_EQ(out.Open(WaveFormat{}, &Recorder::Callback, &recorder), WaveOk);
  EXPECT_EQ(out.Open(WaveFormat{}, &Recorder::Callback, &recorder), WaveErrAllocated);

  EXPECT_EQ(out.Write(headers[0]), WaveErrUnprepared);
  for (WaveHeader& h : headers) ASSERT_EQ(out.Prepare(h), WaveOk);
  for (WaveHeader& h : headers) ASSERT_EQ(out.Write(h), WaveOk);
  EXPECT_EQ(out.Write(headers[0]), WaveErrStillPlaying);
  EXPECT_EQ(out.Unprepare(headers[0]), WaveErrStillPlaying);
  EXPECT_EQ(out.Close(), WaveErrStillPlaying);

  ASSERT_TRUE(out.PlayNext());
  out.WaitForCompletions();
  ASSERT_EQ(out.Reset(), WaveOk);
  out.WaitForCompletions();
  EXPECT_EQ(out.Played(), std::vector<std::uint8_t>(data[0], data[0] + 8));
  {
    std::lock_guard<std::mutex> guard(recorder.Lock);
    EXPECT_EQ(recorder.Completed, (std::vector<WaveHeader*>{&headers[0], &headers[1], &headers[2]}));
    EXPECT_EQ(recorder.DoneBeforeCall, std::vector<bool>(3, true));
    EXPECT_NE(recorder.CallerThread, std::this_thread::get_id());
  }
  // A header handed back stays prepared and can be queued again.
  ASSERT_EQ(out.Write(headers[1]), WaveOk);
  ASSERT_TRUE(out.PlayNext());
  for (WaveHeader& h : headers) EXPECT_EQ(out.Unprepare(h), WaveOk);
  EXPECT_EQ(out.Unprepare(headers[0]), WaveOk);  // not prepared any more: fine
  EXPECT_EQ(out.Close(), WaveOk);
  EXPECT_EQ(out.Close(), WaveErrInvalidHandle);
  std::lock_guard<std::mutex> guard(recorder.Lock);
  EXPECT_EQ(recorder.Completed.size(), 4u);  // Close returned after the last completion call
}

TEST(WaveOut, EveryCodeHasItsOwnText) {
  std::vector<std::string> texts;
  for (WaveResult code = WaveErrUnspecified; code <= WaveErrNoMemory; ++code) {
    std::string text = WaveErrorText(code);
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), 255u);
    for (const std::string& other : texts) EXPECT_NE(text, other);
    texts.push_back(text);
  }
  EXPECT_EQ(WaveErrorText(999), "Unknown sound output error 999.");
}

}  // namespace
