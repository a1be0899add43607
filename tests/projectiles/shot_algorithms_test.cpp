/*
 * Tests the shared shot routines against exact expected values: the heading from a source to a
 * target, stepping along or against it, the screen-box and bottom-edge retire tests, the ship's
 * hit box, truncation to a screen pixel, drawing, and animation stepping. Each test starts from
 * the ShotTest fixture, which has a booted program, reset pools, a steady frame, a live ship and a
 * cleared screen. Most checks compare floats with EXPECT_EQ, so they fix the exact order of the
 * float operations as well as the results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "projectiles/core/shot_algorithms.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

// A small turn used as the heading offset, so the cases show where the offset enters the sum.
constexpr float Tenth = Pi / 10.0f;

// The next float up or down from v, so that an edge case can sit one representable step past its
// bound.
float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }

class ShotAlgorithmsTest : public ShotTest {};

TEST_F(ShotAlgorithmsTest, HeadingOnTheAxesTheDiagonalsAndTheSourceItself) {
  struct Case {
    const char* name;
    float targetX, targetY, offset;
    float expected;
  };
  // The source is always (100, 200) and y grows downward, so a larger target y is below. In each
  // row the offset is added to the arc tangent before Pi is. Pi is added when the target is to the
  // left, or when dx = 0 and dy is not positive, which includes the source itself. For example,
  // "left and below" has dx = -100 and dy = 100, so atan(-1) + Pi.
  const Case cases[] = {
      {"straight below", 100.0f, 300.0f, 0.0f, HalfPi},
      {"straight below, turned", 100.0f, 300.0f, Tenth, HalfPi + Tenth},
      {"straight above", 100.0f, 50.0f, 0.0f, HalfPi + Pi},
      {"straight above, turned", 100.0f, 50.0f, Tenth, (HalfPi + Tenth) + Pi},
      {"on the source", 100.0f, 200.0f, -Tenth, (HalfPi - Tenth) + Pi},
      {"straight left", 40.0f, 200.0f, 0.0f, Pi},
      {"left and below", 0.0f, 300.0f, 0.0f, AtanF(-1.0f) + Pi},
      {"right and above", 200.0f, 100.0f, 0.0f, AtanF(-1.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exact equality, so the grouping (HalfPi + Tenth) + Pi must match the routine's own order of
    // additions.
    EXPECT_EQ(HeadingTowards(100.0f, 200.0f, c.targetX, c.targetY, c.offset), c.expected);
  }
}

TEST_F(ShotAlgorithmsTest, HeadingIsNeverBroughtIntoOneTurn) {
  // dx = 300 and dy = -1, so atan(-1/300) is about -0.0033. The result is negative and is not
  // moved up into [0, 2 Pi).
  const float slightlyAbove = HeadingTowards(100.0f, 200.0f, 400.0f, 199.0f, 0.0f);
  EXPECT_LT(slightlyAbove, 0.0f);
  EXPECT_GT(slightlyAbove, -0.01f);
  // Turned past a whole turn and then half a turn more, it stays there.
  EXPECT_GT(HeadingTowards(100.0f, 200.0f, 40.0f, 200.0f, 2.0f * Pi), 2.9f * Pi);
}

// The quotient is a float before the arc tangent sees it.
TEST_F(ShotAlgorithmsTest, HeadingDividesInSinglePrecision) {
  const float dy = 1.0f, dx = 3.0f;
  // The expected value divides in float, takes the arc tangent in double and narrows it back to
  // float.
  EXPECT_EQ(HeadingTowards(0.0f, 0.0f, dx, dy, 0.0f), static_cast<float>(std::atan(static_cast<double>(dy / dx))));
}

TEST_F(ShotAlgorithmsTest, HeadingTowardsTheShipAimsAtItsCornerMovedByTheAim) {
  PlayerX = 200.0f;
  PlayerY = 300.0f;
  // The aim of 15 moves the target's x to 215, the shot's own column, so dx = 0. From y = 100, dy
  // = 200 gives HalfPi. From y = 315, dy = -15 gives the upward heading.
  EXPECT_EQ(HeadingTowardsShip(215.0f, 100.0f, 15.0f, 0.0f), HalfPi);
  EXPECT_EQ(HeadingTowardsShip(215.0f, 315.0f, 15.0f, 0.0f), HalfPi + Pi);
}

// Each product is its own float step, left to right: sin x speed, then x
// FrameDelta. (speed x FrameDelta first would give 127.827606 and 118.672394.)
TEST_F(ShotAlgorithmsTest, MotionAlongAndAgainstTheHeading) {
  FrameDelta = 0.017f;
  AimedShotRecord along{};
  along.x = 50.5f;
  along.y = 123.25f;
  along.Angle = 1.0f;
  along.Speed = 320.0f;
  AimedShotRecord against = along;
  MoveAlongHeading(along);
  MoveAgainstHeading(against);
  // y moves by sin(Angle) and x by cos(Angle). For Angle = 1: sin 1 x 320 x 0.017 ≈ 4.5776 and cos
  // 1 x 320 x 0.017 ≈ 2.9392. Moving against the heading subtracts the same steps.
  EXPECT_EQ(along.y, 127.827599f);
  EXPECT_EQ(along.x, 53.4392433f);
  EXPECT_EQ(against.y, 118.672401f);
  EXPECT_EQ(against.x, 47.5607567f);

  // With FrameDelta at zero a move leaves the position exactly as it was.
  FrameDelta = 0.0f;
  const AimedShotRecord before = along;
  MoveAlongHeading(along);
  EXPECT_EQ(along.x, before.x);
  EXPECT_EQ(along.y, before.y);
}

TEST_F(ShotAlgorithmsTest, TheScreenBoxHoldsItsRightAndBottomEdgesAndItsMargin) {
  // The margin m widens the box only to the left and above. On the right and below, the edges are
  // W and H themselves, and both edges count as inside.
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H), m = 30.0f;
  struct Case {
    const char* name;
    float x, y;
    bool outside;
  };
  const Case cases[] = {
      {"x = W", w, 100.0f, false},          {"past W", Above(w), 100.0f, true},
      {"y = H", 100.0f, h, false},          {"past H", 100.0f, Above(h), true},
      {"x = -m", -m, 100.0f, false},        {"past -m on x", Below(-m), 100.0f, true},
      {"y = -m", 100.0f, -m, false},        {"past -m on y", 100.0f, Below(-m), true},
      {"the park position", ParkX, ParkY, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OutsideScreenBox(c.x, c.y, m), c.outside);
  }
  // BelowScreen looks only at y, with the same inclusive edge at H.
  EXPECT_FALSE(BelowScreen(h));
  EXPECT_TRUE(BelowScreen(Above(h)));
}

TEST_F(ShotAlgorithmsTest, TheThreeRetireForms) {
  FanShotRecord fan{};
  fan.x = static_cast<float>(layout::W);
  fan.y = 10.0f;
  fan.Angle = 1.5f;
  fan.Speed = 220.0f;
  fan.Active = 1;
  // Exactly on x = W is inside, even though the margin of 40 does not reach the right side.
  EXPECT_FALSE(ParkIfOutside(fan, 40.0f));
  EXPECT_EQ(fan.Active, 1);
  // One float past W, and the record is parked.
  fan.x = Above(fan.x);
  EXPECT_TRUE(ParkIfOutside(fan, 40.0f));
  EXPECT_EQ(fan.Active, 0);
  EXPECT_EQ(fan.x, ParkX);
  EXPECT_EQ(fan.y, ParkY);
  EXPECT_EQ(fan.Angle, 1.5f) << "parking moves the record and nothing else";
  EXPECT_EQ(fan.Speed, 220.0f);

  FallingShotRecord drop{};
  drop.x = -300.0f;  // far out at the side: the falling kinds only look down
  drop.y = static_cast<float>(layout::H);
  drop.Active = 1;
  EXPECT_FALSE(ParkIfBelowScreen(drop));
  drop.y = Above(drop.y);
  EXPECT_TRUE(ParkIfBelowScreen(drop));
  EXPECT_EQ(drop.Active, 0);
  EXPECT_EQ(drop.x, ParkX);

  AimedShotRecord line[2]{};
  line[0].x = -30.0f;  // the slowest record, just on the margin
  line[0].y = 100.0f;
  line[1].x = -200.0f;
  line[1].y = 150.0f;
  line[0].Active = line[1].Active = 1;
  // RetireWithGroup decides by its second argument. line[1] lies far outside at -200, but stays
  // active while line[0] is still on the margin at -30.
  EXPECT_FALSE(RetireWithGroup(line[1], line[0], 30.0f));
  EXPECT_EQ(line[1].Active, 1) << "the first record is still inside";
  line[0].x = Below(-30.0f);
  // Once line[0] is one float past -30, every record tested against it retires. The records keep
  // their positions instead of being moved to the park position.
  EXPECT_TRUE(RetireWithGroup(line[0], line[0], 30.0f));
  EXPECT_TRUE(RetireWithGroup(line[1], line[0], 30.0f));
  EXPECT_EQ(line[0].Active + line[1].Active, 0);
  EXPECT_EQ(line[1].x, -200.0f) << "retired in place";
  EXPECT_EQ(line[1].y, 150.0f);

  // The ray's fields are given in order x, y, PathTimer, Active, and x and y are ints. Retiring
  // clears Active and PathTimer and keeps the position. As with the other forms, y = H stays in
  // flight.
  RayShotRecord ray{300, layout::H, 7.5f, 1};
  EXPECT_FALSE(RetireRayBelowScreen(ray));
  EXPECT_EQ(ray.Active, 1);
  ray.y = layout::H + 1;
  EXPECT_TRUE(RetireRayBelowScreen(ray));
  EXPECT_EQ(ray.Active, 0);
  EXPECT_EQ(ray.PathTimer, 0.0f);
  EXPECT_EQ(ray.x, 300);
  EXPECT_EQ(ray.y, layout::H + 1);
}

// The ship at (200, 300) and the box [10, 30] x [20, 30]: the record's corner
// on each edge, and one float beyond it.
TEST_F(ShotAlgorithmsTest, TheHitBoxHoldsAllFourEdges) {
  PlayerX = 200.0f;
  PlayerY = 300.0f;
  // The box is given relative to the ship: x from +10 to +30 and y from +20 to +30, with all four
  // edges inclusive.
  const HitBox box{10.0f, 30.0f, 20.0f, 30.0f};
  struct Case {
    const char* name;
    float x, y;
    bool hits;
  };
  const Case cases[] = {
      {"left edge", 210.0f, 325.0f, true},          {"right edge", 230.0f, 325.0f, true},
      {"top edge", 220.0f, 320.0f, true},           {"bottom edge", 220.0f, 330.0f, true},
      {"corner", 230.0f, 330.0f, true},             {"left of it", Below(210.0f), 325.0f, false},
      {"right of it", Above(230.0f), 325.0f, false}, {"above it", 220.0f, Below(320.0f), false},
      {"below it", 220.0f, Above(330.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A hit clears PlayerAlive, so every case starts from a live ship.
    PlayerAlive = 1;
    // A new ShipTarget for each case, because one takes PlayerAlive when it is constructed and
    // stops hitting after its first hit, as the next two tests show.
    ShipTarget ship;
    EXPECT_EQ(ship.Hit(c.x, c.y, box), c.hits);
    EXPECT_EQ(PlayerAlive, c.hits ? 0 : 1);
  }
}

TEST_F(ShotAlgorithmsTest, AHitEndsTheTestingOfThatCall) {
  const HitBox box{0.0f, 30.0f, 10.0f, 30.0f};
  ShipTarget ship;
  EXPECT_TRUE(ship.Hit(PlayerX + 5.0f, PlayerY + 15.0f, box));
  PlayerAlive = 1;  // even if something revived the ship meanwhile
  // After its hit, the same ShipTarget refuses even though PlayerAlive is 1 again.
  EXPECT_FALSE(ship.Hit(PlayerX + 5.0f, PlayerY + 15.0f, box));
  EXPECT_EQ(PlayerAlive, 1);
}

TEST_F(ShotAlgorithmsTest, PlayerAliveIsReadOnceWhenTheCallStarts) {
  const HitBox box{0.0f, 30.0f, 10.0f, 30.0f};
  // The ShipTarget is built while PlayerAlive is 0. Setting PlayerAlive back to 1 afterwards does
  // not let it hit.
  PlayerAlive = 0;
  ShipTarget ship;
  PlayerAlive = 1;
  EXPECT_FALSE(ship.Hit(PlayerX + 5.0f, PlayerY + 15.0f, box));
  EXPECT_EQ(PlayerAlive, 1);
}

TEST_F(ShotAlgorithmsTest, TruncationGoesTowardZeroAndSaturates) {
  // Values truncate toward zero: -0.6 gives 0 and -1.5 gives -1. Magnitudes out of range clamp to
  // plus or minus ScreenPixelLimit, infinity takes the positive limit, and NaN takes the negative
  // one.
  EXPECT_EQ(ScreenPixel(-0.6f), 0);
  EXPECT_EQ(ScreenPixel(0.99f), 0);
  EXPECT_EQ(ScreenPixel(-1.5f), -1);
  EXPECT_EQ(ScreenPixel(639.9f), 639);
  EXPECT_EQ(ScreenPixel(1e20f), ScreenPixelLimit);
  EXPECT_EQ(ScreenPixel(-1e20f), -ScreenPixelLimit);
  EXPECT_EQ(ScreenPixel(std::numeric_limits<float>::infinity()), ScreenPixelLimit);
  EXPECT_EQ(ScreenPixel(std::numeric_limits<float>::quiet_NaN()), -ScreenPixelLimit);
}

// y = -0.6 plus 12 lands on row 12: truncated first (to 0), offset after.
// Adding first, or rounding down, would give row 11.
TEST_F(ShotAlgorithmsTest, DrawingTruncatesThePositionAndThenAddsTheOffset) {
  const int sprite = DrawTest::MakeObject(16, 16, 0x40c040);
  // x is X0 + 50.7, which truncates to X0 + 50, and the offset of 12 gives X0 + 62. The 16 x 16
  // source rectangle at (0, 0) sets the size of the ink.
  DrawShot(static_cast<float>(layout::X0) + 50.7f, -0.6f, 12, 12, sprite, 0, 0, 16, 16);
  const Ink ink = InkOnScreen();
  EXPECT_EQ(ink.left, layout::X0 + 62);
  EXPECT_EQ(ink.top, 12);
  EXPECT_EQ(ink.right - ink.left, 16);
  EXPECT_EQ(ink.bottom - ink.top, 16);
}

TEST_F(ShotAlgorithmsTest, FarOffPositionsDrawNothing) {
  const int sprite = DrawTest::MakeObject(16, 16, 0x40c040);
  // Huge values, NaN and the park row each go through both coordinates, and then through y alone,
  // and nothing reaches the back buffer.
  for (float v : {1e20f, -1e20f, std::numeric_limits<float>::quiet_NaN(), ParkY}) {
    DrawShot(v, v, 12, 12, sprite, 0, 0, 16, 16);
    DrawShot(100.0f, v, 12, 12, sprite, 0, 0, 16, 16);
  }
  EXPECT_EQ(InkOnScreen().pixels, 0);
}

// A pool's drawer skips a record when its row is certainly off the clip:
// every y the quick test holds is one whose truncated row, offset, DrawShot's
// own test drops too. Around both bounds and far beyond, for sprites short
// and tall, offsets either way, clips of the field, shifted, huge and turned
// inside out. The parked rows and the strips far above are caught.
TEST_F(ShotAlgorithmsTest, TheQuickRowTestHoldsOnlyForRowsTheClipDrops) {
  constexpr float Inf = std::numeric_limits<float>::infinity();
  struct Sprite {
    int offsetY, top, bottom;
  };
  // Each sprite is given as a y offset and its source rows. The list includes an empty sprite (5,
  // 0, 0) and an inverted one (9 to 3).
  const Sprite sprites[] = {{0, 0, 14}, {0, 0, 480}, {-25, 0, 50}, {12, 2, 14}, {5, 0, 0}, {0, 9, 3}};
  // The clips are the playfield, a thin strip, two very tall ones near the int range, and one with
  // its top below its bottom.
  const Rect clips[] = {{layout::X0, 0, layout::X0 + 360, layout::H},
                        {0, 300, 100, 310},
                        {0, -40000000, 100, 40000000},
                        {0, -2000000000, 100, 2000000000},
                        {0, 50, 100, 20}};
  int held = 0;
  for (const Rect& clip : clips) {
    oxDraw::SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
    for (const Sprite& sprite : sprites) {
      const RowsOffClip rows = RowsOffClipFor(sprite.offsetY, sprite.top, sprite.bottom);
      std::vector<float> ys = {0.0f, -0.5f, 0.5f, -1.0f, 1.0f, 1e9f, -1e9f, 1e20f, -1e20f, Inf, -Inf,
                               std::numeric_limits<float>::quiet_NaN()};
      // Around each finite bound, the test adds whole and half steps and the two neighbouring
      // floats, because that is where an off-by-one would show. A NaN bound adds nothing.
      for (float bound : {rows.above, rows.below}) {
        if (std::isnan(bound)) continue;
        for (float step : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) ys.push_back(bound + step);
        ys.push_back(Above(bound));
        ys.push_back(Below(bound));
      }
      for (float y : ys) {
        SCOPED_TRACE(::testing::Message() << "y " << y << ", clip rows " << clip.top << ".." << clip.bottom
                                          << ", sprite rows " << sprite.top << ".." << sprite.bottom
                                          << " at offset " << sprite.offsetY);
        // The check runs one way only. Whenever the quick test holds, the full clip test must drop
        // the rows. A y the quick test lets through proves nothing.
        if (!rows.Hold(y)) continue;
        ++held;
        EXPECT_TRUE(oxDraw::RowsClippedAway(ScreenPixel(y) + sprite.offsetY, sprite.top, sprite.bottom));
      }
    }
  }
  // This makes sure the one-way check was actually exercised, not skipped for every y.
  EXPECT_GT(held, 100);
  oxDraw::SetClipRect(layout::X0, 0, layout::X0 + 360, layout::H);
  // Take a 14-row sprite with offset 0 in the playfield clip. The quick test holds for y = -15 and
  // above it, and for y = H + 1 and below it, and for the park row. That leaves -14 and H to the
  // full test.
  const RowsOffClip fragments = RowsOffClipFor(0, 0, 14);
  EXPECT_TRUE(fragments.Hold(ParkY));
  EXPECT_TRUE(fragments.Hold(-15.0f));
  EXPECT_FALSE(fragments.Hold(-14.0f));
  EXPECT_FALSE(fragments.Hold(static_cast<float>(layout::H)));
  EXPECT_TRUE(fragments.Hold(static_cast<float>(layout::H + 1)));
  EXPECT_TRUE(RowsOffClipFor(0, 0, 480).Hold(-961.0f));
}

TEST_F(ShotAlgorithmsTest, TheAnimationWrapsOnceItReachesOrPassesTheCount) {
  struct Case {
    int frame, count, next;
  };
  // The next frame is frame + 1, reset to 0 once it reaches or passes count. For example, 6 with 7
  // gives 0, and 15 with 16 gives 0. A negative frame just steps up, and INT_MAX also gives 0.
  const Case cases[] = {{0, 7, 1}, {5, 7, 6}, {6, 7, 0}, {7, 7, 0}, {9, 7, 0}, {22, 24, 23}, {23, 24, 0},
                        {15, 16, 0}, {-3, 7, -2}, {INT_MAX, 24, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(NextAnimationFrame(c.frame, c.count), c.next);
  }
}

// The cell is drawn first, then the frame steps: cell 3 shows, 4 is next.
TEST_F(ShotAlgorithmsTest, AnAnimatedDrawShowsTheRecordsCellAndThenSteps) {
  // The strip has seven 20 x 20 cells, each filled with its own colour, so CellOfColour tells
  // which cell was drawn.
  const int strip = MakeStrip(20, 20, 7);
  FanShotRecord r{};
  r.x = static_cast<float>(layout::X0 + 100);
  r.y = 200.0f;
  r.Frame = 3;
  DrawAnimated(r, 0, 0, strip, 20, 20, 7);
  const Ink ink = InkOnScreen();
  EXPECT_EQ(CellOfColour(ink.colour), 3);
  EXPECT_EQ(ink.left, layout::X0 + 100);
  EXPECT_EQ(ink.right - ink.left, 20) << "one cell, not more of the strip";
  EXPECT_EQ(r.Frame, 4);

  // A frame past the strip (the reset may start a 7-cell kind on 9) draws
  // nothing and starts again at 0.
  oxDraw::ClearScreen();
  // Frame 9 is past the seven cells. Nothing is drawn and the next frame is 0.
  r.Frame = 9;
  DrawAnimated(r, 0, 0, strip, 20, 20, 7);
  EXPECT_EQ(InkOnScreen().pixels, 0);
  EXPECT_EQ(r.Frame, 0);

  // The step from INT_MAX - 1 passes the count of 7, so the frame returns to 0.
  r.Frame = INT_MAX - 1;
  DrawAnimated(r, 0, 0, strip, 20, 20, 7);
  EXPECT_EQ(r.Frame, 0);
}

}  // namespace
