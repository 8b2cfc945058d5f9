// bench_songs.h: the test music the music benchmarks render: a busy 30 s tune (melody on A, a
// bass on B that switches to an envelope buzzer, noise drums on C), and 60 s songs that each
// stress one part of the engine (noise, envelopes, effects, short tone periods).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "music/ym_writer.h"

namespace benchsongs {

inline constexpr int Frames = 1500;      // 30 s of music
inline constexpr int LongFrames = 3000;  // 60 s

using Frame = std::array<std::uint8_t, 16>;

// Frame f of the music, as 16 register bytes (YM3 songs use the first 14).
inline Frame SongFrame(int f) {
  static const int melody[] = {284, 253, 225, 213, 190, 169, 150, 142};
  Frame r{};
  const int a = melody[(f / 6) % 8], b = 4 * melody[(f / 24) % 8];
  r[0] = std::uint8_t(a);
  r[1] = std::uint8_t(a >> 8);
  r[2] = std::uint8_t(b);
  r[3] = std::uint8_t(b >> 8);
  r[4] = 40;
  r[6] = std::uint8_t(f % 12 < 3 ? 4 : 20);
  r[7] = f % 12 < 3 ? 0x18 : 0x38;  // noise on C for drum hits
  r[8] = std::uint8_t(15 - f % 6);
  r[9] = (f / 48) % 2 ? 0x10 : 12;  // bass alternates between fixed level and envelope
  r[10] = std::uint8_t(f % 12 < 3 ? 14 - 4 * (f % 12) : 0);
  r[11] = std::uint8_t(b / 8);
  r[13] = f % 24 == 0 ? 10 : 0xFF;
  return r;
}

inline std::vector<std::uint8_t> MakeYm3(const std::vector<Frame>& frames) {
  std::vector<std::uint8_t> song{'Y', 'M', '3', '!'};
  for (int r = 0; r < 14; ++r)
    for (const Frame& f : frames) song.push_back(f[r]);
  return song;
}

inline std::vector<std::uint8_t> PlainSong() {
  std::vector<Frame> frames;
  for (int f = 0; f < Frames; ++f) frames.push_back(SongFrame(f));
  return MakeYm3(frames);
}

// An interleaved YM6 song with unsigned 8-bit drum samples.
inline std::vector<std::uint8_t> MakeYm6(const std::vector<Frame>& frames,
                                         const std::vector<std::vector<std::uint8_t>>& drums = {}) {
  Ym56File song;
  song.Drums = drums;
  song.Frames.assign(frames.begin(), frames.end());
  return WriteYm56Song(song);
}

// A decaying noisy drum sample of `size` bytes.
inline std::vector<std::uint8_t> DrumSample(int size) {
  std::vector<std::uint8_t> drum;
  for (int i = 0; i < size; ++i)
    drum.push_back(std::uint8_t(128 + (i * 37 % 255 - 127) * (size - i) / size));
  return drum;
}

inline void SetTone(Frame& r, int voice, int period) {
  r[2 * voice] = std::uint8_t(period);
  r[2 * voice + 1] = std::uint8_t(period >> 8 & 0x0F);
}

// Starts a YM6 effect of `kind` (0 SID, 1 digidrum, 2 sinus-SID, 3 sync-buzzer) on voice 1..3 in
// timer slot 1 or 2, with prescaler index `prescale` and timer count `count`.
inline void StartEffect(Frame& r, int slot, int kind, int voice, int prescale, int count) {
  const int reg = slot == 1 ? 1 : 3;
  r[reg] = std::uint8_t((r[reg] & 0x0F) | voice << 4 | kind << 6);
  const int pre = slot == 1 ? 6 : 8;
  r[pre] = std::uint8_t((r[pre] & 0x1F) | prescale << 5);
  r[slot == 1 ? 14 : 15] = std::uint8_t(count);
}

// The YM6 tune with a SID voice on A (about 1 kHz) and a digidrum on C (about 8 kHz).
inline std::vector<std::uint8_t> EffectSong() {
  std::vector<Frame> frames;
  for (int f = 0; f < Frames; ++f) {
    Frame r = SongFrame(f);
    StartEffect(r, 1, 0, 1, 1, 250);  // 100 ticks: 1,250 Hz toggles
    if (f % 24 == 0) {
      StartEffect(r, 2, 1, 3, 1, 78);  // 31.2 ticks: about 8 kHz
      r[10] = 0;                       // drum 0
    }
    frames.push_back(r);
  }
  return MakeYm6(frames, {DrumSample(2000)});
}

// Noise on every voice nearly all the time, at every noise period, under slow tones.
inline std::vector<std::uint8_t> NoiseHeavySong() {
  std::vector<Frame> frames;
  for (int f = 0; f < LongFrames; ++f) {
    Frame r{};
    for (int v = 0; v < 3; ++v) SetTone(r, v, 300 + 170 * v + 13 * (f % 20));
    r[6] = std::uint8_t(f % 16 < 12 ? 1 + f % 6 : 1 + f % 31);  // mostly short periods
    r[7] = f % 8 == 7 ? 0x30 : 0x00;  // tone and noise on every voice
    for (int v = 0; v < 3; ++v) r[8 + v] = std::uint8_t(15 - (f + 5 * v) % 8);
    r[13] = 0xFF;
    frames.push_back(r);
  }
  return MakeYm3(frames);
}

// Every voice on the envelope, fast envelopes of every shape restarted every frame.
inline std::vector<std::uint8_t> EnvelopeHeavySong() {
  static const int shapes[] = {8, 10, 12, 14, 0, 4, 11, 13};
  std::vector<Frame> frames;
  for (int f = 0; f < LongFrames; ++f) {
    Frame r{};
    for (int v = 0; v < 3; ++v) SetTone(r, v, 180 + 90 * v + 7 * (f % 16));
    r[7] = 0x38;
    for (int v = 0; v < 3; ++v) r[8 + v] = 0x10;
    const int period = 1 + f % 24;  // an envelope step every 1 to 24 ticks
    r[11] = std::uint8_t(period);
    r[13] = std::uint8_t(shapes[f % 8]);
    frames.push_back(r);
  }
  return MakeYm3(frames);
}

// All three voices on the envelope at its fastest periods (1 to 4 ticks a step), restarted
// every frame: every tick of the song moves the envelope.
inline std::vector<std::uint8_t> EnvelopeRestartsSong() {
  static const int shapes[] = {8, 10, 12, 14};
  std::vector<Frame> frames;
  for (int f = 0; f < LongFrames; ++f) {
    Frame r{};
    for (int v = 0; v < 3; ++v) SetTone(r, v, 200 + 70 * v + 5 * (f % 24));
    r[7] = 0x38;
    for (int v = 0; v < 3; ++v) r[8 + v] = 0x10;
    r[11] = std::uint8_t(1 + f % 4);
    r[13] = std::uint8_t(shapes[f / 4 % 4]);
    frames.push_back(r);
  }
  return MakeYm3(frames);
}

// A bass played by sync-buzzer envelope restarts on B, with a tune on A and C; the envelope
// (one that decays once, or `shape`) steps every 20 to 49 ticks, or with `fastEnvelope` every 2
// (a decay's 32 steps then end before the next restart about half the time).
inline std::vector<std::uint8_t> SyncBuzzerSong(bool effects = true, bool fastEnvelope = false, int shape = 0) {
  std::vector<Frame> frames;
  for (int f = 0; f < LongFrames; ++f) {
    Frame r = SongFrame(f % Frames);
    r[9] = std::uint8_t(0x10 | shape);
    r[11] = std::uint8_t(fastEnvelope ? 2 : 20 + f % 30);
    r[12] = 0;
    r[13] = 0xFF;
    if (effects) StartEffect(r, 1, 3, 2, 1, 150 + 3 * (f / 24 % 32));  // 60 to 97 ticks
    frames.push_back(r);
  }
  return MakeYm6(frames);
}

// All four effects: SID, sinus-SID and sync-buzzer take turns in slot 1, digidrums and SID in
// slot 2, with timers from fast to slow.
inline std::vector<std::uint8_t> AllEffectsSong(bool effects = true) {
  std::vector<Frame> frames;
  for (int f = 0; f < LongFrames; ++f) {
    Frame r = SongFrame(f % Frames);
    if (effects) {
      const int turn = f / 48 % 3;
      if (turn == 0) StartEffect(r, 1, 0, 1, 1, 120 + f % 100);  // SID on A
      if (turn == 1) StartEffect(r, 1, 2, 1, 2, 40 + f % 60);    // sinus-SID on A
      if (turn == 2) {                                           // sync-buzzer on B
        StartEffect(r, 1, 3, 2, 1, 180);
        r[9] = 0x1A;
        r[11] = 30;
      }
      if (f % 24 == 0) {
        StartEffect(r, 2, 1, 3, 1, 78);  // a digidrum on C
        r[10] = std::uint8_t(f / 24 % 2);
      } else if (f % 24 == 12) {
        StartEffect(r, 2, 0, 3, 3, 50);  // a SID on C between the drums
        r[10] = 12;
      }
    }
    frames.push_back(r);
  }
  return MakeYm6(frames, {DrumSample(2000), DrumSample(900)});
}

// High-pitched tones: tone periods of 8 to 60 ticks on all three voices, no noise.
inline std::vector<std::uint8_t> HighTonesSong() {
  std::vector<Frame> frames;
  for (int f = 0; f < LongFrames; ++f) {
    Frame r{};
    for (int v = 0; v < 3; ++v) SetTone(r, v, 8 + (f * (3 + v) + 11 * v) % 53);
    r[7] = 0x38;
    for (int v = 0; v < 3; ++v) r[8 + v] = std::uint8_t(15 - (f + v) % 5);
    r[13] = 0xFF;
    frames.push_back(r);
  }
  return MakeYm3(frames);
}

// The densest events the chip can make: all three voices at tone periods of 1 to 6 ticks, each
// gated by noise stepping every 2 ticks.
inline std::vector<std::uint8_t> WorstCaseSong() {
  std::vector<Frame> frames;
  for (int f = 0; f < LongFrames; ++f) {
    Frame r{};
    for (int v = 0; v < 3; ++v) SetTone(r, v, 1 + (f / 10 + 2 * v) % 6);
    r[6] = 1;
    r[7] = 0x00;
    for (int v = 0; v < 3; ++v) r[8 + v] = std::uint8_t(15 - v);
    r[13] = 0xFF;
    frames.push_back(r);
  }
  return MakeYm3(frames);
}

}  // namespace benchsongs
