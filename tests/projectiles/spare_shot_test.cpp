#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "projectiles/shared/asset_handles.h"
#include "projectiles/spare_shot/spare_shot.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }

class SpareShotTest : public ShotTest {
 protected:
  // A record standing still at (x, y).
  static SpareShotRecord& Place(int i, float x, float y, int active) {
    SpareShotRecord& r = SpareShot1APool[i];
    r = {x, y, 0.0f, 0.0f, active};
    return r;
  }
  static bool Parked(const SpareShotRecord& r) { return r.Active == 0 && r.x == ParkX && r.y == ParkY; }
};

TEST_F(SpareShotTest, ActiveRecordsFlyTheirHeadingAndIdleOnesStay) {
  FrameDelta = 0.1f;
  SpareShotRecord& flying = Place(0, 100.0f, 200.0f, 1);
  flying.Speed = 600.0f;
  SpareShotRecord& idle = Place(1, 100.0f, 250.0f, 0);
  idle.Speed = 600.0f;
  MoveSpareShot1A();
  EXPECT_EQ(flying.x, 160.0f);
  EXPECT_EQ(flying.y, 200.0f);
  EXPECT_EQ(idle.x, 100.0f);
  EXPECT_EQ(idle.y, 250.0f);
}

// Its own box is [10, 30] x [20, 30]; a hit parks the shot that hit, even an
// idle one, and ends the testing for the call.
TEST_F(SpareShotTest, AHitParksTheShotAndEndsTheTesting) {
  SpareShotRecord& idleHit = Place(3, PlayerX + 10.0f, PlayerY + 20.0f, 0);
  SpareShotRecord& second = Place(7, PlayerX + 30.0f, PlayerY + 30.0f, 1);
  MoveSpareShot1A();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_TRUE(Parked(idleHit));
  EXPECT_EQ(second.Active, 1) << "not tested after the first hit";
  EXPECT_EQ(second.x, PlayerX + 30.0f);

  PlayerAlive = 1;
  Place(7, PlayerX + 30.0f, Above(PlayerY + 30.0f), 1);
  MoveSpareShot1A();
  EXPECT_EQ(PlayerAlive, 1) << "just below the box";
}

TEST_F(SpareShotTest, WithPlayerAliveZeroNothingIsTested) {
  PlayerAlive = 0;
  SpareShotRecord& r = Place(0, PlayerX + 20.0f, PlayerY + 25.0f, 1);
  MoveSpareShot1A();
  EXPECT_EQ(r.Active, 1);
  EXPECT_EQ(PlayerAlive, 0);
}

// The box is the screen, x = W and y = H inside, with a margin of 20 at the
// left and the top; idle records are parked as well when they lie outside.
TEST_F(SpareShotTest, RecordsOutsideTheScreenBoxAreParkedActiveOrNot) {
  PlayerY = 100.0f;  // out of the way of every case
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  struct Case {
    const char* name;
    float x, y;
    bool parked;
  };
  const Case cases[] = {
      {"x = W", w, 300.0f, false},         {"past W", Above(w), 300.0f, true},
      {"x = -20", -20.0f, 300.0f, false},  {"past -20", Below(-20.0f), 300.0f, true},
      {"y = -20", 50.0f, -20.0f, false},   {"above -20", 50.0f, Below(-20.0f), true},
      {"y = H", 50.0f, h, false},          {"past H", 50.0f, Above(h), true},
  };
  for (int active : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(active);
      SpareShotRecord& r = Place(5, c.x, c.y, active);
      MoveSpareShot1A();
      EXPECT_EQ(Parked(r), c.parked);
    }
  }
}

TEST_F(SpareShotTest, OnlyActiveRecordsAreDrawnWithTheStillShot) {
  ImgVall20 = DrawTest::MakeObject(20, 20, 0xc08040);
  Place(2, static_cast<float>(layout::X0) + 100.7f, 200.9f, 1);
  Place(4, static_cast<float>(layout::X0) + 200.0f, 300.0f, 0);
  DrawSpareShot1A();
  const Ink ink = InkOnScreen();
  EXPECT_EQ(ink.left, layout::X0 + 100);
  EXPECT_EQ(ink.top, 200);
  EXPECT_EQ(ink.right, layout::X0 + 120);
  EXPECT_EQ(ink.bottom, 220);
  EXPECT_EQ(ink.pixels, 400);
  EXPECT_EQ(ink.colour, 0xc08040u);
}

}  // namespace
