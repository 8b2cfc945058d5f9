// song_load.h: loading the song named on the kvx command line into an engine core.
#pragma once

#include <string>

#include "music/ymcore.h"
#include "packbuild/song_file.h"

// Reads `path` (a raw YM song or an LHA archive) into `core`; throws CommandFailed (status 1)
// with a readable reason when the file cannot be read, unpacked or played.
SongFile LoadSongForTool(CYmCore& core, const std::string& path);

// "YM3!" (for YM2!/YM3!), "YM3b", "YM5!", "YM6!" or "unknown".
const char* FormatName(YmFormat format);
