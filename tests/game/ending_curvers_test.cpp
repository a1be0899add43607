#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/ox_system.h"
#include "game/ending/ending_curvers.h"
#include "game/ending/ending_state.h"
#include "game/resets/game_resets.h"
#include "tests/support/program_fixture.h"

namespace {

constexpr float SixDegrees = 0.10471976f;

float Cos(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
float Sin(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }

class EndingCurversTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetPlayerAndEnemies();
    FrameDelta = 0.02f;
  }
};

// Nothing in the game activates a curver: the movers leave both pools, as
// the reset left them, byte for byte.
TEST_F(EndingCurversTest, InactiveCurversStayAsTheyAre) {
  EndingCurverPoolA[25] = {3.0f, 4.0f, 1.0f, 50.0f, 0};
  EndingCurverRecord a[EndingCurverCount];
  EndingCurverRecord b[EndingCurverCount];
  std::memcpy(a, EndingCurverPoolA, sizeof a);
  std::memcpy(b, EndingCurverPoolB, sizeof b);
  for (int i = 0; i < 100; ++i) {
    MoveEndingCurversA();
    MoveEndingCurversB();
  }
  EXPECT_EQ(std::memcmp(a, EndingCurverPoolA, sizeof a), 0);
  EXPECT_EQ(std::memcmp(b, EndingCurverPoolB, sizeof b), 0);
}

// An active A curver moves along its heading, then turns 6 degrees; once at
// or past 3/2 pi it is held at 280 degrees.
TEST_F(EndingCurversTest, AnActiveACurverTurnsUntilItPointsUp) {
  EndingCurverRecord& c = EndingCurverPoolA[3];
  c = {100.0f, 300.0f, 1.0f, 200.0f, 1};
  MoveEndingCurversA();
  EXPECT_EQ(c.x, 100.0f + Cos(1.0f) * 200.0f * FrameDelta);
  EXPECT_EQ(c.y, 300.0f + Sin(1.0f) * 200.0f * FrameDelta);
  EXPECT_EQ(c.Angle, 1.0f + SixDegrees);
  c.Angle = 4.70f;
  MoveEndingCurversA();
  EXPECT_EQ(c.Angle, 4.8869219f);
  MoveEndingCurversA();
  EXPECT_EQ(c.Angle, 4.8869219f);
}

// B turns the other way, and points at 260 degrees whenever its new y is
// less than 30 pixels below the marker.
TEST_F(EndingCurversTest, AnActiveBCurverTurnsBackNearTheMarker) {
  EndingCurverRecord& c = EndingCurverPoolB[0];
  CurverTurnMarker = {0, 100};
  FrameDelta = 0.0f;
  c = {50.0f, 200.0f, 2.0f, 100.0f, 1};
  MoveEndingCurversB();
  EXPECT_EQ(c.Angle, 2.0f - SixDegrees);
  c.y = 130.0f;
  MoveEndingCurversB();
  EXPECT_EQ(c.Angle, (2.0f - SixDegrees) - SixDegrees);
  c.y = 129.5f;
  MoveEndingCurversB();
  EXPECT_EQ(c.Angle, 4.5378561f);
}

// Above y = -20 a curver is done: inactive at (0, 0).
TEST_F(EndingCurversTest, ACurverLeavingTheTopIsRetired) {
  FrameDelta = 0.0f;
  EndingCurverPoolA[1] = {70.0f, -20.5f, 4.9f, 100.0f, 1};
  EndingCurverPoolB[2] = {80.0f, -20.0f, 4.9f, 100.0f, 1};
  MoveEndingCurversA();
  MoveEndingCurversB();
  EXPECT_EQ(EndingCurverPoolA[1].Active, 0);
  EXPECT_EQ(EndingCurverPoolA[1].x, 0.0f);
  EXPECT_EQ(EndingCurverPoolA[1].y, 0.0f);
  EXPECT_EQ(EndingCurverPoolB[2].Active, 1);
  EXPECT_EQ(EndingCurverPoolB[2].y, -20.0f);
}

}  // namespace
