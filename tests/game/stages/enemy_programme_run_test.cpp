#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "game/enemies/enemy_coins.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/power_capsule.h"
#include "game/resets/game_resets.h"
#include "game/session/session_state.h"
#include "game/stages/stage1/waves.h"
#include "game/stages/stage2/waves.h"
#include "game/stages/stage3/waves.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/enemies/enemy_fixture.h"
#include "tests/support/enemy_programme.h"
#include "tools/alloc_counter/alloc_counter.h"

// The enemy programme of each stage, run by a stand-in for the stage frame
// that calls only the enemies' steps, in the stage's order, while a stand-in
// for the player's shots destroys an enemy now and then: every slot of the
// stage flies, explodes and drops its coin, the mid enemies come, capsules
// fall, and no frame allocates.
namespace {

int FrameCount = 0;
int LastHit = 0;

// Every 20 frames one small enemy on screen, not yet hit, is destroyed, as a
// shot would; the search starts after the last one hit, so every slot gets
// its turn.
void HitOneEnemy() {
  if (++FrameCount % 20 != 0) return;
  for (int i = 1; i <= SmallEnemyCount; ++i) {
    const int slot = (LastHit + i) % SmallEnemyCount;
    SmallEnemyRecord& e = SmallEnemyPool[slot];
    if (e.Active == 1 && e.Destroyed == 0 && e.y >= 10.0f && e.y < 400.0f) {
      e.Destroyed = 1;
      LastHit = slot;
      return;
    }
  }
}

void Stage1Enemies() {
  oxDraw::ClearScreen();
  StageClock += 20.0f * FrameDelta;
  Stage1EnemyProgramme();
  HitOneEnemy();
}

void Stage2Enemies() {
  oxDraw::ClearScreen();
  StageClock += 18.0f * FrameDelta;
  Stage2EnemyProgramme();
  HitOneEnemy();
}

void Stage3Enemies() {
  oxDraw::ClearScreen();
  StageClock += 16.0f * FrameDelta;
  Stage3EnemyProgramme();
  HitOneEnemy();
}

struct StageRun {
  const char* name;
  void (*frame)();
  float lastWindow;
  std::vector<int> slots;
  std::vector<int> midSlots;
};

class EnemyProgrammeRunTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetPlayerAndEnemies();
    ResetObjectPools();
    ExplosionStyle = 1;
    FrameDelta = 1.0f / 60.0f;
    FrameCount = 0;
    LastHit = 0;
  }
};

TEST_F(EnemyProgrammeRunTest, EveryStageSendsItsEnemiesAndTheyExplodeIntoCoins) {
  const StageRun runs[] = {
      {"stage 1", Stage1Enemies, 1500.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {}},
      {"stage 2", Stage2Enemies, 1050.0f, {0, 1, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20}, {0, 1}},
      {"stage 3", Stage3Enemies, 1050.0f, {0, 1, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20}, {2, 3}},
  };
  for (const StageRun& run : runs) {
    SCOPED_TRACE(run.name);
    ResetPlayerAndEnemies();
    ResetObjectPools();
    std::vector<int> flew(SmallEnemyCount, 0), exploded(SmallEnemyCount, 0), coins(SmallEnemyCount, 0);
    int capsules = 0, wasActive = 0;
    std::uint64_t allocations = 0;
    while (StageClock <= run.lastWindow) {
      const std::uint64_t before = HeapAllocationCount();
      run.frame();
      allocations += HeapAllocationCount() - before;
      for (int s = 0; s < SmallEnemyCount; ++s) {
        flew[s] |= SmallEnemyPool[s].Active;
        exploded[s] |= SmallEnemyPool[s].Destroyed;
        coins[s] |= EnemyCoinPool[s].Falling;
      }
      if (PowerCapsule.Active == 1 && wasActive == 0) ++capsules;
      wasActive = PowerCapsule.Active;
    }
    std::vector<int> flown, blown, dropped;
    for (int s = 0; s < SmallEnemyCount; ++s) {
      if (flew[s]) flown.push_back(s);
      if (exploded[s]) blown.push_back(s);
      if (coins[s]) dropped.push_back(s);
    }
    EXPECT_EQ(flown, run.slots);
    EXPECT_EQ(blown, run.slots);
    EXPECT_EQ(dropped, run.slots);
    EXPECT_GE(capsules, run.midSlots.empty() ? 3 : 4);
    for (int slot : run.midSlots) EXPECT_EQ(MidEnemyPool[slot].Active, 1) << slot;
    EXPECT_EQ(allocations, 0u);
  }
}

}  // namespace
