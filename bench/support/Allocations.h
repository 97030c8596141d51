#pragma once
// Counts heap allocations made by this process (the benchmarks replace operator new).

#include <cstddef>

namespace gunline::bench {
/// Allocations since the program started.
size_t allocationCount();
}  // namespace gunline::bench
