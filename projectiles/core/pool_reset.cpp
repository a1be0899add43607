#include "projectiles/core/pool_reset.h"

#include "engine/state/callable.h"

#include <initializer_list>

#include "projectiles/shared/boss_state.h"
#include "projectiles/shared/coin_state.h"
#include "projectiles/core/records.h"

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

void ResetObjectPools() {
  ResetBosses();
  ResetStageCoins();
  ResetBanners();
  ResetClearExplosions();
}

REGISTER_CALLABLES(PoolReset, CALLABLE(ResetObjectPools))
