#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/app_frame.h"
#include "game/session/session_state.h"
#include "platform/window.h"
#include "tests/support/program_fixture.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"

namespace {

class FrameAllocationTest : public ProgramTest {};

// Every object lives in fixed storage: once the program stands, a frame makes
// no heap allocation, whatever the scene draws (the game's scenes are added
// to this as they come).
TEST_F(FrameAllocationTest, TitleFramesAllocateNothing) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(harness::RunFrames(5), 5);  // the first frames may warm the backend's buffers
  const std::uint64_t before = HeapAllocationCount();
  ASSERT_EQ(harness::RunFrames(600), 600);
  EXPECT_EQ(HeapAllocationCount() - before, 0u);
  EXPECT_EQ(SceneNumber, 1);
}

// Every scene the game has, from its entrance until it hands over to the next
// (or for as long as a stage lasts), with every weapon firing, the ship
// sweeping and the mouse buttons down. Frames of a tenth of a second carry a
// stage through its waves and its boss to the forced end in a few thousand
// frames. A scene not yet in the game is not reached.
TEST_F(FrameAllocationTest, NoFrameOfAnySceneAllocates) {
  constexpr double FrameMs = 100.0;
  constexpr int WarmUpFrames = 60;
  constexpr int MostFrames = 8000;
  const int fireKeys[] = {'N', 'V', 'B', 'C', 'M', plat::vk::Shift, plat::vk::Control};
  headless::Config config;
  config.hashEveryPresent = false;
  int scenesReached = 0;
  for (int scene = 0; scene < SceneTableSize; ++scene) {
    if (SceneTable[scene] == nullptr) continue;
    SCOPED_TRACE("scene " + std::to_string(scene));
    ASSERT_TRUE(harness::EnterScene(scene, config));
    ++scenesReached;
    for (int key : fireKeys) harness::PressKey(key);
    headless::PushEvent({plat::EventType::LeftButtonDown, 0, 0});
    headless::PushEvent({plat::EventType::RightButtonDown, 0, 0});
    harness::DrainEvents();
    ASSERT_EQ(harness::RunFrames(WarmUpFrames, FrameMs), WarmUpFrames);

    int counted = 0;
    int firstAllocatingFrame = -1;
    float clockThen = 0.0f;
    std::uint64_t allocations = 0;
    while (counted < MostFrames && SceneNumber == scene) {
      const int steer = (counted / 90) % 2 == 0 ? plat::vk::Left : plat::vk::Right;
      if (counted % 90 == 0) {
        harness::ReleaseKey(steer == plat::vk::Left ? plat::vk::Right : plat::vk::Left);
        harness::PressKey(steer);
        harness::DrainEvents();
      }
      const std::uint64_t before = HeapAllocationCount();
      ASSERT_TRUE(harness::RunFrame(FrameMs));
      const std::uint64_t made = HeapAllocationCount() - before;
      if (made != 0 && firstAllocatingFrame < 0) {
        firstAllocatingFrame = counted;
        clockThen = StageClock;
      }
      allocations += made;
      ++counted;
    }
    EXPECT_EQ(allocations, 0u) << "first in frame " << firstAllocatingFrame << " after the warm-up, StageClock "
                               << clockThen;
  }
  EXPECT_GE(scenesReached, 1);
}

TEST_F(FrameAllocationTest, TheCounterSeesAnAllocation) {
  const std::uint64_t before = HeapAllocationCount();
  // A call of the operator itself, which the compiler may not leave out.
  void* block = ::operator new(16);
  ::operator delete(block);
  EXPECT_EQ(HeapAllocationCount() - before, 1u);
}

}  // namespace
