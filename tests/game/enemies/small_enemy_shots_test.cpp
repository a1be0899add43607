/*
 * Tests the two shot kinds a small enemy fires, using enemy slot 8, which SetUp places at (200,
 * 100). FireSmallEnemyAimedShot arms that slot's single aimed shot below the enemy with a random
 * speed and an angle towards the ship. FireSmallEnemyLineShot arms that enemy's five line-pool
 * records at fixed speeds and takes no random number. Neither call re-arms shots that are still
 * flying.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/small_enemies.h"
#include "projectiles/enemy_shots/enemy_shot_state.h"
#include "projectiles/shared/ship_state.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

// Pi is kept in double so the expected angles are computed before they are rounded to float.
constexpr double Pi = 3.14159265358979323846;

class SmallEnemyShotTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    SmallEnemyPool[8].x = 200.0f;
    SmallEnemyPool[8].y = 100.0f;
    SmallEnemyPool[8].Active = 1;
  }
};

TEST_F(SmallEnemyShotTest, TheAimedShotLeavesBelowTheEnemyTowardsTheShip) {
  // The shot starts at (225, 150) and aims at the ship's corner + 15.
  PlayerX = 210.0f;
  PlayerY = 400.0f;
  // One random number is peeked because the speed is r % 50 + 130.
  const std::vector<int> r = PeekRandom(1);
  FireSmallEnemyAimedShot(8);
  const AimedShotRecord& shot = SmallEnemyAimedShotPool[8];
  EXPECT_EQ(shot.Active, 1);
  EXPECT_EQ(shot.x, 225.0f);
  EXPECT_EQ(shot.y, 150.0f);
  EXPECT_EQ(shot.Speed, static_cast<float>(r[0] % 50 + 130));
  EXPECT_FLOAT_EQ(shot.Angle, static_cast<float>(Pi / 2));
}

// The heading of the aim: the arc tangent with pi added on the left half and
// straight up (or on the spot), not normalised.
TEST_F(SmallEnemyShotTest, TheAimCoversEveryDirection) {
  struct Case {
    const char* name;
    float targetX, targetY;  // where the ship's corner + 15 lies
    double expected;
  };
  // Straight up and the start point itself both give 3 pi / 2. Targets on the left get pi added to
  // the arc tangent. Right and slightly above gives a small negative angle, because the result is
  // never moved into 0 to 2 pi.
  const Case cases[] = {
      {"below", 225.0f, 300.0f, Pi / 2},
      {"above", 225.0f, 10.0f, 3 * Pi / 2},
      {"on the spot", 225.0f, 150.0f, 3 * Pi / 2},
      {"left", 25.0f, 150.0f, Pi},
      {"right", 425.0f, 150.0f, 0.0},
      {"right and slightly above", 425.0f, 140.0f, std::atan(-10.0 / 200.0)},
      {"left and below", 125.0f, 250.0f, Pi - Pi / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallEnemyAimedShotPool[8].Active = 0;
    // Subtracting 15 puts the ship's corner plus 15 exactly on the case's target.
    PlayerX = c.targetX - 15.0f;
    PlayerY = c.targetY - 15.0f;
    FireSmallEnemyAimedShot(8);
    EXPECT_FLOAT_EQ(SmallEnemyAimedShotPool[8].Angle, static_cast<float>(c.expected));
  }
}

TEST_F(SmallEnemyShotTest, AFlyingAimedShotIsNotArmedAgain) {
  AimedShotRecord& shot = SmallEnemyAimedShotPool[8];
  FireSmallEnemyAimedShot(8);
  shot.x = 50.0f;
  // The snapshot is taken after the shot has been moved. Firing again, with the enemy moved too,
  // must change no byte of it and leave the random state as it was.
  const AimedShotRecord before = shot;
  const std::uint32_t seed = RandomNext;
  SmallEnemyPool[8].x = 300.0f;
  FireSmallEnemyAimedShot(8);
  EXPECT_EQ(std::memcmp(&shot, &before, sizeof shot), 0);
  EXPECT_EQ(RandomNext, seed);
}

TEST_F(SmallEnemyShotTest, AimedShotsFlyAtBetween130And179PixelsPerSecond) {
  float lowest = 1e9f, highest = 0.0f;
  // 3000 shots are enough to reach both ends of the 50-value speed range.
  for (int i = 0; i < 3000; ++i) {
    SmallEnemyAimedShotPool[8].Active = 0;
    FireSmallEnemyAimedShot(8);
    lowest = std::min(lowest, SmallEnemyAimedShotPool[8].Speed);
    highest = std::max(highest, SmallEnemyAimedShotPool[8].Speed);
  }
  EXPECT_EQ(lowest, 130.0f);
  EXPECT_EQ(highest, 179.0f);
}

// Group 8 is records 40 to 44; they leave together from (225, 125), the
// slowest first in the pool.
TEST_F(SmallEnemyShotTest, TheLineArmsItsIdleRecordsWithFiveSpeeds) {
  PlayerX = 410.0f;
  // The ship's corner plus 15 is (425, 125), level with the start, so every new record gets angle
  // 0.
  PlayerY = 110.0f;  // straight right of (225, 125)
  AimedShotRecord* line = &SmallEnemyLineShotPool[40];
  // Record 42 is already active with its own position and angle, and it keeps them.
  line[2].Active = 1;
  line[2].x = 7.0f;
  line[2].y = 8.0f;
  line[2].Angle = 1.0f;
  const std::uint32_t seed = RandomNext;
  FireSmallEnemyLineShot(8);
  const float speeds[] = {260.0f, 280.0f, 300.0f, 320.0f, 340.0f};
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(line[j].Active, 1);
    EXPECT_EQ(line[j].Speed, speeds[j]);
    if (j == 2) {
      EXPECT_EQ(line[j].x, 7.0f);
      EXPECT_EQ(line[j].y, 8.0f);
      EXPECT_EQ(line[j].Angle, 1.0f);
    } else {
      EXPECT_EQ(line[j].x, 225.0f);
      EXPECT_EQ(line[j].y, 125.0f);
      EXPECT_EQ(line[j].Angle, 0.0f);
    }
  }
  // The line takes its speeds from a fixed step of 20 and draws no random number.
  EXPECT_EQ(RandomNext, seed);
  // The neighbouring groups are untouched.
  EXPECT_EQ(SmallEnemyLineShotPool[39].Active, 0);
  EXPECT_EQ(SmallEnemyLineShotPool[45].Active, 0);
}

TEST_F(SmallEnemyShotTest, ALineStillFlyingArmsNothing) {
  FireSmallEnemyLineShot(8);
  // Each record gets a distinct y, so any re-arming would show as a reset position.
  for (int r = 40; r < 45; ++r) SmallEnemyLineShotPool[r].y = 300.0f + r;
  // The enemy moves, but the records are still active, so nothing is re-armed at the new spot.
  SmallEnemyPool[8].x = 20.0f;
  FireSmallEnemyLineShot(8);
  for (int r = 40; r < 45; ++r) {
    EXPECT_EQ(SmallEnemyLineShotPool[r].x, 225.0f);
    EXPECT_EQ(SmallEnemyLineShotPool[r].y, 300.0f + r);
  }
}

}  // namespace
