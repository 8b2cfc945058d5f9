// cpus.h: how many CPUs the process may run on.
#pragma once

#include <cstddef>

// The CPUs this process may run on (taskset, a container's cpuset), which can be far fewer than
// the machine has; at least one.
std::size_t UsableCpus();
