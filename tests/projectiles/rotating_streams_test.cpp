#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "projectiles/core/kind_registry.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/families/rotating_streams/rotating_streams.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

constexpr double PiD = 3.14159265358979323846;

float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }

// A stream as the registry gives it.
struct Stream {
  const kinds::Kind* kind;
  FanShotRecord* pool;
  int* clock;

  explicit Stream(const std::string& name) : kind(kinds::FindKind(name)) {
    EXPECT_NE(kind, nullptr) << name;
    pool = static_cast<FanShotRecord*>(kind->pool.address);
    clock = static_cast<int*>(kind->clock.address);
  }
  int count() const { return kind->pool.count; }
  void Spawn() const { kind->spawn(); }
  void Arm(int slot, int step) const { kind->arm.withTwo(slot, step); }
  void Move() const { kind->move(); }
  void Draw() const { kind->draw(); }
  FanShotRecord& operator[](int i) const { return pool[i]; }
  std::vector<int> Active() const {
    std::vector<int> active;
    for (int i = 0; i < count(); ++i) {
      if (pool[i].Active != 0) active.push_back(i);
    }
    return active;
  }
};

const char* const ArmedKinds[] = {"RotatingStream1G", "RotatingStream1H", "RotatingStream1I",
                                  "RotatingStream1J", "RotatingStream1K", "RotatingStream1L"};

// The screen direction of a record's step in one frame, in degrees from 0
// (right) through 90 (down), within (-180, 180].
double StepDirection(const Stream& s, int k) {
  const float x = s[k].x, y = s[k].y;
  s.Move();
  return std::atan2(s[k].y - y, s[k].x - x) * 180.0 / PiD;
}

double Normalised(double degrees) {
  while (degrees > 180.0) degrees -= 360.0;
  while (degrees <= -180.0) degrees += 360.0;
  return degrees;
}

class RotatingStreamTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    PlaceBoss();
  }
  // Every emitter on the play field.
  static void PlaceBoss() {
    Boss1.x = static_cast<float>(layout::X0) - 60.0f;
    Boss1.y = 50.0f;
  }
};

// With Boss1 at (100, 50), record 0 of 1I starts at (220, 180) and flies left
// at 110 pixels a second, record 0 of 1J at (400, 180) and flies right; each
// on the 10th call of its spawner after a reset. Where the screen is only 360
// wide, 1J's shot is past W and parked by its first move.
TEST_F(RotatingStreamTest, TheFirstShotsOfTheOuterPairLeaveTheirEmittersLeftAndRight) {
  FrameDelta = 0.1f;
  Boss1.x = 100.0f;
  Boss1.y = 50.0f;
  struct Case {
    const char* name;
    float x, dx;
  };
  for (const Case& c : {Case{"RotatingStream1I", 220.0f, -11.0f}, Case{"RotatingStream1J", 400.0f, 11.0f}}) {
    SCOPED_TRACE(c.name);
    const Stream s(c.name);
    for (int call = 1; call <= 9; ++call) s.Spawn();
    EXPECT_TRUE(s.Active().empty());
    s.Spawn();
    EXPECT_EQ(s.Active(), std::vector<int>{0});
    EXPECT_EQ(s[0].x, c.x);
    EXPECT_EQ(s[0].y, 180.0f);
    EXPECT_EQ(s[0].Speed, 110.0f);
    s.Move();
    const bool offScreen = c.x + c.dx > static_cast<float>(layout::W);
    EXPECT_EQ(s[0].x, offScreen ? ParkX : c.x + c.dx);
    EXPECT_EQ(s[0].y, offScreen ? ParkY : 180.0f);
  }
}

// One shot every 10 calls, records 0 to 34 in turn; after the 359th call the
// next takes the clock from 360 back to 10 and fires record 0 again, still 10
// calls after record 34. Record 35 never fires.
TEST_F(RotatingStreamTest, TheClockFiresEveryTenthCallAndWrapsToKeepTheSpacing) {
  for (const char* name : ArmedKinds) {
    SCOPED_TRACE(name);
    ResetObjectPools();
    const Stream s(name);
    const bool reverse = s.kind->name[15] == 'G' || s.kind->name[15] == 'I' || s.kind->name[15] == 'L';
    int lastFiredAt = 0;
    int fired = 0;
    for (int call = 1; call <= 1100; ++call) {
      s.Spawn();
      ASSERT_LT(*s.clock, 360) << "call " << call;
      const std::vector<int> active = s.Active();
      if (active.empty()) continue;
      ASSERT_EQ(active, std::vector<int>{fired % 35}) << "call " << call << " fires the next record in turn";
      ASSERT_EQ(call - lastFiredAt, 10) << "call " << call;
      const int k = fired % 35;
      ASSERT_NEAR(s[k].Angle, (reverse ? -k : k) * PiD / 18.0, 1e-5) << "call " << call << ", the same heading every cycle";
      s[active[0]].Active = 0;  // gone before its next turn
      lastFiredAt = call;
      ++fired;
    }
    EXPECT_EQ(fired, 110);
    EXPECT_EQ(s[35].Active, 0);
    EXPECT_EQ(s[35].x, ParkX);
  }
  const Stream g("RotatingStream1G");
  *g.clock = 359;
  g[0].Active = 0;
  g.Spawn();
  EXPECT_EQ(*g.clock, 10);
  EXPECT_EQ(g[0].Active, 1);
}

// The clock stands still between calls and is cleared only by the reset.
TEST_F(RotatingStreamTest, TheClockCountsCallsOnlyAndTheResetClearsIt) {
  const Stream s("RotatingStream1K");
  for (int call = 0; call < 37; ++call) s.Spawn();
  for (int frame = 0; frame < 100; ++frame) {
    s.Move();
    s.Draw();
  }
  EXPECT_EQ(*s.clock, 37);
  ResetObjectPools();
  EXPECT_EQ(*s.clock, 0);
}

// Record k heads k x 10 degrees: the forward kinds fly at 10k degrees on the
// screen, the reverse kinds at 180 - 10k, so record 0 of G, I and L leaves to
// the left and of H, J and K to the right, record 9 of each falls straight
// down, record 18 goes back the other way and record 27 rises straight up.
TEST_F(RotatingStreamTest, EachRecordFliesItsOwnTenDegreeStepInTheKindsSense) {
  struct Case {
    const char* name;
    bool reverse;
  };
  const Case cases[] = {{"RotatingStream1G", true},  {"RotatingStream1H", false}, {"RotatingStream1I", true},
                        {"RotatingStream1J", false}, {"RotatingStream1K", false}, {"RotatingStream1L", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 0; k < 35; ++k) {
      SCOPED_TRACE(k);
      ResetObjectPools();
      PlaceBoss();
      const Stream s(c.name);
      s.Arm(k, k);
      const double expected = c.reverse ? 180.0 - 10.0 * k : 10.0 * k;
      EXPECT_NEAR(Normalised(StepDirection(s, k) - expected), 0.0, 1e-3);
    }
  }
}

// The heading is the step times pi/18 formed in double: record 18 of a
// reverse kind holds exactly -pi in float and moves right; record 34 is not
// brought back into one turn.
TEST_F(RotatingStreamTest, TheHeadingIsTheStepTimesATenDegreeStepUnreduced) {
  const Stream g("RotatingStream1G");
  g.Arm(18, 18);
  EXPECT_EQ(g[18].Angle, -Pi);
  g.Arm(34, 34);
  EXPECT_FLOAT_EQ(g[34].Angle, static_cast<float>(-34.0 * PiD / 18.0));
  const Stream h("RotatingStream1H");
  h.Arm(34, 34);
  EXPECT_GT(h[34].Angle, 5.9f);
  FrameDelta = 0.5f;
  const float x = g[18].x;
  g.Move();
  EXPECT_EQ(g[18].x, x + 55.0f);
}

// The slot picks the record and the step its heading.
TEST_F(RotatingStreamTest, TheArmRoutineTakesTheRecordAndTheStepApart) {
  const Stream h("RotatingStream1H");
  h.Arm(3, 9);
  ASSERT_EQ(h.Active(), std::vector<int>{3});
  EXPECT_NEAR(StepDirection(h, 3), 90.0, 1e-3);
}

// A shot still in flight when its turn comes is left exactly as it is, and
// slots outside the pool are ignored.
TEST_F(RotatingStreamTest, ARecordStillInFlightIsSkipped) {
  const Stream s("RotatingStream1L");
  s[5] = {3, 0, 77.0f, 88.0f, 1.234f, 50.0f, 1};
  s.Arm(5, 5);
  EXPECT_EQ(s[5].x, 77.0f);
  EXPECT_EQ(s[5].y, 88.0f);
  EXPECT_EQ(s[5].Angle, 1.234f);
  EXPECT_EQ(s[5].Speed, 50.0f);
  s.Arm(-1, 0);
  s.Arm(36, 0);
  EXPECT_EQ(s.Active(), std::vector<int>{5});
}

// In each pair the two records k are mirror images about x = Boss1 x + 210,
// top-left corner for top-left corner.
TEST_F(RotatingStreamTest, ThePairsAreMirrorImagesAboutTheBossesMiddle) {
  FrameDelta = 1.0f / 60.0f;
  const float axis = Boss1.x + 210.0f;
  const std::pair<const char*, const char*> pairs[] = {
      {"RotatingStream1G", "RotatingStream1H"}, {"RotatingStream1I", "RotatingStream1J"},
      {"RotatingStream1L", "RotatingStream1K"}};
  for (const auto& [leftName, rightName] : pairs) {
    SCOPED_TRACE(leftName);
    const Stream left(leftName), right(rightName);
    int compared = 0;
    for (int call = 0; call < 350; ++call) {
      left.Spawn();
      right.Spawn();
      left.Move();
      right.Move();
      for (int k = 0; k < 35; ++k) {
        // The screen box is not symmetric about the axis, so one of the two
        // can be parked first.
        if (left[k].Active == 0 || right[k].Active == 0) continue;
        ++compared;
        ASSERT_NEAR(axis - left[k].x, right[k].x - axis, 1e-2) << "call " << call << ", record " << k;
        ASSERT_NEAR(left[k].y, right[k].y, 1e-2) << "call " << call << ", record " << k;
      }
    }
    EXPECT_GT(compared, 1000);
  }
}

// The box is the whole screen with a margin of 20: a shot that has left the
// play field at its side flies on until it passes x = W or x = -20.
TEST_F(RotatingStreamTest, ShotsAreParkedOnlyOnceTheyLeaveTheScreenBox) {
  FrameDelta = 0.0f;
  PlayerY = 10.0f;
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  struct Case {
    const char* what;
    float x, y;
    bool parked;
  };
  const Case cases[] = {
      {"right of the field", static_cast<float>(layout::X0) + 370.0f, 300.0f, layout::X0 + 370 > layout::W},
      {"x = W", w, 300.0f, false},        {"past W", Above(w), 300.0f, true},
      {"x = -20", -20.0f, 300.0f, false}, {"past -20", Below(-20.0f), 300.0f, true},
      {"y = -20", 50.0f, -20.0f, false},  {"above -20", 50.0f, Below(-20.0f), true},
      {"y = H", 50.0f, h, false},         {"past H", 50.0f, Above(h), true},
  };
  for (const char* name : {"RotatingStream1J", "RotatingStream1A"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(name);
      SCOPED_TRACE(c.what);
      const Stream s(name);
      s[20] = {0, 0, c.x, c.y, 0.0f, 110.0f, 1};
      s.Move();
      EXPECT_EQ(s[20].Active, c.parked ? 0 : 1);
      EXPECT_EQ(s[20].x, c.parked ? ParkX : c.x);
      EXPECT_EQ(s[20].y, c.parked ? ParkY : c.y);
    }
  }
}

// The box is [10, 30] x [20, 30]; only shots in flight are tested, the first
// hit ends the testing and leaves the shot flying.
TEST_F(RotatingStreamTest, ShotsInFlightHitTheShipOnTheirBox) {
  FrameDelta = 0.0f;
  struct Case {
    float x, y;
    bool hits;
  };
  const Case cases[] = {
      {PlayerX + 10.0f, PlayerY + 20.0f, true},         {PlayerX + 30.0f, PlayerY + 30.0f, true},
      {Below(PlayerX + 10.0f), PlayerY + 25.0f, false}, {Above(PlayerX + 30.0f), PlayerY + 25.0f, false},
      {PlayerX + 20.0f, Below(PlayerY + 20.0f), false}, {PlayerX + 20.0f, Above(PlayerY + 30.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x - PlayerX);
    SCOPED_TRACE(c.y - PlayerY);
    PlayerAlive = 1;
    const Stream s("RotatingStream1H");
    s[4] = {0, 0, c.x, c.y, 0.0f, 110.0f, 1};
    s.Move();
    EXPECT_EQ(PlayerAlive, c.hits ? 0 : 1);
    EXPECT_EQ(s[4].Active, 1);
  }
  PlayerAlive = 1;
  const Stream s("RotatingStream1H");
  s[4] = {0, 0, PlayerX + 20.0f, PlayerY + 25.0f, 0.0f, 110.0f, 0};
  s.Move();
  EXPECT_EQ(PlayerAlive, 1) << "an idle record is not tested";
}

// The kinds no script arms still move whatever is in flight in their pools,
// over all 108 records, in their own sense.
TEST_F(RotatingStreamTest, TheUnarmedKindsMoveTheirRecordsInTheirSense) {
  FrameDelta = 0.1f;
  for (const char letter : std::string("ABCDEF")) {
    const std::string name = std::string("RotatingStream1") + letter;
    SCOPED_TRACE(name);
    const Stream s(name);
    EXPECT_EQ(s.count(), 108);
    EXPECT_EQ(s.kind->spawn, nullptr);
    s[107] = {0, 0, 200.0f, 300.0f, 0.0f, 100.0f, 1};
    s.Move();
    const bool reverse = letter == 'A' || letter == 'C' || letter == 'E';
    EXPECT_EQ(s[107].x, reverse ? 190.0f : 210.0f);
  }
}

// Every record is drawn from the strip, parked ones too, and every record's
// cell steps each frame and wraps after 24.
TEST_F(RotatingStreamTest, EveryRecordIsDrawnFromTheStripAndStepsItsCell) {
  ImgVal20241 = MakeStrip(20, 20, 24);
  const Stream s("RotatingStream1G");
  s[3] = {22, 0, static_cast<float>(layout::X0) + 40.6f, 60.9f, 0.0f, 110.0f, 1};
  s[35].Frame = 23;
  for (int frame = 0; frame < 3; ++frame) {
    oxDraw::ClearScreen();
    s.Draw();
    const Ink ink = InkOnScreen();
    EXPECT_EQ(ink.left, layout::X0 + 40);
    EXPECT_EQ(ink.top, 60);
    EXPECT_EQ(ink.right, layout::X0 + 60);
    EXPECT_EQ(ink.bottom, 80);
    EXPECT_EQ(ink.pixels, 400) << "the parked records put nothing on the screen";
    EXPECT_EQ(CellOfColour(ink.colour), (22 + frame) % 24);
  }
  EXPECT_EQ(s[3].Frame, 1);
  EXPECT_EQ(s[35].Frame, 2) << "record 35, never armed, steps too";
}

}  // namespace
