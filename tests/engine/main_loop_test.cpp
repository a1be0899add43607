/*
 * Tests the engine's main loop through the program harness and the headless platform. Scene
 * functions placed in SceneTable record each call together with the SceneChanged value they saw,
 * and the tests drive frames, idle turns and events against them. Every test boots through the
 * ProgramTest fixture, whose SetUp also resets the two file-level globals. Beyond scene switching,
 * the tests check that pending events hold back frames, how long idle turns wait, how an inactive
 * program behaves, and how start-up fails or hands over to an instance that is already running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_input.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

// One scene call: which scene function ran, and the SceneChanged value it saw at that moment.
struct SceneCall {
  int scene;
  int changed;
};
// Shared by every test in the file. SetUp clears it, and the looping tests clear it again after
// each Boot.
std::vector<SceneCall> calls;
// The scene that the next recorder call switches to from inside its own frame. Zero means no
// switch, and the value is cleared once it is used, so only one switch happens.
int switchToOnNextFrame = 0;

// Records the call first, so the switching frame still logs the old scene. It then switches the
// same way the tests do between frames, by setting SceneNumber and zeroing PreviousScene.
void RecordScene(int scene) {
  calls.push_back({scene, SceneChanged});
  if (switchToOnNextFrame != 0) {
    SceneNumber = switchToOnNextFrame;
    PreviousScene = 0;
    switchToOnNextFrame = 0;
  }
}
void SceneOne() { RecordScene(1); }
void SceneTwo() { RecordScene(2); }

// Wires scenes 1 and 2 to the recorders after the base fixture's SetUp, so a booted program runs
// scene 1 first.
class MainLoopTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    calls.clear();
    switchToOnNextFrame = 0;
    SceneTable[1] = SceneOne;
    SceneTable[2] = SceneTwo;
  }
};

TEST_F(MainLoopTest, TheFirstFrameAfterStartUpIsTheTitlesFirstFrame) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(harness::RunFrames(3), 3);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].scene, 1);
  EXPECT_EQ(calls[0].changed, 1);
  EXPECT_EQ(calls[1].changed, 0);
  EXPECT_EQ(calls[2].changed, 0);
}

// However the switch is made and however many idle turns pass before the new
// scene's first frame, that frame and only that frame sees SceneChanged.
TEST_F(MainLoopTest, SceneChangedIsOneInExactlyTheFirstFrameOfANewScene) {
  struct Case {
    const char* name;
    bool switchInsideFrame;
    int idleTurnsBefore;
  };
  const Case cases[] = {
      {"inside a frame, next frame at once", true, 0},
      {"inside a frame, many idle turns first", true, 50},
      {"between frames, next frame at once", false, 0},
      {"between frames, many idle turns first", false, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Boot());
    calls.clear();
    // One title frame runs first, so the scene-1 call that saw SceneChanged is already past when
    // the switch is made.
    ASSERT_TRUE(harness::RunFrame());
    if (c.switchInsideFrame) {
      switchToOnNextFrame = 2;
      ASSERT_TRUE(harness::RunFrame());
    } else {
      SceneNumber = 2;
      PreviousScene = 0;
    }
    // Idle turns never run a frame, so RunIdleTurns reports zero frames however many turns pass.
    EXPECT_EQ(harness::RunIdleTurns(c.idleTurnsBefore), 0);
    if (c.idleTurnsBefore > 0) {
      // This is only checked after at least one idle turn. By then the flag is already 1, ahead of
      // the frame that reads it.
      EXPECT_EQ(SceneChanged, 1);
    }
    ASSERT_EQ(harness::RunFrames(3), 3);
    ASSERT_GE(calls.size(), 3u);
    // The last three calls belong to the new scene. A switch made inside a frame leaves calls as
    // 1, 1, 2, 2, 2 (five calls), while a switch between frames leaves 1, 2, 2, 2 (four). That
    // difference is why the size is checked only with ASSERT_GE.
    const SceneCall* first = &calls[calls.size() - 3];
    EXPECT_EQ(first[0].scene, 2);
    EXPECT_EQ(first[0].changed, 1);
    EXPECT_EQ(first[1].changed, 0);
    EXPECT_EQ(first[2].changed, 0);
  }
}

TEST_F(MainLoopTest, NoFrameRunsWhileEventsArePending) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(harness::RunFrame());
  const std::size_t before = calls.size();
  headless::AdvanceMs(100);
  // The clock is 100 ms past the last frame, so a frame is overdue. Even so, each of the next five
  // turns takes one queued move and runs no frame.
  for (int i = 0; i < 5; ++i) headless::PushEvent({plat::EventType::MouseMove, i, i});
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(RunMainLoopTurn());
    EXPECT_FALSE(LastTurnRanFrame());
    EXPECT_EQ(calls.size(), before);
  }
  // With the queue empty, the sixth turn runs the frame. MouseX is 4, the x of the last move
  // handled.
  ASSERT_TRUE(RunMainLoopTurn());
  EXPECT_TRUE(LastTurnRanFrame());
  EXPECT_EQ(MouseX, 4);
}

// Scene 5 has no function in SceneTable, so RunFrame reports no frame and no recorder is called.
TEST_F(MainLoopTest, SceneNumbersWithoutAFunctionRunNothing) {
  ASSERT_TRUE(Boot());
  SceneNumber = 5;
  PreviousScene = 0;
  EXPECT_FALSE(harness::RunFrame());
  EXPECT_TRUE(calls.empty());
}

// An idle turn that runs no frame sleeps until the next frame is due, or a
// whole frame period when the scene number has no scene, so that no scene,
// real or empty, keeps a processor busy between frames.
TEST_F(MainLoopTest, EveryIdleTurnWithoutAFrameWaitsForTheNextFrame) {
  struct Case {
    const char* name;
    int scene;
    std::uint32_t msAfterFrame;
    int waitMs;
  };
  const Case cases[] = {
      {"title, just after its frame", 1, 0, 16},
      {"title, 10 ms after its frame", 1, 10, 6},
      {"empty scene 5, just after a frame", 5, 0, 16},
      {"empty scene 5, long after the last frame", 5, 5000, 16},
      {"empty scene 0, long after the last frame", 0, 5000, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(harness::RunFrame());
    if (c.scene != 1) {
      SceneNumber = c.scene;
      PreviousScene = 0;
    }
    headless::AdvanceMs(c.msAfterFrame);
    const int before = headless::TimedWaitCount();
    EXPECT_EQ(harness::RunIdleTurns(20), 0);
    // Each of the 20 idle turns makes exactly one timed wait.
    EXPECT_EQ(headless::TimedWaitCount() - before, 20);
    // For the title, the wait is what remains of the 16 ms period: 10 ms after its frame, the wait
    // is 16 - 10 = 6. A scene number with no function always waits the full 16, even 5000 ms late.
    EXPECT_EQ(headless::LastTimedWaitMs(), c.waitMs);
  }
}

TEST_F(MainLoopTest, AnInactiveFullScreenProgramRunsNoFramesAndRestartsItsClockOnReturn) {
  if (!layout::FullScreen) GTEST_SKIP() << "window layouts keep running while inactive";
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(harness::RunFrame());
  // Activate with 0 deactivates the program. From then on, each idle turn waits for an event
  // rather than a timed frame: 20 event waits for 20 turns, even with a minute gone by.
  headless::PushEvent({plat::EventType::Activate, 0, 0});
  ASSERT_TRUE(harness::DrainEvents());
  headless::ClearLog();
  headless::AdvanceMs(60000);
  EXPECT_EQ(harness::RunIdleTurns(20), 0);
  EXPECT_EQ(headless::LogCount(headless::LogKind::EventWait), 20);

  headless::PushEvent({plat::EventType::Activate, 1, 0});
  ASSERT_TRUE(harness::DrainEvents());
  // Reactivation restarts the frame clock, so the minute spent inactive is dropped. The next
  // frame's FrameDelta is only the 17 ms that passed after returning.
  headless::AdvanceMs(17);
  ASSERT_EQ(harness::RunIdleTurns(1), 1);
  EXPECT_FLOAT_EQ(FrameDelta, 0.017f);
}

TEST_F(MainLoopTest, AWindowLayoutKeepsRunningWhileInactive) {
  if (layout::FullScreen) GTEST_SKIP() << "full-screen layouts stop while inactive";
  ASSERT_TRUE(Boot());
  headless::PushEvent({plat::EventType::Activate, 0, 0});
  ASSERT_TRUE(harness::DrainEvents());
  EXPECT_EQ(AppActive, 0);
  EXPECT_EQ(harness::RunFrames(5), 5);
}

// Another instance already holds the instance lock. Start-up then fails, the other instance is
// raised (logged twice), and WinMain returns 0 without creating a window or opening the display.
TEST_F(MainLoopTest, ASecondInstanceRaisesTheFirstAndNeverTouchesTheDisplay) {
  harness::ResetPlatform(config_);
  headless::SetInstanceHeldElsewhere(true);
  EXPECT_FALSE(harness::StartProgram());
  EXPECT_EQ(WinMain(), 0);
  EXPECT_EQ(headless::LogCount(headless::LogKind::InstanceRaiseOther), 2);
  EXPECT_EQ(headless::LogCount(headless::LogKind::WindowCreate), 0);
  EXPECT_EQ(headless::LogCount(headless::LogKind::DisplayOpen), 0);
  EXPECT_EQ(MutexName, "QUOLT VIRN SF SHOOTING GAME:OxMutex");
}

// The injected window failure ends start-up before any window creation is logged.
TEST_F(MainLoopTest, AWindowThatCannotBeMadeEndsTheProgram) {
  harness::ResetPlatform(config_);
  headless::FailAt(plat::Fault::WindowCreate);
  EXPECT_FALSE(harness::StartProgram());
  EXPECT_EQ(headless::LogCount(headless::LogKind::WindowCreate), 0);
}

// Exactly one window is created, with the layout's width and height. The window-mode globals match
// the layout's values.
TEST_F(MainLoopTest, TheWindowHasTheLayoutsClientSize) {
  ASSERT_TRUE(Boot());
  const auto created = headless::LogOf(headless::LogKind::WindowCreate);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].a, layout::W);
  EXPECT_EQ(created[0].b, layout::H);
  EXPECT_EQ(FullScreen, layout::FullScreen);
  EXPECT_EQ(WindowFlags, layout::WindowFlags);
}

}  // namespace
