#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "projectiles/core/kind_registry.h"
#include "projectiles/families/curving_streams/curving_streams.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/projectiles/shot_fixture.h"
#include "tests/support/blit_recorder.h"

namespace {

// A stream as the registry gives it.
struct Stream {
  const kinds::Kind* kind;
  RayShotRecord* pool;
  int* clock;

  explicit Stream(const char* name) : kind(kinds::FindKind(name)) {
    EXPECT_NE(kind, nullptr) << name;
    pool = static_cast<RayShotRecord*>(kind->pool.address);
    clock = static_cast<int*>(kind->clock.address);
  }
  void Spawn() const { kind->spawn(); }
  void Arm(int k) const { kind->arm.withOne(k); }
  void Move() const { kind->move(); }
  void Draw() const { kind->draw(); }
  int ActiveCount() const {
    int n = 0;
    for (int i = 0; i < kind->pool.count; ++i) n += pool[i].Active != 0;
    return n;
  }
};

class CurvingStreamTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    PlaceBoss(static_cast<float>(layout::X0) + 10.0f, 20.0f);
  }
  static void PlaceBoss(float x, float y) {
    Boss3.x = x;
    Boss3.y = y;
  }
};

// Each call advances the clock; the 3rd, 6th, ... 147th fire records 1 to 49,
// the 150th call starts again from 0, and record 0 is never fired. A record
// still in flight when its turn comes round is skipped.
TEST_F(CurvingStreamTest, TheSpawnerFiresEveryThirdCallRecordsOneToFortyNine) {
  for (const char* name : {"CurvingStream3A", "CurvingStream3D", "CurvingStream3F"}) {
    SCOPED_TRACE(name);
    ResetObjectPools();
    const Stream s(name);
    for (int call = 1; call <= 150; ++call) {
      std::vector<int> before;
      for (int i = 0; i < 50; ++i) before.push_back(s.pool[i].Active);
      s.Spawn();
      std::vector<int> fired;
      for (int i = 0; i < 50; ++i) {
        if (before[i] == 0 && s.pool[i].Active != 0) fired.push_back(i);
      }
      const std::vector<int> expected =
          call % 3 == 0 && call <= 147 ? std::vector<int>{call / 3} : std::vector<int>{};
      ASSERT_EQ(fired, expected) << "call " << call;
      ASSERT_EQ(*s.clock, call == 150 ? 0 : call);
    }
    EXPECT_EQ(s.ActiveCount(), 49);
    EXPECT_EQ(s.pool[0].Active, 0);

    // The next cycle: only the records that have gone idle fire again.
    s.pool[2].Active = 0;
    s.pool[2].x = -7;
    for (int call = 1; call <= 6; ++call) s.Spawn();
    EXPECT_EQ(s.pool[2].Active, 1);
    EXPECT_NE(s.pool[2].x, -7) << "armed again at the boss";
    EXPECT_EQ(*s.clock, 6);
  }
}

// The boss's corner is truncated towards zero before the offset is added,
// and every stream's rays start centred on one of the boss's two guns: the
// left-hand kinds on the left gun, their mirror kinds on the right, the big
// rays of E and F twenty pixels higher.
TEST_F(CurvingStreamTest, RaysStartCentredOnTheGunsOfTheTruncatedBoss) {
  ImgRay4 = MakeStrip(30, 30, 2);
  ImgRay5 = MakeStrip(40, 40, 2);
  ImgRay6 = MakeStrip(50, 50, 2);
  struct Case {
    const char* name;
    int cell;
    int centreX, centreY;  // from the boss's truncated corner
  };
  const Case cases[] = {
      {"CurvingStream3A", 30, 150, 150}, {"CurvingStream3B", 30, 290, 150}, {"CurvingStream3C", 40, 150, 150},
      {"CurvingStream3D", 40, 290, 150}, {"CurvingStream3E", 50, 150, 130}, {"CurvingStream3F", 50, 290, 130},
  };
  const std::pair<float, float> bosses[] = {{-0.5f, -20.9f}, {static_cast<float>(layout::X0) + 30.7f, 60.2f}};
  for (const auto& [bossX, bossY] : bosses) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(bossX);
      ResetObjectPools();
      PlaceBoss(bossX, bossY);
      const Stream s(c.name);
      s.Arm(7);
      const RayShotRecord& r = s.pool[7];
      ASSERT_EQ(r.Active, 1);
      EXPECT_EQ(r.PathTimer, 0.0f);
      const int cornerX = static_cast<int>(bossX), cornerY = static_cast<int>(bossY);
      EXPECT_EQ(r.x + c.cell / 2, cornerX + c.centreX);
      EXPECT_EQ(r.y + c.cell / 2, cornerY + c.centreY);
      if (bossX < static_cast<float>(layout::X0)) continue;  // partly left of the play field

      oxDraw::ClearScreen();
      s.Draw();
      const Ink ink = InkOnScreen();
      EXPECT_EQ(ink.left, r.x);
      EXPECT_EQ(ink.top, r.y);
      EXPECT_EQ(ink.pixels, c.cell * c.cell) << "one cell of the sprite";
      EXPECT_EQ(CellOfColour(ink.colour), 0);
    }
  }
  EXPECT_EQ(static_cast<int>(-0.5f), 0) << "a boss at x -0.5 gives the offset alone";
}

TEST_F(CurvingStreamTest, ArmingLeavesAnActiveRecordAloneAndIgnoresIndicesOutsideThePool) {
  const Stream s("CurvingStream3B");
  s.pool[4] = {11, 12, 5.5f, 1};
  s.Arm(4);
  EXPECT_EQ(s.pool[4].x, 11);
  EXPECT_EQ(s.pool[4].y, 12);
  EXPECT_EQ(s.pool[4].PathTimer, 5.5f);
  const std::vector<RayShotRecord> before(s.pool, s.pool + 50);
  s.Arm(-1);
  s.Arm(50);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(s.pool[i].Active, before[i].Active) << i;
}

// At a frame delta of 0.05 the timer of a 20-per-second kind lands on 1, 2,
// 3, ..., so every window is met frame by frame: six frames of sliding left,
// the bend down, and from 22 on three right and six down until the ray
// passes the bottom. The mirrored kind draws the same hook the other way.
TEST_F(CurvingStreamTest, ARayFollowsItsHookFrameByFrameToTheBottom) {
  FrameDelta = 0.05f;
  const std::pair<int, int> hook[] = {
      {-6, 0},    {-12, 0},   {-18, 0},   {-24, 3},   {-30, 6},   {-36, 9},   {-42, 15},  {-48, 21},
      {-54, 27},  {-57, 33},  {-60, 39},  {-63, 45},  {-63, 51},  {-63, 57},  {-63, 63},  {-62, 69},
      {-61, 75},  {-60, 81},  {-58, 87},  {-56, 93},  {-54, 99},  {-51, 105}, {-48, 111}, {-45, 117},
  };
  for (const auto& [name, sense] : {std::pair{"CurvingStream3A", 1}, std::pair{"CurvingStream3B", -1}}) {
    SCOPED_TRACE(name);
    ResetObjectPools();  // which parks the boss as well
    PlaceBoss(static_cast<float>(layout::X0) + 10.0f, 20.0f);
    const Stream s(name);
    s.Arm(1);
    const int x0 = s.pool[1].x, y0 = s.pool[1].y;
    int frame = 0;
    for (const auto& [dx, dy] : hook) {
      s.Move();
      ++frame;
      ASSERT_EQ(s.pool[1].x - x0, sense * dx) << "frame " << frame;
      ASSERT_EQ(s.pool[1].y - y0, dy) << "frame " << frame;
      ASSERT_EQ(s.pool[1].PathTimer, static_cast<float>(frame));
    }
    while (s.pool[1].y + 6 <= layout::H) {
      const int x = s.pool[1].x, y = s.pool[1].y;
      s.Move();
      ++frame;
      ASSERT_EQ(s.pool[1].Active, 1);
      ASSERT_EQ(s.pool[1].x - x, sense * 3);
      ASSERT_EQ(s.pool[1].y - y, 6);
    }
    const int x = s.pool[1].x, y = s.pool[1].y;
    s.Move();
    EXPECT_EQ(s.pool[1].Active, 0) << "below the screen after frame " << frame + 1;
    EXPECT_EQ(s.pool[1].PathTimer, 0.0f);
    EXPECT_EQ(s.pool[1].x, x + sense * 3) << "it stays where it went idle";
    EXPECT_EQ(s.pool[1].y, y + 6);
    EXPECT_GT(s.pool[1].y, layout::H);
    s.Move();
    EXPECT_EQ(s.pool[1].y, y + 6) << "idle records are not moved";
  }
}

// At 60 frames a second, for each mirrored pair: the same fall, the sideways
// steps the other way, and the same frame to go below the screen.
TEST_F(CurvingStreamTest, EachRightHandKindIsItsPartnersMirrorImage) {
  FrameDelta = 1.0f / 60.0f;
  const std::pair<const char*, const char*> pairs[] = {
      {"CurvingStream3A", "CurvingStream3B"}, {"CurvingStream3C", "CurvingStream3D"},
      {"CurvingStream3E", "CurvingStream3F"}};
  for (const auto& [leftName, rightName] : pairs) {
    SCOPED_TRACE(leftName);
    const Stream left(leftName), right(rightName);
    left.Arm(10);
    right.Arm(10);
    const RayShotRecord &l = left.pool[10], &r = right.pool[10];
    const int lx = l.x, rx = r.x;
    int frames = 0, sideways = 0;
    while (l.Active != 0 && frames < 1000) {
      left.Move();
      right.Move();
      ++frames;
      ASSERT_EQ(l.x - lx, -(r.x - rx)) << "frame " << frames;
      ASSERT_EQ(l.y, r.y) << "frame " << frames;
      ASSERT_EQ(l.Active, r.Active) << "frame " << frames;
      sideways = std::max(sideways, lx - l.x);
    }
    EXPECT_EQ(l.Active, 0);
    EXPECT_GT(sideways, 40) << "the hook first slides out to the left";
    EXPECT_GT(l.x, lx - sideways) << "and drifts back as it falls";
  }
}

// At 60 frames a second a 20-per-second ray spends about 9 frames in the
// first window, some 54 pixels sideways, and then stands still for two or
// three frames in each gap between windows.
TEST_F(CurvingStreamTest, AtSixtyFramesTheFirstLegIsAboutNineFramesAndEachGapTwoOrThree) {
  FrameDelta = 1.0f / 60.0f;
  const Stream s("CurvingStream3A");
  s.Arm(1);
  const RayShotRecord& r = s.pool[1];
  std::vector<std::pair<int, int>> steps;
  while (r.PathTimer < 22.0f) {
    const int x = r.x, y = r.y;
    s.Move();
    steps.emplace_back(r.x - x, r.y - y);
  }
  std::size_t first = 0;
  while (first < steps.size() && steps[first] == std::pair{-6, 0}) ++first;
  EXPECT_GE(first, 8u);
  EXPECT_LE(first, 9u);
  int still = 0, gaps = 0;
  for (std::size_t i = first; i <= steps.size(); ++i) {
    if (i < steps.size() && steps[i] == std::pair{0, 0}) {
      ++still;
      continue;
    }
    if (still == 0) continue;
    ++gaps;
    EXPECT_GE(still, 2) << "gap " << gaps;
    EXPECT_LE(still, 3) << "gap " << gaps;
    still = 0;
  }
  EXPECT_EQ(gaps, 7) << "between the eight windows up to 22";
}

// At 0.025 s a frame the timer goes up by halves: at 3.5 it lies between the
// first two windows and the ray stands still for that frame.
TEST_F(CurvingStreamTest, ARayStandsStillWhileItsTimerIsBetweenTwoWindows) {
  FrameDelta = 0.025f;
  const Stream s("CurvingStream3A");
  s.Arm(1);
  const int x0 = s.pool[1].x, y0 = s.pool[1].y;
  for (int frame = 1; frame <= 6; ++frame) s.Move();
  EXPECT_EQ(s.pool[1].PathTimer, 3.0f);
  EXPECT_EQ(s.pool[1].x, x0 - 36);
  s.Move();
  EXPECT_EQ(s.pool[1].PathTimer, 3.5f);
  EXPECT_EQ(s.pool[1].x, x0 - 36);
  EXPECT_EQ(s.pool[1].y, y0);
  s.Move();
  EXPECT_EQ(s.pool[1].x, x0 - 42);
  EXPECT_EQ(s.pool[1].y, y0 + 3);
}

// Past its last window a ray stops where it is and stays in flight; the
// small rays' last window ends at 250, the big ones' at 280.
TEST_F(CurvingStreamTest, PastItsLastWindowARayNoLongerMoves) {
  FrameDelta = 0.0125f;  // the 20-per-second timer by a quarter, the 40-per-second one by a half
  struct Case {
    const char* name;
    float timer, after;
    int dx, dy;
  };
  const Case cases[] = {
      {"CurvingStream3A", 249.75f, 250.0f, 3, 6},    {"CurvingStream3A", 250.0f, 250.25f, 0, 0},
      {"CurvingStream3B", 250.0f, 250.25f, 0, 0},    {"CurvingStream3C", 249.5f, 249.875f, 5, 6},
      {"CurvingStream3D", 250.0f, 250.375f, 0, 0},   {"CurvingStream3E", 250.0f, 250.5f, 10, 6},
      {"CurvingStream3F", 279.5f, 280.0f, -10, 6},   {"CurvingStream3E", 280.0f, 280.5f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.timer);
    ResetObjectPools();
    const Stream s(c.name);
    s.pool[3] = {200, 100, c.timer, 1};
    s.Move();
    EXPECT_EQ(s.pool[3].x, 200 + c.dx);
    EXPECT_EQ(s.pool[3].y, 100 + c.dy);
    EXPECT_EQ(s.pool[3].Active, 1);
    EXPECT_EQ(s.pool[3].PathTimer, c.after);
  }
}

// The steps are per frame: with no time passing the timer stays at 0 and the
// ray still slides six pixels a frame.
TEST_F(CurvingStreamTest, ARayMovesEvenInAFrameWithoutTime) {
  FrameDelta = 0.0f;
  const Stream s("CurvingStream3E");
  s.Arm(9);
  const int x0 = s.pool[9].x, y0 = s.pool[9].y;
  for (int frame = 0; frame < 4; ++frame) s.Move();
  EXPECT_EQ(s.pool[9].x, x0 - 24);
  EXPECT_EQ(s.pool[9].y, y0);
  EXPECT_EQ(s.pool[9].PathTimer, 0.0f);
}

// Only the bottom retires a ray: y = H is still on the screen, H + 1 is not.
// Nothing tests x.
TEST_F(CurvingStreamTest, OnlyPassingTheBottomRetiresARay) {
  FrameDelta = 0.05f;
  struct Case {
    int x, y;
    bool active;
  };
  const Case cases[] = {
      {100, layout::H - 6, true}, {100, layout::H - 5, false}, {-900, 100, true}, {layout::W + 900, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    const Stream s("CurvingStream3C");
    s.pool[5] = {c.x, c.y, 40.0f, 1};  // in the last window: +5, +6
    s.Move();
    EXPECT_EQ(s.pool[5].Active, c.active ? 1 : 0);
    EXPECT_EQ(s.pool[5].y, c.y + 6);
    EXPECT_EQ(s.pool[5].PathTimer, c.active ? 41.5f : 0.0f);
  }
}

TEST_F(CurvingStreamTest, RaysPassOverTheShipHarmlessly) {
  const Stream s("CurvingStream3A");
  for (int i = 0; i < 50; ++i) {
    s.pool[i] = {static_cast<int>(PlayerX) + i % 7 - 3, static_cast<int>(PlayerY) + i / 7 - 3, 20.0f, 1};
  }
  s.Move();
  EXPECT_EQ(PlayerAlive, 1);
}

TEST_F(CurvingStreamTest, OnlyActiveRaysAreDrawn) {
  ImgRay6 = MakeStrip(50, 50, 1);
  const Stream s("CurvingStream3F");
  s.pool[0] = {layout::X0 + 10, 10, 0.0f, 0};
  s.pool[49] = {layout::X0 + 200, 300, 0.0f, 1};
  s.Draw();
  const Ink ink = InkOnScreen();
  EXPECT_EQ(ink.left, layout::X0 + 200);
  EXPECT_EQ(ink.top, 300);
  EXPECT_EQ(ink.right, layout::X0 + 250);
  EXPECT_EQ(ink.bottom, 350);
  EXPECT_EQ(ink.pixels, 2500);
}

// Each pair of kinds shares its ray sprite: the small ray for A and B, the
// middle one for C and D, the big one for E and F, one whole cell from the
// sprite's corner at the record's position, keyed.
TEST_F(CurvingStreamTest, EachPairDrawsItsRaySpriteAtTheRecord) {
  struct Case {
    const char* name;
    const int* sprite;
    int cell;
  };
  const Case cases[] = {{"CurvingStream3A", &ImgRay4, 30}, {"CurvingStream3B", &ImgRay4, 30},
                        {"CurvingStream3C", &ImgRay5, 40}, {"CurvingStream3D", &ImgRay5, 40},
                        {"CurvingStream3E", &ImgRay6, 50}, {"CurvingStream3F", &ImgRay6, 50}};
  ASSERT_NE(ImgRay4, ImgRay5);
  ASSERT_NE(ImgRay5, ImgRay6);
  ASSERT_NE(ImgRay4, ImgRay6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Stream s(c.name);
    s.pool[17] = {-13, layout::H, 3.0f, 1};
    BlitRecorder blits;
    s.Draw();
    const std::vector<BlitCall> calls = blits.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, BlitKind::Keyed);
    EXPECT_EQ(calls[0].object, *c.sprite);
    EXPECT_EQ(calls[0].x, -13);
    EXPECT_EQ(calls[0].y, layout::H);
    EXPECT_EQ(calls[0].left, 0);
    EXPECT_EQ(calls[0].top, 0);
    EXPECT_EQ(calls[0].right, c.cell);
    EXPECT_EQ(calls[0].bottom, c.cell);
  }
}

}  // namespace
