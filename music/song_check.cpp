// song_check.cpp: whether a loaded song can be played.
#include "music/song_check.h"

#include "music/decruncher.h"

// The order of the tests decides the fault: after a failed LoadSong the format is sfUnknown as
// well, so only testing loaded first reports NotUnpacked instead of NotYmSong.
SongCheck CheckLoadedSong(bool loaded, YmFormat format, const std::string& problem,
                          std::uint32_t frameCount) {
  if (!loaded)
    return {SongFault::NotUnpacked,
            "it cannot be unpacked (not an \"-lh5-\" member, a bad code table, or an unpacked size "
            "outside 0 to " + std::to_string(CYmDecruncher::MaxUnpackedSize) + " bytes)"};
  if (format == sfUnknown)
    return {SongFault::NotYmSong, problem.empty() ? std::string("it is not a YM song") : problem};
  // Reached only with a known format.
  if (frameCount == 0) return {SongFault::NoFrames, "it has no frames"};
  return {};
}
