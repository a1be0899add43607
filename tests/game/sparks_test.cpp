#include <gtest/gtest.h>

#include <cstdint>

#include "engine/random.h"
#include "game/effects/effect_state.h"
#include "game/effects/sparks.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/play_fixture.h"

namespace {

constexpr int Groups = 200;

struct Mover {
  const char* name;
  void (*move)();
  void (*draw)();
  FragmentRecord* pool;
  int count;
  int used;  // records of each group of 30 that are moved and drawn
  BossRecord* boss;
  int floorSpread;
};

const Mover Movers[] = {
    {"Boss1 sparks", MoveBoss1Sparks, DrawBoss1Sparks, Boss1SparkPool, SparkCount, 3, &Boss1, 40},
    {"Boss2 sparks", MoveBoss2Sparks, DrawBoss2Sparks, Boss2SparkPool, SparkCount, 3, &Boss2, 40},
    {"Boss3 sparks", MoveBoss3Sparks, DrawBoss3Sparks, Boss3SparkPool, SparkCount, 3, &Boss3, 40},
    {"stage 1 debris A", MoveStage1DebrisA, DrawStage1DebrisA, Stage1DebrisPoolA, DebrisCount, 30, &Boss1, 80},
    {"stage 1 debris B", MoveStage1DebrisB, DrawStage1DebrisB, Stage1DebrisPoolB, DebrisCount, 30, &Boss1, 80},
    {"stage 2 debris A", MoveStage2DebrisA, DrawStage2DebrisA, Stage2DebrisPoolA, DebrisCount, 30, &Boss2, 80},
    {"stage 2 debris B", MoveStage2DebrisB, DrawStage2DebrisB, Stage2DebrisPoolB, DebrisCount, 30, &Boss2, 80},
    {"stage 3 debris A", MoveStage3DebrisA, DrawStage3DebrisA, Stage3DebrisPoolA, DebrisCount, 30, &Boss3, 80},
    {"stage 3 debris B", MoveStage3DebrisB, DrawStage3DebrisB, Stage3DebrisPoolB, DebrisCount, 30, &Boss3, 80},
};

// The generator's state after n more draws from the seed.
std::uint32_t SeedAfter(std::uint32_t seed, int n) {
  SeedRandom(seed);
  for (int i = 0; i < n; ++i) NextRandom();
  return RandomNext;
}

using SparksTest = PlayTest;

TEST_F(SparksTest, AnEmitterFillsTheFirstThreeIdleRecordsOfEveryGroupAtItsPathShot) {
  struct Emitter {
    const char* name;
    void (*emit)();
    FragmentRecord* pool;
  };
  const Emitter emitters[] = {{"Boss1", EmitBoss1Sparks, Boss1SparkPool},
                              {"Boss2", EmitBoss2Sparks, Boss2SparkPool},
                              {"Boss3", EmitBoss3Sparks, Boss3SparkPool},
                              {"SpareBoss1", EmitSpareBoss1Sparks, SpareBoss1SparkPool},
                              {"SpareBoss2", EmitSpareBoss2Sparks, SpareBoss2SparkPool}};
  for (const Emitter& e : emitters) {
    SCOPED_TRACE(e.name);
    ResetPlayerAndEnemies();
    for (int g = 0; g < Groups; ++g) {
      // Flying, parked or retired: the shot's state does not matter.
      PlayerShotPoolA[g] = RayShotRecord{g * 3 - 100, 400 - g, 0.0f, g % 3 == 0 ? 1 : 0};
    }
    PlayerShotPoolA[7] = RayShotRecord{5000, 5000, 0.0f, 0};
    e.pool[40 * 30 + 1] = FragmentRecord{-1.0f, -2.0f, 1};  // busy: left alone
    e.emit();
    for (int g = 0; g < Groups; ++g) {
      for (int k = 0; k < 30; ++k) {
        const FragmentRecord& f = e.pool[g * 30 + k];
        if (g == 40 && k == 1) {
          EXPECT_EQ(f.x, -1.0f);
          continue;
        }
        if (k >= 3) {
          ASSERT_EQ(f.Active, 0) << g << "/" << k;
          ASSERT_EQ(f.y, FragmentParkY);
          continue;
        }
        ASSERT_EQ(f.Active, 1) << g << "/" << k;
        ASSERT_EQ(f.x, static_cast<float>(PlayerShotPoolA[g].x + 23)) << g;
        ASSERT_EQ(f.y, static_cast<float>(PlayerShotPoolA[g].y)) << g;
      }
    }
  }
}

// One random number for every idle record and five for every active one, in
// every call, whatever the pool holds.
TEST_F(SparksTest, EveryMoverDrawsOneRandomNumberPerIdleRecordAndFivePerActiveOne) {
  for (const Mover& m : Movers) {
    SCOPED_TRACE(m.name);
    ResetPlayerAndEnemies();
    m.boss->y = 0.0f;
    m.pool[0] = FragmentRecord{100.0f, 100.0f, 1};
    m.pool[m.used - 1] = FragmentRecord{100.0f, 100.0f, 1};
    const int moved = m.count / 30 * m.used;
    SeedRandom(1234);
    m.move();
    EXPECT_EQ(RandomNext, SeedAfter(1234, moved + 2 * 4));
    // Records past the first three of a spark group are not even visited.
    if (m.used == 3) {
      m.pool[3] = FragmentRecord{100.0f, 100.0f, 1};
      SeedRandom(1234);
      m.move();
      EXPECT_EQ(RandomNext, SeedAfter(1234, moved + 2 * 4));
      EXPECT_EQ(m.pool[3].x, 100.0f);
    }
  }
}

TEST_F(SparksTest, AnActiveFragmentTremblesAndSinksByItsRandomNumbers) {
  Boss1.y = 0.0f;
  Boss1SparkPool[0] = FragmentRecord{100.5f, 200.25f, 1};
  SeedRandom(99);
  const int r1 = NextRandom(), r2 = NextRandom(), r3 = NextRandom(), r4 = NextRandom();
  SeedRandom(99);
  MoveBoss1Sparks();
  EXPECT_EQ(Boss1SparkPool[0].x, 100.5f + static_cast<float>(r1 % 5) - static_cast<float>(r2 % 5));
  EXPECT_EQ(Boss1SparkPool[0].y, 200.25f + static_cast<float>(r3 % 20) - static_cast<float>(r4 % 12));
  EXPECT_EQ(Boss1SparkPool[0].Active, 1);

  // Over many frames: sideways at most 4 a frame, down at most 19 and up at most 11.
  for (int frame = 0; frame < 30; ++frame) {
    const FragmentRecord before = Boss1SparkPool[0];
    MoveBoss1Sparks();
    const FragmentRecord& f = Boss1SparkPool[0];
    if (f.Active == 0) break;
    EXPECT_LE(f.x - before.x, 4.0f);
    EXPECT_GE(f.x - before.x, -4.0f);
    EXPECT_LE(f.y - before.y, 19.0f);
    EXPECT_GE(f.y - before.y, -11.0f);
  }
}

// The floor is the boss's y + 320 plus a random 0 .. 39 (sparks) or 0 .. 79
// (debris), tested for idle records too. The other bosses lie parked far
// below, so a floor taken from the wrong boss would park nothing.
TEST_F(SparksTest, FragmentsAreParkedOnlyBelowTheirBossFloor) {
  for (const Mover& m : Movers) {
    SCOPED_TRACE(m.name);
    ResetPlayerAndEnemies();
    ResetObjectPools();
    m.boss->y = 50.5f;
    const float never = 50.5f + 319.5f;
    const float always = 50.5f + 320.0f + static_cast<float>(m.floorSpread - 1);
    m.pool[30 + 1] = FragmentRecord{10.0f, never, 0};
    m.pool[30 + 2] = FragmentRecord{20.0f, always, 0};
    for (int call = 0; call < 50; ++call) m.move();
    EXPECT_EQ(m.pool[31].x, 10.0f);
    EXPECT_EQ(m.pool[31].y, never);
    EXPECT_EQ(m.pool[32].x, FragmentParkX);
    EXPECT_EQ(m.pool[32].y, FragmentParkY);
  }
}

// Sparks thrown at the path shots sink down past the boss and are parked
// below its floor; the ones thrown at parked shots are parked at once.
TEST_F(SparksTest, SparksThrownAtPathShotsSinkToTheFloorAndVanish) {
  Boss1.y = 0.0f;
  PlayerShotPoolA[42] = RayShotRecord{layout::X0 + 100, 150, 0.0f, 1};
  EmitBoss1Sparks();
  SeedRandom(7);
  MoveBoss1Sparks();
  EXPECT_EQ(Boss1SparkPool[0].Active, 0);  // thrown at (-477, 500)
  float lowest = 0.0f;
  int frames = 1;
  while (Boss1SparkPool[42 * 30].Active == 1 && frames < 1000) {
    lowest = Boss1SparkPool[42 * 30].y;
    MoveBoss1Sparks();
    ++frames;
  }
  EXPECT_EQ(Boss1SparkPool[42 * 30].Active, 0);
  EXPECT_GE(lowest, 320.0f - 19.0f);
  EXPECT_LT(lowest, 360.0f);
  // About 4 pixels a frame on average: from 150 to the floor takes dozens.
  EXPECT_GT(frames, 20);
  EXPECT_LT(frames, 200);
}

TEST_F(SparksTest, DrawersDrawTheUsedRecordsOfEveryGroupActiveOrNot) {
  for (const Mover& m : Movers) {
    SCOPED_TRACE(m.name);
    ResetPlayerAndEnemies();
    oxDraw::ClearScreen();
    m.pool[30 * 5 + 2] = FragmentRecord{static_cast<float>(layout::X0) + 100.9f, 200.7f, 0};
    m.pool[30 * 5 + 3] = FragmentRecord{static_cast<float>(layout::X0) + 200.0f, 300.0f, 1};
    m.draw();
    int shown = 0;
    EXPECT_TRUE(ShowsSprite(layout::X0 + 100, 200, ImgHahen2, 0, 0, 14, 14, &shown));
    EXPECT_GT(shown, 0);
    if (m.used == 3) {
      EXPECT_EQ(LitPixelsOutside(layout::X0 + 100, 200, 14, 14), 0);
    } else {
      EXPECT_TRUE(ShowsSprite(layout::X0 + 200, 300, ImgHahen2, 0, 0, 14, 14));
    }
  }
}

}  // namespace
