/*
 * Tests the aimed fan shot kinds, each looked up by name and driven through its kind's arm, spawn,
 * move and draw calls. A kind's pool holds five groups of n places. Spawning steps per-record
 * counters and arms the idle places of a group whose fire value comes up. Moving flies, parks and
 * hit-tests active records, and drawing paints sprite cells. Tests set the shared boss, player and
 * frame-time globals before each call and reset the pools between cases.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "projectiles/core/records.h"
#include "projectiles/families/aimed_fans/aimed_fans.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/projectiles/aimed_support.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

using aimed::ExactFrame;

class AimedFanTest : public ShotTest {
 protected:
  // The fan records of either type, by the same fields.
  template <typename Visit>
  static void WithRecord(const kinds::Kind& kind, int i, Visit visit) {
    // The pool names its record type, and any other name is taken as a fan record, so a generic
    // lambda sees the fields of the right struct.
    if (std::string(kind.pool.record->name) == "RingShotRecord") {
      visit(aimed::Pool<RingShotRecord>(kind)[i]);
    } else {
      visit(aimed::Pool<FanShotRecord>(kind)[i]);
    }
  }
  static int& Active(const kinds::Kind& kind, int i) { return *aimed::IntField(kind, i, "Active"); }
  static int& Counter(const kinds::Kind& kind, int i) { return *aimed::IntField(kind, i, "FireCounter"); }
};

// Arming places the record on its emitter, (boss x + C) + G, boss y + D,
// aimed at the ship's corner + T and turned by its place in the fan:
// 12 degrees apart, centred on the aim.
struct ArmCase {
  const char* kind;
  BossRecord* boss;
  float bossX, bossY;
  float shipX, shipY;
  // This is where the armed record must start: for AimedFan2F, a boss at (20.5, 15) gives (130.5,
  // 145), 110 right of and 130 below the boss.
  float emitterX, emitterY;
  float aim;
  // Places per group; the pool holds five groups.
  int n;
  float speed;
};

const ArmCase ArmCases[] = {
    // The left fan of a stage-2 pair of width 7.
    {"AimedFan2F", &Boss2, 20.5f, 15.0f, 150.0f, 280.0f, 130.5f, 145.0f, 10.0f, 7, 220.0f},
    {"AimedFan2G", &Boss2, -99.5f, 15.0f, 150.0f, 280.0f, 250.5f, 145.0f, 10.0f, 7, 220.0f},
    {"AimedFan1A", &Boss1, 30.0f, 0.0f, 40.0f, 300.0f, 240.0f, 130.0f, 20.0f, 7, 200.0f},
    {"AimedFan1C", &Boss1, -10.0f, 5.0f, 300.0f, 260.0f, 200.0f, 135.0f, 20.0f, 5, 220.0f},
    {"AimedFan1D", &Boss1, 10.0f, 5.0f, 200.0f, 400.0f, 210.0f, 135.0f, 10.0f, 5, 220.0f},
    {"AimedFan2D", &Boss2, 0.0f, 0.0f, 100.0f, 300.0f, 130.0f, 130.0f, 10.0f, 3, 220.0f},
    {"AimedFan3H", &Boss3, 0.0f, 0.0f, 180.0f, 330.0f, 50.0f, 130.0f, 10.0f, 15, 220.0f},
    {"AimedFan3D", &Boss3, 12.25f, -4.0f, 180.0f, 330.0f, 212.25f, 126.0f, 10.0f, 13, 220.0f},
    {"AimedFan3T", &Boss3, 0.0f, 0.0f, 10.0f, 330.0f, 70.0f, 130.0f, 10.0f, 9, 220.0f},
    {"AimedFan3V", &Boss3, 100.0f, 20.0f, 120.0f, 400.0f, 160.0f, 120.0f, 20.0f, 3, 150.0f},
    {"AimedFan3W", &Boss3, -50.0f, 20.0f, 120.0f, 400.0f, 310.0f, 120.0f, 20.0f, 3, 150.0f},
};

TEST_F(AimedFanTest, AnArmedShotLeavesTheEmitterAtItsPlacesAngleAndFliesStraight) {
  for (const ArmCase& c : ArmCases) {
    SCOPED_TRACE(c.kind);
    ResetObjectPools();
    const kinds::Kind& kind = aimed::Kind(c.kind);
    ASSERT_NE(kind.arm.withTwo, nullptr);
    // There are five fans of n places, so group g owns indices g*n to g*n + n - 1.
    ASSERT_EQ(kind.pool.count, 5 * c.n);
    aimed::PlaceBoss(*c.boss, c.bossX, c.bossY);
    PlayerX = c.shipX;
    PlayerY = c.shipY;
    const int group = 2 * c.n;  // the third fan
    // Each place of the group is armed with the group's first index as the second argument; the
    // records outside the group must stay idle.
    for (int i = group; i < group + c.n; ++i) kind.arm.withTwo(i, group);

    std::vector<double> headings;
    for (int place = 0; place < c.n; ++place) {
      // Places are 12 degrees apart around the aim: for n = 7, place 0 is at -36, place 3 at 0 and
      // place 6 at +36.
      const double degrees = place * 12.0 - (c.n - 1) * 6.0;
      headings.push_back(aimed::AimedHeading(c.emitterX, c.emitterY, c.shipX + c.aim, c.shipY + c.aim, degrees));
      WithRecord(kind, group + place, [&](const auto& r) {
        SCOPED_TRACE(place);
        EXPECT_EQ(r.Active, 1);
        EXPECT_EQ(r.x, c.emitterX);
        EXPECT_EQ(r.y, c.emitterY);
        EXPECT_NEAR(r.Angle, headings.back(), 2e-6);
        EXPECT_EQ(r.Speed, c.speed);
      });
    }
    for (int i = 0; i < kind.pool.count; ++i) {
      if (i < group || i >= group + c.n) {
      EXPECT_EQ(Active(kind, i), 0) << i;
    }
    }

    FrameDelta = ExactFrame;
    // The ship is moved far above so no flying shot reaches it.
    PlayerY = -1000.0f;
    for (int frame = 0; frame < 6; ++frame) kind.move();
    // With ExactFrame a move covers speed / 64, so six moves at 220 cover 20.625.
    const double travelled = 6 * c.speed / 64.0;
    for (int place = 0; place < c.n; ++place) {
      WithRecord(kind, group + place, [&](const auto& r) {
        SCOPED_TRACE(place);
        EXPECT_NEAR(r.x, c.emitterX + std::cos(headings[place]) * travelled, 1e-3);
        EXPECT_NEAR(r.y, c.emitterY + std::sin(headings[place]) * travelled, 1e-3);
      });
    }
  }
}

// Straight below the emitter the middle shot flies straight down, exactly;
// straight above it or on it, straight up; the others keep their steps.
TEST_F(AimedFanTest, TheMiddleShotFollowsTheAimStraightDownOrUp) {
  const kinds::Kind& kind = aimed::Kind("AimedFan3P");  // emitter (boss x + 200, boss y + 130)
  PlayerX = 190.5f;  // + 10 is the emitter's x
  struct Case {
    float shipY;
    double middle;
  };
  // Ship y 300 aims at 310, below the emitter's 130, giving pi/2. Ship y 20 aims above it, and
  // ship y 120 aims exactly at 130, the emitter's own height; both give 3pi/2.
  for (const Case& c : {Case{300.0f, aimed::PiD / 2.0}, Case{20.0f, 3.0 * aimed::PiD / 2.0},
                        Case{120.0f, 3.0 * aimed::PiD / 2.0}}) {
    SCOPED_TRACE(c.shipY);
    ResetObjectPools();
    aimed::PlaceBoss(Boss3, 0.5f, 0.0f);
    PlayerY = c.shipY;
    for (int i = 0; i < 7; ++i) kind.arm.withTwo(i, 0);
    const FanShotRecord* pool = aimed::Pool<FanShotRecord>(kind);
    // pi/15 is the 12-degree step, and index 3 is the middle of seven.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(pool[i].Angle, c.middle + (i - 3) * aimed::PiD / 15.0, 2e-6) << i;
  }

  ResetObjectPools();
  aimed::PlaceBoss(Boss3, 0.5f, 0.0f);
  PlayerY = 300.0f;
  for (int i = 0; i < 7; ++i) kind.arm.withTwo(i, 0);
  FanShotRecord& middle = aimed::Pool<FanShotRecord>(kind)[3];
  EXPECT_EQ(middle.Angle, static_cast<float>(aimed::PiD / 2.0));
  FrameDelta = ExactFrame;
  PlayerY = -1000.0f;
  for (int frame = 0; frame < 4; ++frame) kind.move();
  // Four moves must leave x at 200.5 and add exactly 4 x 3.4375 = 13.75 to y.
  EXPECT_EQ(middle.x, 200.5f);
  EXPECT_EQ(middle.y, 130.0f + 4 * 3.4375f);
}

TEST_F(AimedFanTest, ArmingABusyRecordChangesNothing) {
  const kinds::Kind& kind = aimed::Kind("AimedFan2A");
  aimed::PlaceBoss(Boss2, 0.0f, 0.0f);
  // The first arm makes record 4 busy; the second, after the boss and ship have moved, must leave
  // every byte of it unchanged.
  kind.arm.withTwo(4, 0);
  const FanShotRecord before = AimedFan2APool[4];
  aimed::PlaceBoss(Boss2, 50.0f, 50.0f);
  PlayerX = 10.0f;
  kind.arm.withTwo(4, 0);
  EXPECT_EQ(std::memcmp(&before, &AimedFan2APool[4], sizeof before), 0);
}

// The per-record counters run 1, 2, ..., P - 1, 0, ...; a group fires, as a
// whole, on the call whose count is its fire value, in every cycle, and a
// fire value of P or more never comes.
TEST_F(AimedFanTest, GroupsFireOnTheirCallsOfEachCycleAcrossTheWrap) {
  struct Case {
    const char* kind;
    int calls;
    std::vector<std::vector<int>> firing;  // per group, the calls it fires on
  };
  // AimedFan2F fires its groups at 40, 80, ..., 200 in a cycle of 260. AimedFan1A's cycle is 150
  // and its fifth group never fires. AimedFan3U's groups fire once each within 270 calls.
  const Case cases[] = {
      {"AimedFan2F", 570, {{40, 300, 560}, {80, 340}, {120, 380}, {160, 420}, {200, 460}}},
      {"AimedFan1A", 460, {{30, 180, 330}, {60, 210, 360}, {90, 240, 390}, {120, 270, 420}, {}}},
      {"AimedFan1B", 300, {{20, 150, 280}, {40, 170, 300}, {60, 190}, {80, 210}, {100, 230}}},
      {"AimedFan3V", 430, {{20, 220, 420}, {40, 240}, {90, 290}, {110, 310}, {160, 360}}},
      {"AimedFan3U", 270, {{40}, {80}, {120}, {160}, {200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetObjectPools();
    const kinds::Kind& kind = aimed::Kind(c.kind);
    const int n = kind.pool.count / 5;
    std::vector<std::vector<int>> firing(5);
    // Calls count from 1, so firing on call 40 means the 40th spawn.
    for (int call = 1; call <= c.calls; ++call) {
      kind.spawn();
      for (int g = 0; g < 5; ++g) {
        int active = 0;
        for (int i = g * n; i < (g + 1) * n; ++i) active += Active(kind, i);
        if (active == 0) continue;
        EXPECT_EQ(active, n) << "group " << g << " on call " << call;
        firing[g].push_back(call);
      }
      // Every record is idled after each call, so the next call shows only what it armed and no
      // busy place blocks a later firing.
      for (int i = 0; i < kind.pool.count; ++i) Active(kind, i) = 0;
    }
    EXPECT_EQ(firing, c.firing);
  }
}

TEST_F(AimedFanTest, ACounterAtTheLastCountGoesToZeroAndCountersMoveOnlyWithTheSpawner) {
  const kinds::Kind& kind = aimed::Kind("AimedFan1A");
  // 149 is one less than AimedFan1A's cycle of 150. The moves and draws that follow must leave the
  // counters there, on each of the 35 records.
  for (int call = 0; call < 149; ++call) kind.spawn();
  for (int frame = 0; frame < 10; ++frame) {
    kind.move();
    kind.draw();
  }
  for (int i = 0; i < 35; ++i) EXPECT_EQ(Counter(kind, i), 149) << i;
  kind.spawn();
  for (int i = 0; i < 35; ++i) EXPECT_EQ(Counter(kind, i), 0) << i;
  kind.spawn();
  EXPECT_EQ(Counter(kind, 34), 1);
}

// A group whose shots are still in flight fires only its idle places; the
// busy shots keep their course.
TEST_F(AimedFanTest, AFanWithBusyPlacesHasGapsThere) {
  const kinds::Kind& kind = aimed::Kind("AimedFan2D");  // 3 wide, fire values 40, ... in 260
  aimed::PlaceBoss(Boss2, 0.0f, 0.0f);
  // Call 40 fires group 0. Places 0 and 2 are then idled, and place 1 stays busy with a marked
  // angle and x.
  for (int call = 0; call < 40; ++call) kind.spawn();
  ASSERT_EQ(AimedFan2DPool[1].Active, 1);
  AimedFan2DPool[0].Active = 0;
  AimedFan2DPool[2].Active = 0;
  FanShotRecord& busy = AimedFan2DPool[1];
  busy.Angle = 0.25f;
  busy.x = 77.0f;
  PlayerX = 20.0f;
  // Calls up to 300 include call 300 = 40 + 260, group 0's next firing. It arms only the idle
  // places, at the emitter's x of 130 for a boss at 0.
  for (int call = 40; call < 300; ++call) kind.spawn();
  EXPECT_EQ(AimedFan2DPool[0].Active, 1);
  EXPECT_EQ(AimedFan2DPool[2].Active, 1);
  EXPECT_EQ(AimedFan2DPool[0].x, 130.0f);
  EXPECT_EQ(busy.Angle, 0.25f);
  EXPECT_EQ(busy.x, 77.0f);
}

// The screen box with the size class's margin; a record that leaves it is
// parked. Idle records are neither moved nor tested.
TEST_F(AimedFanTest, AShotPastTheScreenBoxIsParked) {
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  struct Case {
    const char* kind;
    float x, y;
    bool parked;
  };
  // The box edges are inclusive: w, h and minus the margin stay inside. AimedFan2F's margin is 40;
  // AimedFan1B's and AimedFan3W's is 20, so -20 stays and -20.25 parks.
  const Case cases[] = {
      {"AimedFan2F", w, 100.0f, false},        {"AimedFan2F", aimed::Above(w), 100.0f, true},
      {"AimedFan2F", -40.0f, 100.0f, false},   {"AimedFan2F", aimed::Below(-40.0f), 100.0f, true},
      {"AimedFan2F", 100.0f, -40.0f, false},   {"AimedFan2F", 100.0f, aimed::Below(-40.0f), true},
      {"AimedFan2F", 100.0f, h, false},        {"AimedFan2F", 100.0f, aimed::Above(h), true},
      {"AimedFan1B", -20.0f, 100.0f, false},   {"AimedFan1B", -20.25f, 100.0f, true},
      {"AimedFan3W", 100.0f, -20.0f, false},   {"AimedFan3W", 100.0f, -20.25f, true},
  };
  PlayerY = -1000.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.x << ", " << c.y);
    const kinds::Kind& kind = aimed::Kind(c.kind);
    WithRecord(kind, 6, [&](auto& r) {
      r.Active = 1;
      r.x = c.x;
      r.y = c.y;
      // Zero speed keeps the move from shifting the record, so only the box test acts.
      r.Speed = 0.0f;
      kind.move();
      EXPECT_EQ(r.Active, c.parked ? 0 : 1);
      EXPECT_EQ(r.x, c.parked ? ParkX : c.x);
      EXPECT_EQ(r.y, c.parked ? ParkY : c.y);
      // Once idled, a record at the same out-of-box spot must be left alone by the next move.
      r.Active = 0;
      r.x = c.x;
      r.y = c.y;
      kind.move();
      EXPECT_EQ(r.x, c.x) << "an idle record is not touched";
    });
  }
}

TEST_F(AimedFanTest, AShotInTheSizeClassesBoxHitsTheShipAndFliesOn) {
  struct Case {
    const char* kind;
    float dx, dy;
    int active;
    bool hit;
  };
  // The inclusive hit box is offset from the ship's corner: [-10, 30] x [0, 30] for AimedFan2F,
  // and [10, 30] x [20, 30] for AimedFan1B and AimedFan1A. The row with Active 0 expects no hit.
  const Case cases[] = {
      {"AimedFan2F", -10.0f, 0.0f, 1, true},   {"AimedFan2F", 30.0f, 30.0f, 1, true},
      {"AimedFan2F", -10.25f, 0.0f, 1, false}, {"AimedFan2F", 0.0f, -0.25f, 1, false},
      {"AimedFan3G", 30.0f, 30.25f, 1, false}, {"AimedFan3G", 30.0f, 0.0f, 0, false},
      {"AimedFan1B", 10.0f, 20.0f, 1, true},   {"AimedFan1B", 20.0f, 19.0f, 1, false},
      {"AimedFan3V", 30.0f, 30.0f, 1, true},   {"AimedFan1A", 9.75f, 25.0f, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.dx << ", " << c.dy);
    ResetObjectPools();
    PlayerAlive = 1;
    const kinds::Kind& kind = aimed::Kind(c.kind);
    WithRecord(kind, 2, [&](auto& r) {
      r.Active = c.active;
      r.x = PlayerX + c.dx;
      r.y = PlayerY + c.dy;
      r.Speed = 0.0f;
    });
    kind.move();
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1);
    EXPECT_EQ(Active(kind, 2), c.active) << "a hit leaves the shot in flight";
  }
}

// The still kinds draw one cell, 20 x 20 or 39 x 39, and leave the frame
// alone; the animated ones draw cell f of the 24 and step it.
TEST_F(AimedFanTest, EachKindDrawsItsSpritesCellAtTheTruncatedPosition) {
  struct Case {
    const char* kind;
    int* sprite;
    int cellsInPicture, side;
    int frame, drawnCell, nextFrame;
  };
  const Case cases[] = {
      {"AimedFan1A", &ImgVall20, 2, 20, 5, 0, 5},      {"AimedFan1B", &ImgVal20241, 25, 20, 23, 23, 0},
      {"AimedFan1C", &ImgVal20241, 25, 20, 6, 6, 7},   {"AimedFan1D", &ImgVal40l, 2, 39, 4, 0, 4},
      {"AimedFan2F", &ImgVal40l2, 2, 39, 4, 0, 4},     {"AimedFan3G", &ImgVal40l1, 2, 39, 0, 0, 0},
      {"AimedFan3W", &ImgVal20241, 25, 20, 11, 11, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetObjectPools();
    oxDraw::ClearScreen();
    // 39-pixel sprites sit in 40-pixel cells, and 20-pixel ones in 20-pixel cells.
    const int box = c.side == 39 ? 40 : 20;
    *c.sprite = MakeStrip(box, box, c.cellsInPicture);
    const kinds::Kind& kind = aimed::Kind(c.kind);
    WithRecord(kind, kind.pool.count - 1, [&](auto& r) {
      // Fractions are truncated when drawn, so 150.9 and 300.3 put the ink's corner at 150 and
      // 300.
      r.x = static_cast<float>(layout::X0) + 150.9f;
      r.y = 300.3f;
      r.Frame = c.frame;
    });
    kind.draw();
    const Ink ink = InkOnScreen();
    EXPECT_EQ(ink.left, layout::X0 + 150);
    EXPECT_EQ(ink.top, 300);
    EXPECT_EQ(ink.right, layout::X0 + 150 + c.side);
    EXPECT_EQ(ink.bottom, 300 + c.side);
    EXPECT_EQ(ink.pixels, c.side * c.side);
    // Still kinds draw cell 0 whatever their frame; animated kinds draw the cell their frame
    // names.
    EXPECT_EQ(CellOfColour(ink.colour), c.drawnCell);
    // Animated frames step by one and wrap from 23 to 0, even where the picture holds 25 cells;
    // still kinds keep their frame.
    EXPECT_EQ(*aimed::IntField(kind, kind.pool.count - 1, "Frame"), c.nextFrame);
  }
}

}  // namespace
