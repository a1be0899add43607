/*
 * Records a hit or a pickup by setting a flag on the target's own record. Pickups go through
 * Collect, which also plays SndBom. The boss markers and the capsule pickup are registered as
 * callables; the enemy markers and the coin pickups are not.
 */
#include "game/collision/hit_markers.h"

#include "engine/ox_sound.h"
#include "engine/state/callable.h"
#include "game/enemies/enemy_state.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "projectiles/shared/coin_state.h"

namespace {

// The flag is set to 1 on every call, so a repeated pickup leaves the same value but plays the
// sound again.
void Collect(int* collected) {
  *collected = 1;
  oxSound::Play(SndBom, -1);
}

}  // namespace

// The slot must be a valid index into SmallEnemyPool; it is not checked here.
void MarkSmallEnemyHit(int slot) { SmallEnemyPool[slot].Destroyed = 1; }
void MarkMidEnemyDestroyed(int slot) { MidEnemyPool[slot].Destroyed = 1; }

void MarkBoss1Hit() { Boss1.HitFlag = 1; }
void MarkSpareBoss1Hit() { SpareBoss1.HitFlag = 1; }
void MarkBoss3Hit() { Boss3.HitFlag = 1; }
void MarkSpareBoss2Hit() { SpareBoss2.HitFlag = 1; }
void MarkBoss2Hit() { Boss2.HitFlag = 1; }

void CollectPowerCapsule() { Collect(&PowerCapsule.Collected); }
void CollectEnemyCoin(int coin) { Collect(&EnemyCoinPool[coin].Collected); }
void CollectStage1Coin(int coin) { Collect(&Stage1CoinPool[coin].Collected); }
void CollectStage2Coin(int coin) { Collect(&Stage2CoinPool[coin].Collected); }
void CollectStage3Coin(int coin) { Collect(&Stage3CoinPool[coin].Collected); }

REGISTER_CALLABLES(HitMarkers, CALLABLE(MarkBoss1Hit), CALLABLE(MarkSpareBoss1Hit), CALLABLE(MarkBoss3Hit),
                   CALLABLE(MarkSpareBoss2Hit), CALLABLE(MarkBoss2Hit), CALLABLE(CollectPowerCapsule))
