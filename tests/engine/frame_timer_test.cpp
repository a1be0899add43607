/*
 * Tests the engine's frame clock and wait slots against the headless platform's simulated time.
 * Each test boots the program, moves the fake clock with headless::AdvanceMs or
 * AdvanceMicroseconds, then drives frames through oxSystem::WaitFrame or the harness and reads
 * FrameDelta, FramePeriod and the clock flags. framesRun is shared file state: SetUp clears it,
 * and some tests clear it again after Boot so that only the frames they run are counted. The
 * wait-slot tests arm a slot with SetWait and poll IsWaitOver, including starts just below the
 * 32-bit millisecond wrap.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/app_frame.h"
#include "engine/error_messages.h"
#include "engine/ox_system.h"
#include "platform/headless/headless.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

// A global, because CountingScene goes into SceneTable as a plain function and cannot carry state
// of its own.
int framesRun = 0;
void CountingScene() { ++framesRun; }

class FrameTimerTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    framesRun = 0;
    // Set before each test boots, so every frame that runs scene 1 increments framesRun.
    SceneTable[1] = CountingScene;
  }
};

TEST_F(FrameTimerTest, AFrameIsDueOncePerPeriod) {
  ASSERT_TRUE(Boot());
  headless::AdvanceMs(17);
  // 17 ms is more than one period, so one frame is due; with no time passing, the second call
  // finds none.
  EXPECT_EQ(oxSystem::WaitFrame(), 1);
  EXPECT_EQ(oxSystem::WaitFrame(), 0);
  // 16666 µs is one period at 60 frames a second.
  headless::AdvanceMicroseconds(16666);
  EXPECT_EQ(oxSystem::WaitFrame(), 1);
}

TEST_F(FrameTimerTest, FrameDeltaIsTheTimeBetweenFrameStartsInWholeMilliseconds) {
  ASSERT_TRUE(Boot());
  struct Case {
    double frameMs;
    float delta;
  };
  const Case cases[] = {
      {17.0, 0.017f},
      {50.0, 0.050f},
      {33.0, 0.033f},
      {99.0, 0.099f},
      {100.0, 0.100f},
      {5000.0, 0.100f},  // a long stall counts as the longest frame
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(harness::RunFrame(c.frameMs));
    EXPECT_FLOAT_EQ(FrameDelta, c.delta) << c.frameMs;
  }
}

// After a slow frame the next one is due a full period after that frame's
// start: there is no burst of frames to make up the lost time.
TEST_F(FrameTimerTest, ALateFrameIsNotMadeUp) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(harness::RunFrame(50.0));
  // The next frame is measured from the start of the 50 ms frame, so 16000 µs is short of a period
  // and 667 µs more completes it.
  headless::AdvanceMicroseconds(16000);
  EXPECT_EQ(harness::RunIdleTurns(10), 0);
  headless::AdvanceMicroseconds(667);
  EXPECT_EQ(harness::RunIdleTurns(10), 1);
}

TEST_F(FrameTimerTest, WithoutACounterTheMillisecondClockLimitsTheGameTo62AndAHalfFrames) {
  config_.hasPerformanceCounter = false;
  ASSERT_TRUE(Boot());
  EXPECT_EQ(UseCounter, 0);
  EXPECT_EQ(FramePeriod, 16);
  framesRun = 0;
  for (int ms = 0; ms < 2000; ++ms) {
    headless::AdvanceMs(1);
    harness::RunIdleTurns(3);
  }
  // A 16 ms FramePeriod gives 2000 / 16 = 125 frames in two seconds, which is 62.5 a second.
  EXPECT_EQ(framesRun, 125);
}

TEST_F(FrameTimerTest, ACoarseTimerFallsBackToTheTickCount) {
  config_.hasPerformanceCounter = false;
  config_.timerMinPeriodMs = 10;
  ASSERT_TRUE(Boot());
  EXPECT_EQ(UseTimeGetTime, 0);
  ASSERT_TRUE(harness::RunFrame(20.0));
  EXPECT_FLOAT_EQ(FrameDelta, 0.020f);
}

// A wrap of the millisecond clock costs at most one frame period.
TEST_F(FrameTimerTest, TheMillisecondClockWrapCostsAtMostOnePeriod) {
  config_.hasPerformanceCounter = false;
  // The clock starts 100 ms before it wraps; 400 ms at 16 ms a frame gives 25 frames when no
  // period is lost.
  config_.startMs = 0xFFFFFFFFu - 100;
  ASSERT_TRUE(Boot());
  framesRun = 0;
  for (int ms = 0; ms < 400; ++ms) {
    headless::AdvanceMs(1);
    harness::RunIdleTurns(2);
  }
  EXPECT_GE(framesRun, 23);
  EXPECT_LE(framesRun, 25);
}

TEST_F(FrameTimerTest, ResetFrameClockMeasuresTheNextFrameFromTheReset) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(harness::RunFrame());
  headless::AdvanceMs(60000);
  oxSystem::ResetFrameClock();
  // The reset zeroes FrameDelta, so the 60-second gap before it never reaches a frame.
  EXPECT_EQ(FrameDelta, 0.0f);
  headless::AdvanceMs(16);
  ASSERT_EQ(harness::RunIdleTurns(1), 1);
  EXPECT_FLOAT_EQ(FrameDelta, 0.016f);
}

class WaitSlotTest : public ProgramTest {};

TEST_F(WaitSlotTest, ASlotIsOverFromItsDeadlineOnEvenAcrossTheClockWrap) {
  // The last start is the clock's top value, so the 1000 ms deadline falls after the wrap to zero.
  for (std::uint32_t start : {100000u, 0xFFFFFFFFu - 500u, 0xFFFFFFFFu}) {
    config_.startMs = start;
    ASSERT_TRUE(Boot());
    EXPECT_EQ(oxSystem::IsWaitOver(1), 0);
    ASSERT_EQ(oxSystem::SetWait(1, 1000), 1);
    headless::AdvanceMs(999);
    EXPECT_EQ(oxSystem::IsWaitOver(1), 0) << start;
    headless::AdvanceMs(1);
    EXPECT_EQ(oxSystem::IsWaitOver(1), 1) << start;
    headless::AdvanceMs(100000);
    EXPECT_EQ(oxSystem::IsWaitOver(1), 1) << start;
  }
}

TEST_F(WaitSlotTest, ASlotNeverArmedIsNeverOver) {
  config_.startMs = 0xF0000000u;
  ASSERT_TRUE(Boot());
  for (int slot = 0; slot <= 11; ++slot) EXPECT_EQ(oxSystem::IsWaitOver(slot), 0) << slot;
}

TEST_F(WaitSlotTest, RearmingReplacesTheDeadline) {
  ASSERT_TRUE(Boot());
  oxSystem::SetWait(3, 100);
  headless::AdvanceMs(100);
  ASSERT_EQ(oxSystem::IsWaitOver(3), 1);
  oxSystem::SetWait(3, 100);
  EXPECT_EQ(oxSystem::IsWaitOver(3), 0);
}

TEST_F(WaitSlotTest, ASlotOutsideOneToTenIsReported) {
  ASSERT_TRUE(Boot());
  for (int slot : {0, 11, -1}) {
    headless::ClearLog();
    // A slot outside 1 to 10 is refused with 0, one message box and one beep.
    EXPECT_EQ(oxSystem::SetWait(slot, 10), 0);
    const auto boxes = headless::LogOf(headless::LogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "エラー発生|oxSystem::SetWait : ウェイトNoが範囲外です");
    EXPECT_EQ(headless::LogCount(headless::LogKind::Beep), 1);
  }
}

}  // namespace
