// The main loop's own cost: an idle turn that finds no frame due (thousands run
// between two frames), and a whole frame of the loop, with its heap allocations.
#include <benchmark/benchmark.h>

#include "bench/frame_allocations.h"
#include "bench/unhashed_backend.h"
#include "engine/app_frame.h"
#include "platform/headless/headless.h"
#include "tools/harness/program_harness.h"

namespace {

void EmptyScene() {}

// Puts `scene` in the title's place and returns the title's function; the
// game hands its scenes over at the first reset, so the table is read after it.
SceneFunction BootWithScene(SceneFunction scene) {
  harness::ResetPlatform(UnhashedBackend());
  harness::StartProgram();
  const SceneFunction title = SceneTable[1];
  SceneTable[1] = scene;
  harness::RunFrame();
  return title;
}

void BM_IdleTurnWithNoFrameDue(benchmark::State& state) {
  const SceneFunction saved = BootWithScene(EmptyScene);
  for (auto _ : state) {
    RunMainLoopTurn();
  }
  SceneTable[1] = saved;
}
BENCHMARK(BM_IdleTurnWithNoFrameDue);

void BM_LoopFrameAllocations(benchmark::State& state) {
  const SceneFunction saved = BootWithScene(EmptyScene);
  RunFramesCountingAllocations(state);
  SceneTable[1] = saved;
}
BENCHMARK(BM_LoopFrameAllocations);

// A whole frame of the title scene as the game runs it.
void BM_TitleSceneFrame(benchmark::State& state) {
  harness::ResetPlatform(UnhashedBackend());
  harness::StartProgram();
  RunFramesCountingAllocations(state);
}
BENCHMARK(BM_TitleSceneFrame);

}  // namespace
