// The backgrounds draw and move all 5000 strips of their layer every frame,
// nearly all of them far off the screen: each call against a plain copy of
// the same 5000 records. And a frame of what the ending draws of the
// starfield, the ranking, the panel and seven text lines, with its heap
// allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include "bench/frame_allocations.h"
#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "game/backgrounds/background_state.h"
#include "game/backgrounds/backgrounds.h"
#include "game/backgrounds/starfield.h"
#include "game/ending/ranking.h"
#include "game/ending/score_panel.h"
#include "game/ending/text_line.h"
#include "game/resets/game_resets.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "tools/harness/program_harness.h"

namespace {

void BootGame() {
  harness::ResetPlatform();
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

void EndingDrawings() {
  oxDraw::ClearScreen();
  DrawStarfield(80, 80);
  DrawScorePanel();
  DrawRanking();
  for (int line = 0; line < 7; ++line) {
    DrawTextLine(layout::X0 + 60, 180 + 20 * line, "QUOLT VIRN: the ending's credits, line by line");
  }
  oxDraw::SetVSyncWait(1);
  oxDraw::Present();
}

// A stand-in for the ending's frame: the pieces above every frame.
void BM_EndingDrawingsFrame(benchmark::State& state) {
  BootGame();
  ResetPlayerAndEnemies();
  SceneFunction saved = SceneTable[SceneTitle];
  SceneTable[SceneTitle] = EndingDrawings;
  harness::RunFrames(5);
  RunFramesCountingAllocations(state);
  SceneTable[SceneTitle] = saved;
}
BENCHMARK(BM_EndingDrawingsFrame);

}  // namespace
