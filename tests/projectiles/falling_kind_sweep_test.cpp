#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/projectiles/falling_shot_fixture.h"

namespace {

// Every kind of the three falling families, as the registry lists them.
std::vector<const kinds::Kind*> FallingKinds() {
  const std::set<std::string> families = {"TimedSpreads", "DropGroups", "TimedDrops"};
  std::vector<const kinds::Kind*> all;
  for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
    if (families.count(list->family) == 0) continue;
    for (int i = 0; i < list->count; ++i) all.push_back(&list->kinds[i]);
  }
  return all;
}

class FallingKindSweepTest : public FallingShotTest {};

TEST_F(FallingKindSweepTest, TheRegistryHoldsAllSeventyTwo) { EXPECT_EQ(FallingKinds().size(), 72u); }

// Whatever flies falls, at any x, and is parked only once it has passed the
// bottom of the screen: never earlier, never left behind.
TEST_F(FallingKindSweepTest, EveryRecordFallsAndRetiresOnlyPastTheBottom) {
  const float frame = 1.0f / 60.0f;
  const float fastest = 300.0f * frame;
  FrameDelta = frame;
  PlayerAlive = 0;
  for (const kinds::Kind* kind : FallingKinds()) {
    SCOPED_TRACE(kind->name);
    FallingShotRecord* pool = PoolOf(*kind);
    const int n = kind->pool.count;
    for (int i = 0; i < n; ++i) Fly(*kind, i, -200.0f + 40.0f * static_cast<float>(i), static_cast<float>(i));
    for (int step = 0; step < 2000 && !ActiveRecords(*kind).empty(); ++step) {
      std::vector<FallingShotRecord> before(pool, pool + n);
      kind->move();
      for (int i = 0; i < n; ++i) {
        if (before[i].Active == 0) continue;
        if (pool[i].Active != 0) {
          ASSERT_GT(pool[i].y, before[i].y) << "record " << i << " falls";
          ASSERT_LE(pool[i].y, H()) << "record " << i << " is parked past H";
        } else {
          ASSERT_GT(before[i].y, H() - fastest) << "record " << i << " parked above the bottom";
          ASSERT_EQ(pool[i].y, ParkY);
        }
      }
    }
    EXPECT_TRUE(ActiveRecords(*kind).empty());
  }
}

// Every spawner arms something soon after a reset, below and right of its
// boss's corner, and the drawer shows it.
TEST_F(FallingKindSweepTest, EverySpawnerArmsAtItsBossAndTheDrawerShowsIt) {
  const BossRecord* const bosses[] = {&Boss1, &Boss2, &Boss3};
  int spawners = 0;
  for (const kinds::Kind* kind : FallingKinds()) {
    if (kind->spawn == nullptr) continue;
    SCOPED_TRACE(kind->name);
    ++spawners;
    ResetPools();
    // Boss2's emitters reach from 30 to 410 right of its corner.
    PlaceBoss(Boss2, -70.0f, 40.75f);
    int calls = 0;
    while (ActiveRecords(*kind).empty() && calls < 1000) {
      kind->spawn();
      ++calls;
    }
    const std::vector<int> armed = ActiveRecords(*kind);
    ASSERT_FALSE(armed.empty());
    const BossRecord& boss = *bosses[kind->stage - 1];
    for (int i : armed) {
      const FallingShotRecord& r = PoolOf(*kind)[i];
      EXPECT_GE(r.x - boss.x, 0.0f) << i;
      EXPECT_LE(r.x - boss.x, 410.0f) << i;
      EXPECT_GE(r.y - boss.y, 30.0f) << i;
      EXPECT_LE(r.y - boss.y, 200.0f) << i;
    }
    oxDraw::ClearScreen();
    kind->draw();
    EXPECT_GT(InkOnScreen().pixels, 0);
  }
  EXPECT_EQ(spawners, 22 + 20 + 11);
}

}  // namespace
