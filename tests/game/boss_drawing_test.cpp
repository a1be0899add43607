/*
 * Tests the three boss drawing routines by capturing their blits with a recorder and by reading
 * pixels on the back buffer. The fixture boots the program, resets the object pools, fixes the
 * frame time at 1/60 s, puts each boss at its rest x from X0 with y 0, and clears the headless log
 * so sound counts start at zero. The Bosses table ties each boss record to its draw function,
 * flame-frame counter, body size and rest offset. The tests walk that table through hit-point
 * bands for body pictures, bursts and flames, through the hit-flag handover, and through many
 * frames that must leave the spare records unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/blit_trace.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "game/bosses/bosses.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/sound_plays.h"

namespace {

// The next float above value, so each band's edge can be probed one step past it: JustAbove(1000)
// is the smallest float greater than 1000.
float JustAbove(float value) { return std::nextafter(value, std::numeric_limits<float>::infinity()); }

// One row per boss: its record, draw function, flame-frame counter, body width and height in
// source pixels, and the x offset from X0 where it rests.
struct BossUnderTest {
  const char* name;
  BossRecord* boss;
  void (*draw)();
  int* flameFrame;
  int width;
  int height;
  float restX;  // from X0
};

// Tests index this by position (Bosses[1] is boss 2, Bosses[2] is boss 3) and pair it row for row
// with the picture list and the flame spot table.
const BossUnderTest Bosses[] = {
    {"boss 1", &Boss1, DrawBoss1, &Boss1FlameFrame, 440, 360, -40},
    {"boss 2", &Boss2, DrawBoss2, &Boss2FlameFrame, 500, 400, -70},
    {"boss 3", &Boss3, DrawBoss3, &Boss3FlameFrame, 440, 380, -40},
};

class BossDrawingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetObjectPools();
    FrameDelta = 1.0f / 60.0f;
    for (const BossUnderTest& b : Bosses) {
      b.boss->x = static_cast<float>(layout::X0) + b.restX;
      b.boss->y = 0.0f;
    }
    // Clears the sound log so PlaysOf counts only what the test body plays.
    headless::ClearLog();
  }
};

// Bosses 2 and 3 change picture with their hit points; above 1000 and at or
// below -100 they have none.
TEST_F(BossDrawingTest, TheBodyPictureFollowsTheHitPointBands) {
  struct Band {
    float hp;
    int picture;  // 0-3, or -1 for none
  };
  // Each bound is probed at and just above it, so the bands are closed at the top: 500 shows
  // picture 1 while JustAbove(500) still shows picture 0.
  const Band bands[] = {
      {JustAbove(1000), -1}, {1000, 0}, {JustAbove(500), 0}, {500, 1}, {JustAbove(300), 1}, {300, 2},
      {JustAbove(150), 2},   {150, 3},  {JustAbove(-100), 3}, {-100, -1},
  };
  struct Pictures {
    const BossUnderTest& boss;
    int pictures[4];
  };
  const Pictures sets[] = {
      {Bosses[1], {ImgBoss71, ImgBoss71_1, ImgBoss71_2, ImgBoss71_3}},
      {Bosses[2], {ImgBoss41, ImgBoss41_1, ImgBoss41_2, ImgBoss41_3}},
  };
  for (const Pictures& set : sets) {
    for (const Band& band : bands) {
      SCOPED_TRACE(set.boss.name);
      SCOPED_TRACE(band.hp);
      set.boss.boss->HitPoints = band.hp;
      set.boss.boss->ClearTimer = 0.0f;
      // A fresh recorder for each band, so CallsOf sees only this one draw.
      BlitRecorder blits;
      set.boss.draw();
      for (int i = 0; i < 4; ++i) {
        const std::vector<BlitCall> body = blits.CallsOf(set.pictures[i]);
        // Exactly one blit of the band's picture and none of the other three; a band of -1 expects
        // none at all.
        ASSERT_EQ(body.size(), i == band.picture ? 1u : 0u);
        if (body.empty()) continue;
        // The body is drawn from the source origin at full size, so a picture change never shifts
        // where the boss stands.
        EXPECT_EQ(body[0].x, layout::X0 + static_cast<int>(set.boss.restX));
        EXPECT_EQ(body[0].y, 0);
        EXPECT_EQ(body[0].right, set.boss.width);
        EXPECT_EQ(body[0].bottom, set.boss.height);
      }
    }
  }
}

// Unlike bosses 2 and 3, boss 1 shows ImgBoss11 even above 1000 and below -100.
TEST_F(BossDrawingTest, TheFirstBossHasOnePictureForEveryHitPoint) {
  for (float hp : {5000.0f, 1020.0f, 0.0f, -500.0f}) {
    SCOPED_TRACE(hp);
    Boss1.HitPoints = hp;
    Boss1.ClearTimer = 0.0f;
    BlitRecorder blits;
    DrawBoss1();
    const std::vector<BlitCall> body = blits.CallsOf(ImgBoss11);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].x, layout::X0 - 40);
    EXPECT_EQ(body[0].right, 440);
    EXPECT_EQ(body[0].bottom, 360);
  }
}

// Each boss's picture on the back buffer, where its path rests it.
TEST_F(BossDrawingTest, EachBodyShowsAtItsRestingPlace) {
  const int pictures[] = {ImgBoss11, ImgBoss71, ImgBoss41};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(Bosses[i].name);
    oxDraw::ClearScreen();
    Bosses[i].boss->HitPoints = 1000.0f;
    Bosses[i].draw();
    const int x = layout::X0 + static_cast<int>(Bosses[i].restX);
    // Guards the comparison below: a picture with few opaque pixels would match the back buffer
    // almost by default.
    ASSERT_GT(pixels::OpaqueCount(pictures[i], 0, 0, Bosses[i].width, Bosses[i].height), 1000);
    EXPECT_EQ(pixels::KeyedMismatches(x, 0, pictures[i], 0, 0, Bosses[i].width, Bosses[i].height), 0);
    // Nothing outside the field.
    int outside = 0;
    // The field runs from X0 for 360 pixels; bodies 440 or 500 wide, resting 40 or 70 left of X0,
    // must still leave nothing lit on either side.
    for (int y = 0; y < layout::H; ++y) {
      for (int px = 0; px < layout::W; ++px) {
        if ((px < layout::X0 || px >= layout::X0 + 360) && pixels::Back(px, y) != 0) ++outside;
      }
    }
    EXPECT_EQ(outside, 0);
  }
}

// While the hit points pass through 530-470, 330-270 and 180-120, eight big
// explosions and eight sounds burst over the boss every frame.
TEST_F(BossDrawingTest, HitPointBandsBurstIntoEightExplosions) {
  const struct {
    float hp;
    bool bursts;
  } cases[] = {
      {JustAbove(530), false}, {530, true}, {JustAbove(470), true}, {470, false}, {330, true},
      {270, false},            {180, true}, {JustAbove(120), true}, {120, false}, {1000, false},
  };
  for (const BossUnderTest& b : Bosses) {
    for (const auto& c : cases) {
      SCOPED_TRACE(b.name);
      SCOPED_TRACE(c.hp);
      ResetObjectPools();
      b.boss->x = 100.0f;
      b.boss->y = 20.0f;
      b.boss->HitPoints = c.hp;
      headless::ClearLog();
      BlitRecorder blits;
      b.draw();
      const std::vector<BlitCall> blasts = blits.CallsOf(ImgBbak1b);
      ASSERT_EQ(blasts.size(), c.bursts ? 8u : 0u);
      EXPECT_EQ(PlaysOf(SndBom), c.bursts ? 8 : 0);
      if (!c.bursts) continue;
      // Drawn where the list stood (parked), then moved over the boss.
      EXPECT_EQ(blasts[0].x, -500);
      EXPECT_EQ(blasts[0].left, 0);
      EXPECT_EQ(blasts[0].right, 160);
      // With the boss at (100, 20), every stage 1 big explosion starts on frame 1 inside x 0..440
      // and y -80..280, whichever boss drew it.
      for (const ExplosionSlotRecord& blast : Stage1BigExplosions) {
        EXPECT_EQ(blast.Frame, 1);
        EXPECT_GE(blast.x, 0.0f);
        EXPECT_LT(blast.x, 440.0f);
        EXPECT_GE(blast.y, -80.0f);
        EXPECT_LT(blast.y, 280.0f);
      }
    }
  }
}

// Two flames below 90 hit points, two more below 70, each drawn nine times
// over; the flame frame runs on every frame.
TEST_F(BossDrawingTest, FlamesBurnBelowNinetyAndSeventyHitPoints) {
  struct Spot {
    int x, y, yPerFrame;
  };
  // The first two spots of each boss burn below 90 hit points, the last two below 70; yPerFrame
  // moves a flame down with each flame frame.
  const Spot spots[3][4] = {
      {{140, 50, 28}, {220, 50, 28}, {60, 100, 28}, {300, 100, 28}},
      {{150, 70, 28}, {270, 70, 28}, {90, 0, 28}, {330, 0, 28}},
      {{140, 70, 28}, {220, 70, 28}, {60, 150, 19}, {300, 150, 19}},
  };
  const struct {
    float hp;
    int spots;
  } cases[] = {{91, 0}, {90, 2}, {JustAbove(70), 2}, {70, 4}, {1, 4}, {0, 0}};
  for (int b = 0; b < 3; ++b) {
    for (const auto& c : cases) {
      SCOPED_TRACE(Bosses[b].name);
      SCOPED_TRACE(c.hp);
      ResetObjectPools();
      BossRecord& boss = *Bosses[b].boss;
      boss.x = 30.0f;
      boss.y = 40.0f;
      boss.HitPoints = c.hp;
      *Bosses[b].flameFrame = 4;
      BlitRecorder blits;
      Bosses[b].draw();
      const std::vector<BlitCall> flames = blits.CallsOf(ImgZbak3b);
      ASSERT_EQ(flames.size(), 18u * c.spots / 2);
      for (int i = 0; i < static_cast<int>(flames.size()); ++i) {
        // Blits alternate between the two spots of a pair (i % 2), and every 18 calls move to the
        // next pair (i / 18): i = 19 uses spots[b][3].
        const Spot& spot = spots[b][2 * (i / 18) + i % 2];
        EXPECT_EQ(flames[i].x, 30 + spot.x);
        EXPECT_EQ(flames[i].y, 40 + spot.y + spot.yPerFrame * 4);
        EXPECT_EQ(flames[i].left, 320);
        EXPECT_EQ(flames[i].right, 400);
      }
      // One draw advances the flame frame by exactly one.
      EXPECT_EQ(*Bosses[b].flameFrame, 5);
    }
  }
  *Bosses[0].flameFrame = 9;
  Boss1.HitPoints = 1000.0f;
  DrawBoss1();
  EXPECT_EQ(Boss1FlameFrame, 0);
}

// Only DrawBoss1 clears HitFlag and sets HitShown; bosses 2 and 3 leave both as they were.
TEST_F(BossDrawingTest, OnlyTheFirstBossTurnsItsHitFlagIntoHitShown) {
  Boss1.HitPoints = 1000.0f;
  Boss1.HitFlag = 1;
  Boss1.HitShown = 0;
  DrawBoss1();
  EXPECT_EQ(Boss1.HitFlag, 0);
  EXPECT_EQ(Boss1.HitShown, 1);
  for (BossRecord* boss : {&Boss2, &Boss3}) {
    boss->HitPoints = 1000.0f;
    boss->HitFlag = 1;
    boss->HitShown = 0;
  }
  DrawBoss2();
  DrawBoss3();
  EXPECT_EQ(Boss2.HitFlag, 1);
  EXPECT_EQ(Boss2.HitShown, 0);
  EXPECT_EQ(Boss3.HitFlag, 1);
  EXPECT_EQ(Boss3.HitShown, 0);
}

// Nothing of the bosses' own touches the spare records: they stay as the
// reset left them.
TEST_F(BossDrawingTest, TheSpareBossesAreNeverMovedOrDrawn) {
  const BossRecord spare1 = SpareBoss1;
  const BossRecord spare2 = SpareBoss2;
  // Ten seconds of every mover and drawer at the fixture's frame time, then a byte compare against
  // the copies taken first.
  for (int frame = 0; frame < 600; ++frame) {
    MoveBoss1();
    DrawBoss1();
    MoveBoss2();
    DrawBoss2();
    MoveBoss3();
    DrawBoss3();
  }
  EXPECT_EQ(std::memcmp(&spare1, &SpareBoss1, sizeof spare1), 0);
  EXPECT_EQ(std::memcmp(&spare2, &SpareBoss2, sizeof spare2), 0);
}

}  // namespace
