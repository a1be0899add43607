#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/enemy_state.h"
#include "game/weapons/bombs.h"
#include "game/weapons/volley_cyclers.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/play_fixture.h"

namespace {

class BombTest : public PlayTest {
 protected:
  // A bomb that stands still where it is put (Speed 0), to meet a box edge.
  static BombRecord& StillBomb(int i, int x, int y) {
    BombRecord& bomb = PlayerBombPool[i];
    bomb = BombRecord{x, y, 0, 1, 0.0f};
    return bomb;
  }
};

TEST_F(BombTest, ABombIsFiredFromTheShipOnlyWhenIdle) {
  PlaceShip(100.7f, 200.2f);
  FireBomb(12);
  const BombRecord& bomb = PlayerBombPool[12];
  EXPECT_EQ(bomb.x, layout::X0 + 90);
  EXPECT_EQ(bomb.y, 190);
  EXPECT_EQ(bomb.Speed, -30);
  EXPECT_EQ(bomb.Active, 1);
  EXPECT_EQ(bomb.Angle, BombAngle(12));
  PlaceShip(10.0f, 10.0f);
  FireBomb(12);
  EXPECT_EQ(bomb.y, 190);
}

// Bomb i heads (i - 5) x 10 + 70 degrees. Where 30 x sine or cosine of the
// heading is not a whole number, every way of rounding gives the same step,
// so these bombs' steps follow from the heading alone.
TEST_F(BombTest, BombsOffTheWholePixelStepsFollowTheirHeadings) {
  PlaceShip(150.0f, 240.0f);
  for (int i = 0; i < 40; ++i) FireBomb(i);
  UpdatePlayerBombs();
  for (int i = 0; i < 40; ++i) {
    if (i % 3 == 1) continue;
    SCOPED_TRACE(i);
    const double heading = (10.0 * i + 20.0) * 3.14159265358979323846 / 180.0;
    const int dx = static_cast<int>(30.0 * std::cos(heading));
    const int dy = static_cast<int>(30.0 * std::sin(heading));
    EXPECT_EQ(PlayerBombPool[i].x - (ShipX() - 10), dx);
    EXPECT_EQ(PlayerBombPool[i].y - (ShipY() - 10), dy);
  }
}

// Every third bomb heads a multiple of 30 degrees, where the exact step is a
// whole number and the rounding of the float sine decides it: the game's
// rule (float angle, sine in double rounded to float, float product,
// truncation) gives these.
TEST_F(BombTest, BombsOnAWholePixelStepTakeTheFloatRule) {
  struct Row {
    int bomb;
    int dx;
    int dy;
  };
  const Row rows[] = {{1, 25, 15},   {4, 14, 25},    {7, 0, 30},    {10, -14, 25}, {13, -25, 15},
                      {16, -30, 0},  {19, -25, -15}, {22, -14, -25}, {25, 0, -30}, {28, 15, -25},
                      {31, 25, -14}, {34, 30, 0},    {37, 25, 14}};
  PlaceShip(150.0f, 240.0f);
  for (const Row& row : rows) FireBomb(row.bomb);
  for (int step = 1; step <= 2; ++step) {
    UpdatePlayerBombs();
    for (const Row& row : rows) {
      SCOPED_TRACE(row.bomb);
      EXPECT_EQ(PlayerBombPool[row.bomb].x - (ShipX() - 10), step * row.dx);
      EXPECT_EQ(PlayerBombPool[row.bomb].y - (ShipY() - 10), step * row.dy);
    }
  }
}

TEST_F(BombTest, ABombIsParkedOnlyOncePastItsBounds) {
  struct Row {
    const char* name;
    int x;
    int y;
    bool parked;
  };
  const Row rows[] = {
      {"left edge", -80, 100, false},         {"past the left", -81, 100, true},
      {"right edge", layout::W, 100, false},  {"past the right", layout::W + 1, 100, true},
      {"top edge", 100, -80, false},          {"past the top", 100, -81, true},
      {"bottom edge", 100, layout::H, false}, {"past the bottom", 100, layout::H + 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BombRecord& bomb = StillBomb(3, row.x, row.y);
    UpdatePlayerBombs();
    EXPECT_EQ(bomb.Active, row.parked ? 0 : 1);
    EXPECT_EQ(bomb.x, row.parked ? -500 : row.x);
    EXPECT_EQ(bomb.y, row.parked ? 500 : row.y);
  }
}

// Each boss box at its four edges, one pixel inside and one outside.
TEST_F(BombTest, ABombHitsEachBossBoxUpToItsEdgesAndRetires) {
  struct Row {
    const char* name;
    BossRecord* boss;
    int left;
    int right;
    int points;
  };
  const Row rows[] = {{"Boss1", &Boss1, 80, 300, 100},
                      {"SpareBoss1", &SpareBoss1, 80, 320, 100},
                      {"Boss3", &Boss3, 80, 300, 100},
                      {"SpareBoss2", &SpareBoss2, 50, 270, 100},
                      {"Boss2", &Boss2, 50, 390, 250}};
  const int bx = -100;
  const int by = 50;
  FrameDelta = 0.25f;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    struct Point {
      int x;
      int y;
      bool hit;
    };
    const Point points[] = {
        {bx + row.left, by + 100, true},      {bx + row.left - 1, by + 100, false},
        {bx + row.right, by + 100, true},     {bx + row.right + 1, by + 100, false},
        {bx + row.left + 10, by + 10, true},  {bx + row.left + 10, by + 9, false},
        {bx + row.left + 10, by + 200, true}, {bx + row.left + 10, by + 201, false},
    };
    for (const Point& p : points) {
      SCOPED_TRACE(::testing::Message() << "at (" << p.x - bx << ", " << p.y - by << ")");
      ResetObjectPools();
      // Truncated toward zero: -100.9 counts as -100.
      PlaceBoss(*row.boss, static_cast<float>(bx) - 0.9f, static_cast<float>(by) + 0.5f);
      Score = 0;
      BombRecord& bomb = StillBomb(0, p.x, p.y);
      UpdatePlayerBombs();
      EXPECT_EQ(row.boss->HitFlag, p.hit ? 1 : 0);
      EXPECT_EQ(Score, p.hit ? row.points : 0);
      EXPECT_EQ(row.boss->HitPoints, p.hit ? 975.0f : 1000.0f);
      EXPECT_EQ(bomb.Active, p.hit ? 0 : 1);
      EXPECT_EQ(bomb.x, p.hit ? 5000 : p.x);
      EXPECT_EQ(bomb.y, p.hit ? 5000 : p.y);
    }
  }
}

TEST_F(BombTest, ABossAboveTheTopIsNotTested) {
  PlaceBoss(Boss1, 0.0f, -0.5f);
  StillBomb(0, 100, 100);
  UpdatePlayerBombs();
  EXPECT_EQ(Boss1.HitFlag, 0);
  PlaceBoss(Boss1, 0.0f, 0.0f);
  UpdatePlayerBombs();
  EXPECT_EQ(Boss1.HitFlag, 1);
}

// All tests of one bomb use the position of its step: retired by Boss1, it is
// still tested against Boss3 in the same call.
TEST_F(BombTest, ABombRetiredByOneBossStillMeetsTheLaterOnes) {
  PlaceBoss(Boss1, 0.0f, 50.0f);
  PlaceBoss(Boss3, 0.0f, 50.0f);
  StillBomb(0, 100, 100);
  UpdatePlayerBombs();
  EXPECT_EQ(Boss1.HitFlag, 1);
  EXPECT_EQ(Boss3.HitFlag, 1);
  EXPECT_EQ(Score, 200);
}

// A bomb flies on through enemies, paying on every call it overlaps them; a
// mid enemy meets it with the small enemies' box.
TEST_F(BombTest, ABombFliesOnThroughEnemiesAndPaysForEachCall) {
  SmallEnemyPool[4].x = 100.5f;
  SmallEnemyPool[4].y = 100.0f;
  SmallEnemyPool[9].x = 110.0f;
  SmallEnemyPool[9].y = 120.0f;
  MidEnemyPool[1].x = 250.0f;
  MidEnemyPool[1].y = 300.0f;
  MidEnemyPool[1].HitPoints = 30.0f;
  FrameDelta = 0.25f;
  BombRecord& bomb = StillBomb(0, 60, 40);  // small enemy 4's corner - 40 and - 60
  UpdatePlayerBombs();
  EXPECT_EQ(SmallEnemyPool[4].Destroyed, 1);
  EXPECT_EQ(SmallEnemyPool[9].Destroyed, 0);
  EXPECT_EQ(bomb.Active, 1);
  EXPECT_EQ(Score, 100);
  bomb.x = 70;  // inside both small enemies' boxes
  bomb.y = 60;
  UpdatePlayerBombs();
  EXPECT_EQ(SmallEnemyPool[9].Destroyed, 1);
  EXPECT_EQ(Score, 300);

  bomb.x = 210;  // the mid enemy's corner - 40 and - 60
  bomb.y = 240;
  UpdatePlayerBombs();
  EXPECT_EQ(Score, 400);
  EXPECT_EQ(MidEnemyPool[1].HitPoints, 5.0f);
  EXPECT_EQ(MidEnemyPool[1].Destroyed, 0);
  UpdatePlayerBombs();
  EXPECT_EQ(MidEnemyPool[1].HitPoints, -20.0f);
  EXPECT_EQ(MidEnemyPool[1].Destroyed, 1);
  EXPECT_EQ(bomb.Active, 1);
  // A shot's wider box would still reach the mid enemy here; a bomb's does not.
  bomb.x = 209;
  UpdatePlayerBombs();
  EXPECT_EQ(Score, 500);
}

// With every target parked as a reset leaves it, a held M's bombs fly out of
// the bounds without a single hit.
TEST_F(BombTest, ParkedTargetsAreNeverHit) {
  for (int frame = 0; frame < 200; ++frame) {
    CycleBombVolley();
    UpdatePlayerBombs();
  }
  EXPECT_EQ(Score, 0);
  for (const BossRecord* boss : {&Boss1, &SpareBoss1, &Boss3, &SpareBoss2, &Boss2}) EXPECT_EQ(boss->HitFlag, 0);
  for (const SmallEnemyRecord& enemy : SmallEnemyPool) EXPECT_EQ(enemy.Destroyed, 0);
}

TEST_F(BombTest, BombsFromFortyOnStayParked) {
  PlayerBombPool[45] = BombRecord{100, 100, -30, 0, BombAngle(5)};
  UpdatePlayerBombs();
  EXPECT_EQ(PlayerBombPool[45].y, 100);
  // Moved and tested when something makes them active, though never drawn.
  PlayerBombPool[45].Active = 1;
  UpdatePlayerBombs();
  EXPECT_NE(PlayerBombPool[45].y, 100);
}

TEST_F(BombTest, TheFirstFortyBombsAreDrawnAtTheirCorners) {
  oxDraw::ClearScreen();
  PlayerBombPool[3].x = layout::X0 + 100;
  PlayerBombPool[3].y = 200;
  PlayerBombPool[45].x = layout::X0 + 200;  // never drawn
  PlayerBombPool[45].y = 300;
  DrawPlayerBombs();
  int shown = 0;
  EXPECT_TRUE(ShowsSprite(layout::X0 + 100, 200, ImgFbom1, 0, 0, 80, 80, &shown));
  EXPECT_GT(shown, 100);
  EXPECT_EQ(LitPixelsOutside(layout::X0 + 100, 200, 80, 80), 0);
}

}  // namespace
