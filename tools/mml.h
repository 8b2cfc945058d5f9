// mml.h: the score language of kvx compose (Music Macro Language for the three chip voices).
//
// A score is plain text. Lines starting with '#' set the song's texts and options, lines
// starting with one or more voice names (A, B, C) followed by blanks hold Music Macro Language
// for those voices, ';' starts a comment. The dialect is MSX-BASIC's PLAY (T, O, <, >, L,
// notes, N, R, V, S, M) with ties, repeats, gate time, a per-note volume decay and noise.
// docs/gamepacks.md is the full reference. The compiler turns a score into one register frame
// per 1/50 second for a 2 MHz chip, and WriteYmSong writes those frames as a YM song.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int ScoreFrameRate = 50;          // register frames per second
inline constexpr int ScoreChipClock = 2'000'000;   // Hz
inline constexpr int MaxScoreFrames = 30 * 60 * ScoreFrameRate;  // 30 minutes

struct ComposedSong {
  std::string Title;    // Windows-1252, as stored in the song
  std::string Author;
  std::string Comment;
  bool Ym5 = false;     // "YM5!" instead of "YM6!"
  std::int32_t LoopFrame = 0;
  std::vector<std::array<std::uint8_t, 16>> Frames;  // registers R0..R13, then two zero bytes
  std::array<int, 3> VoiceFrames{};  // where each voice's score ends, in frames (0 = unused)
};

struct ScoreError {
  int Line = 0;    // from 1
  int Column = 0;  // from 1
  std::string Message;
};

// The song for `score`, or nothing with the first problem in `error`.
std::optional<ComposedSong> CompileScore(std::string_view score, ScoreError& error);

// The song as a YM5!/YM6! file: header, texts, interleaved frames, "End!".
std::vector<std::uint8_t> WriteYmSong(const ComposedSong& song);

// The tone period the chip needs for a frequency in Hz at ScoreChipClock.
int TonePeriodFor(double frequencyHz);
