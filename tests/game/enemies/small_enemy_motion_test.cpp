#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/small_enemies.h"
#include "layouts/layout.h"
#include "projectiles/shared/ship_state.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

class SmallEnemyMotionTest : public EnemyTest {
 protected:
  // An active enemy on screen, as a spawn leaves it, with chosen speeds.
  static SmallEnemyRecord& Place(int slot, float x, float y, float vx, float vy, float timer = 0.0f) {
    SmallEnemyRecord& e = SmallEnemyPool[slot];
    e.x = x;
    e.y = y;
    e.vx = vx;
    e.vy = vy;
    e.Timer = timer;
    e.Active = 1;
    return e;
  }
};

TEST_F(SmallEnemyMotionTest, ASpawnDrawsXVariantAndBothSpeedsInThatOrder) {
  SmallEnemyRecord& e = SmallEnemyPool[3];
  e.ExplosionCycle = 1;
  e.Speed = 170.0f;
  e.Destroyed = 1;
  e.ExplosionFrame = 6;
  e.EngineFrame = 11;
  e.Timer = 33.0f;
  e.Angle = 2.0f;
  const std::vector<int> r = PeekRandom(5);

  SpawnSmallEnemy(3, 80, 80);

  EXPECT_EQ(e.x, static_cast<float>(r[0] % 290 + layout::X0));
  EXPECT_EQ(e.Variant, r[1] % 4);
  EXPECT_EQ(e.vy, static_cast<float>(r[2] % 70 + 70));
  EXPECT_EQ(e.vx, static_cast<float>(r[3] % 20 + 20));
  EXPECT_EQ(e.y, -80.0f);
  EXPECT_EQ(e.Active, 1);
  EXPECT_EQ(e.Destroyed, 0);
  EXPECT_EQ(e.ExplosionFrame, 0);
  EXPECT_EQ(e.EngineFrame, 0);
  EXPECT_EQ(e.Timer, 0.0f);
  EXPECT_EQ(e.Angle, 0.0f);
  // Not written by a spawn.
  EXPECT_EQ(e.ExplosionCycle, 1);
  EXPECT_EQ(e.Speed, 170.0f);
  EXPECT_EQ(NextRandom(), r[4]);
}

TEST_F(SmallEnemyMotionTest, SpawnsSpreadOverTheFieldWithinTheirRanges) {
  float minX = 1e9f, maxX = -1e9f, minVy = 1e9f, maxVy = -1e9f, minVx = 1e9f, maxVx = -1e9f;
  std::vector<int> variants(4, 0);
  for (int i = 0; i < 5000; ++i) {
    SmallEnemyPool[0].Active = 0;
    SpawnSmallEnemy(0, 80, 80);
    const SmallEnemyRecord& e = SmallEnemyPool[0];
    minX = std::min(minX, e.x), maxX = std::max(maxX, e.x);
    minVy = std::min(minVy, e.vy), maxVy = std::max(maxVy, e.vy);
    minVx = std::min(minVx, e.vx), maxVx = std::max(maxVx, e.vx);
    ASSERT_GE(e.Variant, 0);
    ASSERT_LE(e.Variant, 3);
    variants[e.Variant] += 1;
  }
  EXPECT_EQ(minX, static_cast<float>(layout::X0));
  EXPECT_EQ(maxX, static_cast<float>(layout::X0 + 289));
  EXPECT_EQ(minVy, 70.0f);
  EXPECT_EQ(maxVy, 139.0f);
  EXPECT_EQ(minVx, 20.0f);
  EXPECT_EQ(maxVx, 39.0f);
  for (int count : variants) EXPECT_GT(count, 0);
}

TEST_F(SmallEnemyMotionTest, ASpawnLeavesAnActiveSlotAndTheRandomSequenceAlone) {
  SmallEnemyRecord& e = Place(4, 300.0f, 100.0f, 5.0f, 6.0f, 7.0f);
  const SmallEnemyRecord before = e;
  const std::uint32_t seed = RandomNext;
  SpawnSmallEnemy(4, 80, 80);
  EXPECT_EQ(std::memcmp(&e, &before, sizeof e), 0);
  EXPECT_EQ(RandomNext, seed);
}

TEST_F(SmallEnemyMotionTest, TheSpawnHeightIsTheEnemysOwnAndSurvivesTheFirstMove) {
  SpawnSmallEnemy(19, 240, 440);
  EXPECT_EQ(SmallEnemyPool[19].y, -440.0f);
  SmallEnemyPool[19].vy = 0.0f;
  MoveSmallEnemy(19, 0, 240, 660);
  EXPECT_EQ(SmallEnemyPool[19].Active, 1);
  EXPECT_EQ(SmallEnemyPool[19].y, -440.0f);
  // The spawn's own height is the strict bound: y + h exactly 0 stays.
  MoveSmallEnemy(19, 0, 240, 440);
  EXPECT_EQ(SmallEnemyPool[19].Active, 1);
}

TEST_F(SmallEnemyMotionTest, PatternZeroFallsAndPatternOneSteersTowardsTheShip) {
  SmallEnemyRecord& e = Place(0, 200.0f, 100.0f, 32.0f, 80.0f);
  MoveSmallEnemy(0, 0, 80, 80);
  EXPECT_EQ(e.y, 105.0f);
  EXPECT_EQ(e.x, 200.0f);

  // The move uses last frame's vx; only then does vx turn towards the ship.
  PlayerX = 300.0f;
  MoveSmallEnemy(0, 1, 80, 80);
  EXPECT_EQ(e.x, 202.0f);
  EXPECT_EQ(e.y, 110.0f);
  EXPECT_EQ(e.vx, 50.0f);
  PlayerX = 100.0f;
  MoveSmallEnemy(0, 1, 80, 80);
  EXPECT_EQ(e.x, 205.125f);
  EXPECT_EQ(e.vx, -50.0f);
  // Level with the ship: vx stays.
  PlayerX = 202.0f;
  MoveSmallEnemy(0, 1, 80, 80);
  EXPECT_EQ(e.x, 202.0f);
  EXPECT_EQ(e.vx, -50.0f);
}

// Pattern 2: the timer first (+10/s), then x right up to 20, left from 20 to
// 40 (both at exactly 20), neither between 40 and 41, and 0 from 41.
TEST_F(SmallEnemyMotionTest, PatternTwoZigzagsByItsTimer) {
  struct Case {
    float timer;
    float expectTimer;
    float expectDx;
  };
  const Case cases[] = {
      {0.0f, 0.625f, 2.0f},    {19.375f, 20.0f, 0.0f}, {19.5f, 20.125f, -2.0f},
      {39.375f, 40.0f, -2.0f}, {40.0f, 40.625f, 0.0f}, {40.5f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    SmallEnemyRecord& e = Place(1, 200.0f, 100.0f, 32.0f, 16.0f, c.timer);
    MoveSmallEnemy(1, 2, 80, 80);
    EXPECT_EQ(e.Timer, c.expectTimer);
    EXPECT_EQ(e.x, 200.0f + c.expectDx);
    EXPECT_EQ(e.y, 101.0f);
  }
}

// Patterns 3 to 8 move with last frame's speeds, then advance the timer and
// take the next speeds from their table: closed intervals, gaps that leave
// the speeds alone, and a wrap to 0 past the last row. The even patterns
// mirror the odd ones in x.
TEST_F(SmallEnemyMotionTest, TablePatternsMoveFirstThenTakeTheirNextSpeeds) {
  struct Case {
    int pattern;
    float timer;
    float expectTimer;
    float expectVx;
    float expectVy;
  };
  constexpr float Kept = 7.0f;  // the speeds the record starts with
  const Case cases[] = {
      // Table A: timer +0.625 a frame; vy is not the table's.
      {3, 0.0f, 0.625f, 10.0f, Kept},
      {3, 19.375f, 20.0f, 10.0f, Kept},
      {3, 19.5f, 20.125f, Kept, Kept},
      {3, 20.375f, 21.0f, 15.0f, Kept},
      {3, 160.375f, 161.0f, 180.0f, Kept},
      {3, 379.375f, 380.0f, 180.0f, Kept},
      {3, 379.5f, 380.125f, Kept, Kept},
      {3, 380.5f, 0.0f, Kept, Kept},
      {4, 100.5f, 101.125f, 70.0f, Kept},
      // Table B: timer +2.5 a frame.
      {5, 7.5f, 10.0f, 0.0f, 220.0f},
      {5, 8.0f, 10.5f, Kept, Kept},
      {5, 48.5f, 51.0f, 255.0f, 220.0f},
      {5, 88.5f, 91.0f, 90.0f, 0.0f},
      {5, 197.5f, 200.0f, 90.0f, 0.0f},
      {5, 198.5f, 0.0f, Kept, Kept},
      {6, 60.0f, 62.5f, 310.0f, 220.0f},
      // Table C: timer +5 a frame.
      {7, 5.0f, 10.0f, 0.0f, 320.0f},
      {7, 5.5f, 10.5f, Kept, Kept},
      {7, 6.0f, 11.0f, 40.0f, 280.0f},
      {7, 100.0f, 105.0f, 0.0f, -90.0f},
      {7, 146.0f, 151.0f, -240.0f, -220.0f},
      {7, 255.0f, 260.0f, -240.0f, -220.0f},
      {7, 256.0f, 0.0f, Kept, Kept},
      {8, 110.0f, 115.0f, -30.0f, -130.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " timer " << c.timer);
    SmallEnemyRecord& e = Place(3, 300.0f, 200.0f, Kept, Kept, c.timer);
    MoveSmallEnemy(3, c.pattern, 80, 80);
    const bool constantFall = c.pattern == 3 || c.pattern == 4;
    const bool mirrored = c.pattern % 2 == 0;
    EXPECT_EQ(e.y, 200.0f + (constantFall ? 7.5f : Kept * Dt));
    EXPECT_EQ(e.x, 300.0f + (mirrored ? -Kept * Dt : Kept * Dt));
    EXPECT_EQ(e.Timer, c.expectTimer);
    EXPECT_EQ(e.vx, c.expectVx);
    EXPECT_EQ(e.vy, c.expectVy);
  }
}

// Patterns 9 and 10 turn one degree per frame at 170 px/s, whatever the frame
// time: at 60 frames per second a circle of about 162 pixels' radius in 6 s.
TEST_F(SmallEnemyMotionTest, TheCirclingPatternsCloseTheirCircleIn360Frames) {
  FrameDelta = 1.0f / 60.0f;
  struct Case {
    int pattern;
    float startX;
    float turnX;  // which way x goes first
  };
  // Both start level and circle below their start, within x +-162.
  const Case cases[] = {{9, 180.0f, -1.0f}, {10, 180.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    SmallEnemyRecord& e = Place(9, c.startX, 40.0f, 0.0f, 0.0f);
    e.Speed = 170.0f;
    e.Angle = 0.0f;
    float furthest = 0.0f;
    for (int frame = 0; frame < 360; ++frame) {
      MoveSmallEnemy(9, c.pattern, 80, 80);
      ASSERT_EQ(e.Active, 1);
      if (frame == 0) {
        EXPECT_GT((e.x - c.startX) * c.turnX, 0.0f);
      }
      furthest = std::max(furthest, std::hypot(e.x - c.startX, e.y - 40.0f));
      EXPECT_GE(e.y, 40.0f - 1.5f);
    }
    EXPECT_NEAR(e.x, c.startX, 1.5f);
    EXPECT_NEAR(e.y, 40.0f, 1.5f);
    EXPECT_NEAR(furthest, 2.0f * 162.3f, 2.0f);
  }
}

TEST_F(SmallEnemyMotionTest, TheFirstCirclingMoveWithSpeedZeroStandsStill) {
  SmallEnemyRecord& e = Place(9, 300.0f, 100.0f, 0.0f, 0.0f);
  e.Speed = 0.0f;
  e.Angle = 0.0f;
  MoveSmallEnemy(9, 9, 80, 80);
  EXPECT_EQ(e.x, 300.0f);
  EXPECT_EQ(e.y, 100.0f);
  EXPECT_EQ(e.Speed, 170.0f);
  EXPECT_EQ(e.Angle, 0.017453292f);
  MoveSmallEnemy(9, 9, 80, 80);
  EXPECT_LT(e.x, 300.0f);
  EXPECT_GT(e.y, 100.0f);
}

TEST_F(SmallEnemyMotionTest, TheCirclingAngleWrapsAfterAFullTurn) {
  struct Case {
    int pattern;
    float angle;
    float expect;
  };
  const Case cases[] = {
      {9, 6.27f, 0.017453292f},
      {9, 6.26f, 6.26f + 0.017453292f},
      {10, -6.27f, -0.017453292f},
      {10, -6.26f, -6.26f - 0.017453292f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    SmallEnemyRecord& e = Place(10, 300.0f, 100.0f, 0.0f, 0.0f);
    e.Angle = c.angle;
    MoveSmallEnemy(10, c.pattern, 80, 80);
    EXPECT_EQ(e.Angle, c.expect);
  }
}

// The test is strict on every side of the whole screen and runs for idle
// records too.
TEST_F(SmallEnemyMotionTest, TheOffScreenTestParksOnlyBeyondTheScreenEdges) {
  const float W = static_cast<float>(layout::W);
  const float H = static_cast<float>(layout::H);
  struct Case {
    float x, y;
    int w, h;
    bool parked;
  };
  const Case cases[] = {
      {-80.0f, 100.0f, 80, 80, false},   {-80.5f, 100.0f, 80, 80, true},
      {W, 100.0f, 80, 80, false},        {W + 0.5f, 100.0f, 80, 80, true},
      {200.0f, -80.0f, 80, 80, false},   {200.0f, -80.5f, 80, 80, true},
      {200.0f, H + 80, 80, 80, false},   {200.0f, H + 80.5f, 80, 80, true},
      {200.0f, H + 450, 240, 450, false}, {-240.0f, -660.0f, 240, 660, false},
  };
  for (const Case& c : cases) {
    for (int active : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " active " << active);
      SmallEnemyRecord& e = Place(5, c.x, c.y, 0.0f, 0.0f);
      e.Active = active;
      MoveSmallEnemy(5, 0, c.w, c.h);
      EXPECT_EQ(e.Active, c.parked ? 0 : active);
      EXPECT_EQ(e.x, c.parked ? -500.0f : c.x);
      EXPECT_EQ(e.y, c.parked ? 2550.0f : c.y);
    }
  }
}

// An explosion that drifts off the screen is parked half-way with Destroyed
// still set; the next spawn clears Destroyed but not the cycle it reached, so
// that slot's next explosion may be shorter.
TEST_F(SmallEnemyMotionTest, AnExplosionDriftingOffScreenIsParkedStillDestroyed) {
  SmallEnemyRecord& e = Place(3, 300.0f, static_cast<float>(layout::H) + 79.0f, 0.0f, 0.0f);
  e.Destroyed = 1;
  e.ExplosionCycle = 1;
  e.ExplosionFrame = 4;
  MoveSmallEnemy(3, 3, 80, 80);
  EXPECT_EQ(e.Active, 0);
  EXPECT_EQ(e.y, 2550.0f);
  EXPECT_EQ(e.Destroyed, 1);

  SpawnSmallEnemy(3, 80, 80);
  EXPECT_EQ(e.Destroyed, 0);
  EXPECT_EQ(e.ExplosionFrame, 0);
  EXPECT_EQ(e.ExplosionCycle, 1);
}

}  // namespace
