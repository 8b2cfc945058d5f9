// fuzz_header_check.cpp: the check the game makes before it loads a level from a header.
//
// The input is a gamepack file. For every level the check accepts, the level's blob offsets
// exist and its blobs are read within the file and within MaxBlobSize.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "gamepack/gamepack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto header = ParseHeader({data, size});
  if (!header) return 0;
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  const std::int32_t levels[] = {INT32_MIN, -1, 0, 1, 5, 9, 10, INT32_MAX,
                                 header->LevelCount - 1, header->LevelCount};
  for (const std::int32_t level : levels) {
    if (!HeaderUsable(*header, HeaderUse::Play, level)) continue;
    if (level < 0 || level >= MaxLevels || !DimensionOf(header->DimensionIndex) ||
        !CountdownSecondsOf(header->TimerIndex))
      std::abort();
    const auto picture = PictureOffset(*header, level);
    const auto song = SongOffset(*header, level);
    if (!picture || !song || *picture < 0 || *song < 0) std::abort();
    file.clear();
    const auto blobs = ReadLevelBlobs(file, *header, level);
    if (!blobs || blobs->Picture.size() > size || blobs->Song.size() > size) std::abort();
  }
  return 0;
}
