// song_load.cpp: loading the song named on the kvx command line into an engine core.
#include "tools/song_load.h"

#include "music/song_check.h"
#include "tools/commands.h"

SongFile LoadSongForTool(CYmCore& core, const std::string& path) {
  std::string error;
  std::optional<SongFile> file = ReadSongFile(path, error);
  // acceptDamage stays at its default of false, so a damaged archive member ends here with the
  // reason from ReadSongFile.
  if (!file) throw CommandFailed(1, error);
  const bool loaded = file->Packed ? core.LoadSong(file->Bytes) : core.LoadUnpackedSong(file->Bytes);
  // The load result is judged together with the core's state, so a failed load is also reported
  // through check.Reason.
  if (const SongCheck check = CheckLoadedSong(loaded, core); !check.Playable())
    throw CommandFailed(1, "\"" + path + "\" is not a playable YM song: " + check.Reason);
  // Without the move, the song's bytes would be copied out of the optional.
  return std::move(*file);
}

const char* FormatName(YmFormat format) {
  switch (format) {
    case sfYm3: return "YM3!";
    case sfYm3b: return "YM3b";
    case sfYm5: return "YM5!";
    case sfYm6: return "YM6!";
    default: return "unknown";
  }
}
