/*
 * Tests how the window's event handling updates engine globals. Each event is pushed to the
 * headless queue and drained by Deliver after the fixture has booted into an idle scene. The cases
 * cover moves, system keys, key up and down, mouse buttons and double clicks. In window layouts
 * they also cover the cursor, which idle turns hide over the client area and show everywhere else;
 * full-screen layouts skip those cases. A second fixture checks that cursor confinement follows
 * the layout and ends at shutdown.
 */
#include <gtest/gtest.h>

#include "engine/app_frame.h"
#include "engine/ox_input.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

void IdleScene() {}

class WindowProcTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SceneTable[1] = IdleScene;
    ASSERT_TRUE(Boot());
  }

  // Pushes one event and drains the queue, so its effect is visible as soon as Deliver returns. A
  // failed drain fails the test.
  void Deliver(plat::EventType type, int a = 0, int b = 0) {
    headless::PushEvent({type, a, b});
    ASSERT_TRUE(harness::DrainEvents());
  }
};

TEST_F(WindowProcTest, MovesStoreSignedClientPositions) {
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{100, 50}, Case{-10, -20}, Case{0xFFF6, 0x8000}}) {
    Deliver(plat::EventType::Move, c.x, c.y);
    // Only the low 16 bits count, read as signed. 0xFFF6 gives 65526 - 65536 = -10, 0x8000 gives
    // -32768, and -10 masks to 0xFFF6 and comes back as -10.
    const int expectX = (c.x & 0xFFFF) >= 0x8000 ? (c.x & 0xFFFF) - 0x10000 : (c.x & 0xFFFF);
    const int expectY = (c.y & 0xFFFF) >= 0x8000 ? (c.y & 0xFFFF) - 0x10000 : (c.y & 0xFFFF);
    EXPECT_EQ(WindowX, expectX);
    EXPECT_EQ(WindowY, expectY);
  }
  // These are the values from the last case.
  EXPECT_EQ(WindowX, -10);
  EXPECT_EQ(WindowY, -32768);
}

TEST_F(WindowProcTest, SystemKeysDoNothing) {
  LastKey = 0;
  for (int key : {plat::vk::Menu, plat::vk::F10, plat::vk::F4, plat::vk::Escape}) {
    // System key-downs, Escape included, neither set LastKey nor start a shutdown.
    Deliver(plat::EventType::SysKeyDown, key);
  }
  EXPECT_EQ(LastKey, 0);
  EXPECT_FALSE(harness::Ended());
  EXPECT_EQ(QuitDone, 0);
}

TEST_F(WindowProcTest, KeyUpClearsLastKeyOnlyForThatKey) {
  Deliver(plat::EventType::KeyDown, 'K');
  EXPECT_EQ(LastKey, 'K');
  // A key-up for a different key leaves LastKey as it is.
  Deliver(plat::EventType::KeyUp, 'M');
  EXPECT_EQ(LastKey, 'K');
  Deliver(plat::EventType::KeyUp, 'K');
  EXPECT_EQ(LastKey, 0);
}

TEST_F(WindowProcTest, MouseButtonsAndMoves) {
  Deliver(plat::EventType::MouseMove, 120, 300);
  EXPECT_EQ(MouseX, 120);
  EXPECT_EQ(MouseY, 300);
  Deliver(plat::EventType::LeftButtonDown);
  Deliver(plat::EventType::RightButtonDown);
  EXPECT_EQ(MouseLeftHeld, 1);
  EXPECT_EQ(MouseRightHeld, 1);
  Deliver(plat::EventType::LeftButtonUp);
  Deliver(plat::EventType::RightButtonUp);
  EXPECT_EQ(MouseLeftHeld, 0);
  EXPECT_EQ(MouseRightHeld, 0);
}

// The second press of a double click arrives in place of a button-down and
// sets no held flag.
TEST_F(WindowProcTest, DoubleClicksSetNoHeldFlag) {
  Deliver(plat::EventType::LeftButtonDown);
  Deliver(plat::EventType::LeftButtonUp);
  Deliver(plat::EventType::LeftDoubleClick);
  Deliver(plat::EventType::RightDoubleClick);
  EXPECT_EQ(MouseLeftHeld, 0);
  EXPECT_EQ(MouseRightHeld, 0);
}

TEST_F(WindowProcTest, TheCursorHidesOverTheClientAreaOfAWindow) {
  if (layout::FullScreen) GTEST_SKIP() << "the full-screen cursor is never shown";
  Deliver(plat::EventType::Move, 200, 100);
  // The cursor is placed at the client centre, given that the window was just moved to 200, 100.
  headless::SetCursorScreenPosition(200 + layout::W / 2, 100 + layout::H / 2);
  harness::RunIdleTurns(1);
  EXPECT_EQ(CursorShown, 0);
  EXPECT_FALSE(headless::CursorVisible());

  struct Case {
    int x, y;
    int shown;
  };
  // The client covers x from 200 to 200 + W - 1 and y from 100 to 100 + H - 1. A point on either
  // far edge, or one pixel left of the client, counts as outside.
  const Case cases[] = {
      {200 + layout::W, 100, 1},      // right edge is outside
      {200, 100, 0},                  // top-left corner is inside
      {199, 100 + layout::H - 1, 1},  // just left of the client
      {200 + layout::W - 1, 100 + layout::H - 1, 0},
      {200, 100 + layout::H, 1},
  };
  for (const Case& c : cases) {
    headless::SetCursorScreenPosition(c.x, c.y);
    harness::RunIdleTurns(1);
    EXPECT_EQ(CursorShown, c.shown) << c.x << "," << c.y;
    EXPECT_EQ(headless::CursorVisible(), c.shown == 1);
  }
}

TEST_F(WindowProcTest, LosingActivationShowsAHiddenCursor) {
  if (layout::FullScreen) GTEST_SKIP() << "the full-screen cursor is never shown";
  // Five pixels inside the client position from boot, so the idle turn hides the cursor first.
  headless::SetCursorScreenPosition(WindowX + 5, WindowY + 5);
  harness::RunIdleTurns(1);
  ASSERT_EQ(CursorShown, 0);
  // Deactivation shows the cursor again, even though it is still over the client.
  Deliver(plat::EventType::Activate, 0);
  EXPECT_EQ(CursorShown, 1);
  EXPECT_TRUE(headless::CursorVisible());
}

TEST_F(WindowProcTest, TheFullScreenCursorIsHidden) {
  if (!layout::FullScreen) GTEST_SKIP();
  EXPECT_FALSE(headless::CursorVisible());
}

}  // namespace

namespace {

// Boots inside its test rather than in SetUp, so it can check the state straight after start-up.
class CursorConfinementTest : public ProgramTest {};

// Full screen keeps the cursor on the game's screen; a window leaves it free,
// and shutting down always lets it go.
TEST_F(CursorConfinementTest, OnlyFullScreenConfinesTheCursorUntilShutdown) {
  ASSERT_TRUE(Boot());
  EXPECT_EQ(headless::CursorConfined(), layout::FullScreen == 1);
  EXPECT_EQ(CursorClipped, layout::FullScreen);
  // Escape starts shutdown, and draining the events releases the confinement and clears
  // CursorClipped.
  harness::PressKey(plat::vk::Escape);
  harness::DrainEvents();
  EXPECT_FALSE(headless::CursorConfined());
  EXPECT_EQ(CursorClipped, 0);
}

}  // namespace
