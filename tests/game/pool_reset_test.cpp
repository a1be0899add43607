/*
 * Checks what ResetObjectPools leaves in the boss records, the boss attack counters and flame
 * frames, the stage coin pools, the boss banners and the stage-clear explosion slots. The fixture
 * boots the program, fills the state with junk, then runs the reset, so a field the reset skips
 * still reads as junk. Parked objects sit at (-500, 2550) with speeds, clocks and flags at zero.
 */
#include <gtest/gtest.h>

#include "projectiles/shared/boss_state.h"
#include "game/enemies/enemy_state.h"
#include "projectiles/core/pool_reset.h"
#include "tests/support/program_fixture.h"
#include "tests/support/state_scramble.h"

namespace {

using scramble::JunkInt;

class PoolResetTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    // Scrambling before the reset keeps an unwritten field from passing just because it already
    // held zero.
    scramble::ScrambleState();
    ResetObjectPools();
  }
};

// Only Boss1's drawer reads its hit flag, and only Boss1's flags are cleared.
TEST_F(PoolResetTest, BossesAreParkedWithTheirStartHitPoints) {
  struct Case {
    const char* name;
    const BossRecord* boss;
    float hitPoints;
    bool flagsCleared;
  };
  // Only Boss1 (1020) and SpareBoss1 (1500) differ from the 1000 hit points the other bosses get.
  const Case cases[] = {
      {"Boss1", &Boss1, 1020.0f, true},           {"Boss2", &Boss2, 1000.0f, false},
      {"Boss3", &Boss3, 1000.0f, false},          {"SpareBoss1", &SpareBoss1, 1500.0f, false},
      {"SpareBoss2", &SpareBoss2, 1000.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.boss->x, -500.0f);
    EXPECT_EQ(c.boss->y, 2550.0f);
    EXPECT_EQ(c.boss->SpareA, 0.0f);
    EXPECT_EQ(c.boss->SpareB, 0.0f);
    EXPECT_EQ(c.boss->PathClock, 0.0f);
    EXPECT_EQ(c.boss->HitPoints, c.hitPoints);
    EXPECT_EQ(c.boss->ClearTimer, 0.0f);
    EXPECT_EQ(c.boss->Dead, 0);
    // For every boss but Boss1 the flags must still hold the scrambled value, which shows that the
    // reset leaves them alone.
    EXPECT_EQ(c.boss->HitFlag, c.flagsCleared ? 0 : JunkInt);
    EXPECT_EQ(c.boss->HitShown, c.flagsCleared ? 0 : JunkInt);
  }
}

TEST_F(PoolResetTest, AttackCountersAndFlameFramesStartFromZero) {
  for (int value : {Boss1AttackCounter, Boss2AttackCounter, Boss3AttackCounter, Boss1FlameFrame,
                    Boss2FlameFrame, Boss3FlameFrame}) {
    EXPECT_EQ(value, 0);
  }
}

TEST_F(PoolResetTest, StageCoinsBannersAndClearExplosionsAreParked) {
  for (const CoinRecord* pool : {Stage1CoinPool, Stage2CoinPool, Stage3CoinPool}) {
    for (int i = 0; i < StageCoinCount; ++i) {
      const CoinRecord& c = pool[i];
      EXPECT_EQ(c.x, -500.0f);
      EXPECT_EQ(c.y, 2550.0f);
      EXPECT_EQ(c.vy, 0.0f);
      for (int flag : {c.Gone, c.Falling, c.Collected, c.BurstLoops, c.BurstFrame}) EXPECT_EQ(flag, 0);
    }
  }
  for (const BannerRecord* banner : {&Boss1Banner, &Boss2Banner}) {
    EXPECT_EQ(banner->x, -500.0f);
    EXPECT_EQ(banner->y, 2550.0f);
    EXPECT_EQ(banner->Speed, 0.0f);
  }
  struct List {
    const ExplosionSlotRecord* slots;
    int count;
  };
  // Each stage has 8 big and 6 small clear-explosion slots, and every slot is checked for frame 0
  // at the parked place.
  for (const List& list : {List{Stage1BigExplosions, 8}, List{Stage2BigExplosions, 8},
                           List{Stage3BigExplosions, 8}, List{Stage1SmallExplosions, 6},
                           List{Stage2SmallExplosions, 6}, List{Stage3SmallExplosions, 6}}) {
    for (int i = 0; i < list.count; ++i) {
      EXPECT_EQ(list.slots[i].Frame, 0);
      EXPECT_EQ(list.slots[i].x, -500.0f);
      EXPECT_EQ(list.slots[i].y, 2550.0f);
    }
  }
}

}  // namespace
