#pragma once

#include <cstdint>

// Counts every heap allocation of the program it is linked into (the
// benchmarks and the tests), so they can tell how many happen inside the code
// they run: a frame of the game makes none.
std::uint64_t HeapAllocationCount();
