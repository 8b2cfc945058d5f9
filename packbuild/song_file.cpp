// song_file.cpp: reading a song named on the kvx command line (raw YM or an LHA archive).
#include "packbuild/song_file.h"

#include <algorithm>
#include <cstdio>

#include "music/decruncher.h"
#include "lha/lh5_format.h"
#include "lha/lha.h"
#include "platform/base/fileio.h"

namespace {

// A raw song can be no larger than the unpacker accepts, and a packed one is smaller than
// that; a little room is left for archive headers.
constexpr std::uintmax_t MaxSongFileBytes = std::uintmax_t(CYmDecruncher::MaxUnpackedSize) + (1 << 20);

// What is wrong with a member's packed data (`available` of its bytes are in the file), or
// nothing. `level0` is the member as the unpacker takes it.
std::string DamageOf(const LhaMember& member, std::size_t available,
                     std::span<const std::uint8_t> level0) {
  if (available < member.PackedSize)
    return "its packed data ends after " + std::to_string(available) + " of " +
           std::to_string(member.PackedSize) + " bytes";
  if (!member.Crc) return "";
  CYmDecruncher unpacker;
  if (!unpacker.Decrunch(level0)) return "";  // the caller's unpacking names this fault
  const std::span<const std::uint8_t> unpacked(unpacker.UnpackedData(),
                                               static_cast<std::size_t>(unpacker.UnpackedSize()));
  const std::uint16_t crc = LhaCrc16(unpacked);
  if (crc == *member.Crc) return "";
  char text[96];
  std::snprintf(text, sizeof text, "its unpacked data has CRC %04X, the header says %04X", crc,
                *member.Crc);
  return text;
}

// What of a member's packed data the archive holds.
std::size_t AvailablePackedBytes(std::span<const std::uint8_t> archive, const LhaMember& member) {
  return std::min<std::size_t>(archive.size() - std::min(archive.size(), member.DataOffset),
                               member.PackedSize);
}

}  // namespace

std::string PackedSongDamage(std::span<const std::uint8_t> member) {
  std::string ignored;
  const auto header = ReadLhaMember(member, 0, ignored);
  return header ? DamageOf(*header, AvailablePackedBytes(member, *header), member) : "";
}

std::optional<SongFile> ReadSongFile(const std::string& path, std::string& error,
                                     bool acceptDamage) {
  auto read = ReadInputBytes(path, error, MaxSongFileBytes,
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
  const std::size_t available = AvailablePackedBytes(bytes, *member);
  std::string headerDamage;
  if (member->HeaderLevel == 0) {
    // Handed on as it is, exactly as the game would read it from a gamepack. A header size byte
    // may claim less than the header's own fields, so that the packed data would start inside
    // them: that is damage, and the header is kept whole.
    const std::size_t fieldsEnd = lh5::BaseHeaderBytes + bytes[21];
    if (member->DataOffset < fieldsEnd)
      headerDamage = "its header says it is " + std::to_string(member->DataOffset) +
                     " bytes long, less than its own fields take (" + std::to_string(fieldsEnd) + ")";
    bytes.resize(std::min<std::size_t>(
        bytes.size(), std::max<std::size_t>(fieldsEnd, member->DataOffset + member->PackedSize)));
    song.Bytes = std::move(bytes);
  } else {
    if (available < member->PackedSize) {
      error = "the archive's first member " + QuotePath(member->Name) + " is cut short";
      return std::nullopt;
    }
    song.Bytes = ToLevel0Member(bytes, *member);
  }
  song.Damage = headerDamage.empty() ? DamageOf(*member, available, song.Bytes) : headerDamage;
  if (!song.Damage.empty() && !acceptDamage) {
    error = "the archive's first member " + QuotePath(member->Name) + " is damaged: " + song.Damage;
    return std::nullopt;
  }
  return song;
}
