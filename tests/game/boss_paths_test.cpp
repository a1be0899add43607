/*
 * Tests the three boss movers: each call adds ten times FrameDelta to the boss's PathClock and
 * then applies every timetable slice whose range holds the new clock, in table order. A table of
 * single calls sets the clock on slice bounds, inside gaps and at loop points, and checks position
 * and clock afterwards. Longer runs at 60 frames a second follow boss 1 behind its banner, boss
 * 2's banner picture, and boss 3's descent and endlessly looping pattern. Each test boots the
 * program and resets the object pools, so every boss starts parked with its clock at zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/blit_trace.h"
#include "engine/ox_system.h"
#include "game/bosses/bosses.h"
#include "layouts/layout.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/program_fixture.h"

namespace {

// 10 x 0.0625 is exact, so a chosen clock value is met exactly.
constexpr float Dt = 0.0625f;
// One call's clock advance at Dt, 0.625: setting the clock to c - ClockStep makes the mover see
// exactly c.
constexpr float ClockStep = 10.0f * Dt;

class BossPathTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetObjectPools();
  }
};

struct PathCase {
  const char* what;
  void (*move)();
  BossRecord* boss;
  float clock;            // the clock after the mover's addition
  float x, y;             // boss position before, from X0
  float expectedX, expectedY;
  float expectedClock;    // after the mover
};

TEST_F(BossPathTest, EverySliceHoldingTheClockActsInTableOrder) {
  const float x0 = static_cast<float>(layout::X0);
  // Steps are speed x 0.0625: boss 1 descends 80 px/s (5), boss 2 93 px/s (5.8125), boss 3 rises
  // 60 px/s (3.75); loops send the clock from 160 to 138, from 331 to 145 for boss 2 and to 80 for
  // boss 3.
  const PathCase cases[] = {
      {"boss 1 waits above the field", MoveBoss1, &Boss1, 75, 0, 0, -40, -360, 75},
      {"boss 1 descends", MoveBoss1, &Boss1, 100, -40, -100, -40, -95, 100},
      {"boss 1 in the gap after 90", MoveBoss1, &Boss1, 90.5f, 7, 9, 7, 9, 90.5f},
      {"boss 1 rests before its loop point", MoveBoss1, &Boss1, 159.5f, 7, 9, -40, 0, 159.5f},
      {"boss 1 loops at 160", MoveBoss1, &Boss1, 160, 7, 9, -40, 0, 138},
      // On the shared bound 162 both slices act: placed, then moved right.
      {"boss 1 on the bound 162", MoveBoss1, &Boss1, 162, 7, 9, -40 + 5, 0, 138},
      {"boss 1 diagonal", MoveBoss1, &Boss1, 205, 0, 0, 6.25f, 3.125f, 138},
      {"boss 2 waits above the field", MoveBoss2, &Boss2, 75, 0, 0, -70, -400, 75},
      {"boss 2 descends", MoveBoss2, &Boss2, 100, -70, -100, -70, -100 + 5.8125f, 100},
      {"boss 2 back to its rest", MoveBoss2, &Boss2, 245, 3, 4, -70, 0, 245},
      {"boss 2 in the gap after 250", MoveBoss2, &Boss2, 250.5f, 3, 4, 3, 4, 250.5f},
      {"boss 2 sways right", MoveBoss2, &Boss2, 260, 3, 4, 3 + 6.25f, 4, 260},
      {"boss 2 before its loop point", MoveBoss2, &Boss2, 330, 3, 4, 3 + 6.25f, 4, 330},
      {"boss 2 loops at 331", MoveBoss2, &Boss2, 331, 3, 4, 3, 4, 145},
      {"boss 3 waits above the field", MoveBoss3, &Boss3, 15, 0, 0, -40, -480, 15},
      // Moved down, then placed: the place wins.
      {"boss 3 on the bound 75", MoveBoss3, &Boss3, 75, 0, -20, -40, 0, 75},
      {"boss 3 rises", MoveBoss3, &Boss3, 120, -40, 10, -40, 10 - 3.75f, 120},
      {"boss 3 in the gap after 140", MoveBoss3, &Boss3, 140.5f, 3, 4, 3, 4, 140.5f},
      {"boss 3 on the bound 240", MoveBoss3, &Boss3, 240, 20, 20, -40, 0, 240},
      // Placed, then moved: both act in table order.
      {"boss 3 on the bound 250", MoveBoss3, &Boss3, 250, 20, 20, -40 + 9.375f, 0, 250},
      {"boss 3 dives", MoveBoss3, &Boss3, 295, 0, 0, 12.5f, 6.25f, 295},
      {"boss 3 loops at 331", MoveBoss3, &Boss3, 331, 3, 4, 3, 4, 80},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.what);
    FrameDelta = Dt;
    // Preset so that the mover's own addition lands on c.clock.
    c.boss->PathClock = c.clock - ClockStep;
    c.boss->x = x0 + c.x;
    c.boss->y = c.y;
    c.move();
    // Case x values are from X0, so X0 is added back before comparing.
    EXPECT_EQ(c.boss->x, x0 + c.expectedX);
    EXPECT_EQ(c.boss->y, c.expectedY);
    EXPECT_EQ(c.boss->PathClock, c.expectedClock);
  }
}

// The third boss's first slice is open at 0: a clock still at 0 places nothing.
TEST_F(BossPathTest, TheThirdBossStaysParkedWhileItsClockIsZero) {
  // With no time passed the clock stays at 0, outside the first slice; 0.001 s gives a clock of
  // 0.01 and places the boss at (X0 - 40, -480).
  FrameDelta = 0.0f;
  MoveBoss3();
  EXPECT_EQ(Boss3.x, ParkX);
  EXPECT_EQ(Boss3.y, ParkY);
  FrameDelta = 0.001f;
  MoveBoss3();
  EXPECT_EQ(Boss3.x, static_cast<float>(layout::X0 - 40));
  EXPECT_EQ(Boss3.y, -480.0f);
}

// At 60 frames a second from its reset: the banner, then the boss entering
// and settling at (X0 - 40, 0), where the loop keeps it for good.
TEST_F(BossPathTest, TheFirstBossEntersBehindItsBannerAndSettles) {
  const float x0 = static_cast<float>(layout::X0);
  FrameDelta = 1.0f / 60.0f;
  BlitRecorder blits;
  bool bannerSeenRising = false;
  bool bannerWentAway = false;
  bool settled = false;
  // Two minutes of frames, long enough to loop many times after settling.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    blits.Clear();
    const float before = Boss1.PathClock;
    // The clock the mover will see this frame, which picks the phase to check.
    const float c = before + 10.0f * FrameDelta;
    // Taken before the move, so the expected positions follow from the state the mover started
    // from.
    const BannerRecord banner = Boss1Banner;
    const float bossY = Boss1.y;
    MoveBoss1();
    const std::vector<BlitCall> drawn = blits.Calls();
    // Up to clock 20 the banner is drawn once and held at (X0 - 60, H) with speed 400.
    if (c <= 20.0f) {
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0].object, ImgBos111);
      EXPECT_EQ(drawn[0].x, static_cast<int>(banner.x));
      EXPECT_EQ(drawn[0].y, static_cast<int>(banner.y));
      EXPECT_EQ(drawn[0].right, 480);
      EXPECT_EQ(drawn[0].bottom, 480);
      EXPECT_EQ(Boss1Banner.x, x0 - 60.0f);
      EXPECT_EQ(Boss1Banner.y, static_cast<float>(layout::H));
      EXPECT_EQ(Boss1Banner.Speed, 400.0f);
    } else if (c > 21.0f && c <= 59.0f) {
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0].y, static_cast<int>(banner.y));
      if (banner.Speed > 0.0f) {
        const float risen = banner.y - banner.Speed * FrameDelta;
        if (risen < -480.0f) {
          EXPECT_EQ(Boss1Banner.x, ParkX);
          EXPECT_EQ(Boss1Banner.y, ParkY);
          EXPECT_EQ(Boss1Banner.Speed, 0.0f);
          bannerWentAway = true;
        } else {
          EXPECT_EQ(Boss1Banner.y, risen);
          bannerSeenRising = true;
        }
      }
    } else {
      // Between 20 and 21, and after 59, nothing is drawn.
      EXPECT_EQ(drawn.size(), 0u);
    }
    if (c > 60.0f && c <= 90.0f) {
      EXPECT_EQ(Boss1.x, x0 - 40.0f);
      EXPECT_EQ(Boss1.y, -360.0f);
    }
    // From 91 to 135 the boss comes down 80 pixels a second.
    if (c >= 91.0f && c < 135.0f) {
      EXPECT_EQ(Boss1.y, bossY + 80.0f * FrameDelta);
    }
    // Once the clock reaches 135 the boss must stay at rest for good; the loop at 160 back to 138
    // keeps the clock inside 135..160.
    if (c >= 135.0f) settled = true;
    if (settled) {
      ASSERT_EQ(Boss1.x, x0 - 40.0f);
      ASSERT_EQ(Boss1.y, 0.0f);
      ASSERT_GE(Boss1.PathClock, 135.0f);
      ASSERT_LT(Boss1.PathClock, 160.0f);
    }
  }
  EXPECT_TRUE(bannerSeenRising);
  EXPECT_TRUE(bannerWentAway);
  EXPECT_TRUE(settled);
}

// The second boss's banner is its own body picture, rising at 500 px/s.
TEST_F(BossPathTest, TheSecondBossBannerIsItsBodyPicture) {
  FrameDelta = 1.0f / 60.0f;
  BlitRecorder blits;
  while (Boss2.PathClock + 10.0f * FrameDelta <= 14.0f) MoveBoss2();
  EXPECT_EQ(Boss2Banner.x, static_cast<float>(layout::X0 - 70));
  EXPECT_EQ(Boss2Banner.y, static_cast<float>(layout::H));
  EXPECT_EQ(Boss2Banner.Speed, 500.0f);
  blits.Clear();
  const float y = Boss2Banner.y;
  MoveBoss2();
  const std::vector<BlitCall> drawn = blits.Calls();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].object, ImgBoss71);
  EXPECT_EQ(drawn[0].x, layout::X0 - 70);
  EXPECT_EQ(drawn[0].right, 500);
  EXPECT_EQ(drawn[0].bottom, 400);
  EXPECT_EQ(Boss2Banner.y, y - 500.0f * FrameDelta);
}

// The third boss has no banner; it comes down from -480 to rest at 0 and
// keeps flying its pattern from 80 on.
TEST_F(BossPathTest, TheThirdBossDescendsAndLoopsItsPattern) {
  FrameDelta = 1.0f / 60.0f;
  BlitRecorder blits;
  bool looped = false;
  for (int frame = 0; frame < 60 * 120; ++frame) {
    const float c = Boss3.PathClock + 10.0f * FrameDelta;
    MoveBoss3();
    // Any frame whose clock reaches 331 leaves it at 80.
    if (c >= 331.0f) {
      EXPECT_EQ(Boss3.PathClock, 80.0f);
      looped = true;
    }
    if (c >= 75.0f && c <= 90.0f) {
      EXPECT_EQ(Boss3.x, static_cast<float>(layout::X0 - 40));
      EXPECT_EQ(Boss3.y, 0.0f);
    }
    // Every loop passes its rest again, so it never drifts away.
    ASSERT_GT(Boss3.x, static_cast<float>(layout::X0 - 260));
    ASSERT_LT(Boss3.x, static_cast<float>(layout::X0 + 180));
  }
  EXPECT_TRUE(looped);
  // Nothing was drawn in the whole run.
  EXPECT_EQ(blits.Calls().size(), 0u);
}

}  // namespace
