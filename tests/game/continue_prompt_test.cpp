/*
 * Checks how ShowContinuePrompt reacts to the player's stock. A stock of zero or below draws the
 * continue picture once, pauses, marks the player dead, stops the ship and parks part of shot pool
 * D. A stock of one or more changes nothing. SetUp boots the program and gives every watched value
 * a non-default start so that each change can be seen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/blit_trace.h"
#include "engine/ox_draw.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"

namespace {

class ContinuePromptTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    GameOverShown = 0;
    Paused = 0;
    PlayerAlive = 1;
    PlayerVelX = 160.0f;
    PlayerVelY = -160.0f;
    // Each record gets its own x and y (record 5 sits at 105, 205), so a parked record can be told
    // apart from one that was left alone.
    for (int i = 0; i < PlayerShotCountD; ++i) PlayerShotPoolD[i] = {100 + i, 200 + i, 3, 9, 1};
  }
};

TEST_F(ContinuePromptTest, ASpentStockShowsThePromptAndPausesTheStage) {
  // A stock below zero counts as spent.
  PlayerStock = -9;
  oxDraw::ClearScreen();
  BlitRecorder blits;
  ShowContinuePrompt();
  const std::vector<BlitCall> calls = blits.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].object, ImgContinu1);
  // The whole 200 by 100 picture is drawn at screen point (X0 + 80, 190).
  EXPECT_EQ(calls[0].x, layout::X0 + 80);
  EXPECT_EQ(calls[0].y, 190);
  EXPECT_EQ(calls[0].right, 200);
  EXPECT_EQ(calls[0].bottom, 100);
  ASSERT_GT(pixels::OpaqueCount(ImgContinu1, 0, 0, 200, 100), 0);
  EXPECT_EQ(pixels::KeyedMismatches(layout::X0 + 80, 190, ImgContinu1, 0, 0, 200, 100), 0);

  EXPECT_EQ(GameOverShown, 1);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(PlayerVelX, 0.0f);
  EXPECT_EQ(PlayerVelY, 0.0f);

  // Once up, the prompt is not drawn again.
  blits.Clear();
  ShowContinuePrompt();
  EXPECT_EQ(blits.Calls().size(), 0u);
}

// Only records 0-38 of pool D are parked; 39-77 keep flying when play
// resumes (a quirk of the game, kept).
TEST_F(ContinuePromptTest, ThePromptParksOnlyTheFirstHalfOfPoolD) {
  // Zero is the smallest stock that already counts as spent.
  PlayerStock = 0;
  ShowContinuePrompt();
  for (int i = 0; i < PlayerShotCountD; ++i) {
    SCOPED_TRACE(i);
    const PlayerShotRecord& shot = PlayerShotPoolD[i];
    if (i <= 38) {
      EXPECT_EQ(shot.x, -500);
      EXPECT_EQ(shot.y, 500);
      EXPECT_EQ(shot.Active, 0);
    } else {
      EXPECT_EQ(shot.x, 100 + i);
      EXPECT_EQ(shot.y, 200 + i);
      EXPECT_EQ(shot.Active, 1);
    }
    // Parking changes only the position and Active flag, so SideStep and Speed keep their seeded
    // values in every record.
    EXPECT_EQ(shot.SideStep, 3);
    EXPECT_EQ(shot.Speed, 9);
  }
}

TEST_F(ContinuePromptTest, StockLeftShowsNothing) {
  // One remaining life is the smallest stock that still shows nothing.
  PlayerStock = 1;
  BlitRecorder blits;
  ShowContinuePrompt();
  EXPECT_EQ(blits.Calls().size(), 0u);
  EXPECT_EQ(GameOverShown, 0);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(PlayerShotPoolD[0].Active, 1);
}

}  // namespace
