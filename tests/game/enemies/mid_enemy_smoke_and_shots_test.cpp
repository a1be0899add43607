/*
 * Checks the smoke puffs and fan shots of mid enemies, using slot 1 for smoke and slot 2 for
 * shots. Each slot owns a block in the shared pools: eight puffs for smoke and fifteen records for
 * shots, as the untouched neighbouring blocks confirm. Smoke is emitted only at 1200 hit points or
 * fewer, rises and drifts by random speeds, and is parked once too far from the enemy. Shot timers
 * run in step and arm three-shot fans at fixed counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/mid_enemies.h"
#include "layouts/layout.h"
#include "projectiles/enemy_shots/enemy_shot_state.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/ship_state.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

class MidEnemySmokeTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    MidEnemyPool[1].x = 200.0f;
    MidEnemyPool[1].y = 300.0f;
    MidEnemyPool[1].Active = 1;
  }
  // Slot 1's eight puffs start at index 8 of the shared pool.
  static SmokeRecord* Smoke() { return &MidEnemySmokePool[8]; }
};

TEST_F(MidEnemySmokeTest, SmokeStartsAtTwelveHundredHitPoints) {
  // 1200.5 emits nothing; exactly 1200 does, so the limit is inclusive.
  MidEnemyPool[1].HitPoints = 1200.5f;
  EmitMidEnemySmoke(1, 80, 80);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Smoke()[i].Active, 0);

  MidEnemyPool[1].HitPoints = 1200.0f;
  Smoke()[5].Active = 1;
  Smoke()[5].x = 7.0f;
  // Seven idle puffs each draw three numbers: an x offset of 0 to 39, a rise speed of 100 to 199
  // and a drift of -50 to 49, giving 21 in all.
  const std::vector<int> r = PeekRandom(21);
  EmitMidEnemySmoke(1, 80, 80);
  int n = 0;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const SmokeRecord& puff = Smoke()[i];
    EXPECT_EQ(puff.Active, 1);
    if (i == 5) {
      EXPECT_EQ(puff.x, 7.0f);
      continue;
    }
    EXPECT_EQ(puff.x, 200.0f + static_cast<float>(r[n] % 40));
    EXPECT_EQ(puff.y, 320.0f);
    EXPECT_EQ(puff.vy, static_cast<float>(-(r[n + 1] % 100 + 100)));
    EXPECT_EQ(puff.vx, static_cast<float>(r[n + 2] % 100 - 50));
    EXPECT_EQ(puff.Frame, 0);
    n += 3;
  }
  // The other slots' smoke is left alone.
  EXPECT_EQ(MidEnemySmokePool[0].Active, 0);
  // Slot 0's block ends before index 8 and slot 2's starts at 16; neither is touched.
  EXPECT_EQ(MidEnemySmokePool[16].Active, 0);
}

// The stages move smoke with w = h = 40: a puff is retired once it is more
// than 40 + 0..99 pixels above the enemy's top, or more than 40 pixels to
// either side of x .. x + 40.
TEST_F(MidEnemySmokeTest, PuffsRiseAndAreRetiredAwayFromTheEnemy) {
  struct Case {
    const char* name;
    float x, y;
    bool retired;
  };
  // Velocities are zero, so a kept puff stays put. 159 is 141 px above the enemy at 300, past the
  // largest limit of 40 + 99; 260 is only 40 above and is always kept. 160 and 280 are exactly 40
  // px outside x .. x + 40 and are kept; 159 and 281 are retired.
  const Case cases[] = {
      {"beside the enemy", 210.0f, 300.0f, false},
      {"40 px above the top", 210.0f, 260.0f, false},
      {"140 px above the top", 210.0f, 159.0f, true},
      {"40 px left", 160.0f, 300.0f, false},
      {"past 40 px left", 159.0f, 300.0f, true},
      {"40 px right of x + 40", 280.0f, 300.0f, false},
      {"past 40 px right", 281.0f, 300.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmokeRecord& puff = Smoke()[0];
    puff.x = c.x;
    puff.y = c.y;
    puff.vx = 0.0f;
    puff.vy = 0.0f;
    puff.Active = 1;
    MoveMidEnemySmoke(1, 40, 40);
    EXPECT_EQ(puff.Active, c.retired ? 0 : 1);
    EXPECT_EQ(puff.x, c.retired ? -500.0f : c.x);
    // Smoke is parked at negative y, unlike coins and enemies.
    EXPECT_EQ(puff.y, c.retired ? -2550.0f : c.y);
  }
}

TEST_F(MidEnemySmokeTest, OnlyActivePuffsMoveAndEachPuffDrawsOneRandomNumber) {
  SmokeRecord& puff = Smoke()[3];
  puff.x = 210.0f;
  puff.y = 300.0f;
  puff.vx = -16.0f;
  puff.vy = -160.0f;
  puff.Active = 1;
  Smoke()[4] = puff;
  Smoke()[4].Active = 0;
  // A vx of -16 and a vy of -160 at 1/16 s move the puff 1 px left and 10 px up.
  const std::vector<int> r = PeekRandom(9);
  MoveMidEnemySmoke(1, 40, 40);
  EXPECT_EQ(puff.x, 209.0f);
  EXPECT_EQ(puff.y, 290.0f);
  EXPECT_EQ(Smoke()[4].x, 210.0f);
  // Finding r[8] next shows the move consumed eight numbers, one per puff of the slot, even though
  // only puff 3 was active.
  EXPECT_EQ(NextRandom(), r[8]);
}

// Frame 6 draws the 40 px cell at 240 to 280 and then wraps the counter to 0, so 6 is the last
// cell. An inactive puff neither draws nor advances its counter.
TEST_F(MidEnemySmokeTest, ActivePuffsDrawTheirCellAndCountToSix) {
  const int X = layout::X0 + 50;
  SmokeRecord& puff = Smoke()[2];
  puff.x = static_cast<float>(X) + 0.5f;
  puff.y = 100.5f;
  puff.Active = 1;
  puff.Frame = 6;
  EXPECT_EQ(Drawn([] { DrawMidEnemySmoke(1); }),
            Drawn([&] { DrawBlits({{ImgZbak6b, X, 100, 240, 0, 280, 40}}); }));
  EXPECT_EQ(puff.Frame, 0);
  DrawMidEnemySmoke(1);
  EXPECT_EQ(puff.Frame, 1);

  puff.Active = 0;
  EXPECT_EQ(Drawn([] { DrawMidEnemySmoke(1); }), Blank());
  EXPECT_EQ(puff.Frame, 1);
}

class MidEnemyShotTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    MidEnemyPool[2].x = 200.0f;
    MidEnemyPool[2].y = 100.0f;
    MidEnemyPool[2].Active = 1;
  }
  // Slot 2's fifteen records start at index 30 of the shared pool.
  static FanShotRecord* Shots() { return &MidEnemyShotPool[30]; }
};

// The counters run in step 0 .. 259; fan g leaves when they reach 40 (g + 1).
// Shots are made idle again after each call, as leaving the screen would.
TEST_F(MidEnemyShotTest, AFanLeavesEveryFortyFramesThenSixtyQuietOnes) {
  // Each entry holds the call number, the first armed record and the count of armed records.
  std::vector<std::vector<int>> fired;  // per call, the records armed
  for (int call = 1; call <= 520; ++call) {
    RunMidEnemyShotTimers(2);
    std::vector<int> armed;
    for (int k = 0; k < 15; ++k) {
      if (Shots()[k].Active != 0) armed.push_back(k);
      // Idling every record after each call makes a fan show up only on the call that armed it.
      Shots()[k].Active = 0;
    }
    if (!armed.empty()) fired.push_back({call, armed.front(), static_cast<int>(armed.size())});
  }
  // Fan g (0 to 4) uses records 3g to 3g + 2. The counters wrap after 260 calls, so the second
  // round fires at 300 to 460, and after 520 calls every counter is back at 0.
  const std::vector<std::vector<int>> expected = {
      {40, 0, 3},  {80, 3, 3},  {120, 6, 3}, {160, 9, 3}, {200, 12, 3},
      {300, 0, 3}, {340, 3, 3}, {380, 6, 3}, {420, 9, 3}, {460, 12, 3},
  };
  EXPECT_EQ(fired, expected);
  for (int k = 0; k < 15; ++k) EXPECT_EQ(Shots()[k].FireCounter, 0) << k;
  // Only this slot's timers ran.
  EXPECT_EQ(MidEnemyShotPool[29].FireCounter, 0);
  EXPECT_EQ(MidEnemyShotPool[45].FireCounter, 0);
}

TEST_F(MidEnemyShotTest, AFanFliesTwelveDegreesEitherSideOfTheAim) {
  // From (220, 120) at the ship's corner + 10, straight below.
  PlayerX = 210.0f;
  PlayerY = 400.0f;
  // Enemy at (200, 100): shots leave from (220, 120), and the ship's point at (220, 410) is
  // straight below, so the middle shot flies at pi/2.
  for (int k = 6; k < 9; ++k) FireMidEnemyFanShot(2, k, 6);
  const double twelve = 12.0 * Pi / 180.0;
  const double angles[] = {Pi / 2 - twelve, Pi / 2, Pi / 2 + twelve};
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    const FanShotRecord& shot = Shots()[6 + j];
    EXPECT_EQ(shot.Active, 1);
    EXPECT_EQ(shot.x, 220.0f);
    EXPECT_EQ(shot.y, 120.0f);
    EXPECT_EQ(shot.Speed, 220.0f);
    EXPECT_FLOAT_EQ(shot.Angle, static_cast<float>(angles[j]));
  }
}

// Before the spawn and after the explosion the fans leave from wherever the
// record lies; a record still in flight is not armed again.
TEST_F(MidEnemyShotTest, FansLeaveFromTheParkedRecordAndNeverReplaceAFlyingShot) {
  // The parked enemy at (-500, 2550) still fires, from the same 20 px offset.
  MidEnemyPool[2].x = -500.0f;
  MidEnemyPool[2].y = 2550.0f;
  Shots()[1].Active = 1;
  Shots()[1].x = 33.0f;
  // Counters at 39 reach 40 on this call, which arms only fan 0, records 0 to 2. Record 1 is
  // already flying and keeps its position, while records 0 and 2 are armed.
  for (int k = 0; k < 15; ++k) Shots()[k].FireCounter = 39;
  RunMidEnemyShotTimers(2);
  EXPECT_EQ(Shots()[0].x, -480.0f);
  EXPECT_EQ(Shots()[0].y, 2570.0f);
  EXPECT_EQ(Shots()[2].Active, 1);
  EXPECT_EQ(Shots()[1].x, 33.0f);
  EXPECT_EQ(Shots()[3].Active, 0);
}

}  // namespace
