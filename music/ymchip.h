// ymchip.h: fixed tables and rounding shared by the YM2149 emulator and its tests.
#pragma once

#include <cmath>
#include <cstdint>

// The chip's 32-step output curve on a 16-bit scale.
inline constexpr std::uint16_t LevelTable[32] = {
    0,    0,    248,  450,  670,  826,   1010,  1239,  1552,  1919,  2314,
    2626, 3131, 3778, 4407, 5031, 5968,  7161,  8415,  9622,  11421, 13689,
    15957, 18280, 21759, 26148, 30523, 34879, 41434, 49404, 57492, 65535};

// The integer nearest to x, ties to even; every rate and table of the engine is computed with
// x in extended precision.
inline std::int64_t Nearest(long double x) { return static_cast<std::int64_t>(std::nearbyint(x)); }

// One step of the 17-bit noise shift register: shift up, feed in NOT(bit 16 XOR bit 13).
inline std::uint32_t StepNoise(std::uint32_t old) {
  return ((((old << 1) & 0x1FFFF) + 1) ^ (((old >> 16) ^ (old >> 13)) & 1));
}
