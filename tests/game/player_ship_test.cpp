#include <gtest/gtest.h>

#include <vector>

#include "engine/app_frame.h"
#include "engine/state/registry.h"
#include "engine/blit_trace.h"
#include "engine/ox_input.h"
#include "engine/ox_system.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "platform/window.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

class PlayerShipTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    KeyboardControl = 1;
    MouseControl = 0;
    ShipFrame = 3;
    FlameFrame = 0;
    StageClock = 200.0f;
    PlayerAlive = 1;
    PlayerInvincible = 0;
    for (int& state : KeyStateTable) state = KeyUp;
  }

  // Holds the keys down long enough to read as held (a key's first poll only
  // reads it pressed), then moves once by FrameDelta.
  static void MoveHolding(std::initializer_list<int> keys, float x, float y, float frameDelta) {
    for (int key : keys) harness::PressKey(key);
    ASSERT_TRUE(harness::DrainEvents());
    PlayerX = x;
    PlayerY = y;
    FrameDelta = 0.0f;
    UpdatePlayerMovement();
    PlayerX = x;
    PlayerY = y;
    FrameDelta = frameDelta;
    UpdatePlayerMovement();
    for (int key : keys) harness::ReleaseKey(key);
    ASSERT_TRUE(harness::DrainEvents());
  }
};

TEST_F(PlayerShipTest, HeldArrowsMoveTheShipAt160PixelsASecond) {
  const float x = static_cast<float>(layout::X0 + 150);
  const float y = static_cast<float>(layout::H - 200);
  MoveHolding({plat::vk::Right, plat::vk::Up}, x, y, 0.25f);
  EXPECT_EQ(PlayerVelX, 160.0f);
  EXPECT_EQ(PlayerVelY, -160.0f);
  EXPECT_EQ(PlayerX, x + 40.0f);
  EXPECT_EQ(PlayerY, y - 40.0f);

  // Released, the velocity is gone the next frame.
  FrameDelta = 0.25f;
  UpdatePlayerMovement();
  EXPECT_EQ(PlayerVelX, 0.0f);
  EXPECT_EQ(PlayerVelY, 0.0f);
  EXPECT_EQ(PlayerX, x + 40.0f);
}

// The clamps follow the layout: x within X0 .. X0 + 300, the top within
// H - 380 .. H - 60.
TEST_F(PlayerShipTest, TheShipStaysInsideTheFieldOnEverySide) {
  const float x0 = static_cast<float>(layout::X0);
  const float h = static_cast<float>(layout::H);
  struct Case {
    int key;
    float x, y;
    float expectedX, expectedY;
  };
  const Case cases[] = {
      {plat::vk::Left, x0 + 10.0f, h - 200.0f, x0, h - 200.0f},
      {plat::vk::Right, x0 + 290.0f, h - 200.0f, x0 + 300.0f, h - 200.0f},
      {plat::vk::Up, x0 + 100.0f, h - 370.0f, x0 + 100.0f, h - 380.0f},
      {plat::vk::Down, x0 + 100.0f, h - 70.0f, x0 + 100.0f, h - 60.0f},
      // Exactly on an edge is inside.
      {plat::vk::Left, x0 + 40.0f, h - 200.0f, x0, h - 200.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    MoveHolding({c.key}, c.x, c.y, 0.25f);
    EXPECT_EQ(PlayerX, c.expectedX);
    EXPECT_EQ(PlayerY, c.expectedY);
  }
}

// A ship outside the field (the mouse put it there) is pulled back in by the
// next movement, held key or not.
TEST_F(PlayerShipTest, MovementClampsEvenWithoutAKey) {
  PlayerX = static_cast<float>(layout::X0 - 25);
  PlayerY = static_cast<float>(layout::H + 5);
  FrameDelta = 0.016f;
  UpdatePlayerMovement();
  EXPECT_EQ(PlayerX, static_cast<float>(layout::X0));
  EXPECT_EQ(PlayerY, static_cast<float>(layout::H - 60));
}

TEST_F(PlayerShipTest, KeyboardControlDrawsTheFlameUnderShipCellThree) {
  PlayerX = static_cast<float>(layout::X0) + 100.7f;
  PlayerY = 300.9f;
  const int x = layout::X0 + 100;
  BlitRecorder blits;
  for (int frame = 0; frame < 4; ++frame) UpdatePlayerShip();
  const std::vector<BlitCall> calls = blits.Calls();
  ASSERT_EQ(calls.size(), 8u);
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    const BlitCall& flame = calls[2 * frame];
    const BlitCall& ship = calls[2 * frame + 1];
    const int cell = frame % 3;
    EXPECT_EQ(flame.object, ImgMyme1f1);
    EXPECT_EQ(flame.x, x);
    EXPECT_EQ(flame.y, 300);
    EXPECT_EQ(flame.left, 60 * cell);
    EXPECT_EQ(flame.right, 60 * cell + 60);
    EXPECT_EQ(flame.top, 0);
    EXPECT_EQ(flame.bottom, 80);
    EXPECT_EQ(ship.object, ImgMyme1);
    EXPECT_EQ(ship.x, x);
    EXPECT_EQ(ship.y, 300);
    EXPECT_EQ(ship.left, 180);
    EXPECT_EQ(ship.right, 240);
    EXPECT_EQ(ship.bottom, 70);
  }
  EXPECT_EQ(FlameFrame, 1);
}

TEST_F(PlayerShipTest, NoFlameBeforeClockSeventy) {
  for (int control = 0; control < 2; ++control) {
    SCOPED_TRACE(control);
    KeyboardControl = 1 - control;
    MouseControl = control;
    StageClock = 69.9f;
    BlitRecorder blits;
    UpdatePlayerShip();
    EXPECT_EQ(blits.CallsOf(ImgMyme1f1).size(), 0u);
    EXPECT_EQ(blits.CallsOf(ImgMyme1).size(), 1u);
    EXPECT_EQ(FlameFrame, 0);
    StageClock = 70.0f;
    blits.Clear();
    UpdatePlayerShip();
    EXPECT_EQ(blits.CallsOf(ImgMyme1f1).size(), 1u);
    FlameFrame = 0;
  }
}

// In mouse control the ship is drawn where the last movement left it and
// then jumps to the cursor, unclamped; the next movement clamps it again.
TEST_F(PlayerShipTest, MouseControlDrawsThenFollowsTheCursor) {
  KeyboardControl = 0;
  MouseControl = 1;
  PlayerX = static_cast<float>(layout::X0 + 100);
  PlayerY = 300.0f;
  MouseX = layout::X0 + 5;
  MouseY = layout::H - 10;
  BlitRecorder blits;
  UpdatePlayerShip();
  const std::vector<BlitCall> ship = blits.CallsOf(ImgMyme1);
  ASSERT_EQ(ship.size(), 1u);
  EXPECT_EQ(ship[0].x, layout::X0 + 100);
  EXPECT_EQ(ship[0].y, 300);
  EXPECT_EQ(ship[0].left, 180);  // ShipFrame 3
  EXPECT_EQ(PlayerX, static_cast<float>(layout::X0 - 25));
  EXPECT_EQ(PlayerY, static_cast<float>(layout::H - 40));

  FrameDelta = 0.016f;
  UpdatePlayerMovement();
  EXPECT_EQ(PlayerX, static_cast<float>(layout::X0));
  EXPECT_EQ(PlayerY, static_cast<float>(layout::H - 60));
}

// The picture itself: the flame shows below the 70-pixel ship, the ship's
// own pixels on top of it.
TEST_F(PlayerShipTest, TheShipAndFlameShowOnTheBackBuffer) {
  oxDraw::ClearScreen();
  PlayerX = static_cast<float>(layout::X0 + 150);
  PlayerY = static_cast<float>(layout::H - 80);
  UpdatePlayerShip();
  const int x = layout::X0 + 150, y = layout::H - 80;
  ASSERT_GT(pixels::OpaqueCount(ImgMyme1, 180, 0, 240, 70), 0);
  EXPECT_EQ(pixels::KeyedMismatches(x, y, ImgMyme1, 180, 0, 240, 70), 0);
  // Below the ship only the flame (cell 0) shows.
  ASSERT_GT(pixels::OpaqueCount(ImgMyme1f1, 0, 70, 60, 80), 0);
  EXPECT_EQ(pixels::KeyedMismatches(x, y + 70, ImgMyme1f1, 0, 70, 60, 80), 0);
}

// The stage frames, tests and replay scripts reach these by name.
TEST(ShipAndBossCallables, AreRegisteredByTheirOwnNames) {
  for (const char* name :
       {"UpdatePlayerMovement", "UpdatePlayerShip", "UpdateDeathBurst", "DrawDeathBurst", "MoveDeathBurst",
        "ShowContinuePrompt", "MoveBoss1", "MoveBoss2", "MoveBoss3", "DrawBoss1", "DrawBoss2", "DrawBoss3",
        "UpdateStage1Clear", "UpdateStage2Clear", "UpdateStage3Clear"}) {
    EXPECT_NE(registry::FindFunction(name), nullptr) << name;
  }
}

}  // namespace
