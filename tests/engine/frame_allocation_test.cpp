#include <gtest/gtest.h>

#include <cstdint>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "game/backgrounds/backgrounds.h"
#include "game/backgrounds/starfield.h"
#include "game/ending/ranking.h"
#include "game/player/player_state.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "platform/window.h"
#include "game/ending/score_panel.h"
#include "game/ending/text_line.h"
#include "layouts/layout.h"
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

// What the stages and the ending draw of the backgrounds, the panel, the
// ranking and the credits' text lines, in one frame.
void BackgroundsAndEndingPieces() {
  oxDraw::ClearScreen();
  DrawBackground1();
  DrawStage1Picture();
  DrawBackground2();
  DrawBackground3();
  DrawStarfield(80, 80);
  DrawRanking();
  DrawScorePanel();
  for (int line = 0; line < 7; ++line) DrawTextLine(layout::X0 + 60, 180 + 20 * line, "QUOLT VIRN STAFF");
  oxDraw::Present();
}

TEST_F(FrameAllocationTest, BackgroundAndEndingDrawingsAllocateNothing) {
  ASSERT_TRUE(Boot());
  SceneTable[1] = BackgroundsAndEndingPieces;
  ASSERT_EQ(harness::RunFrames(5), 5);
  const std::uint64_t before = HeapAllocationCount();
  ASSERT_EQ(harness::RunFrames(120), 120);
  EXPECT_EQ(HeapAllocationCount() - before, 0u);
}

// The ending in each part of its timeline, the ship firing through the lap:
// once a part's first frames have warmed the backend (the music opened, the
// text buffer grown), its frames allocate nothing.
TEST_F(FrameAllocationTest, EndingFramesAllocateNothing) {
  ASSERT_TRUE(Boot());
  KeyboardControl = 1;
  SwitchScene(SceneEnding);
  harness::PressKey('C');
  harness::PressKey(plat::vk::Right);
  for (float clock : {0.0f, 310.0f, 510.0f, 710.0f, 910.0f}) {
    SCOPED_TRACE(clock);
    if (clock > 0.0f) StageClock = clock;
    ASSERT_EQ(harness::RunFrames(5), 5);
    const std::uint64_t before = HeapAllocationCount();
    ASSERT_EQ(harness::RunFrames(60), 60);
    EXPECT_EQ(HeapAllocationCount() - before, 0u);
    EXPECT_EQ(SceneNumber, SceneEnding);
  }
  harness::ReleaseKey('C');
  harness::ReleaseKey(plat::vk::Right);
}

TEST_F(FrameAllocationTest, TheCounterSeesAnAllocation) {
  const std::uint64_t before = HeapAllocationCount();
  // A call of the operator itself, which the compiler may not leave out.
  void* block = ::operator new(16);
  ::operator delete(block);
  EXPECT_EQ(HeapAllocationCount() - before, 1u);
}

}  // namespace
