#include <gtest/gtest.h>

#include <cstdint>

#include "engine/app_frame.h"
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

TEST_F(FrameAllocationTest, TheCounterSeesAnAllocation) {
  const std::uint64_t before = HeapAllocationCount();
  // A call of the operator itself, which the compiler may not leave out.
  void* block = ::operator new(16);
  ::operator delete(block);
  EXPECT_EQ(HeapAllocationCount() - before, 1u);
}

}  // namespace
