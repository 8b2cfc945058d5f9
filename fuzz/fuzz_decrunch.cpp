// fuzz_decrunch.cpp: the "-lh5-" unpacker on arbitrary bytes.
//
// A successful unpacking must hold exactly UnpackedSize readable bytes (read here, so that the
// address sanitizer sees any shortfall); a failed one must keep nothing. Every unpacked size is
// fuzzed, up to the unpacker's cap: scripts/fuzz.sh gives this target the memory and time that
// the largest takes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "music/decruncher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CYmDecruncher decruncher;
  if (!decruncher.Decrunch({data, size})) {
    if (decruncher.UnpackedData() != nullptr) std::abort();
    return 0;
  }
  const std::int32_t unpacked = decruncher.UnpackedSize();
  if (unpacked < 0 || (unpacked > 0 && decruncher.UnpackedData() == nullptr)) std::abort();
  unsigned sum = 0;
  const std::uint8_t* bytes = decruncher.UnpackedData();
  for (std::int32_t i = 0; i < unpacked; ++i) sum += bytes[i];
  volatile unsigned sink = sum;
  (void)sink;
  // A second unpacking into the same object replaces the first (small songs only, so that the
  // largest stay within the time each input may take).
  if (unpacked <= 1 << 20) (void)decruncher.Decrunch({data, size});
  return 0;
}
