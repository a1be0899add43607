/*
 * Tests the power capsule's life cycle on the enemy fixture. SpawnPowerCapsule places a capsule
 * above the field with a random x and fall speed, but only when none is active. MovePowerCapsule
 * drops it and parks it once it passes below the screen. UpdatePowerCapsule draws it, or, once
 * Collected is set, turns on the weapons and parks it. Tests read the random sequence ahead with
 * PeekRandom, so their expected values use the same numbers the spawn will take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/power_capsule.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

class PowerCapsuleTest : public EnemyTest {
 protected:
  // Both weapon flags start at 0, so any 1 seen later was set by UpdatePowerCapsule.
  void SetUp() override {
    EnemyTest::SetUp();
    SpecialWeaponOn = 0;
    ShotLevelUp = 0;
  }
};

TEST_F(PowerCapsuleTest, ACapsuleSpawnsAboveTheFieldWhenNoneIsActive) {
  // Collected is set beforehand to show that a spawn clears it.
  PowerCapsule.Collected = 1;
  // Three numbers are peeked: the first two become x and vy, and the third must still be next
  // after the second spawn, which draws nothing.
  const std::vector<int> r = PeekRandom(3);
  SpawnPowerCapsule();
  // x = r % 320 + X0 - 10, so x runs from X0 - 10 to X0 + 309, as the spread test checks.
  EXPECT_EQ(PowerCapsule.x, static_cast<float>(r[0] % 320 + layout::X0 - 10));
  EXPECT_EQ(PowerCapsule.y, -60.0f);
  EXPECT_EQ(PowerCapsule.vy, static_cast<float>(r[1] % 130 + 100));
  EXPECT_EQ(PowerCapsule.Active, 1);
  EXPECT_EQ(PowerCapsule.Collected, 0);

  // The capsule is still active here, so this spawn must leave its y alone and take no random
  // number.
  PowerCapsule.y = 200.0f;
  SpawnPowerCapsule();
  EXPECT_EQ(PowerCapsule.y, 200.0f);
  EXPECT_EQ(NextRandom(), r[2]);
}

TEST_F(PowerCapsuleTest, CapsulesSpreadOverTheFieldAndFallAtTheirOwnSpeed) {
  float minX = 1e9f, maxX = -1e9f, minVy = 1e9f, maxVy = -1e9f;
  // Active is cleared before each spawn so that every call draws; 5000 draws are enough to reach
  // both ends of the 320 and 130 ranges.
  for (int i = 0; i < 5000; ++i) {
    PowerCapsule.Active = 0;
    SpawnPowerCapsule();
    minX = std::min(minX, PowerCapsule.x), maxX = std::max(maxX, PowerCapsule.x);
    minVy = std::min(minVy, PowerCapsule.vy), maxVy = std::max(maxVy, PowerCapsule.vy);
  }
  EXPECT_EQ(minX, static_cast<float>(layout::X0 - 10));
  EXPECT_EQ(maxX, static_cast<float>(layout::X0 + 309));
  EXPECT_EQ(minVy, 100.0f);
  EXPECT_EQ(maxVy, 229.0f);
}

TEST_F(PowerCapsuleTest, ACapsuleFallsAndIsParkedBelowTheScreen) {
  const float H = static_cast<float>(layout::H);
  SpawnPowerCapsule();
  // One move takes y from -60 to -50, a step of 10 pixels at vy 160.
  PowerCapsule.vy = 160.0f;
  MovePowerCapsule();
  EXPECT_EQ(PowerCapsule.y, -50.0f);
  // From H - 10, one step lands exactly on H, which still counts as on screen; only the next step
  // parks it at (-500, 2550).
  PowerCapsule.y = H - 10.0f;
  MovePowerCapsule();
  EXPECT_EQ(PowerCapsule.y, H);
  EXPECT_EQ(PowerCapsule.Active, 1);
  MovePowerCapsule();
  EXPECT_EQ(PowerCapsule.Active, 0);
  EXPECT_EQ(PowerCapsule.x, -500.0f);
  EXPECT_EQ(PowerCapsule.y, 2550.0f);
  // Parked, it no longer falls.
  MovePowerCapsule();
  EXPECT_EQ(PowerCapsule.y, 2550.0f);
}

TEST_F(PowerCapsuleTest, TheUpdateDrawsTheCapsuleUntilItIsCollected) {
  const int X = layout::X0 + 150;
  // The fractional x and y (0.7 and 99.9) expect the drawn position truncated to X and 99.
  PowerCapsule.x = static_cast<float>(X) + 0.7f;
  PowerCapsule.y = 99.9f;
  PowerCapsule.Active = 1;
  const std::uint64_t drawn = Drawn(UpdatePowerCapsule);
  EXPECT_EQ(drawn, Drawn([&] { DrawBlits({{ImgSpower1, X, 99, 0, 0, 60, 60}}); }));
  EXPECT_NE(drawn, Blank());
  EXPECT_EQ(SpecialWeaponOn, 0);
  EXPECT_EQ(ShotLevelUp, 0);
}

// The collision pass only marks the capsule; the next update powers the
// weapons, parks the capsule and draws nothing that frame.
TEST_F(PowerCapsuleTest, ACollectedCapsulePowersTheWeaponsOnTheNextUpdate) {
  PowerCapsule.x = 300.0f;
  PowerCapsule.y = 200.0f;
  PowerCapsule.Active = 1;
  PowerCapsule.Collected = 1;
  // A collected capsule draws nothing in the same call that powers the weapons.
  EXPECT_EQ(Drawn(UpdatePowerCapsule), Blank());
  EXPECT_EQ(SpecialWeaponOn, 1);
  EXPECT_EQ(ShotLevelUp, 1);
  EXPECT_EQ(PowerCapsule.Active, 0);
  EXPECT_EQ(PowerCapsule.Collected, 0);
  EXPECT_EQ(PowerCapsule.x, -500.0f);
  EXPECT_EQ(PowerCapsule.y, 2550.0f);

  // A new capsule can now fall.
  SpawnPowerCapsule();
  EXPECT_EQ(PowerCapsule.Active, 1);
}

}  // namespace
