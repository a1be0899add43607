#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "game/backgrounds/backgrounds.h"
#include "game/backgrounds/starfield.h"
#include "game/ending/ranking.h"
#include "game/ending/score_panel.h"
#include "game/ending/text_line.h"
#include "game/player/player_state.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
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

// Plays `scene` from its entrance until it hands over to the next (or for
// `mostFrames`): with `fire`, every weapon firing, the ship sweeping and the
// mouse buttons down; without, no input at all, so a stage's boss lives and
// fires every window of its script until the stage's forced end. Returns the heap allocations of its frames after the first
// few; the first frame that allocated and the stage clock then go to *where.
std::uint64_t PlaySceneCountingAllocations(int scene, bool fire, const headless::Config& config, int mostFrames,
                                           std::string* where) {
  constexpr double FrameMs = 100.0;
  constexpr int FirstFrames = 60;
  const int fireKeys[] = {'N', 'V', 'B', 'C', 'M', plat::vk::Shift, plat::vk::Control};
  if (!harness::EnterScene(scene, config)) {
    *where = "the scene could not be entered";
    return 1;
  }
  if (fire) {
    for (int key : fireKeys) harness::PressKey(key);
    headless::PushEvent({plat::EventType::LeftButtonDown, 0, 0});
    headless::PushEvent({plat::EventType::RightButtonDown, 0, 0});
    harness::DrainEvents();
  }
  harness::RunFrames(FirstFrames, FrameMs);
  std::uint64_t allocations = 0;
  for (int frame = 0; frame < mostFrames && SceneNumber == scene; ++frame) {
    if (fire && frame % 90 == 0) {
      const bool left = (frame / 90) % 2 == 0;
      harness::ReleaseKey(left ? plat::vk::Right : plat::vk::Left);
      harness::PressKey(left ? plat::vk::Left : plat::vk::Right);
      harness::DrainEvents();
    }
    const std::uint64_t before = HeapAllocationCount();
    if (!harness::RunFrame(FrameMs)) {
      *where = "no frame ran";
      return allocations + 1;
    }
    const std::uint64_t made = HeapAllocationCount() - before;
    if (made != 0 && allocations == 0) {
      *where = "first in frame " + std::to_string(frame) + " after the first ones, StageClock " +
               std::to_string(StageClock);
    }
    allocations += made;
  }
  return allocations;
}

// Every scene the game has, played firing and played idle. A first, uncounted
// play grows what the backend keeps from frame to frame (the log's strings)
// to its largest; after it no frame allocates. Frames of a tenth of a second
// carry a stage through its waves and its boss to the forced end in a few
// thousand frames. Scene numbers 0 and 5 have no scene and are skipped.
TEST_F(FrameAllocationTest, NoFrameOfAnySceneAllocates) {
  constexpr int MostFrames = 8000;
  headless::Config config;
  config.hashEveryPresent = false;
  int scenesReached = 0;
  for (int scene = 0; scene < SceneTableSize; ++scene) {
    if (SceneTable[scene] == nullptr) continue;
    std::string where;
    PlaySceneCountingAllocations(scene, true, config, MostFrames, &where);
    for (const bool fire : {true, false}) {
      SCOPED_TRACE("scene " + std::to_string(scene) + (fire ? ", firing" : ", idle"));
      where.clear();
      EXPECT_EQ(PlaySceneCountingAllocations(scene, fire, config, MostFrames, &where), 0u) << where;
    }
    ++scenesReached;
  }
  EXPECT_EQ(scenesReached, 5);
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
// once its first frames have opened the music, no frame allocates, the first
// frame of each part included (the credits' first text lines too: the
// backend's text mask has its room from its reset).
TEST_F(FrameAllocationTest, EndingFramesAllocateNothing) {
  ASSERT_TRUE(Boot());
  KeyboardControl = 1;
  SwitchScene(SceneEnding);
  harness::PressKey('C');
  harness::PressKey(plat::vk::Right);
  ASSERT_EQ(harness::RunFrames(5), 5);
  for (float clock : {0.0f, 310.0f, 510.0f, 710.0f, 910.0f}) {
    SCOPED_TRACE(clock);
    if (clock > 0.0f) StageClock = clock;
    const std::uint64_t before = HeapAllocationCount();
    ASSERT_EQ(harness::RunFrames(65), 65);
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
