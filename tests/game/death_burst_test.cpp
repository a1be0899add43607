#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/blit_trace.h"
#include "engine/ox_system.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "projectiles/core/records.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/program_fixture.h"
#include "tests/support/sound_plays.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

class DeathBurstTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    KeyboardControl = 1;
    MouseControl = 0;
    StageClock = 500.0f;
    FrameDelta = 1.0f / 60.0f;
    PlayerX = static_cast<float>(layout::X0 + 150);
    PlayerY = static_cast<float>(layout::H - 80);
    PlayerAlive = 1;
    PlayerInvincible = 0;
    InvincibleTimer = 0;
    NoDeathMode = 0;
    PlayerStock = 999;
    GameOverShown = 0;
    Paused = 0;
    ParkDeathBurstPool();
    headless::ClearLog();
  }

  // One frame of the ship as a stage runs it: the ship, then the prompt.
  static void ShipFrame() {
    UpdatePlayerShip();
    ShowContinuePrompt();
  }

  static int LaunchedIn(int ring) {
    int launched = 0;
    for (int i = 16 * ring; i < 16 * ring + 16; ++i) launched += DeathBurstPool[i].Launched;
    return launched;
  }
};

// One death from the hit to the end of the invincibility that follows it.
TEST_F(DeathBurstTest, OneDeathFromHitToTheEndOfItsInvincibility) {
  SpecialWeaponOn = 1;
  ShotLevelUp = 1;
  PlayerAlive = 0;
  const int ringTicks[] = {1, 10, 20, 30, 40};
  for (int tick = 1; tick <= 50; ++tick) {
    SCOPED_TRACE(tick);
    // The ship keeps moving during its burst: each ring starts where it is.
    PlayerX = static_cast<float>(layout::X0 + 100 + tick);
    ShipFrame();
    EXPECT_EQ(DeathBurstPool[0].Tick, tick);
    EXPECT_EQ(PlaysOf(SndBom), tick);
    for (int ring = 0; ring < 5; ++ring) {
      if (tick == ringTicks[ring]) {
        for (int i = 16 * ring; i < 16 * ring + 16; ++i) {
          EXPECT_EQ(DeathBurstPool[i].LaunchX, PlayerX);
          EXPECT_EQ(DeathBurstPool[i].LaunchY, PlayerY);
        }
      }
      // Pieces that leave the screen are parked again later.
      if (tick <= ringTicks[ring]) {
        EXPECT_EQ(LaunchedIn(ring), tick == ringTicks[ring] ? 16 : 0);
      }
    }
    EXPECT_EQ(PlayerStock, tick >= 40 ? 999 - 16 : 999);
    EXPECT_EQ(PlayerAlive, tick >= 50 ? 1 : 0);
    EXPECT_EQ(PlayerInvincible, tick >= 50 ? 1 : 0);
    EXPECT_EQ(SpecialWeaponOn, 0);
    EXPECT_EQ(ShotLevelUp, 0);
  }
  EXPECT_EQ(DeathBurstPool[79].Life, 1);
  EXPECT_EQ(Paused, 0);

  // 249 frames of invincibility; the burst keeps its pieces until it ends.
  for (int frame = 1; frame <= 248; ++frame) {
    ShipFrame();
    ASSERT_EQ(InvincibleTimer, frame);
    ASSERT_EQ(PlayerInvincible, 1);
  }
  EXPECT_EQ(DeathBurstPool[0].Tick, 50);
  ShipFrame();
  EXPECT_EQ(InvincibleTimer, 0);
  EXPECT_EQ(PlayerInvincible, 0);
  EXPECT_EQ(PlayerAlive, 1);
  for (const DeathBurstRecord& piece : DeathBurstPool) {
    ASSERT_EQ(piece.Tick, 0);
    ASSERT_EQ(piece.Launched, 0);
    ASSERT_EQ(piece.x, ParkX);
    ASSERT_EQ(piece.y, ParkY);
  }
  EXPECT_EQ(PlaysOf(SndBom), 50);
  EXPECT_EQ(PlayerStock, 999 - 16);
}

TEST_F(DeathBurstTest, HitsWhileInvincibleAreForgivenWithoutAdvancingTheTimer) {
  PlayerInvincible = 1;
  InvincibleTimer = 100;
  PlayerAlive = 0;
  ShipFrame();
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(InvincibleTimer, 100);
  EXPECT_EQ(DeathBurstPool[0].Tick, 0);
  EXPECT_EQ(PlaysOf(SndBom), 0);
  ShipFrame();
  EXPECT_EQ(InvincibleTimer, 101);
  // Hit on every frame: the timer stands still.
  for (int i = 0; i < 300; ++i) {
    PlayerAlive = 0;
    ShipFrame();
  }
  EXPECT_EQ(InvincibleTimer, 101);
  EXPECT_EQ(PlayerInvincible, 1);
  EXPECT_EQ(PlayerStock, 999);
}

TEST_F(DeathBurstTest, NoDeathModeIgnoresHits) {
  NoDeathMode = 1;
  SpecialWeaponOn = 1;
  ShotLevelUp = 1;
  PlayerAlive = 0;
  for (int i = 0; i < 60; ++i) ShipFrame();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(PlayerInvincible, 0);
  EXPECT_EQ(PlayerStock, 999);
  EXPECT_EQ(PlaysOf(SndBom), 0);
  EXPECT_EQ(DeathBurstPool[0].Tick, 0);
  EXPECT_EQ(SpecialWeaponOn, 1);
  EXPECT_EQ(ShotLevelUp, 1);
}

// The last 16 of the stock go on tick 40; the prompt opens in that same
// frame and pauses the game with the stock below zero.
TEST_F(DeathBurstTest, TheDeathThatSpendsTheStockOpensTheContinuePrompt) {
  PlayerStock = 7;
  PlayerAlive = 0;
  BlitRecorder blits;
  for (int tick = 1; tick < 40; ++tick) ShipFrame();
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(blits.CallsOf(ImgContinu1).size(), 0u);
  ShipFrame();
  EXPECT_EQ(PlayerStock, -9);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(GameOverShown, 1);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(blits.CallsOf(ImgContinu1).size(), 1u);
}

TEST_F(DeathBurstTest, SixtyThreeDeathsSpendAFullStock) {
  int deaths = 0;
  while (GameOverShown == 0 && deaths < 100) {
    PlayerAlive = 0;
    while (PlayerAlive == 0 && GameOverShown == 0) ShipFrame();
    ++deaths;
    // Sit out the invincibility.
    while (PlayerInvincible != 0 && GameOverShown == 0) ShipFrame();
  }
  EXPECT_EQ(deaths, 63);
  EXPECT_EQ(PlayerStock, 999 - 16 * 63);
}

// Each ring spreads its pieces over 16 directions 22.5 degrees apart, the
// first aimed at the screen point (20, 20).
TEST_F(DeathBurstTest, EachRingFliesOutInSixteenDirections) {
  PlayerAlive = 0;
  UpdateDeathBurst();
  const double aim = std::atan2(20.0 - PlayerY, 20.0 - PlayerX);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const DeathBurstRecord& piece = DeathBurstPool[i];
    const double expected = aim + i * Pi / 8.0;
    EXPECT_NEAR(std::cos(piece.Angle), std::cos(expected), 1e-5);
    EXPECT_NEAR(std::sin(piece.Angle), std::sin(expected), 1e-5);
    EXPECT_GE(piece.Speed, 120.0f);
    EXPECT_LE(piece.Speed, 219.0f);
    EXPECT_EQ(piece.AimDX, 20.0f - PlayerX);
    EXPECT_EQ(piece.AimDY, 20.0f - PlayerY);
  }
  // A piece moves along its angle: y first, then x, at its speed.
  const DeathBurstRecord before = DeathBurstPool[3];
  FrameDelta = 0.1f;
  MoveDeathBurst();
  const DeathBurstRecord& after = DeathBurstPool[3];
  EXPECT_NEAR(after.x - before.x, std::cos(before.Angle) * before.Speed * 0.1, 1e-3);
  EXPECT_NEAR(after.y - before.y, std::sin(before.Angle) * before.Speed * 0.1, 1e-3);
}

// Straight below the aim point, the first piece flies straight up.
TEST_F(DeathBurstTest, AShipBelowTheAimPointSendsItsFirstPieceStraightUp) {
  PlayerX = 20.0f;
  PlayerY = 300.0f;
  UpdateDeathBurst();
  EXPECT_FLOAT_EQ(DeathBurstPool[0].Angle, static_cast<float>(3.0 * Pi / 2.0));
  FrameDelta = 0.1f;
  MoveDeathBurst();
  EXPECT_NEAR(DeathBurstPool[0].x, 20.0f, 1e-3);
  EXPECT_LT(DeathBurstPool[0].y, 300.0f);
}

TEST_F(DeathBurstTest, PiecesLeavingTheScreenAreParkedForTheRestOfTheBurst) {
  struct Case {
    float x, y, angle;
  };
  const float w = static_cast<float>(layout::W), h = static_cast<float>(layout::H);
  const Case cases[] = {
      {w - 1.0f, 100.0f, 0.0f},                                 // out on the right
      {-59.0f, 100.0f, static_cast<float>(Pi)},                 // out on the left
      {100.0f, h - 1.0f, static_cast<float>(Pi / 2.0)},         // out at the bottom
      {100.0f, -59.0f, static_cast<float>(3.0 * Pi / 2.0)},     // out at the top
  };
  for (const Case& c : cases) {
    ParkDeathBurstPool();
    DeathBurstRecord& piece = DeathBurstPool[5];
    piece.Launched = 1;
    piece.x = c.x;
    piece.y = c.y;
    piece.Angle = c.angle;
    piece.Speed = 200.0f;
    FrameDelta = 0.05f;
    MoveDeathBurst();
    EXPECT_EQ(piece.Launched, 0);
    EXPECT_EQ(piece.x, ParkX);
    EXPECT_EQ(piece.y, ParkY);
    // Its ring's tick has passed: it stays parked.
    piece.Tick = 5;
    UpdateDeathBurst();
    EXPECT_EQ(piece.Launched, 0);
  }
  // Still inside by a pixel: flying on.
  ParkDeathBurstPool();
  DeathBurstRecord& piece = DeathBurstPool[5];
  piece.Launched = 1;
  piece.x = w - 20.0f;
  piece.y = 100.0f;
  piece.Angle = 0.0f;
  piece.Speed = 100.0f;
  FrameDelta = 0.1f;
  MoveDeathBurst();
  EXPECT_EQ(piece.Launched, 1);
}

// Every piece is drawn, launched or not, and all of them step through the
// same 15-cell cycle: row 0 cells 0-7, then row 1 cells 1-7.
TEST_F(DeathBurstTest, ThePiecesAnimateInStepThroughFifteenCells) {
  BlitRecorder blits;
  for (int frame = 0; frame < 16; ++frame) DrawDeathBurst();
  const std::vector<BlitCall> calls = blits.Calls();
  ASSERT_EQ(calls.size(), 16u * DeathBurstCount);
  std::vector<std::pair<int, int>> cells;
  for (int frame = 0; frame < 16; ++frame) {
    const BlitCall& first = calls[frame * DeathBurstCount];
    for (int i = 1; i < DeathBurstCount; ++i) {
      const BlitCall& other = calls[frame * DeathBurstCount + i];
      ASSERT_EQ(other.left, first.left);
      ASSERT_EQ(other.top, first.top);
    }
    EXPECT_EQ(first.object, ImgGfbak1);
    EXPECT_EQ(first.x, -500);
    EXPECT_EQ(first.y, 2550);
    EXPECT_EQ(first.right - first.left, 60);
    EXPECT_EQ(first.bottom - first.top, 60);
    cells.emplace_back(first.left / 60, first.top / 60);
  }
  const std::vector<std::pair<int, int>> expected = {
      {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0},
      {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {0, 0}};
  EXPECT_EQ(cells, expected);
}

}  // namespace
