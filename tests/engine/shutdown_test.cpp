/*
 * Tests shutdown through Escape, the window's close event and the exit handler. Each test first
 * boots into an idle scene, runs one frame and clears the log. RunUntilEnded gives the loop up to
 * 100 idle turns to end. ExpectShutDownOnce checks that the program ended with code 0, and that
 * the instance lock and the window were each released exactly once.
 */
#include <gtest/gtest.h>

#include "engine/app_frame.h"
#include "engine/ox_system.h"
#include "platform/headless/headless.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

void IdleScene() {}

class ShutdownTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SceneTable[1] = IdleScene;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(harness::RunFrame());
    headless::ClearLog();
  }

  void RunUntilEnded() {
    for (int turn = 0; turn < 100 && !harness::Ended(); ++turn) harness::RunIdleTurns(1);
  }

  void ExpectShutDownOnce() {
    EXPECT_TRUE(harness::Ended());
    EXPECT_EQ(harness::ExitCode(), 0);
    EXPECT_EQ(QuitDone, 1);
    EXPECT_EQ(CloseState, 2);
    EXPECT_EQ(InstanceMutex, 0);
    EXPECT_EQ(headless::LogCount(headless::LogKind::InstanceRelease), 1);
    EXPECT_EQ(headless::LogCount(headless::LogKind::WindowDestroy), 1);
  }
};

TEST_F(ShutdownTest, EscapeShutsDownAndEndsTheLoop) {
  harness::PressKey(plat::vk::Escape);
  RunUntilEnded();
  ExpectShutDownOnce();
  EXPECT_EQ(WaitTable[1].armed, 1);
}

TEST_F(ShutdownTest, EscapeTwiceShutsDownOnce) {
  // A second Escape, pressed before any turn runs, must not start a second shutdown.
  harness::PressKey(plat::vk::Escape);
  harness::PressKey(plat::vk::Escape);
  RunUntilEnded();
  ExpectShutDownOnce();
}

TEST_F(ShutdownTest, EscapeThenCloseShutsDownOnce) {
  harness::PressKey(plat::vk::Escape);
  headless::PushEvent({plat::EventType::Close, 0, 0});
  RunUntilEnded();
  ExpectShutDownOnce();
}

// The close box reaches the same shutdown without posting a second close.
TEST_F(ShutdownTest, TheCloseBoxShutsDownOnce) {
  headless::PushEvent({plat::EventType::Close, 0, 0});
  RunUntilEnded();
  ExpectShutDownOnce();
  // The close-box path logs no music stop.
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicStop), 0);
}

TEST_F(ShutdownTest, TheExitHandlerGivesTheTimerResolutionBack) {
  // StaticExit alone is called here, without any loop turns.
  oxSystem::StaticExit();
  EXPECT_EQ(headless::LogCount(headless::LogKind::TimerPeriodEnd), 1);
}

}  // namespace
