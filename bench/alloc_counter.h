#pragma once

#include <cstdint>

// Counts every heap allocation the benchmark program makes, so a benchmark can
// report how many happen inside the code it measures.
std::uint64_t HeapAllocationCount();
