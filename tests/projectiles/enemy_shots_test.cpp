/*
 * Tests the movers and drawers of three enemy shot pools: mid-enemy shots moved and drawn by
 * group, small-enemy aimed shots moved by single index, and small-enemy lines of five records.
 * Each test places records with Place, sets FrameDelta and the ship's position through the
 * fixture's globals, then calls a Move or Draw routine once or a few times. It then checks
 * positions, Active flags, PlayerAlive or the ink left on the screen. Edge cases use Above and
 * Below, one float step past a bound, to show whether each bound is inclusive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "projectiles/enemy_shots/enemy_shots.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

// The nearest float above v, or below it in Below, so a case can sit just past a bound with no
// gap.
float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }

// A record counts as parked only when it is idle and sits exactly on the park point.
template <typename Record>
bool Parked(const Record& r) {
  return r.Active == 0 && r.x == ParkX && r.y == ParkY;
}

class EnemyShotsTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    // Every record of the three pools gets the same idle values at the park point, so a record
    // moved or drawn in one test cannot leak into the next.
    for (FanShotRecord& r : MidEnemyShotPool) r = {0, 0, ParkX, ParkY, ParkAngle, 0.0f, 0};
    for (AimedShotRecord& r : SmallEnemyAimedShotPool) r = {0, ParkX, ParkY, ParkAngle, 0.0f, 0.0f, 0};
    for (AimedShotRecord& r : SmallEnemyLineShotPool) r = {0, ParkX, ParkY, ParkAngle, 0.0f, 0.0f, 0};
  }

  // Returns the record so a caller can set Frame in the same statement.
  template <typename Record>
  static Record& Place(Record& r, float x, float y, int active, float angle = 0.0f, float speed = 0.0f) {
    r.x = x;
    r.y = y;
    r.Angle = angle;
    r.Speed = speed;
    r.Active = active;
    return r;
  }

  // Turns an x measured from the field's left edge into a screen x by adding layout::X0.
  static float FieldX(float dx) { return static_cast<float>(layout::X0) + dx; }
};

TEST_F(EnemyShotsTest, AMidEnemyGroupMovesOnlyItsActiveRecords) {
  FrameDelta = 0.1f;
  FanShotRecord& flying = Place(MidEnemyShotPool[15], FieldX(50.0f), 100.0f, 1, 0.0f, 300.0f);
  FanShotRecord& idle = Place(MidEnemyShotPool[16], FieldX(50.0f), 150.0f, 0, 0.0f, 300.0f);
  FanShotRecord& otherGroup = Place(MidEnemyShotPool[30], FieldX(50.0f), 200.0f, 1, 0.0f, 300.0f);
  // The indices here put group 1 at records 15 to 29. At FrameDelta 0.1 and speed 300 along angle
  // 0, the flying record gains 30 in x (50 to 80), while idle record 16 and record 30 of the next
  // group stay put.
  MoveMidEnemyShot(1);
  EXPECT_EQ(flying.x, FieldX(80.0f));
  EXPECT_EQ(idle.x, FieldX(50.0f));
  EXPECT_EQ(otherGroup.x, FieldX(50.0f));
  MoveMidEnemyShot(-1);
  MoveMidEnemyShot(4);
  EXPECT_EQ(flying.x, FieldX(80.0f)) << "a group out of range does nothing";
}

// The idle record over the ship is not tested; the active ones are, on the
// box [-10, 30] x [0, 30], and the first hit ends the testing.
TEST_F(EnemyShotsTest, MidEnemyShotsHitOnTheirBoxFromTheRecordsCorner) {
  Place(MidEnemyShotPool[0], PlayerX, PlayerY + 10.0f, 0);
  MoveMidEnemyShot(0);
  EXPECT_EQ(PlayerAlive, 1);

  PlayerX = 200.0f;
  PlayerY = 300.0f;
  struct Case {
    float x, y;
    bool hits;
  };
  // From the ship's corner (200, 300), the first two cases sit on the box's corners (-10, 0) and
  // (30, 30), so both bounds count; each of the other four moves one float step past a single edge
  // and must miss.
  const Case cases[] = {{190.0f, 300.0f, true},        {230.0f, 330.0f, true},        {Below(190.0f), 300.0f, false},
                        {200.0f, Below(300.0f), false}, {Above(230.0f), 310.0f, false}, {210.0f, Above(330.0f), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SCOPED_TRACE(c.y);
    // Revived before each case, since a hit sets PlayerAlive to 0 and would hide the next case's
    // result.
    PlayerAlive = 1;
    Place(MidEnemyShotPool[3], c.x, c.y, 1);
    MoveMidEnemyShot(0);
    EXPECT_EQ(PlayerAlive, c.hits ? 0 : 1);
    EXPECT_EQ(MidEnemyShotPool[3].Active, 1) << "a hit leaves the shot flying";
  }

  // With the ship already dead, a shot on its corner leaves PlayerAlive at 0.
  PlayerAlive = 0;
  Place(MidEnemyShotPool[3], PlayerX, PlayerY, 1);
  MoveMidEnemyShot(0);
  EXPECT_EQ(PlayerAlive, 0);
}

TEST_F(EnemyShotsTest, MidEnemyShotsAreParkedPastTheMarginOf40) {
  // Moves the ship clear of every case position, so only the edge test decides; Place gives speed
  // 0, so no record moves.
  PlayerY = 100.0f;
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  struct Case {
    float x, y;
    bool parked;
  };
  // The right and bottom bounds are W and H, and the left and top are -40; each pair puts one case
  // on the bound, which stays active, and one a float step past it, which is parked.
  const Case cases[] = {{w, 300.0f, false},     {Above(w), 300.0f, true},     {-40.0f, 300.0f, false},
                        {Below(-40.0f), 300.0f, true}, {20.0f, -40.0f, false}, {20.0f, Below(-40.0f), true},
                        {20.0f, h, false},       {20.0f, Above(h), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SCOPED_TRACE(c.y);
    FanShotRecord& r = Place(MidEnemyShotPool[50], c.x, c.y, 1);
    MoveMidEnemyShot(3);
    EXPECT_EQ(Parked(r), c.parked);
  }
}

// Drawn 12 pixels right of and below the record, cell f of the 16-pixel
// strip; idle records are drawn too (parked, they show nothing) and their
// frames step as well.
TEST_F(EnemyShotsTest, MidEnemyShotsDrawEveryRecordOffsetBy12) {
  // CellOfColour maps the ink colour back to the strip cell that was drawn.
  ImgVal16241 = MakeStrip(16, 16, 24);
  // x 100.6 plus 12 is 112.6, and the ink starts at 112, so the fraction is dropped; Frame 5 picks
  // the cell and then steps to 6.
  Place(MidEnemyShotPool[20], FieldX(100.6f), 200.0f, 1).Frame = 5;
  // An idle record on frame 23 steps and wraps to 0.
  MidEnemyShotPool[21].Frame = 23;
  DrawMidEnemyShot(1, 1);
  const Ink ink = InkOnScreen();
  EXPECT_EQ(ink.left, layout::X0 + 112);
  EXPECT_EQ(ink.top, 212);
  EXPECT_EQ(ink.right - ink.left, 16);
  EXPECT_EQ(CellOfColour(ink.colour), 5);
  EXPECT_EQ(MidEnemyShotPool[20].Frame, 6);
  EXPECT_EQ(MidEnemyShotPool[21].Frame, 0);
  EXPECT_EQ(MidEnemyShotPool[14].Frame, 0) << "another group";

  oxDraw::ClearScreen();
  // Style 0 and group 7 each draw nothing and leave the frames as they were.
  DrawMidEnemyShot(1, 0);
  DrawMidEnemyShot(7, 1);
  EXPECT_EQ(InkOnScreen().pixels, 0);
  EXPECT_EQ(MidEnemyShotPool[20].Frame, 6) << "only style 1 draws";
}

// The aimed shot is retired and tested whether it flies or not.
TEST_F(EnemyShotsTest, ASmallEnemyAimedShotIsTestedEvenWhenIdle) {
  AimedShotRecord& r = Place(SmallEnemyAimedShotPool[4], PlayerX + 10.0f, PlayerY + 20.0f, 0);
  MoveSmallEnemyAimedShot(4);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(r.x, PlayerX + 10.0f) << "an idle record is not moved";
  EXPECT_EQ(r.Active, 0);

  PlayerAlive = 1;
  // Half a pixel above the box's top edge at dy 20, so even an active record misses.
  Place(r, PlayerX + 10.0f, PlayerY + 19.5f, 1);
  MoveSmallEnemyAimedShot(4);
  EXPECT_EQ(PlayerAlive, 1) << "its box is [10, 30] x [20, 30]";

  Place(r, ParkX, ParkY, 0);
  MoveSmallEnemyAimedShot(4);
  EXPECT_TRUE(Parked(r));
  // These indices carry no expectation; the test only runs through them.
  MoveSmallEnemyAimedShot(21);
  MoveSmallEnemyAimedShot(-1);
}

TEST_F(EnemyShotsTest, ASmallEnemyAimedShotLeavesPastTheMarginOf30) {
  PlayerY = 100.0f;
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  struct Case {
    float x, y;
    bool parked;
  };
  const Case cases[] = {{w, 300.0f, false},           {Above(w), 300.0f, true},  {-30.0f, 300.0f, false},
                        {Below(-30.0f), 300.0f, true}, {20.0f, -30.0f, false},    {20.0f, Below(-30.0f), true},
                        {20.0f, h, false},             {20.0f, Above(h), true}};
  // Each case is repeated with an idle record, because the margin test parks records whether or
  // not they fly.
  for (int active : {1, 0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.x);
      SCOPED_TRACE(c.y);
      AimedShotRecord& r = Place(SmallEnemyAimedShotPool[0], c.x, c.y, active);
      MoveSmallEnemyAimedShot(0);
      EXPECT_EQ(Parked(r), c.parked);
    }
  }
}

TEST_F(EnemyShotsTest, SmallEnemyAimedShotStyles) {
  ImgVal16241 = MakeStrip(16, 16, 24);
  ImgVall302 = DrawTest::MakeObject(30, 30, 0x30a0f0);
  AimedShotRecord& r = Place(SmallEnemyAimedShotPool[2], FieldX(100.0f), 200.0f, 1);
  r.Frame = 7;
  DrawSmallEnemyAimedShot(2, 0);
  Ink ink = InkOnScreen();
  // Style 0 draws the strip cell at the record's own corner, with no offset, and steps the frame
  // from 7 to 8.
  EXPECT_EQ(ink.left, layout::X0 + 100);
  EXPECT_EQ(ink.top, 200);
  EXPECT_EQ(ink.right - ink.left, 16);
  EXPECT_EQ(CellOfColour(ink.colour), 7);
  EXPECT_EQ(r.Frame, 8);

  oxDraw::ClearScreen();
  DrawSmallEnemyAimedShot(2, 1);
  ink = InkOnScreen();
  // Style 1 draws the 30-pixel object 5 pixels up and left of the record, so (100, 200) becomes
  // (95, 195).
  EXPECT_EQ(ink.left, layout::X0 + 95);
  EXPECT_EQ(ink.top, 195);
  EXPECT_EQ(ink.right - ink.left, 30);
  EXPECT_EQ(ink.colour, 0x30a0f0u);
  EXPECT_EQ(r.Frame, 8) << "the still shot has no frames";

  oxDraw::ClearScreen();
  r.Active = 0;
  DrawSmallEnemyAimedShot(2, 0);
  EXPECT_EQ(InkOnScreen().pixels, 0);
  EXPECT_EQ(r.Frame, 8) << "idle shots are not drawn and do not step";
}

// A line of five, slowest first, flying right: its faster records leave the
// screen first, and the line stays in flight until the first one leaves too.
TEST_F(EnemyShotsTest, ALineGoesIdleInPlaceWhenItsFirstRecordLeaves) {
  FrameDelta = 0.1f;
  PlayerY = 100.0f;
  const float w = static_cast<float>(layout::W);
  // Lines are five consecutive records, so group 3 is records 15 to 19.
  AimedShotRecord* line = &SmallEnemyLineShotPool[5 * 3];
  // Record k starts at W - 30 + 20k with speed 260 + 20k along angle 0, so each record lies
  // further right and moves faster than the one before.
  for (int k = 0; k < 5; ++k) Place(line[k], w - 30.0f + 20.0f * k, 300.0f, 1, 0.0f, 260.0f + 20.0f * k);
  MoveSmallEnemyLineShot(3);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(line[k].Active, 1) << k;
  // At FrameDelta 0.1, record 0 moves 26 to W - 4, still inside, while record k ends at W - 4 +
  // 22k, so records 1 to 4 are already past W yet all stay active.
  EXPECT_EQ(line[0].x, w - 4.0f);
  // The second move takes record 0 to W + 22, past W, and the whole line goes idle at once.
  MoveSmallEnemyLineShot(3);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(line[k].Active, 0) << k;
    EXPECT_GT(line[k].x, w) << "idle where it stopped";
  }
  const float stopped = line[4].x;
  // Idle records are not moved.
  MoveSmallEnemyLineShot(3);
  EXPECT_EQ(line[4].x, stopped);
  // Group 4 starts at record 20, right after this line, and the moves of group 3 leave it alone.
  EXPECT_EQ(SmallEnemyLineShotPool[5 * 4].Active, 0);
}

TEST_F(EnemyShotsTest, LineRecordsAreTestedWhetherActiveOrNot) {
  AimedShotRecord* line = &SmallEnemyLineShotPool[5 * 7];
  for (int k = 0; k < 5; ++k) Place(line[k], FieldX(20.0f), 50.0f, 0);
  // Idle record 2 sits at (10, 10) from the ship's corner, the box's top-left corner, and its hit
  // still counts.
  Place(line[2], PlayerX + 10.0f, PlayerY + 10.0f, 0);
  MoveSmallEnemyLineShot(7);
  EXPECT_EQ(PlayerAlive, 0) << "its box is [10, 30] x [10, 30]";

  PlayerAlive = 1;
  Place(line[2], PlayerX + 10.0f, PlayerY + 9.5f, 1);
  MoveSmallEnemyLineShot(7);
  EXPECT_EQ(PlayerAlive, 1);

  PlayerAlive = 0;
  // A hit on a ship that is already dead leaves record 2 active.
  Place(line[2], PlayerX + 20.0f, PlayerY + 20.0f, 1);
  MoveSmallEnemyLineShot(7);
  EXPECT_EQ(line[2].Active, 1);
  MoveSmallEnemyLineShot(21);
}

TEST_F(EnemyShotsTest, SmallEnemyLineShotStyles) {
  ImgVal16241 = MakeStrip(16, 16, 24);
  ImgVall301 = DrawTest::MakeObject(30, 30, 0xf0a030);
  AimedShotRecord* line = &SmallEnemyLineShotPool[5 * 8];
  // Active record 1 is on the last frame, 23; idle record 3 is on frame 4.
  Place(line[1], FieldX(100.0f), 200.0f, 1).Frame = 23;
  Place(line[3], FieldX(200.0f), 300.0f, 0).Frame = 4;
  DrawSmallEnemyLineShot(8, 0);
  Ink ink = InkOnScreen();
  // Style 0 draws the strip cell 2 pixels right of and below the record.
  EXPECT_EQ(ink.left, layout::X0 + 102);
  EXPECT_EQ(ink.top, 202);
  EXPECT_EQ(ink.right - ink.left, 16);
  EXPECT_EQ(ink.pixels, 256) << "only the active record";
  EXPECT_EQ(CellOfColour(ink.colour), 23);
  // The active record's frame wraps from 23 to 0; the idle record keeps frame 4.
  EXPECT_EQ(line[1].Frame, 0);
  EXPECT_EQ(line[3].Frame, 4);

  oxDraw::ClearScreen();
  DrawSmallEnemyLineShot(8, 1);
  ink = InkOnScreen();
  // Style 1 draws the object 5 pixels up and left of the record; 900 pixels is one 30-by-30
  // object, so the idle record is skipped here too.
  EXPECT_EQ(ink.left, layout::X0 + 95);
  EXPECT_EQ(ink.top, 195);
  EXPECT_EQ(ink.pixels, 900);
  EXPECT_EQ(ink.colour, 0xf0a030u);
  DrawSmallEnemyLineShot(21, 1);
}

}  // namespace
