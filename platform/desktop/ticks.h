// ticks.h: a monotonic millisecond counter (never goes back, not tied to the wall clock).
#pragma once

#include <cstdint>

std::int64_t TickMilliseconds();
