/*
 * Checks the headless event queue behind plat::PollEvent. Events come out first in, first out,
 * whether pushed through headless or plat, and key state changes only as events are taken. Waits
 * never block, the queue is bounded, and Reset clears it all. SetUp resets, so each test starts
 * with an empty queue and no keys held.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/window.h"

namespace {

class HeadlessEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
};

// Drains the queue in order, stopping at the first PollEvent that returns false.
std::vector<plat::Event> PollAll() {
  std::vector<plat::Event> events;
  plat::Event event;
  while (plat::PollEvent(&event)) events.push_back(event);
  return events;
}

TEST_F(HeadlessEventsTest, EventsComeOutInTheOrderTheyWentIn) {
  headless::PushEvent({plat::EventType::Activate, 1, 0});
  // The second argument shows up as b = 1 on the taken event.
  headless::PushKeyDown(plat::vk::Left, true);
  // plat::PostEvent feeds the same queue as headless::PushEvent, so its event keeps its place in
  // line.
  plat::PostEvent({plat::EventType::Close, 0, 0});
  headless::PushEvent({plat::EventType::Move, -5, 7});
  EXPECT_EQ(headless::PendingEventCount(), 4u);

  const auto events = PollAll();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].type, plat::EventType::Activate);
  EXPECT_EQ(events[1].type, plat::EventType::KeyDown);
  EXPECT_EQ(events[1].a, plat::vk::Left);
  EXPECT_EQ(events[1].b, 1);
  EXPECT_EQ(events[2].type, plat::EventType::Close);
  EXPECT_EQ(events[3].a, -5);
  EXPECT_EQ(events[3].b, 7);
  EXPECT_EQ(headless::PendingEventCount(), 0u);
  plat::Event none;
  EXPECT_FALSE(plat::PollEvent(&none));
}

TEST_F(HeadlessEventsTest, KeyStateFollowsTheEventsTakenNotThoseQueued) {
  headless::PushKeyDown('N');
  headless::PushKeyUp('N');
  // Both events are still queued, so the key does not read as down yet.
  EXPECT_FALSE(plat::IsKeyDown('N'));

  plat::Event event;
  ASSERT_TRUE(plat::PollEvent(&event));
  EXPECT_TRUE(plat::IsKeyDown('N'));
  ASSERT_TRUE(plat::PollEvent(&event));
  EXPECT_FALSE(plat::IsKeyDown('N'));
}

TEST_F(HeadlessEventsTest, SystemKeysCountAsKeysHeld) {
  headless::PushEvent({plat::EventType::SysKeyDown, plat::vk::Menu, 0});
  headless::PushEvent({plat::EventType::KeyDown, plat::vk::Shift, 0});
  PollAll();
  EXPECT_TRUE(plat::IsKeyDown(plat::vk::Menu));
  EXPECT_TRUE(plat::IsKeyDown(plat::vk::Shift));
  EXPECT_FALSE(plat::IsKeyDown(plat::vk::Control));
  headless::PushEvent({plat::EventType::SysKeyUp, plat::vk::Menu, 0});
  PollAll();
  EXPECT_FALSE(plat::IsKeyDown(plat::vk::Menu));
}

TEST_F(HeadlessEventsTest, KeyNumbersOutsideTheTableAreNeverDown) {
  headless::PushKeyDown(-1);
  headless::PushKeyDown(256);
  // For MouseMove, an a of 65 is not a key press, so key 65 must stay up.
  headless::PushEvent({plat::EventType::MouseMove, 65, 66});  // a and b are not keys here
  EXPECT_EQ(PollAll().size(), 3u);
  // Pushing key numbers outside the key table does no harm, and they read as up.
  EXPECT_FALSE(plat::IsKeyDown(-1));
  EXPECT_FALSE(plat::IsKeyDown(256));
  EXPECT_FALSE(plat::IsKeyDown(65));
}

TEST_F(HeadlessEventsTest, WaitingNeverBlocksAndTakesNothing) {
  headless::PushKeyDown(plat::vk::Escape);
  plat::WaitEvent();
  plat::WaitEvent();
  plat::WaitEventTimeout(16);
  // Each WaitEvent adds one EventWait entry and WaitEventTimeout adds nothing, giving two entries
  // in all. Neither takes the queued key.
  EXPECT_EQ(headless::PendingEventCount(), 1u);
  EXPECT_EQ(headless::LogCount(headless::LogKind::EventWait), 2);
  EXPECT_EQ(headless::Log().size(), 2u);
}

TEST_F(HeadlessEventsTest, AFullQueueDropsNewEventsAndKeepsTheOldOnes) {
  for (int i = 0; i < 5000; ++i) headless::PushEvent({plat::EventType::MouseMove, i, 0});
  // The queue holds 4096 events and drops pushes beyond that, so events 0..4095 remain and
  // 4096..4999 are lost.
  EXPECT_EQ(headless::PendingEventCount(), 4096u);
  const auto events = PollAll();
  ASSERT_EQ(events.size(), 4096u);
  EXPECT_EQ(events.front().a, 0);
  EXPECT_EQ(events.back().a, 4095);
}

TEST_F(HeadlessEventsTest, ResetForgetsQueuedEventsAndHeldKeys) {
  headless::PushKeyDown(plat::vk::Space);
  PollAll();
  headless::PushKeyDown(plat::vk::Return);
  headless::Reset();
  EXPECT_EQ(headless::PendingEventCount(), 0u);
  EXPECT_FALSE(plat::IsKeyDown(plat::vk::Space));
}

}  // namespace
