#include <gtest/gtest.h>

#include "game/collision/collision_pass.h"
#include "game/collision/hit_markers.h"
#include "game/enemies/enemy_coins.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/power_capsule.h"
#include "game/enemies/small_enemies.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/ship_state.h"
#include "tests/game/enemies/enemy_fixture.h"

// From a hit to the points: the enemies' side (explosion, coin, burst,
// powered weapons) with the collision pass's pickups, in the stage's order.
namespace {

class PickupTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    PlayerX = static_cast<float>(layout::X0 + 150);
    PlayerY = 300.0f;
    Score = 0;
    HighScore = 500;
    SpecialWeaponOn = 0;
    ShotLevelUp = 0;
  }
};

// The coin drops once, falls onto the ship, and pays 558 on every frame it
// touches the ship while its burst plays; after the burst it is parked.
TEST_F(PickupTest, AShotDownEnemysCoinFallsOntoTheShipAndPaysWhileItBursts) {
  SmallEnemyRecord& e = SmallEnemyPool[4];
  e.x = PlayerX - 20.0f;
  e.y = 100.0f;
  e.Active = 1;
  MarkSmallEnemyHit(4);
  const CoinRecord& coin = EnemyCoinPool[4];
  int paidFrames = 0, drops = 0, burstFrames = 0, lastScore = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const int falling = coin.Falling;
    DrawSmallEnemy(4, 2);
    if (falling == 0 && coin.Falling == 1) ++drops;
    if (coin.Collected == 1) ++burstFrames;
    DrawEnemyCoin(4);
    MoveEnemyCoin(4);
    RunCollisionPass();
    if (Score != lastScore) {
      EXPECT_EQ(Score - lastScore, 558) << frame;
      EXPECT_EQ(coin.Collected, 1);
      ++paidFrames;
      lastScore = Score;
    }
  }
  EXPECT_EQ(drops, 1);
  EXPECT_GT(paidFrames, 1);
  EXPECT_EQ(burstFrames, 20);
  EXPECT_EQ(coin.Collected, 0);
  EXPECT_EQ(coin.y, 2550.0f);
  EXPECT_EQ(e.Active, 0);
}

// The pass marks the capsule and pays 2555; the next update powers the
// weapons and parks it.
TEST_F(PickupTest, ACapsuleTouchingTheShipPowersTheWeaponsOnTheNextFrame) {
  SpawnPowerCapsule();
  PowerCapsule.x = PlayerX + 30.0f;
  PowerCapsule.y = PlayerY - 60.0f;
  MovePowerCapsule();
  RunCollisionPass();
  EXPECT_EQ(Score, 2555);
  EXPECT_EQ(PowerCapsule.Collected, 1);
  EXPECT_EQ(SpecialWeaponOn, 0);

  UpdatePowerCapsule();
  EXPECT_EQ(SpecialWeaponOn, 1);
  EXPECT_EQ(ShotLevelUp, 1);
  EXPECT_EQ(PowerCapsule.Active, 0);
  RunCollisionPass();
  EXPECT_EQ(Score, 2555);
}

}  // namespace
