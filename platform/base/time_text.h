// time_text.h: times as the game and the tool show them.
#pragma once

#include <cstdint>
#include <string>

// "m:ss", minutes not padded: 65 gives "1:05", 1200 gives "20:00".
std::string FormatTime(std::int64_t seconds);
