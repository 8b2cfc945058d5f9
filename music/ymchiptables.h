// ymchiptables.h: the YM2149's fixed tables and stepping rules, and the rounding every rate and
// table of the engine uses.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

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

// Envelope stepping rule of each of the 16 shapes.
enum EnvelopeRule : std::uint8_t {
  erDownHold0,    // 0-3, 9: 31 down to 0, then 0 held
  erUpThen0,      // 4-7, 15: 0 up to 31, then 0 held
  erSawDown,      // 8: 31 down to 0, repeating
  erTriangleDown, // 10: 31..0, 0..31, ...
  erDownThen31,   // 11: 31 down to 0, then 31 held
  erSawUp,        // 12: 0 up to 31, repeating
  erUpHold31,     // 13: 0 up to 31, then 31 held
  erTriangleUp,   // 14: 0..31, 31..0, ...
};
inline constexpr std::uint8_t ShapeRule[16] = {
    erDownHold0,  erDownHold0, erDownHold0,    erDownHold0,  erUpThen0, erUpThen0,
    erUpThen0,    erUpThen0,   erSawDown,      erDownHold0,  erTriangleDown,
    erDownThen31, erSawUp,     erUpHold31,     erTriangleUp, erUpThen0};

inline void StepEnvelope(std::uint8_t rule, std::int16_t& level, std::uint8_t& running) {
  switch (rule) {
    case erDownHold0:
      if (running && --level == 0) running = 0;
      break;
    case erUpThen0:
      if (running && ++level == 32) level = 0, running = 0;
      break;
    case erSawDown:
      level = (level - 1) & 31;
      break;
    case erTriangleDown:
      if (running) {
        if (--level == -1) level = 0, running = 0;
      } else if (++level == 32) {
        level = 31, running = 1;
      }
      break;
    case erDownThen31:
      if (running && --level == -1) level = 31, running = 0;
      break;
    case erSawUp:
      level = (level + 1) & 31;
      break;
    case erUpHold31:
      if (running && ++level == 32) level = 31, running = 0;
      break;
    case erTriangleUp:
      if (running) {
        if (++level == 32) level = 31, running = 0;
      } else if (--level == -1) {
        level = 0, running = 1;
      }
      break;
  }
}

// Whether the rule is one of those that run once and stop.
inline bool OneShotRule(std::uint8_t rule) {
  return rule == erDownHold0 || rule == erUpThen0 || rule == erDownThen31 || rule == erUpHold31;
}

// Steps until a running one-shot rule stops: the level reaches 0 (down to 0), -1 (down past 0)
// or 32.
inline std::uint32_t StepsUntilStop(std::uint8_t rule, std::int16_t level) {
  return rule == erDownHold0    ? std::uint32_t(level)
         : rule == erDownThen31 ? std::uint32_t(level + 1)
                                : std::uint32_t(32 - level);
}

// A one-shot rule that has stopped leaves the level alone at every further step.
inline bool EnvelopeFrozen(std::uint8_t rule, std::uint8_t running) { return !running && OneShotRule(rule); }

// Writes one output sample (one value, or left then right) at value index `count`: 8-bit
// values as unsigned bytes offset by 128, 16-bit values as signed little-endian words.
template <int Ch, int Width, typename Count>
inline void StoreSample(std::uint8_t* out, Count& count, std::int32_t left, std::int32_t right) {
  if constexpr (Width == 8) {
    out[count++] = static_cast<std::uint8_t>(left + 128);
    if constexpr (Ch == 2) out[count++] = static_cast<std::uint8_t>(right + 128);
  } else {
    const auto l = static_cast<std::int16_t>(left);
    std::memcpy(out + 2 * count++, &l, 2);
    if constexpr (Ch == 2) {
      const auto r = static_cast<std::int16_t>(right);
      std::memcpy(out + 2 * count++, &r, 2);
    }
  }
}

// `steps` envelope steps at once: the level and running flag that many StepEnvelope calls leave.
inline void JumpEnvelope(std::uint8_t rule, std::int16_t& level, std::uint8_t& running,
                         std::uint32_t steps) {
  if (steps == 0) return;
  switch (rule) {
    case erSawDown:
      level = static_cast<std::int16_t>((level - static_cast<std::int32_t>(steps & 31)) & 31);
      return;
    case erSawUp:
      level = static_cast<std::int16_t>((level + static_cast<std::int32_t>(steps & 31)) & 31);
      return;
    case erDownHold0:
    case erDownThen31:
    case erUpThen0:
    case erUpHold31: {
      if (!running) return;
      const bool down = rule == erDownHold0 || rule == erDownThen31;
      const std::uint32_t toStop = StepsUntilStop(rule, level);
      if (steps < toStop) {
        level = static_cast<std::int16_t>(down ? level - std::int32_t(steps) : level + std::int32_t(steps));
        return;
      }
      level = rule == erDownHold0 || rule == erUpThen0 ? 0 : 31;
      running = 0;
      return;
    }
    default: {
      // The triangles repeat every 64 steps once the first step has left the start level.
      StepEnvelope(rule, level, running);
      for (std::uint32_t s = (steps - 1) % 64; s > 0; --s) StepEnvelope(rule, level, running);
      return;
    }
  }
}
