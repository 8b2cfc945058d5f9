// lha.h: LHA archive member headers (levels 0, 1 and 2) and the format's CRC-16.
//
// The game's unpacker only understands a level-0 style header (the packed data starts at the
// header size byte + 2), so members of the other levels are rewritten as level-0 members around
// the same packed data. Pure functions over byte spans; nothing here reads past a span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The earliest MS-DOS date and time, 1980-01-01 00:00 (date in the high 16 bits).
inline constexpr std::uint32_t DosEpoch = 0x00210000;

struct LhaMember {
  int HeaderLevel = 0;
  std::string Method;             // the 5-byte method id, e.g. "-lh5-"
  std::string Name;               // the file name without any directory part
  std::uint32_t PackedSize = 0;   // bytes of packed data (extended headers not counted)
  std::uint32_t UnpackedSize = 0;
  std::uint32_t DosTime = 0;      // MS-DOS date and time (a level-2 Unix time is converted)
  std::uint8_t Attribute = 0x20;
  std::optional<std::uint16_t> Crc;  // CRC-16 of the unpacked bytes, when the header holds one
  bool HeaderChecksumOk = true;   // level 0/1 checksum byte, level 2 header CRC (when present)
  std::size_t Offset = 0;         // where the member starts in the archive
  std::size_t DataOffset = 0;     // where its packed data starts in the archive
};

// Whether `bytes` starts like an LHA member: a method id "-lh?-" or "-lz?-" at offset 2 and at
// least the 22 bytes every header level has.
bool LooksLikeLhaMember(std::span<const std::uint8_t> bytes);

// The member whose header starts at `offset`, or nothing with a reason in `error`. Level 0 is
// read as leniently as the game reads it (a bad checksum only clears HeaderChecksumOk, a header
// too short for its name leaves the name cut off); levels 1 and 2 must be intact, because their
// fields are rewritten into a new header. Level 3 and unknown levels are refused.
std::optional<LhaMember> ReadLhaMember(std::span<const std::uint8_t> archive, std::size_t offset,
                                       std::string& error);

// A level-0 header for `member` (its name cut to the 233 bytes that fit), with checksum.
std::vector<std::uint8_t> Level0Header(const LhaMember& member);

// `member` of `archive` as a level-0 member: a new header and the packed bytes that the archive
// holds (fewer than PackedSize when the archive is cut short; the header still says PackedSize).
std::vector<std::uint8_t> ToLevel0Member(std::span<const std::uint8_t> archive,
                                         const LhaMember& member);

// CRC-16 as LHA computes it (polynomial 0xA001 reflected, starting from `crc`).
std::uint16_t LhaCrc16(std::span<const std::uint8_t> bytes, std::uint16_t crc = 0);

// MS-DOS date and time of a Unix time, in local time (DosEpoch for earlier times).
std::uint32_t DosTimeFromUnix(std::int64_t unixTime);
