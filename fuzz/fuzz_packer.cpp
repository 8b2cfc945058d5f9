// fuzz_packer.cpp: kvx pack's "-lh5-" packer, checked against the game's unpacker.
//
// The input is any file. Packed, it must unpack to exactly the input, through a member header
// that names it and carries its CRC.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "music/decruncher.h"
#include "lha/lh5packer.h"
#include "lha/lha.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const std::vector<std::uint8_t> packed = PackLh5Member(input, "fuzz.bin");
  std::string error;
  const auto member = ReadLhaMember(packed, 0, error);
  if (!member || member->Method != "-lh5-" || member->Name != "fuzz.bin" ||
      member->UnpackedSize != size || member->DataOffset + member->PackedSize != packed.size() ||
      !member->Crc || *member->Crc != LhaCrc16(input))
    std::abort();
  CYmDecruncher unpacker;
  if (!unpacker.Decrunch(packed) || unpacker.UnpackedSize() != static_cast<std::int32_t>(size) ||
      (size > 0 && std::memcmp(unpacker.UnpackedData(), data, size) != 0))
    std::abort();
  return 0;
}
