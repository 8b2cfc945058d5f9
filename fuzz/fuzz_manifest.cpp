// fuzz_manifest.cpp: the manifest reader of kvx create, and its writer on what it read.
//
// The input is a manifest text. What the reader accepts, FormatManifest must write so that the
// reader takes it again, and writing that gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<ManifestProblem> problems;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<Manifest> manifest = ParseManifest(text, problems);
  if (!manifest) {
    if (problems.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::string written = FormatManifest(*manifest);
  std::vector<ManifestProblem> again;
  const std::optional<Manifest> reread = ParseManifest(written, again);
  if (!reread || FormatManifest(*reread) != written) std::abort();
  return 0;
}
