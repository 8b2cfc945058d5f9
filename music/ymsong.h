// ymsong.h: YM song formats: the format kind and the song information record.
// CONTRACT: names fixed; the music-core implementation owns the details.
#pragma once

#include <cstdint>
#include <string>

enum YmFormat : std::uint8_t { sfYm3 = 0, sfYm3b = 1, sfYm5 = 2, sfYm6 = 3, sfUnknown = 4 };

class CYmSong {
 public:
  virtual ~CYmSong() = default;
  void ResetSongInfo();

  std::string Author;
  std::string SongName;
  std::string Comment;
  std::uint32_t FrameCount = 0;
  std::int32_t LoopFrame = -1;
  YmFormat Format = sfYm3;
  std::int32_t ChipClock = -2;
  std::int32_t SongRate = -2;
};
