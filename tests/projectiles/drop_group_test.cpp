/*
 * Tests the drop-group projectile kinds through their registry entries (spawn, arm, move, draw)
 * and their exported pools and functions. The curtain kinds 1A and 1B fire three-record groups on
 * a schedule counted over 800 calls. The volley kinds arm every idle record at a fixed offset from
 * their boss. Moving makes records fall, spreads group members sideways, tests the ship's box and
 * parks records that pass the bottom. Tests that loop over kinds call ResetPools per case, and one
 * that moves a boss calls PlaceBosses afterwards, so cases do not leak state into each other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "projectiles/families/drop_groups/drop_groups.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/projectiles/falling_shot_fixture.h"

namespace {

class DropGroupTest : public FallingShotTest {};

// The curtains fire group g on the 60 (g + 1)-th call of each 800-call
// cycle, all three members in the one call, in a short column at one x.
TEST_F(DropGroupTest, ACurtainGroupFiresAsAColumnUnderBoss1) {
  struct Case {
    const char* kind;
    float x;
  };
  for (const Case& c : {Case{"DropGroup1A", 90}, Case{"DropGroup1B", 330}}) {
    SCOPED_TRACE(c.kind);
    ResetPools();
    const kinds::Kind& kind = KindNamed(c.kind);
    // Calls 1 to 59 fire nothing; call 60 is the first firing and brings up group 0, which is
    // records 0 to 2.
    for (int call = 1; call < 60; ++call) kind.spawn();
    EXPECT_TRUE(ActiveRecords(kind).empty());
    kind.spawn();
    ASSERT_EQ(ActiveRecords(kind), (std::vector<int>{0, 1, 2}));
    const FallingShotRecord* pool = PoolOf(kind);
    // Row offsets below Boss1 for members 0, 1 and 2; all three share the kind's x offset.
    const float rows[] = {90, 113, 120};
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(pool[j].x, Boss1.x + c.x);
      EXPECT_EQ(pool[j].y, Boss1.y + rows[j]);
    }
    // No move runs in between, so group 0 stays in flight while call 120 (60 × 2) adds group 1,
    // records 3 to 5.
    for (int call = 61; call <= 120; ++call) kind.spawn();
    EXPECT_EQ(ActiveRecords(kind), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
}

TEST_F(DropGroupTest, TheCurtainScheduleAcrossTheWrapAt800) {
  std::vector<std::vector<int>> expected;
  // Counters 60 to 600 fire groups 0 to 9, ten per cycle. Call 860 gives counter 60 and group 0.
  // Call 1600 gives counter 0 and nothing. Calls 1601 to 1650 only reach counter 50, so 1650 calls
  // give exactly two cycles, 20 firings.
  for (int call = 1; call <= 1650; ++call) {
    const int counter = call % 800;
    if (counter % 60 != 0 || counter == 0 || counter > 600) continue;
    const int g = counter / 60 - 1;
    expected.push_back({3 * g, 3 * g + 1, 3 * g + 2});
  }
  EXPECT_EQ(expected.size(), 20u);
  EXPECT_EQ(expected.front(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(FiringsOverCalls(KindNamed("DropGroup1B"), 1650), expected);
  // The cycle counter after 1650 calls, 1650 % 800 = 50, is read from FireCounter of the last
  // record.
  EXPECT_EQ(DropGroup1BPool[29].FireCounter, 50);
  EXPECT_EQ(CallsThatFire(KindNamed("DropGroup1A"), 860).back(), 860) << "group 0 again, 60 calls into the new cycle";
}

TEST_F(DropGroupTest, ACurtainArmForAnActiveRecordWritesNothing) {
  FallingShotRecord& r = Fly(KindNamed("DropGroup1A"), 4, X0() + 33.0f, 200.0f);
  Fly(KindNamed("DropGroup1A"), 3, X0() + 44.0f, 250.0f);
  const std::vector<FallingShotRecord> before(DropGroup1APool, DropGroup1APool + 30);
  // Record 4 is in flight, so the whole pool must match byte for byte. Mate 3, also in flight, is
  // not pulled to its row either.
  ArmDropGroup1A(4, 3);
  EXPECT_EQ(std::memcmp(before.data(), DropGroup1APool, sizeof DropGroup1APool), 0);
  EXPECT_EQ(r.y, 200.0f);
}

TEST_F(DropGroupTest, ACurtainArmMovesTheMatesInFlightToTheirRows) {
  FallingShotRecord& first = Fly(KindNamed("DropGroup1B"), 6, X0() + 33.0f, 300.0f);
  FallingShotRecord& last = Fly(KindNamed("DropGroup1B"), 8, X0() + 44.0f, 280.0f);
  // Arms idle record 7 as member 1 of the group starting at 6. Its mates 6 and 8 are in flight:
  // they are moved to rows 90 and 120 but keep their own x.
  ArmDropGroup1B(7, 6);
  EXPECT_EQ(DropGroup1BPool[7].Active, 1);
  EXPECT_EQ(DropGroup1BPool[7].x, Boss1.x + 330.0f);
  EXPECT_EQ(DropGroup1BPool[7].y, Boss1.y + 113.0f);
  EXPECT_EQ(first.y, Boss1.y + 90.0f);
  EXPECT_EQ(first.x, X0() + 33.0f);
  EXPECT_EQ(last.y, Boss1.y + 120.0f);
  EXPECT_EQ(last.x, X0() + 44.0f);
  EXPECT_EQ(first.Active + last.Active, 2);
  // A start of 27 for record 30, and a start of 28 whose third member would be 30, arm nothing,
  // nor does index -1.
  ArmDropGroup1B(30, 27);
  ArmDropGroup1B(29, 28);
  ArmDropGroup1B(-1, 0);
  EXPECT_EQ(ActiveRecords(KindNamed("DropGroup1B")), (std::vector<int>{6, 7, 8})) << "indices past the pool";
}

// Every curtain record drifts by its member's speed, the parked ones too;
// the ones in flight fall at 120.
TEST_F(DropGroupTest, CurtainsDriftByMemberAndFall) {
  FrameDelta = 0.125f;
  struct Case {
    const char* kind;
    float sign;
  };
  for (const Case& c : {Case{"DropGroup1A", 1}, Case{"DropGroup1B", -1}}) {
    SCOPED_TRACE(c.kind);
    const kinds::Kind& kind = KindNamed(c.kind);
    // Records 12 to 14 form one group; record 27 + j is the parked record with the same member
    // number j.
    for (int j = 12; j < 15; ++j) Fly(kind, j, X0() + 100.0f, 50.0f);
    kind.move();
    kind.move();
    const FallingShotRecord* pool = PoolOf(kind);
    for (int j = 0; j < 3; ++j) {
      // Two moves at 0.125 s are 0.25 s, so member j drifts 30(j + 1) × 0.25 px, for example 22.5
      // for member 2 (right for 1A, left for 1B), and y goes 50 + 120 × 0.25 = 80.
      EXPECT_EQ(pool[12 + j].x, X0() + 100.0f + c.sign * 7.5f * static_cast<float>(j + 1));
      EXPECT_EQ(pool[12 + j].y, 80.0f);
      EXPECT_EQ(pool[27 + j].x, ParkX + c.sign * 7.5f * static_cast<float>(j + 1));
      EXPECT_EQ(pool[27 + j].y, ParkY);
      EXPECT_EQ(pool[27 + j].Active, 0);
    }
  }
}

// A volley fills every idle record at one point of its boss and leaves
// records in flight alone.
TEST_F(DropGroupTest, AVolleyArmsTheIdleRecordsAtTheBossAsItStandsNow) {
  struct Case {
    const char* kind;
    BossRecord* boss;
    float dx, dy;
  };
  const Case cases[] = {
      {"DropGroup2H", &Boss2, 242, 200}, {"DropGroup2J", &Boss2, 272, 110}, {"DropGroup2L", &Boss2, 192, 150},
      {"DropGroup2O", &Boss2, 322, 110}, {"DropGroup2P", &Boss2, 242, 200}, {"DropGroup3B", &Boss3, 182, 110},
      {"DropGroup3F", &Boss3, 262, 150}, {"DropGroup3I", &Boss3, 212, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetPools();
    const kinds::Kind& kind = KindNamed(c.kind);
    const int n = kind.pool.count;
    const FallingShotRecord* pool = PoolOf(kind);
    kind.spawn();
    // One spawn arms the whole pool, not one record per call.
    ASSERT_EQ(static_cast<int>(ActiveRecords(kind).size()), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(pool[i].x, c.boss->x + c.dx);
      EXPECT_EQ(pool[i].y, c.boss->y + c.dy);
    }
    const std::vector<FallingShotRecord> before(pool, pool + n);
    kind.spawn();
    EXPECT_EQ(std::memcmp(before.data(), pool, sizeof(FallingShotRecord) * n), 0) << "all in flight";

    FallingShotRecord& last = PoolOf(kind)[n - 1];
    last.Active = 0;
    BossRecord& boss = *c.boss;
    // Moving the boss by (8, 4) shows that re-arming reads the boss's current position rather than
    // a stored one.
    boss.x = boss.x + 8.0f;
    boss.y = boss.y + 4.0f;
    kind.spawn();
    EXPECT_EQ(last.Active, 1);
    EXPECT_EQ(last.x, boss.x + c.dx);
    EXPECT_EQ(last.y, boss.y + c.dy);
    EXPECT_EQ(pool[0].x, before[0].x) << "in flight, not moved";
    // Puts the bosses back, since this case moved one.
    PlaceBosses();
  }
}

// At FrameDelta 0.1 a pair armed at x = 100 stands at 97
// and 103 after one call, a triple at 96.1, 100 and 103.9; a quadruple's
// inner pair moves 28 px/s and its outer pair 80.
TEST_F(DropGroupTest, TheOuterMembersSpreadOnceForEveryRecord) {
  FrameDelta = 0.1f;
  struct Case {
    const char* kind;
    std::vector<float> x;
  };
  const Case cases[] = {
      {"DropGroup2H", {97.0f, 103.0f}},
      {"DropGroup1D", {100.0f - 3.0f * 2.3f, 100.0f, 100.0f + 3.0f * 2.3f}},
      {"DropGroup2K", {96.1f, 100.0f, 103.9f}},
      {"DropGroup3I", {97.2f, 102.8f, 92.0f, 108.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kinds::Kind& kind = KindNamed(c.kind);
    for (int i = 0; i < kind.pool.count; ++i) Fly(kind, i, 100.0f, 50.0f);
    kind.move();
    // A pair's 3 px is two steps of 1.5, and 2K's outer 3.9 is three steps of 1.3: each record's
    // turn in the call applies the spread step once more.
    for (int i = 0; i < kind.pool.count; ++i) EXPECT_FLOAT_EQ(PoolOf(kind)[i].x, c.x[i]) << i;
  }
  FrameDelta = 0.125f;
  for (int i = 0; i < 3; ++i) Fly(KindNamed("DropGroup2E"), i, X0() + 100.0f, 50.0f);
  // Eight moves at 0.125 s are one second: the outer members spread 39 px each way and the middle
  // one falls 120.
  for (int frame = 0; frame < 8; ++frame) MoveDropGroup2E();
  EXPECT_EQ(DropGroup2EPool[0].x, X0() + 100.0f - 39.0f);
  EXPECT_EQ(DropGroup2EPool[1].x, X0() + 100.0f);
  EXPECT_EQ(DropGroup2EPool[2].x, X0() + 100.0f + 39.0f);
  EXPECT_EQ(DropGroup2EPool[1].y, 50.0f + 120.0f);
}

// Idle members are spread too: parked records leave -500 and stay idle.
TEST_F(DropGroupTest, ParkedMembersSpreadOnTheParkRow) {
  FrameDelta = 0.125f;
  MoveDropGroup2G();
  // One move of 0.125 s spreads the inner pair 3.5 px each way and the outer pair 10 px.
  EXPECT_EQ(DropGroup2GPool[0].x, ParkX - 3.5f);
  EXPECT_EQ(DropGroup2GPool[1].x, ParkX + 3.5f);
  EXPECT_EQ(DropGroup2GPool[2].x, ParkX - 10.0f);
  EXPECT_EQ(DropGroup2GPool[3].x, ParkX + 10.0f);
  for (const FallingShotRecord& r : DropGroup2GPool) {
    EXPECT_EQ(r.y, ParkY);
    EXPECT_EQ(r.Active, 0);
  }
}

// Record i is tested at the x of i + 1 steps. With 1.5 px a step (a = 15,
// FrameDelta 0.1), record 0 starting 15.5 right of the ship is at 14 when
// tested, the box's left edge, and record 1 starting at 12 reaches 15 only
// after its second step.
TEST_F(DropGroupTest, RecordIIsTestedAfterIPlusOneSteps) {
  FrameDelta = 0.1f;
  const kinds::Kind& kind = KindNamed("DropGroup2I");
  const float y = PlayerY + 27.0f - 14.0f;
  Fly(kind, 0, PlayerX + 15.5f, y);
  // Record 1 is put far to the left so that only record 0 can reach the ship.
  Fly(kind, 1, -100.0f, y);
  MoveDropGroup2I();
  EXPECT_EQ(PlayerAlive, 0) << "record 0 after one step";

  // Revives the ship so that the next call shows a hit, or no hit, afresh.
  PlayerAlive = 1;
  Fly(kind, 0, PlayerX + 15.0f, y);
  MoveDropGroup2I();
  EXPECT_EQ(PlayerAlive, 1) << "record 0 after one step is left of the box";

  Fly(kind, 0, -100.0f, y);
  Fly(kind, 1, PlayerX + 12.0f, y);
  MoveDropGroup2I();
  EXPECT_EQ(PlayerAlive, 0) << "record 1 after two steps";
}

TEST_F(DropGroupTest, RecordsRetireOnlyPastTheBottom) {
  FrameDelta = 0.125f;
  struct Case {
    const char* kind;
    float fall;
  };
  for (const Case& c : {Case{"DropGroup1A", 120}, Case{"DropGroup1E", 260}, Case{"DropGroup2N", 120},
                        Case{"DropGroup3C", 140}}) {
    SCOPED_TRACE(c.kind);
    const kinds::Kind& kind = KindNamed(c.kind);
    // Starting fall / 8 above H, one move of 0.125 s lands exactly on H. For example, 1E at 260
    // px/s starts 32.5 px up.
    FallingShotRecord& r = Fly(kind, 1, X0() + 100.0f, H() - c.fall / 8.0f);
    kind.move();
    EXPECT_EQ(r.y, H());
    // Lying on H is still in flight; only the second move, below H, parks it.
    EXPECT_EQ(r.Active, 1);
    kind.move();
    // Parked; the spread steps later in the same call may already have moved
    // it along the park row.
    EXPECT_EQ(r.Active, 0);
    EXPECT_EQ(r.y, ParkY);
    EXPECT_NEAR(r.x, ParkX, 20.0f);
    // Four hundred pixels right of X0 the record is outside the sides, yet only the bottom retires
    // it.
    FallingShotRecord& side = Fly(kind, 0, X0() + 400.0f, 100.0f);
    kind.move();
    EXPECT_EQ(side.Active, 1) << "out at the side, still falling";
  }
}

TEST_F(DropGroupTest, HitBoxesAtTheirEdges) {
  ExpectBox(KindNamed("DropGroup1A"), 16, 10, 30, 20, 30);
  ExpectBox(KindNamed("DropGroup1B"), 0, 10, 30, 20, 30);
  ExpectBox(KindNamed("DropGroup1C"), 1, 14, 30, 24, 30);
  ExpectBox(KindNamed("DropGroup2F"), 2, 14, 30, 24, 30);
  ExpectBox(KindNamed("DropGroup2P"), 3, 14, 30, 24, 30);
  ExpectBox(KindNamed("DropGroup3G"), 0, 14, 30, 24, 30);
}

TEST_F(DropGroupTest, EachKindBlitsItsSprite) {
  ImgVall20 = MakeStrip(20, 20, 1);
  ImgVal12 = MakeStrip(16, 16, 2);
  ImgVal13 = MakeStrip(16, 16, 3);
  ImgVal1 = MakeStrip(16, 16, 16);
  struct Case {
    const char* kind;
    int record, cell, size;
  };
  // Record 2 of 2M has its Frame set to 9 so that its draw must pick cell 9 of the strip.
  DropGroup2MPool[2].Frame = 9;
  const Case cases[] = {
      {"DropGroup1B", 29, 0, 20}, {"DropGroup1C", 1, 0, 16}, {"DropGroup2G", 3, 0, 16},
      {"DropGroup3E", 2, 0, 16},  {"DropGroup2M", 2, 9, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Drawn at 50.9 and 300.2, the sprite lands at 50 and 300, so the position is truncated to
    // whole pixels.
    const Ink ink = DrawOne(KindNamed(c.kind), c.record, X0() + 50.9f, 300.2f);
    EXPECT_EQ(ink.left, layout::X0 + 50);
    EXPECT_EQ(ink.top, 300);
    EXPECT_EQ(ink.pixels, c.size * c.size);
    EXPECT_EQ(ink.right - ink.left, c.size);
    EXPECT_EQ(CellOfColour(ink.colour), c.cell);
  }
}

// The 16 cells of the volleys' strip repeat every 16 frames of the stage.
TEST_F(DropGroupTest, TheVolleyStripWrapsFrom15To0) {
  ImgVal1 = MakeStrip(16, 16, 16);
  DropGroup2HPool[0].Frame = 15;
  DropGroup2HPool[1].Frame = 3;
  std::vector<int> cells;
  // Each DrawOne call steps the Frame of every record, so record 0 shows cells 15, 0, 1, … in
  // turn.
  for (int frame = 0; frame < 18; ++frame) {
    cells.push_back(CellOfColour(DrawOne(KindNamed("DropGroup2H"), 0, X0() + 10.0f, 20.0f).colour));
  }
  std::vector<int> expected;
  for (int frame = 0; frame < 18; ++frame) expected.push_back((15 + frame) % 16);
  EXPECT_EQ(cells, expected);
  EXPECT_EQ(DropGroup2HPool[1].Frame, (3 + 18) % 16) << "the parked record steps too";
}

}  // namespace
