/*
 * Runs the player's side of the collisions for one frame. Pickups come first: the capsule, then
 * the enemy coins, then the coin pools of stages 1, 3 and 2. Each pickup sets its record's flag
 * and then pays through AddScore. After that, the shot pools C, B, D and A each move one frame and
 * are tested at their new positions. A shot's slot index divided by its group size gives the
 * group, and the group picks that shot's course or path.
 */
#include "game/collision/collision_pass.h"

#include <cstdint>

#include "engine/state/callable.h"
#include "game/collision/hit_markers.h"
#include "game/collision/score.h"
#include "game/collision/shot_motion.h"
#include "game/collision/target_tests.h"
#include "game/enemies/enemy_state.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/coin_state.h"
#include "projectiles/shared/ship_state.h"

namespace {

// Slots 0 to 25 are group 0 and slots 26 to 51 are group 1; slot 60 gives 60 / 26 = group 2.
constexpr int ShotsPerGroup = 26;
// For path shots, slot 120 gives 120 / 50 = group 2, which is an even group on the narrow path and
// so is not mirrored.
constexpr int PathShotsPerGroup = 50;

// The test is inclusive and uses the truncated corners, held in 64 bits so that adding the offsets
// cannot overflow. For a coin at (100, 200), the ship's corner must lie within x 40..160 and y
// 140..260.
bool ShipWithin(float x, float y, int left, int right, int top, int bottom) {
  const std::int64_t px = ScreenPixel(PlayerX);
  const std::int64_t py = ScreenPixel(PlayerY);
  const std::int64_t cx = ScreenPixel(x);
  const std::int64_t cy = ScreenPixel(y);
  return cx + left <= px && px <= cx + right && cy + top <= py && py <= cy + bottom;
}

void PickUpPowerCapsule() {
  // The capsule can only be taken once it has come below y 50; the same 60-pixel box is used on
  // every side.
  if (PowerCapsule.Active != 0 && PowerCapsule.y > 50.0f &&
      ShipWithin(PowerCapsule.x, PowerCapsule.y, -60, 60, -60, 60)) {
    CollectPowerCapsule();
    AddScore(2555);
  }
}

// Collected is not consulted: a coin pays again on every frame the ship
// touches it while its burst runs.
void PickUpCoins(CoinRecord* pool, int count, int points, void (*collect)(int)) {
  for (int coin = 0; coin < count; ++coin) {
    // A coin at or above y -10 cannot be taken. The coin box reaches only 40 pixels below the
    // coin's corner, against 60 pixels above it.
    if (pool[coin].y >= -10.0f && ShipWithin(pool[coin].x, pool[coin].y, -60, 60, -60, 40)) {
      collect(coin);
      AddScore(points);
    }
  }
}

// The tests run on the new position even for a shot just retired at 5000,
// where nothing can be hit.
void TestShot(PlayerShotRecord& shot, BossWeapon weapon) {
  HitSmallEnemies(shot.x, shot.y);
  HitMidEnemies(shot.x, shot.y, ShotMidEnemyBox);
  // Only a Heavy or Light hit on a boss ends the shot; hits on enemies never stop it.
  if (HitBosses(shot.x, shot.y, weapon)) RetireShot(shot);
}

void RunShotPool(PlayerShotRecord* pool, int count, void (*move)(PlayerShotRecord&, int), BossWeapon weapon) {
  for (int i = 0; i < count; ++i) {
    PlayerShotRecord& shot = pool[i];
    if (shot.Active == 0) continue;
    // The group is recomputed each frame from the slot index alone, so a shot keeps the same
    // course for its whole flight.
    move(shot, i / ShotsPerGroup);
    TestShot(shot, weapon);
  }
}

void RunPathShots() {
  for (int i = 0; i < PlayerShotCountA; ++i) {
    RayShotRecord& shot = PlayerShotPoolA[i];
    if (shot.Active == 0) continue;
    MovePathShot(shot, i / PathShotsPerGroup);
    HitSmallEnemies(shot.x, shot.y);
    HitMidEnemies(shot.x, shot.y, ShotMidEnemyBox);
    // The result is not used, because HitBosses never asks for a Path shot to be retired.
    HitBosses(shot.x, shot.y, BossWeapon::Path);
  }
}

}  // namespace

// Pickups are paid before any shot moves, so a frame's pickup points are added before its hit
// points.
void RunCollisionPass() {
  PickUpPowerCapsule();
  PickUpCoins(EnemyCoinPool, EnemyCoinCount, 558, CollectEnemyCoin);
  PickUpCoins(Stage1CoinPool, StageCoinCount, 1556, CollectStage1Coin);
  PickUpCoins(Stage3CoinPool, StageCoinCount, 2556, CollectStage3Coin);
  PickUpCoins(Stage2CoinPool, StageCoinCount, 1556, CollectStage2Coin);
  RunShotPool(PlayerShotPoolC, PlayerShotCountC, MoveShotC, BossWeapon::Heavy);
  RunShotPool(PlayerShotPoolB, PlayerShotCountB, MoveShotB, BossWeapon::Heavy);
  RunShotPool(PlayerShotPoolD, PlayerShotCountD, MoveShotD, BossWeapon::Light);
  RunPathShots();
}

REGISTER_CALLABLES(CollisionPass, CALLABLE(RunCollisionPass))
