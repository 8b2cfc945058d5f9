// time_text.cpp: "m:ss".
#include "platform/base/time_text.h"

// Splits seconds into minutes and a two-digit rest: 125 gives "2:05".
std::string FormatTime(std::int64_t seconds) {
  const std::int64_t minutes = seconds / 60;
  const std::int64_t rest = seconds % 60;
  return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}
