// The player's side of a stage frame: one collision pass with every shot pool
// full and every target on the screen, and one stage frame of the sparks and
// debris (drawers and movers). Each runs next to a plain copy of the same
// records, the least any pass over them could cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/random.h"
#include "game/collision/collision_pass.h"
#include "game/effects/effect_state.h"
#include "game/effects/sparks.h"
#include "game/enemies/enemy_state.h"
#include "game/player/player_state.h"
#include "game/resets/game_resets.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/boss_state.h"
#include "projectiles/shared/coin_state.h"
#include "projectiles/shared/ship_state.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"

namespace {

void BootIntoAGame() {
  harness::ResetPlatform();
  harness::StartProgram();
  ResetBackgroundAndSession();
  ResetPlayerAndEnemies();
  ResetObjectPools();
  ShipType = 1;
  SeedRandom(1);
}

// Every shot flying and standing still (speed 0, path timer in a gap of its
// timetable, no frame time), every target on the screen where its pre-tests
// pass, the shots beside the targets so that every box is tested and none
// hit: the pass does its full work on every iteration and changes nothing.
void FillTheField() {
  FrameDelta = 0.0f;
  const int x0 = layout::X0;
  for (RayShotRecord& shot : PlayerShotPoolA) shot = RayShotRecord{x0 + 300, 440, 3.5f, 1};
  for (PlayerShotRecord* pool : {PlayerShotPoolB, PlayerShotPoolC, PlayerShotPoolD}) {
    const int count = pool == PlayerShotPoolC ? PlayerShotCountC : PlayerShotCountB;
    for (int i = 0; i < count; ++i) pool[i] = PlayerShotRecord{x0 + 300, 440, 0, 0, 1};
  }
  for (int i = 0; i < SmallEnemyCount; ++i) {
    SmallEnemyPool[i].x = static_cast<float>(x0 + 10 * i);
    SmallEnemyPool[i].y = 20.0f;
  }
  for (int i = 0; i < MidEnemyCount; ++i) {
    MidEnemyPool[i].x = static_cast<float>(x0 + 60 * i);
    MidEnemyPool[i].y = 40.0f;
  }
  for (BossRecord* boss : {&Boss1, &SpareBoss1, &Boss3, &SpareBoss2, &Boss2}) {
    boss->x = static_cast<float>(x0 - 60);
    boss->y = 0.0f;
  }
  PowerCapsule.Active = 1;
  PowerCapsule.y = 20.0f;
  for (CoinRecord* pool : {EnemyCoinPool, Stage1CoinPool, Stage2CoinPool, Stage3CoinPool}) {
    const int count = pool == EnemyCoinPool ? EnemyCoinCount : StageCoinCount;
    for (int i = 0; i < count; ++i) pool[i].y = 0.0f;
  }
}

constexpr int ShotRecords = PlayerShotCountA + PlayerShotCountB + PlayerShotCountC + PlayerShotCountD;

void BM_CollisionPassFull(benchmark::State& state) {
  BootIntoAGame();
  FillTheField();
  const std::uint64_t allocations = HeapAllocationCount();
  for (auto _ : state) {
    RunCollisionPass();
    benchmark::ClobberMemory();
  }
  state.counters["allocations"] = static_cast<double>(HeapAllocationCount() - allocations);
  state.counters["shots_left"] = static_cast<double>(PlayerShotPoolC[155].Active + PlayerShotPoolA[199].Active);
  state.SetItemsProcessed(state.iterations() * ShotRecords);
}
BENCHMARK(BM_CollisionPassFull);

// The same shot and target records, copied once.
void BM_CollisionPassPlainCopy(benchmark::State& state) {
  BootIntoAGame();
  FillTheField();
  static RayShotRecord a[PlayerShotCountA];
  static PlayerShotRecord b[PlayerShotCountB], c[PlayerShotCountC], d[PlayerShotCountD];
  static SmallEnemyRecord small[SmallEnemyCount];
  static MidEnemyRecord mid[MidEnemyCount];
  for (void* copy : {static_cast<void*>(a), static_cast<void*>(b), static_cast<void*>(c), static_cast<void*>(d),
                     static_cast<void*>(small), static_cast<void*>(mid)}) {
    benchmark::DoNotOptimize(copy);
  }
  for (auto _ : state) {
    std::memcpy(a, PlayerShotPoolA, sizeof a);
    std::memcpy(b, PlayerShotPoolB, sizeof b);
    std::memcpy(c, PlayerShotPoolC, sizeof c);
    std::memcpy(d, PlayerShotPoolD, sizeof d);
    std::memcpy(small, SmallEnemyPool, sizeof small);
    std::memcpy(mid, MidEnemyPool, sizeof mid);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * ShotRecords);
}
BENCHMARK(BM_CollisionPassPlainCopy);

// A stage-1 frame's share: both debris pools (always parked) and Boss1's
// sparks, each drawer then its mover. Arg 1: every path shot's sparks are
// refilled before the frame, as while the path shots play on the boss.
void BM_SparksAndDebrisFrame(benchmark::State& state) {
  BootIntoAGame();
  const bool sparks = state.range(0) != 0;
  Boss1.y = 0.0f;
  for (int i = 0; i < PlayerShotCountA; ++i) {
    PlayerShotPoolA[i] = RayShotRecord{layout::X0 + i % 300, 100 + i % 100, 0.0f, 1};
  }
  const std::uint64_t allocations = HeapAllocationCount();
  for (auto _ : state) {
    if (sparks) EmitBoss1Sparks();
    DrawStage1DebrisA();
    MoveStage1DebrisA();
    DrawStage1DebrisB();
    MoveStage1DebrisB();
    DrawBoss1Sparks();
    MoveBoss1Sparks();
    benchmark::ClobberMemory();
  }
  state.counters["allocations"] = static_cast<double>(HeapAllocationCount() - allocations);
  int active = 0;
  for (const FragmentRecord& f : Boss1SparkPool) active += f.Active;
  state.counters["sparks_active"] = static_cast<double>(active);
  state.SetItemsProcessed(state.iterations() * (2 * DebrisCount + SparkCount / FragmentGroupSize * 3));
}
BENCHMARK(BM_SparksAndDebrisFrame)->ArgName("sparks")->Arg(0)->Arg(1);

void BM_SparksAndDebrisPlainCopy(benchmark::State& state) {
  BootIntoAGame();
  static FragmentRecord debrisA[DebrisCount], debrisB[DebrisCount], sparks[SparkCount];
  for (void* copy : {static_cast<void*>(debrisA), static_cast<void*>(debrisB), static_cast<void*>(sparks)}) {
    benchmark::DoNotOptimize(copy);
  }
  for (auto _ : state) {
    std::memcpy(debrisA, Stage1DebrisPoolA, sizeof debrisA);
    std::memcpy(debrisB, Stage1DebrisPoolB, sizeof debrisB);
    std::memcpy(sparks, Boss1SparkPool, sizeof sparks);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (2 * DebrisCount + SparkCount / FragmentGroupSize * 3));
}
BENCHMARK(BM_SparksAndDebrisPlainCopy);

}  // namespace
