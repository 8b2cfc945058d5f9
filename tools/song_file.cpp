// song_file.cpp: reading a song named on the kvx command line (raw YM or an LHA archive).
#include "tools/song_file.h"


#include "music/decruncher.h"
#include "music/lha.h"
#include "platform/base/fileio.h"

namespace {

// A raw song can be no larger than the unpacker accepts, and a packed one is smaller than
// that; a little room is left for archive headers.
constexpr std::uintmax_t MaxSongFileBytes = std::uintmax_t(CYmDecruncher::MaxUnpackedSize) + (1 << 20);

}  // namespace

std::optional<SongFile> ReadSongFile(const std::string& path, std::string& error) {
  auto read = ReadFileBytes(path, error, MaxSongFileBytes,
                            [](const std::string& quoted, std::uintmax_t size) {
                              return quoted + " is too large to be a song (" +
                                     std::to_string(size) + " bytes)";
                            });
  if (!read) return std::nullopt;
  std::vector<std::uint8_t> bytes = std::move(*read);

  SongFile song;
  if (!LooksLikeLhaMember(bytes)) {
    song.Bytes = std::move(bytes);
    return song;
  }

  auto member = ReadLhaMember(bytes, 0, error);
  if (!member) {
    error = "the archive's first member is damaged: " + error;
    return std::nullopt;
  }
  if (member->Method != "-lh5-") {
    error = "the archive's first member " + QuotePath(member->Name) + " is packed with " +
            member->Method + "; only -lh5- songs can be played";
    return std::nullopt;
  }
  if (member->UnpackedSize > std::uint32_t(CYmDecruncher::MaxUnpackedSize)) {
    error = "the archive's first member " + QuotePath(member->Name) + " unpacks to " +
            std::to_string(member->UnpackedSize) + " bytes, more than a song may (" +
            std::to_string(CYmDecruncher::MaxUnpackedSize) + ")";
    return std::nullopt;
  }
  song.Packed = true;
  song.MemberName = member->Name;
  if (member->HeaderLevel == 0) {
    // Handed on as it is, exactly as the game would read it from a gamepack.
    bytes.resize(std::min<std::size_t>(bytes.size(), member->DataOffset + member->PackedSize));
    song.Bytes = std::move(bytes);
  } else {
    if (member->DataOffset + member->PackedSize > bytes.size()) {
      error = "the archive's first member " + QuotePath(member->Name) + " is cut short";
      return std::nullopt;
    }
    song.Bytes = ToLevel0Member(bytes, *member);
  }
  return song;
}
