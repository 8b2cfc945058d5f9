// ticks.cpp: milliseconds from the steady clock.
#include "platform/desktop/ticks.h"

#include <chrono>

std::int64_t TickMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
