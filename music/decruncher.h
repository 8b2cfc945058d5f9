// decruncher.h: the "-lh5-" unpacker of packed songs.
//
// CONTRACT (public part fixed; the unpacker implementation owns everything private).
// A packed song is an LHA member: a header whose first byte H is the header size (the packed
// data starts at H + 2), the method id "-lh5-" at offset 2, the packed size at 7 and the
// unpacked size at 11 (little-endian). Decrunch never reads outside `levelStream`.
#pragma once

#include <cstdint>
#include <span>

class CYmDecruncher {
 public:
  CYmDecruncher();
  virtual ~CYmDecruncher();
  CYmDecruncher(const CYmDecruncher&) = delete;
  CYmDecruncher& operator=(const CYmDecruncher&) = delete;

  // Unpacks the song at the start of `levelStream`; false (and no data kept) on failure.
  bool Decrunch(std::span<const std::uint8_t> levelStream);

  const std::uint8_t* UnpackedData() const;  // null until a Decrunch succeeds
  std::uint8_t* UnpackedData();              // the parser converts drum samples in place
  std::int32_t UnpackedSize() const;         // bytes at UnpackedData()
};
