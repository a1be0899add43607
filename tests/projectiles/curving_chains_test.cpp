#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "projectiles/core/kind_registry.h"
#include "projectiles/families/curving_chains/curving_chains.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/projectiles/shot_fixture.h"

namespace {

constexpr double PiD = 3.14159265358979323846;
constexpr int Length = 7;

float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }

// A chain as the registry gives it.
struct Chain {
  const kinds::Kind* kind;
  ChainShotRecord* pool;

  explicit Chain(const char* name) : kind(kinds::FindKind(name)) {
    EXPECT_NE(kind, nullptr) << name;
    pool = static_cast<ChainShotRecord*>(kind->pool.address);
  }
  void Spawn() const { kind->spawn(); }
  void Move() const { kind->move(); }
  void Draw() const { kind->draw(); }
  ChainShotRecord& operator[](int i) const { return pool[i]; }
  int ActiveCount() const {
    int n = 0;
    for (int i = 0; i < Length; ++i) n += pool[i].Active != 0;
    return n;
  }
};

// The direction of a step on the screen, in degrees: 0 right, 90 down.
double ScreenDegrees(float dx, float dy) { return std::atan2(dy, dx) * 180.0 / PiD; }

class CurvingChainTest : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    PlaceBosses();
  }
  // Half pixels, so every spawn point is exact in float.
  static void PlaceBosses() {
    for (BossRecord* boss : {&Boss2, &Boss3}) {
      boss->x = static_cast<float>(layout::X0) + 20.5f;
      boss->y = 40.25f;
    }
  }
};

// All seven start on one point of the boss as it stands when the spawner
// runs, with their own speeds, the tail slowest and the head fastest; the
// B-type kinds leave right and down at 36 degrees, the A-type kinds left and
// down.
TEST_F(CurvingChainTest, ASpawnArmsTheWholeChainOnItsPointOfTheBoss) {
  struct Case {
    const char* name;
    const BossRecord* boss;
    float dx, dy;    // the spawn point from the boss's corner
    double heading;  // of the first frame's step, screen degrees
  };
  const Case cases[] = {
      {"CurvingChain2A", &Boss2, 185.0f, 30.0f, 144.0}, {"CurvingChain2B", &Boss2, 285.0f, 30.0f, 36.0},
      {"CurvingChain3A", &Boss3, 205.0f, 30.0f, 144.0}, {"CurvingChain3B", &Boss3, 205.0f, 30.0f, 36.0},
      {"CurvingChain3C", &Boss3, 165.0f, 20.0f, 144.0}, {"CurvingChain3D", &Boss3, 245.0f, 20.0f, 36.0},
  };
  const float speeds[Length] = {163, 171, 178, 184, 188, 191, 193};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetObjectPools();
    PlaceBosses();
    const Chain chain(c.name);
    chain.Spawn();
    for (int i = 0; i < Length; ++i) {
      SCOPED_TRACE(i);
      const ChainShotRecord& r = chain[i];
      EXPECT_EQ(r.Active, 1);
      EXPECT_EQ(r.x, c.boss->x + c.dx);
      EXPECT_EQ(r.y, c.boss->y + c.dy);
      EXPECT_EQ(r.Speed, speeds[i]);
      EXPECT_EQ(r.TurnTimer, 0.0f);
      EXPECT_EQ(r.DriftX, 0.0f);
      EXPECT_EQ(r.DriftY, 0.0f);
    }
    const float x0 = chain[6].x, y0 = chain[6].y;
    chain.Move();
    EXPECT_NEAR(ScreenDegrees(chain[6].x - x0, chain[6].y - y0), c.heading, 5e-3);
    EXPECT_NEAR(std::hypot(chain[6].x - x0, chain[6].y - y0), 193.0 / 60.0, 2e-4);
  }
}

// Records in flight are left alone, and so are the speeds, unless the call
// arms a record: then all seven get theirs again.
TEST_F(CurvingChainTest, OnlyACallThatArmsRewritesTheSpeeds) {
  const Chain chain("CurvingChain2B");
  chain.Spawn();
  for (int f = 0; f < 5; ++f) chain.Move();
  const std::vector<ChainShotRecord> flying(chain.pool, chain.pool + Length);
  chain[3].Speed = 1.0f;
  Boss2.x = Boss2.x + 50.0f;
  chain.Spawn();
  EXPECT_EQ(chain[3].Speed, 1.0f);
  EXPECT_EQ(chain[0].x, flying[0].x);

  chain[5].Active = 0;
  chain.Spawn();
  EXPECT_EQ(chain[3].Speed, 184.0f);
  EXPECT_EQ(chain[3].x, flying[3].x) << "only the idle record is armed";
  EXPECT_EQ(chain[5].Active, 1);
  EXPECT_EQ(chain[5].x, Boss2.x + 285.0f);
  EXPECT_EQ(chain[5].TurnTimer, 0.0f);
}

// At 0.05 s a frame the turn timer goes up by exactly 1: the heading turns
// in each of the first 17 frames, the 17th included, and the timer is then
// pinned at 18.
TEST_F(CurvingChainTest, TheHeadingTurnsEachFrameUntilTheTimerReachesSeventeen) {
  FrameDelta = 0.05f;
  struct Case {
    const char* name;
    double turn;  // per frame, radians
  };
  const Case cases[] = {{"CurvingChain2B", PiD / 140.0}, {"CurvingChain3C", -PiD / 160.0}};
  Boss2.x = static_cast<float>(layout::X0) - 200.0f;  // room to fly right for a second
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Chain chain(c.name);
    chain.Spawn();
    const float start = chain[0].Angle;
    for (int frame = 1; frame <= 20; ++frame) {
      SCOPED_TRACE(frame);
      const std::vector<ChainShotRecord> before(chain.pool, chain.pool + Length);
      chain.Move();
      for (int i = 0; i < Length; ++i) {
        ASSERT_EQ(chain[i].Angle, chain[0].Angle) << "one heading for the chain";
        const float step = chain[i].Angle - before[i].Angle;
        if (frame <= 17) {
          EXPECT_NEAR(step, c.turn, 1e-6);
        } else {
          EXPECT_EQ(step, 0.0f);
        }
        EXPECT_EQ(chain[i].TurnTimer, frame < 17 ? static_cast<float>(frame) : 18.0f);
      }
    }
    EXPECT_NEAR(chain[0].Angle - start, 17 * c.turn, 1e-5);
  }
}

// A timer that passes 17 without landing on it turns no more.
TEST_F(CurvingChainTest, ATimerThatStepsOverSeventeenDoesNotTurn) {
  FrameDelta = 0.05f;
  const Chain chain("CurvingChain3B");
  chain.Spawn();
  chain[2].TurnTimer = 16.5f;
  const float angle = chain[2].Angle;
  chain.Move();
  EXPECT_EQ(chain[2].Angle, angle);
  EXPECT_EQ(chain[2].TurnTimer, 18.0f);
}

// The turn is counted in frames and the turning time is fixed: at 60 frames
// a second a pi/140 chain swings through about 65 degrees and a pi/160 one
// through about 57, the A-type kinds the other way round; at 30 frames a
// second the swing is half as wide.
TEST_F(CurvingChainTest, TheSwingFollowsTheFrameRate) {
  struct Case {
    const char* name;
    int fps;
    double degrees;
  };
  const Case cases[] = {{"CurvingChain2A", 60, -65.6}, {"CurvingChain2B", 60, 65.6}, {"CurvingChain3A", 60, -65.6},
                        {"CurvingChain3B", 60, 65.6},  {"CurvingChain3C", 60, -57.4}, {"CurvingChain3D", 60, 57.4},
                        {"CurvingChain3A", 30, -32.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.fps);
    ResetObjectPools();
    Boss2.x = static_cast<float>(layout::X0) - 60.0f;  // every chain a second's flight from the sides
    Boss3.x = static_cast<float>(layout::X0) - 30.0f;
    Boss2.y = Boss3.y = 40.0f;
    FrameDelta = 1.0f / static_cast<float>(c.fps);
    const Chain chain(c.name);
    chain.Spawn();
    const float start = chain[0].Angle;
    for (int frame = 0; frame < c.fps; ++frame) chain.Move();
    ASSERT_EQ(chain.ActiveCount(), Length);
    EXPECT_NEAR((chain[0].Angle - start) * 180.0 / PiD, c.degrees, 1.3);
  }
}

// With no speed the drift shows alone: nothing in the first frame, then each
// frame 16 - 7i pixels a second, off y, and on x added (B) or taken (A).
TEST_F(CurvingChainTest, TheDriftIsAppliedFromTheSecondFrame) {
  FrameDelta = 0.5f;
  for (const auto& [name, sense] : {std::pair{"CurvingChain2B", 1.0f}, std::pair{"CurvingChain2A", -1.0f}}) {
    SCOPED_TRACE(name);
    const Chain chain(name);
    chain.Spawn();
    for (int i = 0; i < Length; ++i) chain[i].Speed = 0.0f;
    const float x0 = chain[0].x, y0 = chain[0].y;
    chain.Move();
    for (int i = 0; i < Length; ++i) {
      EXPECT_EQ(chain[i].x, x0) << i;
      EXPECT_EQ(chain[i].y, y0) << i;
    }
    for (int frame = 2; frame <= 3; ++frame) {
      chain.Move();
      for (int i = 0; i < Length; ++i) {
        const float rate = static_cast<float>(16 - 7 * i);
        EXPECT_EQ(chain[i].x, x0 + sense * rate * 0.5f * static_cast<float>(frame - 1)) << i;
        EXPECT_EQ(chain[i].y, y0 - rate * 0.5f * static_cast<float>(frame - 1)) << i;
      }
    }
  }
}

// Each pair opens into a symmetric V about the middle of its two spawn
// points (3A and 3B leave the same point): the same height at every frame,
// as far to the left as the other is to the right, and gone in the same
// frame when the V is centred on the screen box.
TEST_F(CurvingChainTest, EachPairOpensIntoASymmetricV) {
  FrameDelta = 1.0f / 60.0f;
  const std::pair<const char*, const char*> pairs[] = {
      {"CurvingChain2A", "CurvingChain2B"}, {"CurvingChain3A", "CurvingChain3B"}, {"CurvingChain3C", "CurvingChain3D"}};
  for (const auto& [leftName, rightName] : pairs) {
    SCOPED_TRACE(leftName);
    const Chain left(leftName), right(rightName);
    left.Spawn();
    right.Spawn();
    // The boss moved so that the axis halves the screen box (-30 to W).
    const float shift = static_cast<float>(layout::W - 30) / 2.0f - (left[0].x + right[0].x) / 2.0f;
    Boss2.x = Boss2.x + shift;
    Boss3.x = Boss3.x + shift;
    for (int i = 0; i < Length; ++i) left[i].Active = right[i].Active = 0;
    left.Spawn();
    right.Spawn();
    const float axis = (left[0].x + right[0].x) / 2.0f;
    ASSERT_EQ(axis, static_cast<float>(layout::W - 30) / 2.0f);
    int frames = 0;
    while (left.ActiveCount() != 0 && frames < 600) {
      left.Move();
      right.Move();
      ++frames;
      for (int i = 0; i < Length; ++i) {
        ASSERT_EQ(left[i].Active, right[i].Active) << "frame " << frames;
        ASSERT_EQ(left[i].y, right[i].y) << "frame " << frames << ", record " << i;
        ASSERT_NEAR(axis - left[i].x, right[i].x - axis, 1e-2) << "frame " << frames << ", record " << i;
      }
    }
    EXPECT_EQ(left.ActiveCount(), 0);
    EXPECT_EQ(right.ActiveCount(), 0);
    EXPECT_GT(frames, 60);
  }
}

// The tail decides: while record 0 lies in the box (-30 to W, -30 to H, the
// bounds inside) the chain flies on; once it is out, all seven go idle where
// they stand, with the start heading and no timer or drift.
TEST_F(CurvingChainTest, TheTailLeavingTheBoxRetiresTheChainWhereItStands) {
  FrameDelta = 0.0f;
  PlayerY = 10.0f;  // away from every case
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  struct Case {
    const char* what;
    float x, y;
    bool retires;
  };
  const Case cases[] = {
      {"x = -30", -30.0f, 200.0f, false}, {"left of -30", Below(-30.0f), 200.0f, true},
      {"x = W", w, 200.0f, false},        {"right of W", Above(w), 200.0f, true},
      {"y = -30", 200.0f, -30.0f, false}, {"above -30", 200.0f, Below(-30.0f), true},
      {"y = H", 200.0f, h, false},        {"below H", 200.0f, Above(h), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Chain chain("CurvingChain3D");
    chain.Spawn();
    for (int i = 0; i < Length; ++i) {
      chain[i].x = 100.0f + 10.0f * static_cast<float>(i);
      chain[i].y = 250.0f;
      chain[i].TurnTimer = 18.0f;
      chain[i].DriftX = 3.0f;
      chain[i].Angle = 1.0f;
    }
    chain[0].x = c.x;
    chain[0].y = c.y;
    chain.Move();
    EXPECT_EQ(chain.ActiveCount(), c.retires ? 0 : Length);
    for (int i = 0; i < Length; ++i) {
      EXPECT_EQ(chain[i].x, i == 0 ? c.x : 100.0f + 10.0f * static_cast<float>(i)) << i;
      if (!c.retires) continue;
      EXPECT_EQ(chain[i].Angle, static_cast<float>(PiD / 5.0)) << i;
      EXPECT_EQ(chain[i].TurnTimer, 0.0f) << i;
      EXPECT_EQ(chain[i].DriftX, 0.0f) << i;
      EXPECT_EQ(chain[i].DriftY, 0.0f) << i;
    }
    for (int i = 0; i < Length; ++i) chain[i].Active = 0;  // a fresh chain for the next case
  }
}

// Heading straight down, the head and body pass the bottom first; the chain
// keeps flying until the tail passes it too.
TEST_F(CurvingChainTest, AChainWhoseHeadHasLeftStaysActiveUntilItsTailLeaves) {
  FrameDelta = 1.0f / 60.0f;
  const Chain chain("CurvingChain2B");
  chain.Spawn();
  for (int i = 0; i < Length; ++i) {
    chain[i].Angle = static_cast<float>(PiD / 2.0);
    chain[i].TurnTimer = 18.0f;
  }
  int frames = 0;
  while (chain[0].y <= static_cast<float>(layout::H) && frames < 600) {
    chain.Move();
    ++frames;
    if (chain[6].y > static_cast<float>(layout::H) && chain[0].y <= static_cast<float>(layout::H)) {
      ASSERT_EQ(chain.ActiveCount(), Length) << "frame " << frames;
    }
  }
  EXPECT_EQ(chain.ActiveCount(), 0);
  EXPECT_GT(chain[6].y, chain[0].y + 20.0f) << "the head went first";
}

// A spawn point below the screen: the mover retires the chain in the same
// frame, and the spawner's next call arms it again.
TEST_F(CurvingChainTest, AChainArmedOffTheScreenGoesIdleAtOnceAndIsArmedAgain) {
  Boss3.y = static_cast<float>(layout::H);
  const Chain chain("CurvingChain3A");
  chain.Spawn();
  EXPECT_EQ(chain.ActiveCount(), Length);
  chain.Move();
  EXPECT_EQ(chain.ActiveCount(), 0);
  chain.Spawn();
  EXPECT_EQ(chain.ActiveCount(), Length);
  EXPECT_EQ(chain[4].y, static_cast<float>(layout::H) + 30.0f);
}

// The box is [0, 30] x [10, 30] from the ship's corner, every record is
// tested, idle ones too, and the first hit ends the testing. A hit leaves the
// chain flying.
TEST_F(CurvingChainTest, EveryRecordIsTestedOnTheBoxAndTheFirstHitEndsIt) {
  FrameDelta = 0.0f;
  // The ship's corner plus (dx, dy), nudged to the next float down (-1) or up (+1).
  struct Case {
    float dx;
    int nudgeX;
    float dy;
    int nudgeY;
    bool hits;
  };
  const Case cases[] = {{0.0f, 0, 10.0f, 0, true},   {30.0f, 0, 30.0f, 0, true},  {0.0f, -1, 20.0f, 0, false},
                        {30.0f, +1, 20.0f, 0, false}, {15.0f, 0, 10.0f, -1, false}, {15.0f, 0, 30.0f, +1, false}};
  auto nudged = [](float v, int nudge) { return nudge < 0 ? Below(v) : nudge > 0 ? Above(v) : v; };
  for (int active : {1, 0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.dx);
      SCOPED_TRACE(c.dy);
      SCOPED_TRACE(active);
      PlayerAlive = 1;
      const Chain chain("CurvingChain2A");
      chain.Spawn();
      for (int i = 0; i < Length; ++i) {
        chain[i].x = PlayerX + 100.0f;
        chain[i].TurnTimer = 18.0f;
        chain[i].Active = active;
      }
      chain[0].x = PlayerX - 100.0f;  // inside the box, well away from the ship
      chain[0].y = PlayerY;
      chain[3].x = nudged(PlayerX + c.dx, c.nudgeX);
      chain[3].y = nudged(PlayerY + c.dy, c.nudgeY);
      chain.Move();
      EXPECT_EQ(PlayerAlive, c.hits ? 0 : 1);
      EXPECT_EQ(chain[3].Active, active) << "a hit changes nothing in the record";
    }
  }
}

TEST_F(CurvingChainTest, WithTheShipAlreadyHitNothingIsTested) {
  PlayerAlive = 0;
  const Chain chain("CurvingChain3C");
  chain.Spawn();
  chain[0].x = PlayerX + 10.0f;
  chain[0].y = PlayerY + 20.0f;
  chain.Move();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(chain.ActiveCount(), Length);
}

// Active body records with the body sprite, the head with its own, idle
// records not at all.
TEST_F(CurvingChainTest, TheBodyAndTheHeadAreDrawnWithTheirOwnSprites) {
  const std::uint32_t body = 0x2080c0, head = 0xc04020;
  struct Case {
    const char* name;
    int* bodySprite;
    int* headSprite;
  };
  const Case cases[] = {{"CurvingChain2A", &ImgVal3017a, &ImgVal3015a}, {"CurvingChain2B", &ImgVal3018a, &ImgVal3016a},
                        {"CurvingChain3A", &ImgVal3017a, &ImgVal3015a}, {"CurvingChain3B", &ImgVal3018a, &ImgVal3016a},
                        {"CurvingChain3C", &ImgVal3017a, &ImgVal3015a}, {"CurvingChain3D", &ImgVal3018a, &ImgVal3016a}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImgVal3015a = ImgVal3016a = ImgVal3017a = ImgVal3018a = DrawTest::MakeObject(30, 30, 0x404040);
    *c.bodySprite = DrawTest::MakeObject(40, 40, body);
    *c.headSprite = DrawTest::MakeObject(40, 40, head);
    oxDraw::ClearScreen();
    const Chain chain(c.name);
    chain.Spawn();
    for (int i = 0; i < Length; ++i) {
      chain[i].x = static_cast<float>(layout::X0) + 5.9f + 45.0f * static_cast<float>(i);
      chain[i].y = 100.7f;
    }
    chain[2].Active = 0;
    chain.Draw();
    for (int i = 0; i < Length; ++i) {
      SCOPED_TRACE(i);
      const int left = layout::X0 + 5 + 45 * i;
      const std::uint32_t expected = i == 2 ? 0u : i == 6 ? head : body;
      EXPECT_EQ(DrawTest::BackPixel(left, 100), expected);
      EXPECT_EQ(DrawTest::BackPixel(left + 29, 129), expected);
      EXPECT_EQ(DrawTest::BackPixel(left + 30, 115), 0u) << "a 30-pixel cell";
      EXPECT_EQ(DrawTest::BackPixel(left - 1, 115), 0u);
    }
  }
}

}  // namespace
