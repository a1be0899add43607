// The main loop's own cost: an idle turn that finds no frame due (thousands run
// between two frames), and a whole frame of the loop, with its heap allocations.
#include <benchmark/benchmark.h>

#include "tools/alloc_counter/alloc_counter.h"
#include "engine/app_frame.h"
#include "platform/headless/headless.h"
#include "tools/harness/program_harness.h"

namespace {

void EmptyScene() {}

void BootWithScene(SceneFunction scene) {
  harness::ResetPlatform();
  harness::StartProgram();
  SceneTable[1] = scene;
  harness::RunFrame();
}

void BM_IdleTurnWithNoFrameDue(benchmark::State& state) {
  SceneFunction saved = SceneTable[1];
  BootWithScene(EmptyScene);
  for (auto _ : state) {
    RunMainLoopTurn();
  }
  SceneTable[1] = saved;
}
BENCHMARK(BM_IdleTurnWithNoFrameDue);

// Runs one frame per iteration and reports the heap allocations they made.
void RunFramesCountingAllocations(benchmark::State& state) {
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

void BM_LoopFrameAllocations(benchmark::State& state) {
  SceneFunction saved = SceneTable[1];
  BootWithScene(EmptyScene);
  RunFramesCountingAllocations(state);
  SceneTable[1] = saved;
}
BENCHMARK(BM_LoopFrameAllocations);

// A whole frame of the title scene as the game runs it.
void BM_TitleSceneFrame(benchmark::State& state) {
  harness::ResetPlatform();
  harness::StartProgram();
  RunFramesCountingAllocations(state);
}
BENCHMARK(BM_TitleSceneFrame);

}  // namespace
