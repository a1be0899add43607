/*
 * Checks the fault plans that headless::FailAt sets and plat::ShouldFail reads. Each plat::Fault
 * keeps its own call counter. FailAt restarts that counter and marks a window of calls to fail,
 * and Reset clears every plan and counter.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/faults.h"
#include "platform/headless/headless.h"

namespace {

class HeadlessFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
};

// Eight calls of one step: 'x' where it fails.
std::string Pattern(plat::Fault fault) {
  std::string pattern;
  // Each ShouldFail call counts as one call of the step, so building a pattern uses up eight
  // calls.
  for (int call = 0; call < 8; ++call) pattern += plat::ShouldFail(fault) ? 'x' : '.';
  return pattern;
}

struct Window {
  int nth;
  int count;
  const char* pattern;
};

TEST_F(HeadlessFaultsTest, AFaultHitsTheCallsOfItsWindow) {
  // Here nth is the first call to fail, counted from 1, and count is how many calls fail, with -1
  // for every call from nth on and 0 for none. For example, {2, 3} fails calls 2, 3 and 4.
  const Window windows[] = {
      {1, 1, "x......."},  {3, 1, "..x....."}, {2, 3, ".xxx...."}, {5, -1, "....xxxx"},
      {1, -1, "xxxxxxxx"}, {4, 0, "........"}, {0, 1, "x......."},  // nth below 1 is the first call
  };
  for (const Window& window : windows) {
    headless::Reset();
    headless::FailAt(plat::Fault::SurfaceCreate, window.nth, window.count);
    EXPECT_EQ(Pattern(plat::Fault::SurfaceCreate), window.pattern) << window.nth << "," << window.count;
  }
}

TEST_F(HeadlessFaultsTest, NothingFailsUntilATestAsks) {
  // Every step below Count starts with no plan.
  for (int f = 0; f < static_cast<int>(plat::Fault::Count); ++f) {
    EXPECT_EQ(Pattern(static_cast<plat::Fault>(f)), "........");
  }
}

TEST_F(HeadlessFaultsTest, EachStepCountsItsOwnCalls) {
  headless::FailAt(plat::Fault::FileOpen, 2);
  EXPECT_FALSE(plat::ShouldFail(plat::Fault::FileSeek));
  EXPECT_FALSE(plat::ShouldFail(plat::Fault::FileSeek));
  EXPECT_FALSE(plat::ShouldFail(plat::Fault::FileOpen));
  EXPECT_TRUE(plat::ShouldFail(plat::Fault::FileOpen));
  // FileSeek's calls add only to its own counter and leave FileOpen's alone.
  EXPECT_EQ(headless::FaultCallCount(plat::Fault::FileSeek), 2);
  EXPECT_EQ(headless::FaultCallCount(plat::Fault::FileOpen), 2);
}

TEST_F(HeadlessFaultsTest, FailAtCountsAgainFromItsOwnCall) {
  for (int i = 0; i < 5; ++i) plat::ShouldFail(plat::Fault::SoundBuffer);
  headless::FailAt(plat::Fault::SoundBuffer, 2);
  // The five earlier calls are forgotten, so the plan's second call is the second call after
  // FailAt.
  EXPECT_EQ(headless::FaultCallCount(plat::Fault::SoundBuffer), 0);
  EXPECT_EQ(Pattern(plat::Fault::SoundBuffer), ".x......");
}

TEST_F(HeadlessFaultsTest, ResetClearsPlansAndCounts) {
  headless::FailAt(plat::Fault::DisplayMode, 1, -1);
  plat::ShouldFail(plat::Fault::DisplayMode);
  headless::Reset();
  EXPECT_EQ(headless::FaultCallCount(plat::Fault::DisplayMode), 0);
  EXPECT_FALSE(plat::ShouldFail(plat::Fault::DisplayMode));
}

TEST_F(HeadlessFaultsTest, AStepOutsideTheListNeverFails) {
  EXPECT_FALSE(plat::ShouldFail(plat::Fault::Count));
  // Count and negative values are not steps, so they never fail and keep no count.
  EXPECT_FALSE(plat::ShouldFail(static_cast<plat::Fault>(-1)));
  EXPECT_EQ(headless::FaultCallCount(plat::Fault::Count), 0);
}

}  // namespace
