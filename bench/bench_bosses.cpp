// The heaviest work of the ship and the bosses in one frame, without the
// frame's clear and present: a boss in a hit-point band (its body, eight big
// explosions and eight sounds) together with the ship in its death burst (80
// pieces drawn and moved, a sound), and a boss whose clear sequence runs twice
// a frame, as at a stage's forced end.
#include <benchmark/benchmark.h>

#include "engine/ox_system.h"
#include "game/bosses/bosses.h"
#include "game/session/session_state.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/boss_state.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"

namespace {

void BurningBossAndDyingShip() {
  Boss2.HitPoints = 500.0f;
  MoveBoss2();
  DrawBoss2();
  // A burst that never ends: it starts again before it revives the ship.
  if (DeathBurstPool[0].Tick >= 45) ParkDeathBurstPool();
  PlayerAlive = 0;
  PlayerInvincible = 0;
  PlayerStock = 999;
  UpdatePlayerShip();
}

void ClearingBossTwice() {
  Boss3.HitPoints = 0.0f;
  Boss3.ClearTimer = 0.0f;
  MoveBoss3();
  DrawBoss3();
  UpdateStage3Clear();
}

void RunScene(benchmark::State& state, void (*work)()) {
  harness::ResetPlatform();
  harness::StartProgram();
  ResetObjectPools();
  KeyboardControl = 1;
  StageClock = 500.0f;
  FrameDelta = 1.0f / 60.0f;
  work();
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = HeapAllocationCount();
    work();
    allocations += HeapAllocationCount() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      benchmark::Counter(frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
}

void BM_BurningBossAndDyingShipFrame(benchmark::State& state) { RunScene(state, BurningBossAndDyingShip); }
BENCHMARK(BM_BurningBossAndDyingShipFrame);

void BM_DoubleClearFrame(benchmark::State& state) { RunScene(state, ClearingBossTwice); }
BENCHMARK(BM_DoubleClearFrame);

}  // namespace
