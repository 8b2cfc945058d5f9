// Runs every saved fuzz reproducer of one target (REGRESSION_DIR) through that target's own
// code, built here without libFuzzer: each must now pass without a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Targets that set up their surroundings first (a settings folder of their own) define it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

TEST(FuzzRegressions, EveryReproducerRunsCleanly) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(nullptr, nullptr);
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(REGRESSION_DIR)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> input((std::istreambuf_iterator<char>(file)), {});
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++count;
  }
  EXPECT_GT(count, 0) << "no reproducers in " << REGRESSION_DIR;
}
