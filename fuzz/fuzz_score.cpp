// fuzz_score.cpp: the score compiler of kvx compose, and the song it writes.
//
// The input is a score. A compiled score must stay within the song length cap, and the YM song
// written from it must load as what it says: its format, its frames, its loop frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "music/ymcore.h"
#include "tools/mml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScoreError error;
  const std::optional<ComposedSong> song =
      CompileScore(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!song) {
    if (error.Message.empty() || error.Line < 0 || error.Column < 0) std::abort();
    return 0;
  }
  const auto frames = static_cast<std::int64_t>(song->Frames.size());
  if (frames < 1 || frames > MaxScoreFrames || song->LoopFrame < 0 || song->LoopFrame >= frames)
    std::abort();
  std::vector<std::uint8_t> file = WriteYmSong(*song);
  CYmCore core;
  if (!core.LoadUnpackedSong(file)) std::abort();
  if (core.SongFormat() != (song->Ym5 ? sfYm5 : sfYm6) || core.Song().FrameCount != frames ||
      core.Song().LoopFrame != song->LoopFrame)
    std::abort();
  return 0;
}
