#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"

// Runs one frame of the main loop per iteration and reports the heap
// allocations they made, as the counter allocations_per_frame.
inline void RunFramesCountingAllocations(benchmark::State& state) {
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = HeapAllocationCount();
    harness::RunFrame();
    allocations += HeapAllocationCount() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      benchmark::Counter(frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
}
