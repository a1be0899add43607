/*
 * Tests the three stage-clear routines against a table of per-stage expectations, on a fixture
 * that boots the program, empties the object pools and fixes the frame delta at 1/60 so each call
 * adds a known amount to the boss's clear timer. A boss with hit points left must get no blits, no
 * sound and no timer change. A defeated boss is driven call by call to its scene switch, checking
 * each call's 14 explosion blits, one bomb sound, the music stop and the slot updates, and then
 * the transition, the snapshot and which values were reset. The boss drawers must end with their
 * clear. A blit recorder, sound-play counts and the headless log observe all side effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app_frame.h"
#include "engine/blit_trace.h"
#include "engine/ox_draw.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "game/bosses/bosses.h"
#include "game/player/player_state.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/program_fixture.h"
#include "tests/support/sound_plays.h"

namespace {

// Explosions are expected at x from the boss x minus 100 (big) or minus 40 (small), across
// spreadX, and at y from the boss y down to bigDepth or smallDepth. steps is the transition
// length, and startHitPoints is the value the reset gives back.
struct ClearUnderTest {
  const char* name;
  void (*clear)();
  BossRecord* boss;
  ExplosionSlotRecord* big;
  ExplosionSlotRecord* small;
  int spreadX, bigDepth, smallDepth;
  int steps;
  int nextScene;
  float startHitPoints;
  bool stopsMusic;
};

// Only stage 3 stops the music, and only it goes to the ending scene.
const ClearUnderTest Clears[] = {
    {"stage 1", UpdateStage1Clear, &Boss1, Stage1BigExplosions, Stage1SmallExplosions, 440, 360, 360, 30,
     SceneStage2, 1020, false},
    {"stage 2", UpdateStage2Clear, &Boss2, Stage2BigExplosions, Stage2SmallExplosions, 500, 350, 350, 60,
     SceneStage3, 1000, false},
    {"stage 3", UpdateStage3Clear, &Boss3, Stage3BigExplosions, Stage3SmallExplosions, 440, 320, 310, 60,
     SceneEnding, 1000, true},
};

class StageClearTest : public ProgramTest {
 protected:
  // The fixed delta makes the timer grow by 10/60 a call; the transition record is cleared so the
  // later checks see only what the clear set.
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetObjectPools();
    FrameDelta = 1.0f / 60.0f;
    TransitionRecord = {};
  }
};

TEST_F(StageClearTest, ABossWithHitPointsLeftClearsNothing) {
  for (const ClearUnderTest& c : Clears) {
    SCOPED_TRACE(c.name);
    // Any value just above zero counts as alive, so the clear must stay idle.
    c.boss->HitPoints = 0.001f;
    headless::ClearLog();
    BlitRecorder blits;
    c.clear();
    EXPECT_EQ(blits.Calls().size(), 0u);
    EXPECT_EQ(PlaysOf(SndBom), 0);
    EXPECT_EQ(c.boss->ClearTimer, 0.0f);
  }
}

// From the frame its hit points reach 0 to the scene switch: explosions and
// one sound a frame for as long as the timer stays at or below 70, then the
// resets, the snapshot of that last frame, the transition and the next scene.
// The game's own values carry over.
TEST_F(StageClearTest, EachClearRunsItsSequenceToTheNextScene) {
  for (const ClearUnderTest& c : Clears) {
    SCOPED_TRACE(c.name);
    ResetObjectPools();
    SceneNumber = 99;
    PreviousScene = 99;
    TransitionRecord = {};
    StageClock = 10050.0f;
    Score = 123456;
    PlayerStock = 500;
    SpecialWeaponOn = 1;
    PlayerX = 77.0f;
    PlayerY = 333.0f;
    c.boss->x = static_cast<float>(layout::X0 - 40);
    c.boss->y = 10.0f;
    c.boss->HitPoints = 0.0f;
    oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
    headless::ClearLog();
    BlitRecorder blits;

    int calls = 0;
    int stopFrames = 0;
    bool switched = false;
    while (!switched && calls < 1000) {
      // The music is started again whenever it was stopped, so that every
      // frame that stops it shows.
      if (MidiOpen == 0) oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
      // This is the timer the call should leave. At 1/6 a call, 70 is passed after about 420
      // calls, and float rounding allows one or two more.
      const float timer = c.boss->ClearTimer + 10.0f * FrameDelta;
      ExplosionSlotRecord big[8];
      ExplosionSlotRecord small[6];
      // These copies are the slots before the call. The call draws these positions first and then
      // advances the slots, so the blits are checked against the copies and the new state against
      // the live slots.
      std::copy(c.big, c.big + 8, big);
      std::copy(c.small, c.small + 6, small);
      const int stopsBefore = headless::LogCount(headless::LogKind::MusicStop);
      const int playsBefore = PlaysOf(SndBom);
      blits.Clear();
      c.clear();
      ++calls;
      switched = SceneNumber != 99;
      // The scene switch happens on the same call whose timer passes 70, never before it.
      ASSERT_EQ(switched, timer > 70.0f);
      // The window from 50 to 60 is 10 units, which is 60 calls at 1/6 each; that gives the
      // expected 60 ± 1.
      if (timer > 50.0f && timer < 60.0f) ++stopFrames;
      ASSERT_EQ(headless::LogCount(headless::LogKind::MusicStop) - stopsBefore,
                c.stopsMusic && timer > 50.0f && timer < 60.0f ? 1 : 0);
      ASSERT_EQ(PlaysOf(SndBom) - playsBefore, 1);

      const std::vector<BlitCall> drawn = blits.Calls();
      // Each call draws 8 big explosions, 160 pixels wide, then 6 small ones, 60 wide, in slot
      // order.
      ASSERT_EQ(drawn.size(), 14u);
      for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(drawn[i].object, ImgBbak1b);
        EXPECT_EQ(drawn[i].x, static_cast<int>(big[i].x));
        EXPECT_EQ(drawn[i].y, static_cast<int>(big[i].y));
        EXPECT_EQ(drawn[i].left, 160 * big[i].Frame);
        EXPECT_EQ(drawn[i].right, 160 * big[i].Frame + 160);
      }
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(drawn[8 + i].object, ImgZbak1b);
        EXPECT_EQ(drawn[8 + i].x, static_cast<int>(small[i].x));
        EXPECT_EQ(drawn[8 + i].left, 60 * small[i].Frame);
        EXPECT_EQ(drawn[8 + i].right, 60 * small[i].Frame + 60);
      }
      // On the switching call the resets have already parked the boss and zeroed the timer, so the
      // per-frame checks below would not hold.
      if (switched) break;
      EXPECT_EQ(c.boss->ClearTimer, timer);
      const float bx = c.boss->x, by = c.boss->y;
      for (int i = 0; i < 8; ++i) {
        // Animation frames cycle modulo 4 for big explosions and modulo 10 for small ones.
        EXPECT_EQ(c.big[i].Frame, (big[i].Frame + 1) % 4);
        EXPECT_GE(c.big[i].x, bx - 100.0f);
        EXPECT_LT(c.big[i].x, bx - 100.0f + static_cast<float>(c.spreadX));
        EXPECT_GE(c.big[i].y, by);
        EXPECT_LT(c.big[i].y, by + static_cast<float>(c.bigDepth));
      }
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c.small[i].Frame, (small[i].Frame + 1) % 10);
        EXPECT_GE(c.small[i].x, bx - 40.0f);
        EXPECT_LT(c.small[i].x, bx - 40.0f + static_cast<float>(c.spreadX));
        EXPECT_GE(c.small[i].y, by);
        EXPECT_LT(c.small[i].y, by + static_cast<float>(c.smallDepth));
      }
    }
    ASSERT_TRUE(switched);
    // About seven seconds at one call a frame.
    EXPECT_GE(calls, 420);
    EXPECT_LE(calls, 422);
    EXPECT_NEAR(stopFrames, 60, 1);
    if (!c.stopsMusic) {
      EXPECT_EQ(MidiOpen, 1);
    }

    EXPECT_EQ(SceneNumber, c.nextScene);
    EXPECT_EQ(PreviousScene, 0);
    EXPECT_EQ(TransitionRecord.TransitionType, 3);
    EXPECT_EQ(TransitionRecord.TransitionSteps, c.steps);
    EXPECT_EQ(TransitionRecord.TransitionStep, c.steps);
    EXPECT_EQ(TransitionRecord.TransitionDirection, -1);
    // The snapshot is the frame as the last call left it.
    const Surface* snapshot = DrawObjectTable[1].surface;
    ASSERT_NE(snapshot, nullptr);
    // Each pixel is 4 bytes if the surface has a 32-bit buffer, else 2, and the pitch is scaled to
    // bytes the same way. Only the visible width of each row is hashed, so padding beyond it is
    // ignored.
    const int rowBytes = layout::W * (BackSurface->pixels32 != nullptr ? 4 : 2);
    const int bytesPerPixel = BackSurface->pixels32 != nullptr ? 4 : 2;
    const void* backPixels = BackSurface->pixels32 != nullptr ? static_cast<const void*>(BackSurface->pixels32)
                                                                : static_cast<const void*>(BackSurface->pixels16);
    const void* snapPixels = snapshot->pixels32 != nullptr ? static_cast<const void*>(snapshot->pixels32)
                                                             : static_cast<const void*>(snapshot->pixels16);
    EXPECT_EQ(headless::HashPixels(snapPixels, rowBytes, layout::H, snapshot->pitch * bytesPerPixel),
              headless::HashPixels(backPixels, rowBytes, layout::H, BackSurface->pitch * bytesPerPixel));

    // The resets ran: the boss is parked with its start hit points, the
    // timeline starts over; score, stock, power and the ship carry over.
    EXPECT_EQ(c.boss->x, -500.0f);
    EXPECT_EQ(c.boss->HitPoints, c.startHitPoints);
    EXPECT_EQ(c.boss->ClearTimer, 0.0f);
    EXPECT_EQ(StageClock, 0.0f);
    EXPECT_EQ(Score, 123456);
    EXPECT_EQ(PlayerStock, 500);
    EXPECT_EQ(SpecialWeaponOn, 1);
    EXPECT_EQ(PlayerX, 77.0f);
    EXPECT_EQ(PlayerY, 333.0f);
  }
}

// The boss drawer runs its stage's clear as its last step.
TEST_F(StageClearTest, EachBossDrawerEndsWithItsClear) {
  // These drawers are in the same order as Clears, so index i pairs each drawer with its stage.
  void (*draws[])() = {DrawBoss1, DrawBoss2, DrawBoss3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(Clears[i].name);
    ResetObjectPools();
    Clears[i].boss->x = 100.0f;
    Clears[i].boss->y = 0.0f;
    // Negative hit points also trigger the clear.
    Clears[i].boss->HitPoints = -5.0f;
    BlitRecorder blits;
    draws[i]();
    const std::vector<BlitCall> drawn = blits.Calls();
    ASSERT_GE(drawn.size(), 14u);
    // The clear's 14 blits come last, so the final 14 run from a big explosion to a small one; a
    // timer of one step shows the clear ran once.
    EXPECT_EQ(drawn[drawn.size() - 14].object, ImgBbak1b);
    EXPECT_EQ(drawn.back().object, ImgZbak1b);
    EXPECT_EQ(Clears[i].boss->ClearTimer, 10.0f * FrameDelta);
  }
}

}  // namespace
