// Scrambling, header layout, blob offsets and the writer of gamepack files.
#include <gtest/gtest.h>

#include "gamepack/gamepack.h"

TEST(Scramble, TwiceRestoresTheBytes) {
  std::vector<std::uint8_t> bytes(3000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  auto original = bytes;
  Scramble(bytes);
  EXPECT_NE(bytes, original);
  Scramble(bytes);
  EXPECT_EQ(bytes, original);
}
