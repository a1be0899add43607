/*
 * Checks how mid enemies spawn, move, draw and explode. Type 1 enters at X0 + 40 and type 2 at X0
 * + 240, 80 px above the top, at 120 px/s. Each move advances a clock by 10 a second: below 30 the
 * enemy drops straight down, and after that it turns a degree at a time and circles. The clock
 * returns to 31 rather than passing about 181, so the circling never ends. A destroyed enemy plays
 * the small enemies' explosion and stays parked but active.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/mid_enemies.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

constexpr float HalfPi = static_cast<float>(3.14159265358979323846 / 2.0);

class MidEnemyTest : public EnemyTest {};

TEST_F(MidEnemyTest, TypeOneEntersOnTheLeftAndTypeTwoOnTheRight) {
  struct Case {
    int slot, type;
    float x;
  };
  // Slot numbers are arbitrary; the type alone decides the entry x.
  const Case cases[] = {{0, 1, static_cast<float>(layout::X0 + 40)}, {1, 2, static_cast<float>(layout::X0 + 240)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    MidEnemyRecord& e = MidEnemyPool[c.slot];
    e.HitPoints = 700.0f;
    e.ExplosionCycle = 1;
    e.Clock = 55.0f;
    e.EngineFrame = 9;
    // The spawn consumes exactly one number, for Variant = r[0] % 4; r[1] comes next afterwards.
    const std::vector<int> r = PeekRandom(2);
    SpawnMidEnemy(c.slot, 80, 80, c.type);
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, -80.0f);
    EXPECT_EQ(e.Variant, r[0] % 4);
    EXPECT_EQ(e.Angle, HalfPi);
    EXPECT_EQ(e.Clock, 0.0f);
    EXPECT_EQ(e.EngineFrame, 0);
    EXPECT_EQ(e.ExplosionFrame, 0);
    EXPECT_EQ(e.Destroyed, 0);
    EXPECT_EQ(e.Active, 1);
    EXPECT_EQ(e.vx, 120.0f);
    EXPECT_EQ(e.vy, 120.0f);
    // A spawn restores no hit points.
    EXPECT_EQ(e.HitPoints, 700.0f);
    EXPECT_EQ(e.ExplosionCycle, 1);
    EXPECT_EQ(NextRandom(), r[1]);
  }
}

TEST_F(MidEnemyTest, ASpawnNeedsAKnownTypeAndAnIdleSlot) {
  const MidEnemyRecord before = MidEnemyPool[2];
  // Types 0, 3 and -1 are refused, leaving the record byte for byte as it was.
  for (int type : {0, 3, -1}) SpawnMidEnemy(2, 80, 80, type);
  EXPECT_EQ(std::memcmp(&MidEnemyPool[2], &before, sizeof before), 0);

  // A second spawn into the now active slot changes nothing and draws no number.
  SpawnMidEnemy(2, 80, 80, 1);
  MidEnemyPool[2].y = 123.0f;
  const std::uint32_t seed = RandomNext;
  SpawnMidEnemy(2, 80, 80, 2);
  EXPECT_EQ(MidEnemyPool[2].y, 123.0f);
  EXPECT_EQ(RandomNext, seed);
}

// Clock +10/s: straight down at 120 px/s while the clock is below 30.
TEST_F(MidEnemyTest, AMidEnemyDropsStraightInForThreeSeconds) {
  SpawnMidEnemy(0, 80, 80, 1);
  MidEnemyRecord& e = MidEnemyPool[0];
  // Per 1/16 s frame the enemy falls 7.5 px and the clock gains 0.625. After 47 frames the clock
  // is 29.375, still below 30, and y is -80 + 352.5 = 272.5.
  for (int frame = 1; frame < 48; ++frame) {
    MoveMidEnemy(0, 1, 80, 80);
    ASSERT_EQ(e.y, -80.0f + 7.5f * frame);
    ASSERT_EQ(e.x, static_cast<float>(layout::X0 + 40));
  }
  EXPECT_EQ(e.Clock, 29.375f);
  EXPECT_EQ(e.Angle, HalfPi);
}

// At 60 frames per second a turn of 360 one-degree steps at 120 px/s: a circle
// of about 115 pixels' radius, type 1 turning towards the right first, type 2
// towards the left, for ever.
TEST_F(MidEnemyTest, AfterTheDropItCirclesForEver) {
  // At 1/60 s the enemy moves 2 px a frame, so 360 frames cover 720 px. A circle of that length
  // has a radius of about 114.6, so the furthest point is about one diameter from the start.
  FrameDelta = 1.0f / 60.0f;
  for (int type : {1, 2}) {
    SCOPED_TRACE(type);
    const int slot = type - 1;
    SpawnMidEnemy(slot, 80, 80, type);
    MidEnemyRecord& e = MidEnemyPool[slot];
    e.y = 100.0f;
    // 40 is past the drop, so every frame of the loop circles.
    e.Clock = 40.0f;
    const float startX = e.x, startY = e.y;
    float furthest = 0.0f;
    for (int frame = 0; frame < 360; ++frame) {
      MoveMidEnemy(slot, type, 80, 80);
      if (frame == 10) {
        EXPECT_GT((e.x - startX) * (type == 1 ? 1.0f : -1.0f), 0.0f);
      }
      furthest = std::max(furthest, std::hypot(e.x - startX, e.y - startY));
      ASSERT_LE(e.Clock, 181.0f);
    }
    EXPECT_NEAR(e.x, startX, 1.5f);
    EXPECT_NEAR(e.y, startY, 1.5f);
    EXPECT_NEAR(furthest, 2.0f * 114.6f, 2.0f);
  }
}

TEST_F(MidEnemyTest, TheClockComesBackToThirtyOneAndNothingParksItOffScreen) {
  SpawnMidEnemy(3, 80, 80, 2);
  MidEnemyRecord& e = MidEnemyPool[3];
  // From 180.5 a frame's 0.625 would give 181.125; the move sets the clock to 31 instead. A
  // position far off screen is not parked and Active stays 1.
  e.Clock = 180.5f;
  e.Angle = 0.0f;
  e.x = -1000.0f;
  MoveMidEnemy(3, 2, 80, 80);
  EXPECT_EQ(e.Clock, 31.0f);
  EXPECT_EQ(e.Active, 1);
  EXPECT_NE(e.x, -1000.0f);

  // An idle slot, or a wrong type, does not move.
  e.Active = 0;
  const float x = e.x;
  MoveMidEnemy(3, 2, 80, 80);
  e.Active = 1;
  MoveMidEnemy(3, 0, 80, 80);
  EXPECT_EQ(e.x, x);
  EXPECT_EQ(e.Clock, 31.0f);
}

TEST_F(MidEnemyTest, EachKindDrawsTwoFlamesAndItsBody) {
  const int X = layout::X0 + 100, Y = 150;
  // Kinds 1 to 3 use the bodies Szak4 to Szak6 with their flames at X + 12 and X + 48, 42 px up.
  const int bodies[] = {ImgSzak4, ImgSzak5, ImgSzak6};
  const std::uint64_t blank = Blank();
  for (int kind = 1; kind <= 3; ++kind) {
    SCOPED_TRACE(kind);
    MidEnemyRecord& e = MidEnemyPool[1];
    e.x = static_cast<float>(X) + 0.6f;
    e.y = static_cast<float>(Y) + 0.6f;
    // Engine frame 19 draws the last flame column, 380 to 400, and the draw wraps it to 0.
    e.EngineFrame = 19;
    const std::uint64_t drawn = Drawn([kind] { DrawMidEnemy(1, kind); });
    EXPECT_EQ(drawn, Drawn([&] {
                DrawBlits({{ImgZfire2, X + 12, Y - 42, 380, 0, 400, 70},
                           {ImgZfire2, X + 48, Y - 42, 380, 0, 400, 70},
                           {bodies[kind - 1], X, Y, 0, 0, 80, 80}});
              }));
    EXPECT_NE(drawn, blank);
    EXPECT_EQ(e.EngineFrame, 0);
  }
  // Kind 0 draws nothing.
  EXPECT_EQ(Drawn([] { DrawMidEnemy(1, 0); }), blank);
}

// The explosion of the small enemies, without a coin; it parks the record
// but leaves it Active, so the open window cannot spawn the slot again.
TEST_F(MidEnemyTest, ADestroyedMidEnemyExplodesAndStaysParkedButActive) {
  SpawnMidEnemy(0, 80, 80, 1);
  MidEnemyRecord& e = MidEnemyPool[0];
  e.y = 200.0f;
  e.Destroyed = 1;
  // Variant 3 fixes the explosion's layout, so the first draw can be matched blit for blit.
  e.Variant = 3;
  const CoinRecord coin = EnemyCoinPool[0];
  headless::ClearLog();
  const int X = layout::X0 + 40;
  EXPECT_EQ(Drawn([] { DrawMidEnemy(0, 1); }),
            Drawn([&] { DrawBlits({{ImgZbak2b, X + 20, 220, 0, 0, 80, 80},
                                   {ImgZbak2b, X + 20, 220, 0, 0, 80, 80},
                                   {ImgZbak2b, X + 20, 220, 0, 0, 80, 80},
                                   {ImgZbak2b, X + 20, 220, 0, 0, 80, 80},
                                   {ImgZbak2b, X, 200, 0, 0, 80, 80},
                                   {ImgZbak2b, X + 20, 220, 0, 0, 80, 80}}); }));
  EXPECT_EQ(e.vx, 0.0f);
  EXPECT_EQ(e.vy, 0.0f);
  // The explosion lasts twenty draws; the bomb sound plays twice and no coin is dropped.
  for (int call = 2; call <= 20; ++call) {
    ASSERT_EQ(e.Destroyed, 1) << call;
    MoveMidEnemy(0, 1, 80, 80);
    DrawMidEnemy(0, 1);
  }
  EXPECT_EQ(PlaysOf(SndBom), 2);
  EXPECT_EQ(e.Destroyed, 0);
  EXPECT_EQ(e.ExplosionFrame, 0);
  EXPECT_EQ(e.ExplosionCycle, 0);
  EXPECT_EQ(e.x, -500.0f);
  EXPECT_EQ(e.y, 2550.0f);
  EXPECT_EQ(e.Active, 1);
  EXPECT_EQ(std::memcmp(&EnemyCoinPool[0], &coin, sizeof coin), 0);

  // Because the record stays Active after parking, this spawn is refused and y stays 2550.
  SpawnMidEnemy(0, 80, 80, 1);
  EXPECT_EQ(e.y, 2550.0f);
}

}  // namespace
