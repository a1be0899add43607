#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "projectiles/families/timed_spreads/timed_spreads.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/projectiles/falling_shot_fixture.h"

namespace {

class TimedSpreadTest : public FallingShotTest {
 protected:
  // Every counter one short of `value`, then one spawner call: the groups
  // whose fire value it is fire.
  static void SpawnAt(const kinds::Kind& kind, int value) {
    FallingShotRecord* pool = PoolOf(kind);
    for (int i = 0; i < kind.pool.count; ++i) pool[i].FireCounter = value - 1;
    kind.spawn();
  }
};

// TimedSpread1A's group 0 fires on the 25th call: an arc of seven under Boss1
// that opens into a fan as it falls.
TEST_F(TimedSpreadTest, TimedSpread1AFiresAnArcOfSevenThatOpensAsItFalls) {
  const float bx = Boss1.x, by = Boss1.y;
  for (int call = 1; call < 25; ++call) SpawnTimedSpread1A();
  EXPECT_TRUE(ActiveRecords(KindNamed("TimedSpread1A")).empty());
  SpawnTimedSpread1A();
  EXPECT_EQ(ActiveRecords(KindNamed("TimedSpread1A")), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  const float rows[] = {154, 183, 194, 200, 194, 183, 154};
  const float sideways[] = {-210, -140, -70, 0, 70, 140, 210};
  for (int j = 0; j < 7; ++j) {
    EXPECT_EQ(TimedSpread1APool[j].x, bx + 200.0f) << j;
    EXPECT_EQ(TimedSpread1APool[j].y, by + rows[j]) << j;
  }
  FrameDelta = 0.125f;
  for (int frame = 1; frame <= 5; ++frame) {
    MoveTimedSpread1A();
    for (int j = 0; j < 7; ++j) {
      EXPECT_EQ(TimedSpread1APool[j].x, bx + 200.0f + static_cast<float>(frame) * sideways[j] / 8.0f) << j;
      EXPECT_EQ(TimedSpread1APool[j].y, by + rows[j] + static_cast<float>(frame) * 25.0f) << j;
    }
  }
}

// The formation each arm writes, from a boss at a chosen place: arcs put the
// whole group on its rows, pairs on their two columns, V groups in their
// places; then one frame and three more at FrameDelta 1/8 (sideways, drift,
// fall).
struct FormationCase {
  const char* kind;
  const BossRecord* boss;
  int fireValue;
  int group;
  std::vector<float> x;  // offset from the boss, member by member
  std::vector<float> y;
  std::vector<float> sideways;  // px/s by member
  float drift;
  float fall;
};

TEST_F(TimedSpreadTest, EachFormationIsWrittenAtTheBossAndFalls) {
  const std::vector<float> spread5 = {-100, -50, 0, 50, 100};
  const FormationCase cases[] = {
      {"TimedSpread1A", &Boss1, 125, 4, {200, 200, 200, 200, 200, 200, 200}, {154, 183, 194, 200, 194, 183, 154},
       {-210, -140, -70, 0, 70, 140, 210}, 0, 200},
      {"TimedSpread1B", &Boss1, 140, 7, {120, 280}, {130, 130}, {-120, 120}, 0, 250},
      {"TimedSpread1C", &Boss1, 10, 0, {120, 280}, {130, 130}, {0, 0}, 0, 280},
      {"TimedSpread1E", &Boss1, 120, 9, {75, 345}, {150, 150}, {0, 0}, 0, 200},
      {"TimedSpread2H", &Boss2, 200, 9, {240, 240, 240, 240, 240}, {110, 133, 140, 133, 110}, spread5, 0, 130},
      {"TimedSpread2I", &Boss2, 10, 0, {150, 310}, {130, 130}, {-120, 120}, 0, 250},
      {"TimedSpread2K", &Boss2, 800, 9, {200, 200, 200, 200, 200}, {60, 83, 90, 83, 60}, spread5, 0, 120},
      {"TimedSpread2N", &Boss2, 100, 4, {350, 350, 350, 350, 350}, {60, 83, 90, 83, 60}, spread5, 0, 120},
      {"TimedSpread2O", &Boss2, 10, 0, {76, 98, 120, 142, 164}, {50, 73, 80, 73, 50}, {-100, 0, 0, 0, 100}, 0, 180},
      {"TimedSpread2P", &Boss2, 100, 9, {316, 338, 360, 382, 404}, {50, 73, 80, 73, 50}, {-100, 0, 0, 0, 100}, 0, 180},
      {"TimedSpread3A", &Boss3, 130, 9, {210, 210, 210, 210, 210}, {60, 83, 90, 83, 60}, spread5, 0, 210},
      {"TimedSpread3D", &Boss3, 50, 4, {80, 320}, {180, 180}, {-20, 20}, 0, 200},
      {"TimedSpread3G", &Boss3, 140, 9, {150, 150, 150, 150, 150}, {60, 83, 90, 83, 60}, spread5, 90, 110},
      {"TimedSpread3H", &Boss3, 10, 0, {270, 270, 270, 270, 270}, {60, 83, 90, 83, 60}, spread5, -90, 110},
      {"TimedSpread3I", &Boss3, 60, 0, {90, 90, 90, 90, 90}, {30, 53, 60, 53, 30}, spread5, 0, 280},
  };
  for (const FormationCase& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetPools();
    const kinds::Kind& kind = KindNamed(c.kind);
    FallingShotRecord* pool = PoolOf(kind);
    const int n = static_cast<int>(c.x.size());
    SpawnAt(kind, c.fireValue);
    std::vector<int> group;
    for (int j = 0; j < n; ++j) group.push_back(c.group * n + j);
    ASSERT_EQ(ActiveRecords(kind), group);
    for (int j = 0; j < n; ++j) {
      const FallingShotRecord& r = pool[c.group * n + j];
      EXPECT_EQ(r.x, c.boss->x + c.x[j]) << "member " << j;
      EXPECT_EQ(r.y, c.boss->y + c.y[j]) << "member " << j;
    }
    FrameDelta = 0.125f;
    int frames = 0;
    for (int more : {1, 4}) {
      for (; more > 0; --more, ++frames) kind.move();
      for (int j = 0; j < n; ++j) {
        const FallingShotRecord& r = pool[c.group * n + j];
        const float t = static_cast<float>(frames) / 8.0f;
        EXPECT_EQ(r.x, c.boss->x + c.x[j] + t * (c.sideways[j] + c.drift)) << "member " << j << ", frame " << frames;
        EXPECT_EQ(r.y, c.boss->y + c.y[j] + t * c.fall) << "member " << j << ", frame " << frames;
        EXPECT_EQ(r.Active, 1);
      }
    }
  }
}

// The nine kinds no script arms still move what is in flight: sideways by
// member, the common drift, the fall.
TEST_F(TimedSpreadTest, TheUnarmedKindsMoveWhatFlies) {
  struct Case {
    const char* kind;
    int record;
    float sideways, drift, fall;
  };
  const Case cases[] = {
      {"TimedSpread2A", 6, -50, 0, 230},  {"TimedSpread2B", 5, 0, 0, 200},   {"TimedSpread2D", 14, 100, 0, 90},
      {"TimedSpread2F", 0, -100, 0, 120}, {"TimedSpread3E", 3, 50, 30, 250}, {"TimedSpread3F", 49, 100, -30, 250},
  };
  FrameDelta = 0.25f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kinds::Kind& kind = KindNamed(c.kind);
    EXPECT_EQ(kind.spawn, nullptr);
    const FallingShotRecord& r = Fly(kind, c.record, X0() + 100.0f, 50.0f);
    kind.move();
    kind.move();
    EXPECT_EQ(r.x, X0() + 100.0f + (c.sideways + c.drift) / 2.0f);
    EXPECT_EQ(r.y, 50.0f + c.fall / 2.0f);
  }
}

// The first loop moves every record sideways, the parked ones too, which
// stay idle on their park row; kinds without sideways speeds leave them.
TEST_F(TimedSpreadTest, ParkedRecordsDriftSidewaysOnTheParkRow) {
  FrameDelta = 0.125f;
  MoveTimedSpread1A();
  MoveTimedSpread1A();
  EXPECT_EQ(TimedSpread1APool[6].x, ParkX + 52.5f);
  EXPECT_EQ(TimedSpread1APool[7].x, ParkX - 52.5f);
  EXPECT_EQ(TimedSpread1APool[10].x, ParkX);
  for (const FallingShotRecord& r : TimedSpread1APool) {
    EXPECT_EQ(r.y, ParkY);
    EXPECT_EQ(r.Active, 0);
  }
  MoveTimedSpread3G();
  EXPECT_EQ(TimedSpread3GPool[4].x, ParkX + 12.5f) << "idle records have no drift";
  MoveTimedSpread1D();
  EXPECT_EQ(TimedSpread1DPool[1].x, ParkX);
}

// The cycle counts spawner calls: a group fires on the call of each period
// that equals its fire value, and a fire value of P or more never comes.
TEST_F(TimedSpreadTest, TheFireScheduleAcrossTheWrap) {
  struct Case {
    const char* kind;
    int period;
    std::vector<int> fireValues;
    int groupSize;
  };
  const Case cases[] = {
      {"TimedSpread1A", 140, {25, 50, 75, 100, 125}, 7},
      {"TimedSpread1B", 150, {10, 20, 30, 70, 80, 90, 130, 140, 150, 160}, 2},
      {"TimedSpread2J", 150, {10, 20, 30, 70, 80, 90, 130, 140, 150, 160}, 2},
      {"TimedSpread2L", 860, {80, 160, 240, 320, 400, 480, 560, 640, 720, 800}, 5},
      {"TimedSpread3B", 140, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}, 2},
      {"TimedSpread3J", 720, {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetPools();
    const kinds::Kind& kind = KindNamed(c.kind);
    std::vector<std::vector<int>> expected;
    for (int call = 1; call <= 2 * c.period + 1; ++call) {
      for (int k = 0; k < static_cast<int>(c.fireValues.size()); ++k) {
        if (c.fireValues[k] != call % c.period) continue;
        std::vector<int> group;
        for (int j = 0; j < c.groupSize; ++j) group.push_back(k * c.groupSize + j);
        expected.push_back(group);
      }
    }
    EXPECT_EQ(FiringsOverCalls(kind, 2 * c.period + 1), expected);
    EXPECT_EQ(PoolOf(kind)[0].FireCounter, 1);
  }
}

TEST_F(TimedSpreadTest, RecordsSixteenToNineteenOfTheEarlyPairsNeverFire) {
  for (const char* name : {"TimedSpread1B", "TimedSpread1C", "TimedSpread2I", "TimedSpread2J"}) {
    SCOPED_TRACE(name);
    const kinds::Kind& kind = KindNamed(name);
    for (int call = 0; call < 1000; ++call) kind.spawn();
    const std::vector<int> active = ActiveRecords(kind);
    EXPECT_EQ(active.size(), 16u);
    for (int i = 16; i < 20; ++i) EXPECT_TRUE(Parked(PoolOf(kind)[i])) << i;
  }
}

// A group fires whole, but an arm only makes its own record active; its
// writes reach the group-mates whatever their state.
TEST_F(TimedSpreadTest, AnArcRefiredOverAMemberInFlightPullsItBackToItsRow) {
  const kinds::Kind& kind = KindNamed("TimedSpread3A");
  FallingShotRecord& flying = Fly(kind, 2, X0() + 123.0f, 300.0f);
  SpawnAt(kind, 10);
  EXPECT_EQ(ActiveRecords(kind), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(flying.x, X0() + 123.0f) << "an active member is not armed again";
  EXPECT_EQ(flying.y, Boss3.y + 90.0f) << "but its row is written";
  EXPECT_EQ(TimedSpread3APool[0].x, Boss3.x + 210.0f);
  EXPECT_EQ(TimedSpread3APool[4].y, Boss3.y + 60.0f);
}

TEST_F(TimedSpreadTest, APairRefiredOverItsFirstRecordMovesItToItsColumn) {
  const kinds::Kind& kind = KindNamed("TimedSpread1D");
  FallingShotRecord& first = Fly(kind, 0, X0() + 50.0f, 300.0f);
  SpawnAt(kind, 10);
  EXPECT_EQ(ActiveRecords(kind), (std::vector<int>{0, 1}));
  EXPECT_EQ(first.x, Boss1.x + 110.0f) << "its column is written";
  EXPECT_EQ(first.y, 300.0f) << "its row is not";
  EXPECT_EQ(TimedSpread1DPool[1].x, Boss1.x + 310.0f);
  EXPECT_EQ(TimedSpread1DPool[1].y, Boss1.y + 170.0f);
}

TEST_F(TimedSpreadTest, AVRefiredOverAMemberInFlightPutsItBackInPlace) {
  const kinds::Kind& kind = KindNamed("TimedSpread2O");
  FallingShotRecord& last = Fly(kind, 4, X0() + 50.0f, 300.0f);
  SpawnAt(kind, 10);
  EXPECT_EQ(ActiveRecords(kind), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(last.x, Boss2.x + 164.0f);
  EXPECT_EQ(last.y, Boss2.y + 50.0f);
}

// A V member's x is two float sums in this order: the boss's x plus the
// centre c, then plus the member's place. At these boss positions some
// members land one unit in the last place away from the boss's x plus one
// offset c + place.
TEST_F(TimedSpreadTest, AVMembersXIsTheBossPlusTheCentreThenPlusItsPlace) {
  const float places[] = {-44, -22, 0, 22, 44};
  const struct {
    const char* kind;
    float centre;
    float bossX;
  } cases[] = {{"TimedSpread2O", 120.0f, 0.74f}, {"TimedSpread2P", 360.0f, -60.01f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetPools();
    Boss2.x = c.bossX;
    const kinds::Kind& kind = KindNamed(c.kind);
    SpawnAt(kind, 10);
    const FallingShotRecord* pool = PoolOf(kind);
    const float bossAndCentre = Boss2.x + c.centre;
    int apartFromOneOffset = 0;
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(pool[j].x, bossAndCentre + places[j]) << "member " << j;
      apartFromOneOffset += pool[j].x != Boss2.x + (c.centre + places[j]) ? 1 : 0;
    }
    EXPECT_GT(apartFromOneOffset, 0);
  }
}

TEST_F(TimedSpreadTest, AGroupStillAllInFlightIsNotTouched) {
  const kinds::Kind& kind = KindNamed("TimedSpread1A");
  for (int j = 0; j < 7; ++j) Fly(kind, j, X0() + 10.0f * static_cast<float>(j), 100.0f + static_cast<float>(j));
  std::vector<FallingShotRecord> before(TimedSpread1APool, TimedSpread1APool + 7);
  SpawnAt(kind, 25);
  for (int j = 0; j < 7; ++j) {
    EXPECT_EQ(TimedSpread1APool[j].x, before[j].x);
    EXPECT_EQ(TimedSpread1APool[j].y, before[j].y);
    EXPECT_EQ(TimedSpread1APool[j].Active, 1);
  }
}

// The arm routine is also reachable on its own; indices past the pool are
// refused instead of writing past it.
TEST_F(TimedSpreadTest, AnArmOutsideThePoolDoesNothing) {
  const std::vector<FallingShotRecord> before(TimedSpread1APool, TimedSpread1APool + 35);
  ArmTimedSpread1A(35, 28);
  ArmTimedSpread1A(34, 30);
  ArmTimedSpread1A(-1, 0);
  ArmTimedSpread1A(3, -7);
  EXPECT_EQ(std::memcmp(before.data(), TimedSpread1APool, sizeof TimedSpread1APool), 0);
  ArmTimedSpread1A(34, 28);
  EXPECT_EQ(TimedSpread1APool[34].Active, 1);
  EXPECT_EQ(TimedSpread1APool[34].x, Boss1.x + 200.0f);
}

// Only past the bottom: y = H stays in flight, anything more parks.
TEST_F(TimedSpreadTest, RecordsRetireOnlyPastTheBottom) {
  FrameDelta = 0.125f;
  struct Case {
    const char* kind;
    float fall;
  };
  for (const Case& c : {Case{"TimedSpread1A", 200}, Case{"TimedSpread2B", 200}, Case{"TimedSpread3E", 250}}) {
    SCOPED_TRACE(c.kind);
    const kinds::Kind& kind = KindNamed(c.kind);
    FallingShotRecord& r = Fly(kind, 3, X0() + 100.0f, H() - c.fall / 8.0f);
    kind.move();
    EXPECT_EQ(r.y, H());
    EXPECT_EQ(r.Active, 1);
    kind.move();
    EXPECT_TRUE(Parked(r));
    FallingShotRecord& side = Fly(kind, 4, -300.0f, 100.0f);
    kind.move();
    EXPECT_EQ(side.Active, 1) << "leaving at a side does not retire";
  }
}

TEST_F(TimedSpreadTest, HitBoxesAtTheirEdges) {
  ExpectBox(KindNamed("TimedSpread1A"), 3, -10, 30, 0, 30);
  ExpectBox(KindNamed("TimedSpread1B"), 1, 0, 20, 0, 20);
  ExpectBox(KindNamed("TimedSpread1D"), 0, 10, 30, 20, 30);
  ExpectBox(KindNamed("TimedSpread2C"), 9, -10, 30, 0, 30);
  ExpectBox(KindNamed("TimedSpread2K"), 12, 0, 20, 0, 20);
  ExpectBox(KindNamed("TimedSpread2O"), 20, 10, 30, 20, 30);
  ExpectBox(KindNamed("TimedSpread3D"), 19, -10, 30, 0, 30);
  ExpectBox(KindNamed("TimedSpread3F"), 0, 10, 30, 20, 30);
}

// A hit clears PlayerAlive and the bullet falls on.
TEST_F(TimedSpreadTest, ABulletThatHitsFliesOn) {
  FrameDelta = 0.125f;
  FallingShotRecord& r = Fly(KindNamed("TimedSpread1C"), 5, PlayerX + 10.0f, PlayerY - 25.0f);
  MoveTimedSpread1C();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(r.Active, 1);
  MoveTimedSpread1C();
  EXPECT_EQ(r.y, PlayerY + 45.0f);
}

// What each of the four styles takes from its picture: the cell of the
// member index, the pair's two cells, the one still rectangle, or the
// record's animation cell.
TEST_F(TimedSpreadTest, EachDrawStyleBlitsItsCell) {
  ImgVal404 = MakeStrip(40, 40, 7);
  ImgVal402 = MakeStrip(40, 40, 5);
  ImgVal405 = MakeStrip(40, 40, 5);
  ImgVall20 = MakeStrip(20, 20, 1);
  ImgVal20241 = MakeStrip(20, 20, 24);
  struct Case {
    const char* kind;
    int record;
    int cell, size;
  };
  const Case cases[] = {
      {"TimedSpread1A", 12, 5, 40}, {"TimedSpread1A", 34, 6, 40}, {"TimedSpread2M", 13, 3, 40},
      {"TimedSpread1B", 6, 2, 40},  {"TimedSpread2I", 7, 4, 40},  {"TimedSpread1C", 3, 3, 40},
      {"TimedSpread3B", 0, 3, 40},  {"TimedSpread1E", 9, 0, 20},  {"TimedSpread3J", 44, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + std::string(" record ") + std::to_string(c.record));
    const Ink ink = DrawOne(KindNamed(c.kind), c.record, X0() + 100.7f, 200.9f);
    EXPECT_EQ(ink.left, layout::X0 + 100);
    EXPECT_EQ(ink.top, 200);
    EXPECT_EQ(ink.right, layout::X0 + 100 + c.size);
    EXPECT_EQ(ink.bottom, 200 + c.size);
    EXPECT_EQ(ink.pixels, c.size * c.size);
    EXPECT_EQ(CellOfColour(ink.colour), c.cell);
  }
}

TEST_F(TimedSpreadTest, AnimatedKindsStepEveryRecordsFrameAndWrapAt24) {
  ImgVal20241 = MakeStrip(20, 20, 24);
  for (int i = 0; i < 50; ++i) TimedSpread2PPool[i].Frame = i % 24;
  TimedSpread2PPool[17].Frame = 23;
  Ink ink = DrawOne(KindNamed("TimedSpread2P"), 17, X0() + 30.7f, 300.0f);
  EXPECT_EQ(ink.left, layout::X0 + 30);
  EXPECT_EQ(CellOfColour(ink.colour), 23);
  EXPECT_EQ(TimedSpread2PPool[17].Frame, 0);
  for (int i = 0; i < 50; ++i) {
    if (i == 17) continue;
    EXPECT_EQ(TimedSpread2PPool[i].Frame, (i % 24 + 1) % 24) << "parked records step too";
  }
  ink = DrawOne(KindNamed("TimedSpread2P"), 17, X0() + 30.0f, 300.0f);
  EXPECT_EQ(CellOfColour(ink.colour), 0);
  EXPECT_EQ(TimedSpread2PPool[17].Frame, 1);
}

}  // namespace
