#pragma once
// Counts heap allocations made by this process: every malloc, calloc, realloc and aligned
// allocation, whoever makes it (the game's operator new, the standard library, SDL, Box2D).
// The benchmarks define the C allocation functions in front of the C library's.

#include <cstddef>

namespace gunline::bench {
/// Allocations since the program started.
size_t allocationCount();
/// While on, each allocation's call stack is counted (a developer's aid: which code allocates
/// in a steady frame); printAllocationStacks() writes them to stderr.
void traceAllocations(bool on);
void printAllocationStacks();
}  // namespace gunline::bench
