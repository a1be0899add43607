/*
 * Tests the timed drop kinds. On each spawner call a counter steps, and every tenth value arms one
 * record at a fixed emitter on its boss. Straight drops fall and diagonal ones slide at the same
 * speed on both axes, and either kind retires only below the bottom edge. Only the straight kinds
 * are checked as able to hit the ship, each with a large box, and each kind draws its single
 * picture whole. The helpers from FallingShotTest name the kinds, run spawners, place records in
 * flight and read back the pools.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "projectiles/families/timed_drops/timed_drops.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/projectiles/falling_shot_fixture.h"

namespace {

class TimedDropTest : public FallingShotTest {};

// Record k drops on the 10 (k + 1)-th call; the counter runs to 199 and the
// call that would make it 200 makes it 10, dropping record 0 again. Record
// 19 never drops.
TEST_F(TimedDropTest, OneDropEveryTenCallsAndRecord19Never) {
  std::vector<std::vector<int>> expected;
  for (int call = 1; call <= 400; ++call) {
    // The counter rises to 199 and the next call sets it to 10. So call 199 gives 199, call 200
    // gives 10 and call 390 gives 10 again. A value of 10k arms record k - 1, which means 200
    // never occurs and record 19 is never armed.
    const int counter = call < 200 ? call : (call - 200) % 190 + 10;
    if (counter % 10 == 0) expected.push_back({counter / 10 - 1});
  }
  ASSERT_EQ(expected[0], std::vector<int>{0});
  ASSERT_EQ(expected[18], std::vector<int>{18});
  ASSERT_EQ(expected[19], std::vector<int>{0}) << "the 200th call";
  EXPECT_EQ(FiringsOverCalls(KindNamed("TimedDrop2C"), 400), expected);

  // No move is called here, so nothing retires and 1000 calls leave records 0 to 18 active.
  const kinds::Kind& kind = KindNamed("TimedDrop1B");
  for (int call = 0; call < 1000; ++call) kind.spawn();
  EXPECT_EQ(ActiveRecords(kind).size(), 19u);
  EXPECT_TRUE(Parked(TimedDrop1BPool[19]));
}

// Where each kind's drop starts, from its boss's corner.
TEST_F(TimedDropTest, ADropStartsAtItsEmitterOnTheBoss) {
  struct Case {
    const char* kind;
    const BossRecord* boss;
    float dx, dy;
  };
  // Each kind's emitter, as an offset (dx, dy) from its boss's corner.
  const Case cases[] = {
      {"TimedDrop1A", &Boss1, 0, 100},   {"TimedDrop1B", &Boss1, 290, 100}, {"TimedDrop2A", &Boss2, 190, 126},
      {"TimedDrop2C", &Boss2, 190, 150}, {"TimedDrop2D", &Boss2, 30, 66},   {"TimedDrop2E", &Boss2, 30, 90},
      {"TimedDrop2G", &Boss2, 410, 66},  {"TimedDrop2I", &Boss2, 410, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kinds::Kind& kind = KindNamed(c.kind);
    // Thirty calls bring the counter to 30, which arms records 0, 1 and 2.
    for (int call = 0; call < 30; ++call) kind.spawn();
    ASSERT_EQ(ActiveRecords(kind), (std::vector<int>{0, 1, 2}));
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(PoolOf(kind)[k].x, c.boss->x + c.dx);
      EXPECT_EQ(PoolOf(kind)[k].y, c.boss->y + c.dy);
    }
  }
}

// The flag is looked at on the first argument and the place written on the
// second; the spawner gives both the same record. Indices past the pool are
// refused.
TEST_F(TimedDropTest, TheArmRoutineTakesTheSlotAndTheIndex) {
  // Slot 4 becomes active but stays at the park position, while record 6 gets the position but
  // stays idle.
  ArmTimedDrop2A(4, 6);
  EXPECT_EQ(TimedDrop2APool[4].Active, 1);
  EXPECT_EQ(TimedDrop2APool[4].x, ParkX);
  EXPECT_EQ(TimedDrop2APool[6].x, Boss2.x + 190.0f);
  EXPECT_EQ(TimedDrop2APool[6].Active, 0);
  // Slot 4 is already active, so record 7 is not written.
  ArmTimedDrop2A(4, 7);
  EXPECT_EQ(TimedDrop2APool[7].x, ParkX) << "the slot is already active";
  const std::vector<FallingShotRecord> before(TimedDrop2APool, TimedDrop2APool + 20);
  // Out-of-range slots or indices leave the whole pool unchanged, byte for byte.
  ArmTimedDrop2A(20, 20);
  ArmTimedDrop2A(0, 20);
  ArmTimedDrop2A(-1, 3);
  EXPECT_EQ(std::memcmp(before.data(), TimedDrop2APool, sizeof TimedDrop2APool), 0);
}

TEST_F(TimedDropTest, StraightDropsFallAndDiagonalOnesGoAt143BothWays) {
  // Four moves at 0.25 make one second, so each offset equals the kind's speed per second. That is
  // 150 for 1A, and 143 on each moving axis for the others.
  FrameDelta = 0.25f;
  struct Case {
    const char* kind;
    float vx, vy;
  };
  const Case cases[] = {
      {"TimedDrop1A", 0, 150},  {"TimedDrop2D", 0, 143},    {"TimedDrop2B", -143, 143},
      {"TimedDrop2F", 143, 143}, {"TimedDrop2H", -143, 143}, {"TimedDrop2I", 143, 143},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kinds::Kind& kind = KindNamed(c.kind);
    FallingShotRecord& r = Fly(kind, 5, X0() + 100.0f, 20.0f);
    for (int frame = 0; frame < 4; ++frame) kind.move();
    EXPECT_EQ(r.x, X0() + 100.0f + c.vx);
    EXPECT_EQ(r.y, 20.0f + c.vy);
    // A record of 1A that was never placed stays at the park position.
    EXPECT_EQ(TimedDrop1APool[6].x, ParkX) << "idle records stay";
  }
}

// A diagonal drop that has left the screen at the side keeps going until
// its y passes H; y = H itself is still in flight.
TEST_F(TimedDropTest, DropsRetireOnlyPastTheBottom) {
  FrameDelta = 0.25f;
  // Start two steps of 35.75 (that is, 143 x 0.25) above H. Two moves land exactly on H, which
  // still flies even though x is far off to the left.
  FallingShotRecord& r = Fly(KindNamed("TimedDrop2E"), 0, -400.0f, H() - 2.0f * 35.75f);
  MoveTimedDrop2E();
  MoveTimedDrop2E();
  EXPECT_EQ(r.x, -400.0f - 71.5f);
  EXPECT_EQ(r.y, H());
  EXPECT_EQ(r.Active, 1);
  MoveTimedDrop2E();
  EXPECT_TRUE(Parked(r));

  // 37.5 is one step of 150 x 0.25, so one move reaches H exactly.
  FallingShotRecord& straight = Fly(KindNamed("TimedDrop1B"), 19, X0() + 10.0f, H() - 37.5f);
  MoveTimedDrop1B();
  EXPECT_EQ(straight.y, H());
  MoveTimedDrop1B();
  EXPECT_TRUE(Parked(straight));
}

TEST_F(TimedDropTest, TheStraightDropsLargeBoxesAtTheirEdges) {
  // The straight kinds on Boss1 share one box. Those on Boss2 share their last three edges and
  // differ in the first one.
  ExpectBox(KindNamed("TimedDrop1A"), 0, -120, 30, -140, 30);
  ExpectBox(KindNamed("TimedDrop1B"), 18, -120, 30, -140, 30);
  ExpectBox(KindNamed("TimedDrop2A"), 3, -90, 30, -80, 30);
  ExpectBox(KindNamed("TimedDrop2D"), 7, -30, 30, -80, 30);
  ExpectBox(KindNamed("TimedDrop2G"), 19, -30, 30, -80, 30);
}

TEST_F(TimedDropTest, DiagonalDropsNeverHitTheShip) {
  for (const char* name : {"TimedDrop2B", "TimedDrop2C", "TimedDrop2E", "TimedDrop2F", "TimedDrop2H", "TimedDrop2I"}) {
    SCOPED_TRACE(name);
    const kinds::Kind& kind = KindNamed(name);
    for (float dx : {-30.0f, 0.0f, 20.0f}) {
      // Nine offsets around record 2, and none of them hits for any diagonal kind.
      for (float dy : {-30.0f, 0.0f, 20.0f}) EXPECT_FALSE(HitsAt(kind, 2, dx, dy));
    }
  }
}

TEST_F(TimedDropTest, EachKindDrawsItsWholePicture) {
  struct Case {
    const char* kind;
    int* image;
    int w, h;
  };
  const Case cases[] = {
      {"TimedDrop1A", &ImgValarm11, 150, 180}, {"TimedDrop1B", &ImgValarm12, 150, 180},
      {"TimedDrop2A", &ImgValarm70, 120, 120}, {"TimedDrop2B", &ImgValarm71, 120, 120},
      {"TimedDrop2C", &ImgValarm72, 120, 120}, {"TimedDrop2D", &ImgValarm73, 60, 120},
      {"TimedDrop2E", &ImgValarm74, 60, 60},   {"TimedDrop2I", &ImgValarm75, 60, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    *c.image = MakeStrip(c.w, c.h, 1);
    // The position X0 + 10.9, 20.2 truncates to X0 + 10, 20, and the ink must cover the full w x
    // h.
    const Ink ink = DrawOne(KindNamed(c.kind), 11, X0() + 10.9f, 20.2f);
    EXPECT_EQ(ink.left, layout::X0 + 10);
    EXPECT_EQ(ink.top, 20);
    EXPECT_EQ(ink.right, layout::X0 + 10 + c.w);
    EXPECT_EQ(ink.bottom, 20 + c.h);
    EXPECT_EQ(ink.pixels, c.w * c.h);
  }
}

}  // namespace
