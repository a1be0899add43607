// The enemies' share of a stage frame at its busiest: the calls a stage-2 or
// stage-3 frame makes for its capsule, mid enemies and small enemies with
// their windows, coins and stage coins, with every small-enemy slot on the
// field, one of them exploding at any time, both mid enemies circling and
// smoking, their fans being armed, a capsule falling, and every coin
// falling. The field is topped up before each frame, so every frame
// does the same work; the top-up is part of the measured time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/ox_system.h"
#include "game/enemies/enemy_coins.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/power_capsule.h"
#include "game/resets/game_resets.h"
#include "game/session/session_state.h"
#include "game/stages/stage2/waves.h"
#include "game/stages/stage3/waves.h"
#include "layouts/layout.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/ship_state.h"
#include "tests/support/enemy_programme.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"

namespace {

int Frames = 0;

// Idle slots come back on a grid over the field, idle coins start falling
// again, and every tenth frame the next slot is destroyed.
void TopUpField() {
  for (int i = 0; i < SmallEnemyCount; ++i) {
    SmallEnemyRecord& e = SmallEnemyPool[i];
    if (e.Active == 0) {
      e.Active = 1;
      e.Destroyed = 0;
      e.x = static_cast<float>(layout::X0 + (i % 4) * 80);
      e.y = static_cast<float>(20 + (i / 4) * 70);
    }
    CoinRecord& coin = EnemyCoinPool[i];
    if (coin.Falling == 0) DropEnemyCoin(i);
  }
  for (CoinRecord* pool : {Stage2CoinPool, Stage3CoinPool}) {
    for (int i = 0; i < StageCoinCount; ++i) {
      if (pool[i].Falling == 0) {
        pool[i].Falling = 1;
        pool[i].x = static_cast<float>(layout::X0 + i * 10);
        pool[i].y = 0.0f;
        pool[i].vy = 120.0f;
      }
    }
  }
  if (++Frames % 10 == 0) SmallEnemyPool[(Frames / 10) % SmallEnemyCount].Destroyed = 1;
}

void Stage2Enemies() {
  TopUpField();
  Stage2EnemyProgramme();
}

void Stage3Enemies() {
  TopUpField();
  Stage3EnemyProgramme();
}

// StageClock stays at 800.5, where the mid enemies' window and a capsule
// window are open (the small enemies' windows have closed by then, so their
// shots are not armed); the mid enemies are hurt, so they smoke.
void RunEnemies(benchmark::State& state, void (*frame)()) {
  harness::ResetPlatform();
  harness::StartProgram();
  ResetPlayerAndEnemies();
  ResetObjectPools();
  ExplosionStyle = 1;
  FrameDelta = 1.0f / 60.0f;
  StageClock = 800.5f;
  PlayerX = static_cast<float>(layout::X0 + 165);
  PlayerY = 400.0f;
  for (MidEnemyRecord& mid : MidEnemyPool) mid.HitPoints = 1000.0f;
  Frames = 0;
  for (int i = 0; i < 300; ++i) frame();
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = HeapAllocationCount();
    frame();
    allocations += HeapAllocationCount() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      benchmark::Counter(frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
}

void BM_Stage2EnemiesFrame(benchmark::State& state) { RunEnemies(state, Stage2Enemies); }
BENCHMARK(BM_Stage2EnemiesFrame);

void BM_Stage3EnemiesFrame(benchmark::State& state) { RunEnemies(state, Stage3Enemies); }
BENCHMARK(BM_Stage3EnemiesFrame);

}  // namespace
