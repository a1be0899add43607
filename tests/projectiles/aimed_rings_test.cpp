/*
 * Tests the aimed ring kinds as the registry gives them. The tests drive them through the kind's
 * arm, spawn, move and draw entries, or call MoveAimedRing2B directly. Arming a record places it
 * at the emitter, aimed at the ship and turned by its pool index. Spawning fires one group of
 * twelve on set calls of a 200-call cycle. Moving advances shots, parks those outside the box and
 * tests the rest against the ship. All of this works on shared globals, so each case first resets
 * the pools and the boss and ship positions it relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "projectiles/core/records.h"
#include "projectiles/families/aimed_rings/aimed_rings.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/projectiles/aimed_support.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

using aimed::ExactFrame;

class AimedRingTest : public ShotTest {
 protected:
  // Casts the kind's registered pool address to ring records, so it is only meaningful for kinds
  // whose records are RingShotRecord.
  static RingShotRecord* Pool(const kinds::Kind& kind) { return aimed::Pool<RingShotRecord>(kind); }
};

// From (Boss2 x + 240) -/+ 100, Boss2 y + 130 at 140 px/s, each record
// turned from the aim at (ship + 20) by 30 degrees times its index in the
// whole pool.
TEST_F(AimedRingTest, ARingShotLeavesItsEmitterTurnedByItsIndex) {
  struct Case {
    const char* kind;
    float emitterX;
  };
  // With the boss at (10.5, 20), the emitter is 10.5 + 240 - 100 = 150.5 for 2B and 10.5 + 240 +
  // 100 = 350.5 for 2C, and its y is 20 + 130 = 150. The aim point is the ship plus 20, that is
  // (80, 350).
  for (const Case& c : {Case{"AimedRing2B", 150.5f}, Case{"AimedRing2C", 350.5f}}) {
    SCOPED_TRACE(c.kind);
    ResetObjectPools();
    aimed::PlaceBoss(Boss2, 10.5f, 20.0f);
    PlayerX = 60.0f;
    PlayerY = 330.0f;
    const kinds::Kind& kind = aimed::Kind(c.kind);
    ASSERT_NE(kind.arm.withOne, nullptr);
    // Indices 11 and 12 cross a group boundary and 71 is the last record. Because the turn follows
    // the whole-pool index, record 12 is turned 360 degrees and points the same way as record 0.
    for (int i : {0, 5, 11, 12, 40, 71}) {
      SCOPED_TRACE(i);
      kind.arm.withOne(i);
      const RingShotRecord& r = Pool(kind)[i];
      EXPECT_EQ(r.Active, 1);
      EXPECT_EQ(r.x, c.emitterX);
      EXPECT_EQ(r.y, 150.0f);
      EXPECT_EQ(r.Speed, 140.0f);
      EXPECT_NEAR(r.Angle, aimed::AimedHeading(c.emitterX, 150.0, 80.0, 350.0, i * 30.0), 1e-5);
    }
    // Record 71's 2130 degrees are stored as they are, and fly as 330 do.
    const RingShotRecord& last = Pool(kind)[71];
    // 71 * 30 = 2130 = 5 * 360 + 330, and 11 * 30 = 330, so the two records share a direction but
    // not a stored angle.
    const RingShotRecord& sameWay = Pool(kind)[11];
    EXPECT_GT(last.Angle, 30.0f);
    EXPECT_NEAR(std::cos(last.Angle), std::cos(sameWay.Angle), 2e-5);
    EXPECT_NEAR(std::sin(last.Angle), std::sin(sameWay.Angle), 2e-5);

    // At 1/64 s a frame and 140 px/s, each frame moves 2.1875 px, so 8 frames cover 17.5 px. The
    // ship is sent far off so that no shot hits it on the way.
    FrameDelta = ExactFrame;
    PlayerY = -1000.0f;
    for (int frame = 0; frame < 8; ++frame) kind.move();
    const double travelled = 8 * 140.0 / 64.0;
    for (int i : {0, 5, 12, 71}) {
      const double heading = aimed::AimedHeading(c.emitterX, 150.0, 80.0, 350.0, i * 30.0);
      EXPECT_NEAR(Pool(kind)[i].x, c.emitterX + std::cos(heading) * travelled, 1e-3) << i;
      EXPECT_NEAR(Pool(kind)[i].y, 150.0 + std::sin(heading) * travelled, 1e-3) << i;
    }
  }
}

// Aimed straight below the emitter, a ring's first shot flies straight down;
// straight above it or on it, straight up.
TEST_F(AimedRingTest, TheFirstShotOfARingFollowsTheAim) {
  const kinds::Kind& kind = aimed::Kind("AimedRing2B");  // emitter (boss x + 140, boss y + 130)
  // 120 + 20 = 140 puts the aim point straight above or below the emitter, which forces the dx ==
  // 0 branch. An aim y of 320 lies below the emitter's 130, so the shot flies down; 70 lies above
  // it and 130 is level with it, and both give up.
  PlayerX = 120.0f;                                       // + 20 is the emitter's x
  for (const auto& [shipY, first] : {std::pair{300.0f, aimed::PiD / 2.0}, std::pair{50.0f, 3.0 * aimed::PiD / 2.0},
                                     std::pair{110.0f, 3.0 * aimed::PiD / 2.0}}) {
    SCOPED_TRACE(shipY);
    ResetObjectPools();
    aimed::PlaceBoss(Boss2, 0.0f, 0.0f);
    PlayerY = shipY;
    // Arms group 2. Its index turn of 24 * 30 degrees is a whole 4pi, so the sines match the first
    // heading turned only by j * 30 degrees.
    for (int i = 24; i < 36; ++i) kind.arm.withOne(i);
    for (int j = 0; j < 12; ++j) {
      EXPECT_NEAR(Pool(kind)[24 + j].Angle, first + (24 + j) * aimed::PiD / 6.0, 1e-5) << j;
      EXPECT_NEAR(std::sin(Pool(kind)[24 + j].Angle), std::sin(first + j * aimed::PiD / 6.0), 1e-5) << j;
    }
  }

  ResetObjectPools();
  aimed::PlaceBoss(Boss2, 0.0f, 0.0f);
  PlayerY = 300.0f;
  kind.arm.withOne(0);
  RingShotRecord& first = Pool(kind)[0];
  EXPECT_EQ(first.Angle, static_cast<float>(aimed::PiD / 2.0));
  FrameDelta = ExactFrame;
  PlayerY = -1000.0f;
  for (int frame = 0; frame < 5; ++frame) kind.move();
  // The float cosine of pi/2 is too small to move 140, while y gains exactly 2.1875 on each of the
  // 5 frames.
  EXPECT_EQ(first.x, 140.0f);
  EXPECT_EQ(first.y, 130.0f + 5 * 2.1875f);
}

// Every 200 calls each of the six groups fires one ring, on calls 30, 50,
// 90, 110, 130 and 150 of the cycle; the pair fires on the same calls.
TEST_F(AimedRingTest, TheSixGroupsFireOnTheirCallsOfEachCycle) {
  // Groups 0 to 3 fire again at call + 200 within the 320 calls, whereas the second shots of
  // groups 4 and 5 (calls 330 and 350) fall beyond them.
  const std::vector<std::vector<int>> expected{{30, 230}, {50, 250}, {90, 290}, {110, 310}, {130}, {150}};
  for (const char* name : {"AimedRing2B", "AimedRing2C"}) {
    SCOPED_TRACE(name);
    const kinds::Kind& kind = aimed::Kind(name);
    std::vector<std::vector<int>> firing(6);
    for (int call = 1; call <= 320; ++call) {
      kind.spawn();
      for (int g = 0; g < 6; ++g) {
        int active = 0;
        for (int i = 12 * g; i < 12 * g + 12; ++i) active += Pool(kind)[i].Active;
        if (active == 0) continue;
        EXPECT_EQ(active, 12) << "group " << g << " on call " << call;
        firing[g].push_back(call);
      }
      // Idling every record after each call means the next check sees only records armed on that
      // call. It also leaves every group free to fire.
      for (int i = 0; i < 72; ++i) Pool(kind)[i].Active = 0;
      // All 72 records carry the same FireCounter: it reads 199 after call 199 and wraps to 0 on
      // call 200.
      if (call == 199) {
        for (int i = 0; i < 72; ++i) ASSERT_EQ(Pool(kind)[i].FireCounter, 199);
      }
      if (call == 200) {
        for (int i = 0; i < 72; ++i) ASSERT_EQ(Pool(kind)[i].FireCounter, 0);
      }
    }
    EXPECT_EQ(firing, expected);
  }
}

TEST_F(AimedRingTest, ARingWhoseGroupIsStillFlyingLacksTheBusyDirections) {
  const kinds::Kind& kind = aimed::Kind("AimedRing2C");
  aimed::PlaceBoss(Boss2, 0.0f, 0.0f);
  for (int call = 0; call < 30; ++call) kind.spawn();
  for (int i = 0; i < 12; ++i) ASSERT_EQ(AimedRing2CPool[i].Active, 1);
  // Thirty calls fire group 0. Record 7 is kept flying while its neighbours go idle, and the boss
  // then moves so that rearmed records land at 30 + 240 + 100 = 370.
  RingShotRecord busy = AimedRing2CPool[7];
  for (int i = 0; i < 12; ++i) {
    if (i != 7) AimedRing2CPool[i].Active = 0;
  }
  aimed::PlaceBoss(Boss2, 30.0f, 0.0f);
  for (int call = 30; call < 230; ++call) kind.spawn();
  busy.FireCounter = AimedRing2CPool[7].FireCounter;
  // Apart from the counter, the busy record must come through call 230 byte for byte unchanged.
  EXPECT_EQ(std::memcmp(&busy, &AimedRing2CPool[7], sizeof busy), 0);
  EXPECT_EQ(AimedRing2CPool[6].x, 370.0f);
  EXPECT_EQ(AimedRing2CPool[8].x, 370.0f);
}

TEST_F(AimedRingTest, ShotsPastTheBoxAreParkedAndShotsInTheBoxHitTheShip) {
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  struct Case {
    const char* kind;
    float x, y;
    bool parked;
  };
  PlayerY = -1000.0f;
  // With zero speed the position stays put, so each case tests the edge alone. The box is
  // inclusive, -20 to W across and -20 to H down, and a quarter pixel or the next float beyond an
  // edge parks the record.
  for (const Case& c : {Case{"AimedRing2B", w, 10.0f, false}, Case{"AimedRing2B", aimed::Above(w), 10.0f, true},
                        Case{"AimedRing2C", -20.0f, 10.0f, false}, Case{"AimedRing2C", -20.25f, 10.0f, true},
                        Case{"AimedRing2B", 10.0f, h, false}, Case{"AimedRing2B", 10.0f, aimed::Above(h), true},
                        Case{"AimedRing3A", 10.0f, -20.0f, false}, Case{"AimedRing3B", 10.0f, -20.25f, true}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.x << ", " << c.y);
    RingShotRecord& r = Pool(aimed::Kind(c.kind))[30];
    r.Active = 1;
    r.x = c.x;
    r.y = c.y;
    r.Speed = 0.0f;
    aimed::Kind(c.kind).move();
    EXPECT_EQ(r.Active, c.parked ? 0 : 1);
    EXPECT_EQ(r.y, c.parked ? ParkY : c.y);
  }

  PlayerY = 250.0f;
  struct Hit {
    float dx, dy;
    int active;
    bool hit;
  };
  // From the ship's corner, y offsets of 20 to 30 and x offsets up to 30 hit, while 19 and 30.25
  // miss. An idle record never hits, and a hit leaves Active as it was.
  for (const Hit& c : {Hit{10.0f, 20.0f, 1, true}, Hit{10.0f, 19.0f, 1, false}, Hit{30.0f, 30.0f, 1, true},
                       Hit{30.25f, 25.0f, 1, false}, Hit{20.0f, 25.0f, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    ResetObjectPools();
    PlayerAlive = 1;
    RingShotRecord& r = AimedRing2BPool[50];
    r.Active = c.active;
    r.x = PlayerX + c.dx;
    r.y = PlayerY + c.dy;
    MoveAimedRing2B();
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1);
    EXPECT_EQ(r.Active, c.active);
  }
}

TEST_F(AimedRingTest, EveryKindDrawsEveryRecordsCellOfTheTwentyFourAndStepsIt) {
  // Only the last record is placed on screen, so the ink shows one 20 x 20 cell. Its cell is the
  // Frame it had before the draw, truncated to X0 + 33, and each Frame then steps by one, wrapping
  // from 23 to 0.
  ImgVal20241 = MakeStrip(20, 20, 25);
  for (const kinds::Kind* kind : aimed::FamilyKinds("AimedRings")) {
    SCOPED_TRACE(kind->name);
    oxDraw::ClearScreen();
    RingShotRecord* pool = Pool(*kind);
    const int last = kind->pool.count - 1;
    pool[last].x = static_cast<float>(layout::X0) + 33.5f;
    pool[last].y = 44.0f;
    pool[last].Frame = 17;
    pool[0].Frame = 23;
    pool[1].Frame = 9;
    kind->draw();
    const Ink ink = InkOnScreen();
    EXPECT_EQ(ink.left, layout::X0 + 33);
    EXPECT_EQ(ink.top, 44);
    EXPECT_EQ(ink.pixels, 400);
    EXPECT_EQ(CellOfColour(ink.colour), 17);
    EXPECT_EQ(pool[last].Frame, 18);
    EXPECT_EQ(pool[0].Frame, 0);
    EXPECT_EQ(pool[1].Frame, 10);
  }
}

TEST_F(AimedRingTest, OnlyThePairHasASpawnerAndAnArmRoutine) {
  for (const kinds::Kind* kind : aimed::FamilyKinds("AimedRings")) {
    const bool pair = std::string(kind->name) == "AimedRing2B" || std::string(kind->name) == "AimedRing2C";
    EXPECT_EQ(kind->spawn != nullptr, pair) << kind->name;
    EXPECT_EQ(kind->arm.withOne != nullptr, pair) << kind->name;
    // Every kind except AimedRing2A keeps 72 records, six groups of twelve; AimedRing2A keeps 200.
    EXPECT_EQ(kind->pool.count, std::string(kind->name) == "AimedRing2A" ? 200 : 72) << kind->name;
  }
}

}  // namespace
