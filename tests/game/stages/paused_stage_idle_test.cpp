#include <gtest/gtest.h>

#include "engine/app_frame.h"
#include "engine/game_hooks.h"
#include "engine/ox_system.h"
#include "engine/state/registry.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "tests/support/program_fixture.h"

namespace {

constexpr int FramesToRun = 60;
// With a counter of 1000 ticks a second the period is a whole 16 ms, so each
// wait ends exactly when the next frame is due.
constexpr std::int64_t MsTicks = 1000;
constexpr int FramePeriodMs = 16;

int pausedByPrompt = 0;
int framesRun = 0;
void (*gameLoadAllAssets)() = nullptr;
SceneFunction gameStage2 = nullptr;

// Start-up as the game does it, then straight into stage 2 paused (stage 1's
// first frame would lift the pause), and the window made active as a desktop
// does when it shows it.
void LoadThenPauseStage2() {
  gameLoadAllAssets();
  SceneNumber = SceneStage2;
  PreviousScene = 0;
  Paused = 1;
  GameOverShown = pausedByPrompt;
  plat::PostEvent({plat::EventType::Activate, 1, 0});
  headless::ClearLog();
}

void CountedStage2Frame() {
  gameStage2();
  if (++framesRun == FramesToRun) plat::PostEvent({plat::EventType::Quit, 0, 0});
}

class PausedStageIdleTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    savedHooks_ = GameHooks;
  }
  void TearDown() override {
    GameHooks = savedHooks_;
    ProgramTest::TearDown();
  }

  GameHookTable savedHooks_;
};

// Run as the executable runs it, from its own entry, on a backend whose waits
// take as long as they wait: a stage paused by S or by the continue prompt
// draws nothing, so between its frames the program must sleep until the next
// one is due rather than run a frame on every turn.
TEST_F(PausedStageIdleTest, APausedStageSleepsUntilEachFrameIsDue) {
  struct Case {
    const char* name;
    int prompt;
  };
  for (const Case& c : {Case{"paused by S", 0}, Case{"the continue prompt", 1}}) {
    SCOPED_TRACE(c.name);
    config_.counterFrequency = MsTicks;
    config_.waitAdvancesClock = true;
    headless::Reset(config_);
    // A process just started: nothing has set the frame timer up yet.
    registry::ResetAllToStart();
    ASSERT_EQ(FramePeriod, 0);
    pausedByPrompt = c.prompt;
    framesRun = 0;
    gameLoadAllAssets = savedHooks_.LoadAllAssets;
    gameStage2 = SceneTable[SceneStage2];
    GameHooks.LoadAllAssets = LoadThenPauseStage2;
    SceneTable[SceneStage2] = CountedStage2Frame;

    const std::int64_t startUs = headless::NowMicroseconds();
    EXPECT_EQ(RunProgram(), 0);
    ASSERT_EQ(framesRun, FramesToRun);
    // One wait of a whole period before each frame, and nothing else.
    EXPECT_EQ(headless::NowMicroseconds() - startUs, std::int64_t{FramesToRun} * FramePeriodMs * 1000);
    EXPECT_EQ(headless::TimedWaitCount(), FramesToRun);
    EXPECT_EQ(headless::LastTimedWaitMs(), FramePeriodMs);
    EXPECT_EQ(headless::LogCount(headless::LogKind::Present), 0);
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(GameOverShown, c.prompt);
    GameHooks = savedHooks_;
    SceneTable[SceneStage2] = gameStage2;
  }
}

}  // namespace
