/*
 * Checks the headless clock: one microsecond time base from which the performance counter, the
 * millisecond clocks, sleep and calendar time are all read. Each test starts from headless::Reset
 * with the default or a given Config, which sets the time base back to zero and clears the log.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clock.h"
#include "platform/headless/headless.h"

namespace {

class HeadlessClockTest : public ::testing::Test {
 protected:
  // Every Start is a full Reset, so calls made after it in a test see a fresh clock and an empty
  // log.
  void Start(const headless::Config& config = headless::Config()) { headless::Reset(config); }
  void SetUp() override { Start(); }
};

TEST_F(HeadlessClockTest, TheCounterAndTheMillisecondClocksMoveTogether) {
  EXPECT_EQ(plat::PerformanceFrequency(), 1000000);
  EXPECT_EQ(plat::PerformanceCounter(), 0);
  // Milliseconds start at 100000 while the counter starts at 0.
  EXPECT_EQ(plat::TimeMs(), 100000u);

  headless::AdvanceMicroseconds(1500);
  EXPECT_EQ(plat::PerformanceCounter(), 1500);
  // 1500 us is 1.5 ms, so the millisecond clocks truncate to 100001.
  EXPECT_EQ(plat::TimeMs(), 100001u);
  EXPECT_EQ(plat::TickCountMs(), 100001u);
  headless::AdvanceMs(2);
  EXPECT_EQ(plat::PerformanceCounter(), 3500);
  // 3500 us in all: 100000 plus 3 whole milliseconds.
  EXPECT_EQ(plat::TimeMs(), 100003u);
  EXPECT_EQ(headless::NowMicroseconds(), 3500);
}

TEST_F(HeadlessClockTest, AnyCounterFrequencyCountsWholeSecondsExactlyOverLongRuns) {
  headless::Config config;
  config.counterFrequency = 3579545;
  Start(config);
  headless::AdvanceMs(1000);
  // After exactly one second the counter equals the frequency.
  EXPECT_EQ(plat::PerformanceCounter(), 3579545);
  // Ten days of microseconds times this frequency would overflow a plain product.
  const std::int64_t tenDaysUs = 10LL * 24 * 3600 * 1000000;
  // One second was already advanced, so the total comes to exactly ten days, or 864000 seconds.
  headless::AdvanceMicroseconds(tenDaysUs - 1000000);
  EXPECT_EQ(plat::PerformanceCounter(), 3579545LL * 10 * 24 * 3600);
}

TEST_F(HeadlessClockTest, TheMillisecondClockWrapsAtTwoToTheThirtySecond) {
  headless::Config config;
  config.startMs = 0xFFFFFFF6u;  // 10 ms before the wrap
  Start(config);
  const std::uint32_t before = plat::TimeMs();
  headless::AdvanceMs(25);
  // 0xFFFFFFF6 plus 25 passes 2^32 by 15.
  EXPECT_EQ(plat::TimeMs(), 15u);
  EXPECT_EQ(plat::TickCountMs(), 15u);
  // Unsigned subtraction still gives the elapsed 25 across the wrap.
  EXPECT_EQ(plat::TimeMs() - before, 25u);
  // The counter does not wrap with it.
  EXPECT_EQ(plat::PerformanceCounter(), 25000);
}

TEST_F(HeadlessClockTest, WithoutACounterTheFrequencyIsZeroAndOnlyMillisecondsMove) {
  headless::Config config;
  config.hasPerformanceCounter = false;
  Start(config);
  headless::AdvanceMs(40);
  EXPECT_EQ(plat::PerformanceFrequency(), 0);
  EXPECT_EQ(plat::PerformanceCounter(), 0);
  EXPECT_EQ(plat::TimeMs(), 100040u);
}

TEST_F(HeadlessClockTest, TheClockNeverRunsBackwards) {
  headless::AdvanceMs(5);
  headless::AdvanceMicroseconds(-3000);
  // The negative advance is ignored, leaving 5 ms.
  EXPECT_EQ(headless::NowMicroseconds(), 5000);
}

TEST_F(HeadlessClockTest, SleepIsLoggedAndMovesTheClockOnlyWhenConfiguredTo) {
  plat::SleepMs(5);
  EXPECT_EQ(plat::TimeMs(), 100005u);

  headless::Config config;
  config.sleepAdvancesClock = false;
  Start(config);
  plat::SleepMs(10);
  // Start reset both the clock and the log, so only the 10 ms sleep is logged and the clock stays
  // at its start.
  EXPECT_EQ(plat::TimeMs(), 100000u);
  const auto sleeps = headless::LogOf(headless::LogKind::Sleep);
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(sleeps[0].a, 10);
}

TEST_F(HeadlessClockTest, TimerPeriodComesFromTheConfigurationAndItsRequestsAreLogged) {
  EXPECT_EQ(plat::TimerMinPeriodMs(), 1);
  headless::Config config;
  config.timerMinPeriodMs = -1;
  Start(config);
  EXPECT_EQ(plat::TimerMinPeriodMs(), -1);

  plat::BeginTimerPeriod(1);
  plat::EndTimerPeriod(1);
  const auto log = headless::Log();
  // Start cleared the log and the TimerMinPeriodMs query added nothing, so only the begin and end
  // entries are there.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, headless::LogKind::TimerPeriodBegin);
  EXPECT_EQ(log[1].kind, headless::LogKind::TimerPeriodEnd);
  EXPECT_EQ(log[1].a, 1);
}

TEST_F(HeadlessClockTest, CalendarTimeIsFixedUntilATestSetsIt) {
  EXPECT_EQ(plat::CalendarTime(), 1700000000);
  headless::AdvanceMs(5000);
  EXPECT_EQ(plat::CalendarTime(), 1700000000);
  headless::SetCalendarTime(42);
  EXPECT_EQ(plat::CalendarTime(), 42);
  // Start brings back the fixed calendar time and zero microseconds.
  Start();
  EXPECT_EQ(plat::CalendarTime(), 1700000000);
  EXPECT_EQ(headless::NowMicroseconds(), 0);
}

}  // namespace
