// song_file.cpp: reading a song named on the kvx command line (raw YM or an LHA archive).
#include "tools/song_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "music/decruncher.h"
#include "lha/lha.h"

namespace {

// A raw song can be no larger than the unpacker accepts, and a packed one is smaller than
// that; a little room is left for archive headers.
constexpr std::uintmax_t MaxSongFileBytes = std::uintmax_t(CYmDecruncher::MaxUnpackedSize) + (1 << 20);

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::optional<SongFile> ReadSongFile(const std::string& path, std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "cannot read " + Quoted(path) + ": it is a folder";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + Quoted(path) + ": " + std::strerror(errno);
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(path, code);
  if (code) {
    error = "cannot read " + Quoted(path) + ": " + code.message();
    return std::nullopt;
  }
  if (size > MaxSongFileBytes) {
    error = Quoted(path) + " is too large to be a song (" + std::to_string(size) + " bytes)";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read " + Quoted(path) + ": read error";
    return std::nullopt;
  }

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
    error = "the archive's first member " + Quoted(member->Name) + " is packed with " +
            member->Method + "; only -lh5- songs can be played";
    return std::nullopt;
  }
  if (member->UnpackedSize > std::uint32_t(CYmDecruncher::MaxUnpackedSize)) {
    error = "the archive's first member " + Quoted(member->Name) + " unpacks to " +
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
      error = "the archive's first member " + Quoted(member->Name) + " is cut short";
      return std::nullopt;
    }
    song.Bytes = ToLevel0Member(bytes, *member);
  }
  return song;
}
