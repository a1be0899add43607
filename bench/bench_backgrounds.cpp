// The backgrounds draw and move all 5000 strips of their layer every frame,
// nearly all of them far off the screen: each call against a plain copy of
// the same 5000 records. And the ending's frame in each part of its
// timeline, with its heap allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include "bench/frame_allocations.h"
#include "bench/unhashed_backend.h"
#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "game/backgrounds/background_state.h"
#include "game/backgrounds/backgrounds.h"
#include "game/backgrounds/starfield.h"
#include "game/ending/ending_scene.h"
#include "game/player/player_state.h"
#include "game/resets/game_resets.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "tools/harness/program_harness.h"

namespace {

void BootGame() {
  harness::ResetPlatform(UnhashedBackend());
  harness::StartProgram();
  ResetBackgroundAndSession();
  FrameDelta = 1.0f / 60.0f;
}

// arg: the stage (1, 2 or 3; stage 3 at StageClock 500, where two rows add).
void BM_DrawBackground(benchmark::State& state) {
  BootGame();
  StageClock = 500.0f;
  void (*const draw[])() = {DrawBackground1, DrawBackground2, DrawBackground3};
  void (*const drawer)() = draw[state.range(0) - 1];
  for (auto _ : state) {
    drawer();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * BackgroundStripCount);
}
BENCHMARK(BM_DrawBackground)->ArgName("stage")->DenseRange(1, 3);

BackgroundStripRecord StripCopy[BackgroundStripCount];

void BM_CopyStripRecords(benchmark::State& state) {
  BootGame();
  for (auto _ : state) {
    std::copy(std::begin(BackgroundLayer1), std::end(BackgroundLayer1), std::begin(StripCopy));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * BackgroundStripCount);
}
BENCHMARK(BM_CopyStripRecords);

void BM_DrawStarfield(benchmark::State& state) {
  BootGame();
  ResetPlayerAndEnemies();
  for (auto _ : state) {
    DrawStarfield(80, 80);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawStarfield);

float endingClock = 0.0f;

// The ending's frame with its clock held, so that the run stays in one part
// of the timeline however many frames it takes.
void EndingHeldAtClock() {
  StageClock = endingClock;
  UpdateEndingScene();
}

// Arg: the clock, one per part (lap, ranking, credits, first picture). The
// ship fires through the lap.
void BM_EndingFrame(benchmark::State& state) {
  BootGame();
  ResetPlayerAndEnemies();
  KeyboardControl = 1;
  endingClock = static_cast<float>(state.range(0));
  SceneFunction saved = SceneTable[SceneEnding];
  SceneTable[SceneEnding] = EndingHeldAtClock;
  SwitchScene(SceneEnding);
  harness::PressKey('C');
  harness::RunFrames(5);
  RunFramesCountingAllocations(state);
  harness::ReleaseKey('C');
  SceneTable[SceneEnding] = saved;
}
BENCHMARK(BM_EndingFrame)->Arg(100)->Arg(400)->Arg(600)->Arg(800);

}  // namespace
