// How many cores the search may take: those this process may run on, not those
// the machine has.
#pragma once

#include <optional>
#include <string_view>

namespace dames {

// The CPUs the calling thread may run on (its affinity mask, which the threads it
// starts inherit) and, where the process's control group sets one, its CPU quota,
// the smaller of the two; at least 1. Every search that takes "every core" takes
// this many threads.
[[nodiscard]] int coeursDisponibles();

// The cores a control group's "cpu.max" grants ("QUOTA PERIOD", microseconds):
// the quota over the period rounded up, at least 1; nothing for "max" (no quota)
// or a text that is not one.
[[nodiscard]] std::optional<int> coeursDuQuota(std::string_view cpuMax);

}  // namespace dames
