// fuzz_lha.cpp: the tool's LHA member reader (header levels 0, 1 and 2) and the rewriting of a
// member as the level-0 member that gamepacks store, then unpacking that.
//
// A member that was read must give a level-0 form that reads back with the same sizes; nothing
// may be read outside the archive (the sanitizers watch that).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_inputs.h"
#include "music/decruncher.h"
#include "lha/lha.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> archive(data, size);
  (void)LooksLikeLhaMember(archive);
  std::string error;
  auto member = ReadLhaMember(archive, 0, error);
  if (!member) {
    if (error.empty()) std::abort();
    return 0;
  }
  // A level-0 header may announce more than the archive holds (its data then reads as cut off).
  if (member->Offset > member->DataOffset) std::abort();
  const auto level0 = ToLevel0Member(archive, *member);
  if (level0.size() < 22 || level0.size() > size + 22 + 256) std::abort();
  std::string again;
  auto reread = ReadLhaMember(level0, 0, again);
  if (!reread || reread->HeaderLevel != 0 || reread->PackedSize != member->PackedSize ||
      reread->UnpackedSize != member->UnpackedSize)
    std::abort();
  if (TooSlowToFuzz(level0, CYmDecruncher::MaxUnpackedSize)) return 0;
  CYmDecruncher decruncher;
  (void)decruncher.Decrunch(level0);
  return 0;
}
