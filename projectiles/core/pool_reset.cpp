#include "projectiles/core/pool_reset.h"

#include "engine/state/callable.h"

#include <initializer_list>

#include "projectiles/core/records.h"
#include "projectiles/families/aimed_fans/aimed_fans.h"
#include "projectiles/families/aimed_lines/aimed_lines.h"
#include "projectiles/families/aimed_rings/aimed_rings.h"
#include "projectiles/families/curving_chains/curving_chains.h"
#include "projectiles/families/curving_streams/curving_streams.h"
#include "projectiles/families/drop_groups/drop_groups.h"
#include "projectiles/families/rotating_streams/rotating_streams.h"
#include "projectiles/families/timed_drops/timed_drops.h"
#include "projectiles/families/timed_spreads/timed_spreads.h"
#include "projectiles/shared/boss_state.h"
#include "projectiles/shared/coin_state.h"
#include "projectiles/spare_shot/spare_shot.h"

namespace {

// HitFlag and HitShown are written for Boss1 only; the other bosses keep
// theirs across resets.
void ParkBoss(BossRecord& boss, float hitPoints) {
  boss.x = ParkX;
  boss.y = ParkY;
  boss.SpareA = 0.0f;
  boss.SpareB = 0.0f;
  boss.PathClock = 0.0f;
  boss.HitPoints = hitPoints;
  boss.ClearTimer = 0.0f;
  boss.Dead = 0;
}

void ResetBosses() {
  ParkBoss(Boss1, 1020.0f);
  Boss1.HitShown = 0;
  Boss1.HitFlag = 0;
  ParkBoss(Boss2, 1000.0f);
  ParkBoss(Boss3, 1000.0f);
  ParkBoss(SpareBoss1, 1500.0f);
  ParkBoss(SpareBoss2, 1000.0f);

  Boss1AttackCounter = 0;
  Boss2AttackCounter = 0;
  Boss3AttackCounter = 0;
  Boss1FlameFrame = 0;
  Boss2FlameFrame = 0;
  Boss3FlameFrame = 0;
}

void ResetStageCoins() {
  for (CoinRecord* pool : {Stage1CoinPool, Stage2CoinPool, Stage3CoinPool}) ParkCoins(pool, StageCoinCount);
}

void ResetBanners() {
  for (BannerRecord* banner : {&Boss1Banner, &Boss2Banner}) {
    banner->x = ParkX;
    banner->y = ParkY;
    banner->Speed = 0.0f;
  }
}

void ParkExplosions(ExplosionSlotRecord* list, int count) {
  for (int i = 0; i < count; ++i) {
    list[i].Frame = 0;
    list[i].x = ParkX;
    list[i].y = ParkY;
  }
}

void ResetClearExplosions() {
  ParkExplosions(Stage1BigExplosions, BigExplosionCount);
  ParkExplosions(Stage2BigExplosions, BigExplosionCount);
  ParkExplosions(Stage3BigExplosions, BigExplosionCount);
  ParkExplosions(Stage1SmallExplosions, SmallExplosionCount);
  ParkExplosions(Stage2SmallExplosions, SmallExplosionCount);
  ParkExplosions(Stage3SmallExplosions, SmallExplosionCount);
}

}  // namespace

// The visiting order is fixed: it decides which random start frame lands in
// which record. First the kinds' pools, family by family and within a family
// in its table's order, each family's clocks after its pools; then
// SpareShot1A; then the bosses with their attack counters and flame frames,
// the stage coins, the banners and the clear explosions.
void ResetObjectPools() {
  ResetCurvingStreamPools();
  ResetCurvingChainPools();
  ResetAimedLinePools();
  ResetAimedFanPools();
  ResetAimedRingPools();
  ResetTimedSpreadPools();
  ResetDropGroupPools();
  ResetTimedDropPools();
  ResetRotatingStreamPools();
  ResetSpareShotPool();
  ResetBosses();
  ResetStageCoins();
  ResetBanners();
  ResetClearExplosions();
}

REGISTER_CALLABLES(PoolReset, CALLABLE(ResetObjectPools))
