#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/families/aimed_lines/aimed_lines.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/projectiles/aimed_support.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

using aimed::Above;
using aimed::Below;
using aimed::ExactFrame;

class AimedLineTest : public ShotTest {
 protected:
  static AimedShotRecord* Pool(const kinds::Kind& kind) { return aimed::Pool<AimedShotRecord>(kind); }

  // Every slot of the kind in flight at (x, y), standing still.
  static void StandLine(const kinds::Kind& kind, float x, float y) {
    for (int i = 0; i < kind.pool.count; ++i) Pool(kind)[i] = {0, x, y, 0.0f, 0.0f, 0.0f, 1};
  }
};

// A line leaves its emitter on the stage's boss with one heading and the
// slots' own speeds, slowest first.
struct SpawnCase {
  const char* kind;
  BossRecord* boss;
  float bossX, bossY;
  float shipX, shipY;
  float emitterX, emitterY;
  float aim;       // the aim point is the ship's corner plus this on both axes
  double degrees;  // heading offset
  std::vector<float> speeds;
  int push;  // -1 left, +1 right, 0 none
};

const std::vector<float> FastFive{260, 280, 300, 320, 340};
const std::vector<float> SlowFive{170, 200, 230, 250, 270};
const std::vector<float> FastEight{260, 280, 300, 320, 340, 360, 380, 400};

const SpawnCase SpawnCases[] = {
    // From ((Boss1 x + 205) - 120, Boss1 y + 100), aimed 18 degrees clockwise of the ship + 15.
    {"AimedLine1C", &Boss1, 50.5f, 20.25f, 150.0f, 280.0f, 135.5f, 120.25f, 15.0f, 18.0, FastFive, 0},
    {"AimedLine1A", &Boss1, 40.0f, -10.0f, 20.0f, 300.0f, 130.0f, 90.0f, 20.0f, 0.0, FastFive, 0},
    {"AimedLine1E", &Boss1, 40.0f, 0.0f, 100.0f, 350.0f, 125.0f, 100.0f, 9.0f, -18.0, FastFive, 0},
    {"AimedLine1J", &Boss1, 10.0f, 5.0f, 290.0f, 410.0f, 315.0f, 105.0f, 15.0f, 0.0, FastFive, 0},
    {"AimedLine2D", &Boss2, 60.0f, 30.0f, 260.0f, 330.0f, 175.0f, 130.0f, 15.0f, 54.0, SlowFive, 0},
    {"AimedLine2J", &Boss2, -20.0f, 12.5f, 30.0f, 420.0f, 335.0f, 112.5f, 15.0f, -54.0, SlowFive, 0},
    {"AimedLine3G", &Boss3, 0.0f, 10.0f, 100.0f, 300.0f, 325.0f, 110.0f, 15.0f, -90.0, SlowFive, 0},
    {"AimedLine3S", &Boss3, 0.0f, 10.0f, 100.0f, 300.0f, 85.0f, 110.0f, 15.0f, 90.0, SlowFive, 0},
    {"AimedLine3Z", &Boss3, 70.0f, 10.0f, 200.0f, 380.0f, 175.0f, 110.0f, 15.0f, 0.0, FastEight, -1},
    {"AimedLine3AB", &Boss3, 20.0f, 10.0f, 60.0f, 380.0f, 325.0f, 110.0f, 15.0f, 0.0, FastEight, +1},
    {"AimedLine3AC", &Boss3, 0.0f, 10.0f, 150.0f, 400.0f, 75.0f, 150.0f, 15.0f, 0.0, FastFive, 0},
    {"AimedLine3AD", &Boss3, 0.0f, 10.0f, 150.0f, 400.0f, 335.0f, 150.0f, 15.0f, 0.0, FastFive, 0},
};

TEST_F(AimedLineTest, ASpawnerFillsTheWholePoolFromTheEmitterAndFliesItAsALine) {
  for (const SpawnCase& c : SpawnCases) {
    SCOPED_TRACE(c.kind);
    ResetObjectPools();
    const kinds::Kind& kind = aimed::Kind(c.kind);
    ASSERT_NE(kind.spawn, nullptr);
    ASSERT_EQ(kind.pool.count, static_cast<int>(c.speeds.size()));
    AimedShotRecord* pool = Pool(kind);
    for (int i = 0; i < kind.pool.count; ++i) pool[i].Phase = 77.0f;
    aimed::PlaceBoss(*c.boss, c.bossX, c.bossY);
    PlayerX = c.shipX;
    PlayerY = c.shipY;
    kind.spawn();

    const double heading = aimed::AimedHeading(c.emitterX, c.emitterY, c.shipX + c.aim, c.shipY + c.aim, c.degrees);
    for (int i = 0; i < kind.pool.count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(pool[i].Active, 1);
      EXPECT_EQ(pool[i].x, c.emitterX);
      EXPECT_EQ(pool[i].y, c.emitterY);
      EXPECT_NEAR(pool[i].Angle, heading, 2e-6);
      EXPECT_EQ(pool[i].Angle, pool[0].Angle);
      EXPECT_EQ(pool[i].Speed, c.speeds[i]);
      EXPECT_EQ(pool[i].Phase, c.push != 0 ? 0.0f : 77.0f);
    }

    // Ten frames: each slot on the one heading at its own distance, the
    // pushed kinds drawn sideways by half and down by a tenth of their speed.
    FrameDelta = ExactFrame;
    PlayerY = -1000.0f;
    for (int frame = 1; frame <= 10; ++frame) {
      kind.move();
      if (frame != 1 && frame != 10) continue;
      for (int i = 0; i < kind.pool.count; ++i) {
        SCOPED_TRACE(i);
        const double travelled = frame * c.speeds[i] / 64.0;
        const double x = c.emitterX + std::cos(heading) * travelled + c.push * 0.5 * travelled;
        const double y = c.emitterY + std::sin(heading) * travelled + (c.push != 0 ? travelled / 10.0 : 0.0);
        EXPECT_NEAR(pool[i].x, x, 1e-3);
        EXPECT_NEAR(pool[i].y, y, 1e-3);
        EXPECT_EQ(pool[i].Active, 1);
      }
    }
  }
}

// Straight below the emitter the heading is pi/2 to the bit, so the flight
// is exact: x stays, y gains speed x FrameDelta in every frame.
TEST_F(AimedLineTest, AStraightDownLineStringsOutExactly) {
  const kinds::Kind& kind = aimed::Kind("AimedLine3J");
  aimed::PlaceBoss(Boss3, -40.25f, 30.0f);  // emitter (284.75, 130)
  PlayerX = 269.75f;
  PlayerY = 400.0f;
  kind.spawn();
  AimedShotRecord* pool = Pool(kind);
  EXPECT_EQ(pool[0].Angle, static_cast<float>(aimed::PiD / 2.0));
  FrameDelta = ExactFrame;
  PlayerY = -1000.0f;
  for (int frame = 0; frame < 3; ++frame) kind.move();
  const float y[] = {130.0f + 3 * 2.65625f, 130.0f + 3 * 3.125f, 130.0f + 3 * 3.59375f, 130.0f + 3 * 3.90625f,
                     130.0f + 3 * 4.21875f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pool[i].x, 284.75f) << i;
    EXPECT_EQ(pool[i].y, y[i]) << i;
  }
}

// The emitter's x is (boss x + C) + G, two float additions; folded into one
// it would differ for this boss position.
TEST_F(AimedLineTest, TheEmitterAddsTheBaseAndTheGunOffsetsOneAfterTheOther) {
  const float bossX = 0.1f;
  const float twoSteps = (bossX + 205.0f) - 120.0f;
  ASSERT_NE(twoSteps, bossX + 85.0f);
  aimed::PlaceBoss(Boss1, bossX, 0.0f);
  aimed::Kind("AimedLine1C").spawn();
  EXPECT_EQ(AimedLine1CPool[0].x, twoSteps);
}

TEST_F(AimedLineTest, WhileTheLineFliesTheSpawnerChangesNothingAndAfterItRetiresItRefills) {
  const kinds::Kind& kind = aimed::Kind("AimedLine2A");
  aimed::PlaceBoss(Boss2, 0.0f, 0.0f);
  kind.spawn();
  std::vector<AimedShotRecord> inFlight(Pool(kind), Pool(kind) + 5);
  aimed::PlaceBoss(Boss2, 40.0f, 20.0f);
  PlayerX = 10.0f;
  kind.spawn();
  EXPECT_EQ(std::memcmp(inFlight.data(), Pool(kind), sizeof(AimedShotRecord) * 5), 0);

  // Record 0, the slowest, leaves the box: the whole line goes idle in place.
  FrameDelta = ExactFrame;
  int frames = 0;
  while (Pool(kind)[0].Active != 0 && frames < 1000) {
    kind.move();
    ++frames;
  }
  ASSERT_LT(frames, 1000);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Pool(kind)[i].Active, 0) << i;
    EXPECT_TRUE(OutsideScreenBox(Pool(kind)[i].x, Pool(kind)[i].y, 30.0f)) << i;
  }
  kind.spawn();
  EXPECT_EQ(Pool(kind)[0].Active, 1);
  EXPECT_EQ(Pool(kind)[4].x, 40.0f + 235.0f + 120.0f);
  EXPECT_EQ(Pool(kind)[4].y, 120.0f);
}

// The box is the whole screen with the kind's margin at the left and the top;
// record 0 on an edge keeps the line, just past it retires every slot where
// it stands.
TEST_F(AimedLineTest, TheLineRetiresWhenRecordZeroIsPastAnEdgeOfTheBox) {
  FrameDelta = ExactFrame;
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  struct Case {
    const char* kind;
    float x0, y0;
    bool retires;
  };
  const Case cases[] = {
      {"AimedLine1C", w, 200.0f, false},         {"AimedLine1C", Above(w), 200.0f, true},
      {"AimedLine1C", -30.0f, 200.0f, false},    {"AimedLine1C", Below(-30.0f), 200.0f, true},
      {"AimedLine1C", 100.0f, h, false},         {"AimedLine1C", 100.0f, Above(h), true},
      {"AimedLine1C", 100.0f, -30.0f, false},    {"AimedLine1C", 100.0f, Below(-30.0f), true},
      {"AimedLine1A", -20.0f, 200.0f, false},    {"AimedLine1A", Below(-20.0f), 200.0f, true},
      {"AimedLine1A", 100.0f, -20.0f, false},    {"AimedLine1A", 100.0f, -25.0f, true},
      {"AimedLine3Z", 100.0f, Above(h), true},   {"AimedLine3R", Above(w), 10.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " record 0 at " << c.x0 << ", " << c.y0);
    const kinds::Kind& kind = aimed::Kind(c.kind);
    StandLine(kind, 150.0f, 150.0f);
    AimedShotRecord* pool = Pool(kind);
    pool[0].x = c.x0;
    pool[0].y = c.y0;
    kind.move();
    for (int i = 0; i < kind.pool.count; ++i) {
      EXPECT_EQ(pool[i].Active, c.retires ? 0 : 1) << i;
      EXPECT_EQ(pool[i].x, i == 0 ? c.x0 : 150.0f) << i;
    }
  }
}

// Every slot is tested against the ship, idle or in flight, on inclusive
// bounds: [0, 30] x [10, 30] for the 30-pixel shots, [10, 30] x [20, 30]
// for the 20-pixel ones.
TEST_F(AimedLineTest, AnySlotInsideTheKindsBoxHitsTheShip) {
  struct Case {
    const char* kind;
    float dx, dy;
    bool hit;
  };
  const Case cases[] = {
      {"AimedLine1C", 0.0f, 10.0f, true},     {"AimedLine1C", 30.0f, 30.0f, true},
      {"AimedLine1C", -0.25f, 20.0f, false},  {"AimedLine1C", 15.0f, 9.75f, false},
      {"AimedLine1C", 30.25f, 20.0f, false},  {"AimedLine1C", 15.0f, 30.25f, false},
      {"AimedLine1A", 10.0f, 20.0f, true},    {"AimedLine1A", 30.0f, 30.0f, true},
      {"AimedLine1A", 9.75f, 25.0f, false},   {"AimedLine1A", 20.0f, 19.0f, false},
      {"AimedLine3E", 0.0f, 10.0f, true},     {"AimedLine3AB", 30.0f, 10.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.dx << ", " << c.dy);
    ResetObjectPools();
    PlayerAlive = 1;
    const kinds::Kind& kind = aimed::Kind(c.kind);
    AimedShotRecord& idle = Pool(kind)[3];
    idle.x = PlayerX + c.dx;
    idle.y = PlayerY + c.dy;
    kind.move();
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1);
    EXPECT_EQ(idle.Active, 0);
  }
}

TEST_F(AimedLineTest, AHitLeavesTheShotFlyingAndWithPlayerAliveZeroNothingIsTested) {
  const kinds::Kind& kind = aimed::Kind("AimedLine1G");
  FrameDelta = ExactFrame;
  StandLine(kind, 150.0f, 150.0f);
  AimedShotRecord& shot = Pool(kind)[2];
  shot.x = PlayerX + 10.0f;
  shot.y = PlayerY + 20.0f - 5.0f;
  shot.Angle = static_cast<float>(aimed::PiD / 2.0);
  shot.Speed = 320.0f;  // 5 px in this frame, into the box
  kind.move();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(shot.Active, 1);
  EXPECT_EQ(shot.y, PlayerY + 20.0f);
  kind.move();
  EXPECT_EQ(shot.y, PlayerY + 25.0f) << "flies on";
  EXPECT_EQ(PlayerAlive, 0);

  PlayerAlive = 0;
  kind.move();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(shot.y, PlayerY + 30.0f);
}

// AimedLine3Z and AimedLine3AB: the phase gains 260 per second and pushes
// while it is at most 300; past that it is pinned at 300 and the push stops.
TEST_F(AimedLineTest, ThePushedLinesArePushedUntilThePhasePasses300) {
  FrameDelta = ExactFrame;  // +4.0625 a frame
  PlayerY = -1000.0f;
  for (const char* name : {"AimedLine3Z", "AimedLine3AB"}) {
    SCOPED_TRACE(name);
    const float side = std::string(name) == "AimedLine3Z" ? -1.0f : 1.0f;
    const kinds::Kind& kind = aimed::Kind(name);
    StandLine(kind, 150.0f, 100.0f);
    AimedShotRecord& r = Pool(kind)[1];
    r.Angle = static_cast<float>(aimed::PiD / 2.0);
    r.Speed = 280.0f;  // t = 4.375 a frame
    r.Phase = 295.9375f;

    kind.move();
    EXPECT_EQ(r.Phase, 300.0f);
    EXPECT_EQ(r.x, 150.0f + side * 2.1875f) << "exactly 300 still pushes";
    EXPECT_EQ(r.y, (100.0f + 4.375f / 10.0f) + 4.375f);

    const float y = r.y;
    kind.move();
    EXPECT_EQ(r.Phase, 300.0f);
    EXPECT_EQ(r.x, 150.0f + side * 2.1875f);
    EXPECT_EQ(r.y, y + 4.375f);
    kind.move();
    EXPECT_EQ(r.Phase, 300.0f);
    EXPECT_EQ(r.y, y + 2 * 4.375f);
  }
}

TEST_F(AimedLineTest, WithNoTimeNothingMovesAndThePhaseStands) {
  FrameDelta = 0.0f;
  const kinds::Kind& kind = aimed::Kind("AimedLine3Z");
  aimed::PlaceBoss(Boss3, 50.0f, 30.0f);
  kind.spawn();
  const std::vector<AimedShotRecord> before(Pool(kind), Pool(kind) + 8);
  kind.move();
  EXPECT_EQ(std::memcmp(before.data(), Pool(kind), sizeof(AimedShotRecord) * 8), 0);
}

TEST_F(AimedLineTest, ThirtyPixelKindsDrawTheirStillShotAtTheTruncatedPosition) {
  struct Case {
    const char* kind;
    int* sprite;
  };
  const Case cases[] = {{"AimedLine1C", &ImgVall301}, {"AimedLine2A", &ImgVall302}, {"AimedLine3AD", &ImgVall3011},
                        {"AimedLine3Q", &ImgVall3011}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetObjectPools();
    oxDraw::ClearScreen();
    *c.sprite = MakeStrip(30, 30, 2);
    const kinds::Kind& kind = aimed::Kind(c.kind);
    AimedShotRecord& r = Pool(kind)[4];
    r.x = static_cast<float>(layout::X0) + 100.7f;
    r.y = 200.9f;
    kind.draw();
    const Ink ink = InkOnScreen();
    EXPECT_EQ(ink.left, layout::X0 + 100);
    EXPECT_EQ(ink.top, 200);
    EXPECT_EQ(ink.right, layout::X0 + 130);
    EXPECT_EQ(ink.bottom, 230);
    EXPECT_EQ(ink.pixels, 900);
    EXPECT_EQ(CellOfColour(ink.colour), 0);
  }
}

// AimedLine1A and AimedLine1I: cell f of the seven 20 x 20 cells, then the
// next frame, 6 back to 0; parked slots step too.
TEST_F(AimedLineTest, TheTwentyPixelLinesAnimateEverySlotThroughSevenCells) {
  ImgVal201 = MakeStrip(20, 20, 8);
  for (const char* name : {"AimedLine1A", "AimedLine1I"}) {
    SCOPED_TRACE(name);
    oxDraw::ClearScreen();
    const kinds::Kind& kind = aimed::Kind(name);
    AimedShotRecord* pool = Pool(kind);
    const int frames[] = {3, 6, 9, 0, 5};
    for (int i = 0; i < 5; ++i) pool[i].Frame = frames[i];
    pool[0].x = static_cast<float>(layout::X0) + 40.2f;
    pool[0].y = 60.0f;
    kind.draw();
    const Ink ink = InkOnScreen();
    EXPECT_EQ(ink.left, layout::X0 + 40);
    EXPECT_EQ(ink.top, 60);
    EXPECT_EQ(ink.pixels, 400);
    EXPECT_EQ(CellOfColour(ink.colour), 3);
    const int next[] = {4, 0, 0, 1, 6};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pool[i].Frame, next[i]) << i;
  }
}

TEST_F(AimedLineTest, KindsWithoutASpawnerHaveOnlyTheirMoverAndDrawer) {
  const char* unarmed[] = {"AimedLine3B", "AimedLine3C", "AimedLine3D", "AimedLine3E", "AimedLine3F",
                           "AimedLine3L", "AimedLine3O", "AimedLine3P", "AimedLine3Q", "AimedLine3R"};
  for (const kinds::Kind* kind : aimed::FamilyKinds("AimedLines")) {
    const bool listed = std::find_if(std::begin(unarmed), std::end(unarmed), [&](const char* n) {
                          return std::string(n) == kind->name;
                        }) != std::end(unarmed);
    EXPECT_EQ(kind->spawn == nullptr, listed) << kind->name;
    EXPECT_EQ(kind->pool.count, std::string(kind->name) == "AimedLine3Z" || std::string(kind->name) == "AimedLine3AB"
                                    ? 8
                                    : 5)
        << kind->name;
  }
}

}  // namespace
