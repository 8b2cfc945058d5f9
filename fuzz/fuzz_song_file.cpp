// fuzz_song_file.cpp: how kvx reads a song named on its command line (raw YM or an LHA archive
// of any header level), strictly and with --force.
//
// Input: a control byte (bit 0: accept damage, as --force does), then the file. A packed song
// handed on is a level-0 "-lh5-" member; a raw one is the whole file; a refusal says why;
// damage is only ever reported when it was accepted.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "lha/lha.h"
#include "packbuild/song_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool acceptDamage = (data[0] & 1) != 0;
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kelvaro-fuzz-song-" + std::to_string(getpid()));
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  std::string error;
  const std::optional<SongFile> song = ReadSongFile(path.string(), error, acceptDamage);
  if (!song) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (!song->Damage.empty() && !acceptDamage) std::abort();
  // Loading what is handed on is the song target's part; here its form is checked.
  if (song->Packed) {
    std::string reason;
    const auto member = ReadLhaMember(song->Bytes, 0, reason);
    if (!member || member->HeaderLevel != 0 || member->Method != "-lh5-") std::abort();
  } else if (song->Bytes.size() != size - 1) {
    std::abort();
  }
  return 0;
}
