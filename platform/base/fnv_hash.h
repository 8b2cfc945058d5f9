// fnv_hash.h: the 64-bit FNV-1a hash that names files by their content.
#pragma once

#include <cstdint>
#include <span>

inline constexpr std::uint64_t FnvStart = 0xcbf29ce484222325ULL;

// `hash` carried on over `bytes`; start with FnvStart, and hash a file in pieces by passing the
// result of each piece to the next.
inline std::uint64_t FnvHash(std::uint64_t hash, std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}
