// song_file.h: reading a song file, as kvx and the gamepack builder take them.
//
// Songs come as raw YM files or as LHA archives (first member, header level 0, 1 or 2). An
// archive's first member is handed on as an equivalent level-0 "-lh5-" member, which is what
// the unpacker and gamepacks take.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SongFile {
  bool Packed = false;               // Bytes is a level-0 LHA member (else a raw, unpacked song)
  std::vector<std::uint8_t> Bytes;
  std::string MemberName;            // the archive member's file name, when packed
  std::string Damage;                // what is wrong with a packed member read with acceptDamage
};

// The song in `path`, or nothing with a readable reason in `error` (unreadable file, an archive
// whose first member is damaged or not "-lh5-"). A member whose packed data ends before its
// packed size, or whose unpacked bytes do not match its CRC, is refused too, unless
// `acceptDamage`: then it is returned as it is (the unpacker fills what is missing with zero
// bits, as the game does) and `Damage` says what is wrong.
std::optional<SongFile> ReadSongFile(const std::string& path, std::string& error,
                                     bool acceptDamage = false);

// The same damage check for a packed song in memory (a level-0 member, as gamepacks hold it):
// what is wrong with it, or an empty text (also when it is no member at all).
std::string PackedSongDamage(std::span<const std::uint8_t> member);
