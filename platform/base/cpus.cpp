// cpus.cpp: the CPUs the process may run on.
#include "platform/base/cpus.h"

#include <sched.h>

#include <algorithm>
#include <thread>

std::size_t UsableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::size_t(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}
