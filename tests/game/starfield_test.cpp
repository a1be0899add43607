#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/random.h"
#include "game/backgrounds/background_state.h"
#include "game/backgrounds/starfield.h"
#include "game/resets/game_resets.h"
#include "layouts/layout.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/program_fixture.h"

namespace {

const float H = static_cast<float>(layout::H);

class StarfieldTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetPlayerAndEnemies();
  }

  // Every star just past the bottom, so the next call restarts them all.
  static void DropAllStars() {
    for (StarRecord& star : StarPool) {
      star.y = H + 0.5f;
      star.vy = 0.0f;
    }
  }
};

// Each star is a 3 x 10 cell of the score band picture, one cell per colour,
// at its truncated position.
TEST_F(StarfieldTest, EachStarIsDrawnInItsColourAtItsTruncatedPosition) {
  FrameDelta = 0.0f;
  StarPool[0] = {0, 10.7f, 20.2f, 0.0f, 100.0f};
  StarPool[1] = {6, -3.9f, -0.5f, 0.0f, 100.0f};
  StarPool[2] = {3, 200.0f, 300.0f, 0.0f, 100.0f};
  BlitRecorder blits;
  DrawStarfield(80, 80);
  const std::vector<BlitCall> calls = blits.CallsOf(ImgMymy);
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(StarCount));
  EXPECT_EQ(calls[0], KeyedBlit(10, 20, ImgMymy, 139, 70, 142, 80));
  EXPECT_EQ(calls[1], KeyedBlit(-3, 0, ImgMymy, 157, 70, 160, 80));
  EXPECT_EQ(calls[2], KeyedBlit(200, 300, ImgMymy, 148, 70, 151, 80));
}

// A star falls at vy and drifts by vx, which is spent after one frame; at
// exactly H it is still falling.
TEST_F(StarfieldTest, StarsFallAndTheirDriftLastsOneFrame) {
  FrameDelta = 1.0f / 64.0f;
  StarPool[0] = {2, 100.0f, 50.0f, 32.0f, 128.0f};
  StarPool[1] = {2, 100.0f, H - 2.0f, 0.0f, 128.0f};
  DrawStarfield(80, 80);
  EXPECT_EQ(StarPool[0].y, 52.0f);
  EXPECT_EQ(StarPool[0].x, 100.5f);
  EXPECT_EQ(StarPool[0].vx, 0.0f);
  EXPECT_EQ(StarPool[1].y, H);
  EXPECT_EQ(StarPool[1].Colour, 2);
  EXPECT_EQ(StarPool[1].vy, 128.0f);
  DrawStarfield(80, 80);
  EXPECT_EQ(StarPool[0].x, 100.5f);
  EXPECT_LE(StarPool[1].y, 0.0f);  // past H: started again at the top
  EXPECT_GE(StarPool[1].vy, 80.0f);
  EXPECT_LT(StarPool[1].vy, 160.0f);
}

// A restart draws four numbers: colour, x, y, speed, in that order.
TEST_F(StarfieldTest, ARestartTakesColourXYAndSpeedFromTheSequence) {
  FrameDelta = 0.0f;
  DropAllStars();
  SeedRandom(20260101);
  DrawStarfield(80, 80);
  SeedRandom(20260101);
  for (int i = 0; i < StarCount; ++i) {
    SCOPED_TRACE(i);
    const int colour = NextRandom() % 7;
    const int x = NextRandom() % 640;
    const int y = -(NextRandom() % 50);
    const int vy = NextRandom() % 80 + 80;
    EXPECT_EQ(StarPool[i].Colour, colour);
    EXPECT_EQ(StarPool[i].x, static_cast<float>(x));
    EXPECT_EQ(StarPool[i].y, static_cast<float>(y));
    EXPECT_EQ(StarPool[i].vy, static_cast<float>(vy));
    EXPECT_EQ(StarPool[i].vx, 0.0f);
  }
}

// Over many restarts every value covers its whole range and no more: colour
// 0..6, x 0..639 (in every layout), y -49..0, speed base .. base + range - 1.
TEST_F(StarfieldTest, RestartsCoverTheirRangesWithAFixedSeed) {
  FrameDelta = 0.0f;
  SeedRandom(7);
  int colourMin = 99, colourMax = -99;
  float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f, vyMin = 1e9f, vyMax = -1e9f;
  for (int round = 0; round < 100; ++round) {
    DropAllStars();
    DrawStarfield(30, 200);
    for (const StarRecord& star : StarPool) {
      colourMin = std::min(colourMin, star.Colour);
      colourMax = std::max(colourMax, star.Colour);
      xMin = std::min(xMin, star.x);
      xMax = std::max(xMax, star.x);
      yMin = std::min(yMin, star.y);
      yMax = std::max(yMax, star.y);
      vyMin = std::min(vyMin, star.vy);
      vyMax = std::max(vyMax, star.vy);
    }
  }
  EXPECT_EQ(colourMin, 0);
  EXPECT_EQ(colourMax, 6);
  EXPECT_EQ(xMin, 0.0f);
  EXPECT_EQ(xMax, 639.0f);
  EXPECT_EQ(yMin, -49.0f);
  EXPECT_EQ(yMax, 0.0f);
  EXPECT_EQ(vyMin, 200.0f);
  EXPECT_EQ(vyMax, 229.0f);
}

// A range of 0 has no speeds to pick from: the star falls at the base speed,
// and the restart still takes its four numbers.
TEST_F(StarfieldTest, ARangeOfZeroGivesTheBaseSpeed) {
  FrameDelta = 0.0f;
  DropAllStars();
  SeedRandom(99);
  DrawStarfield(0, 80);
  for (const StarRecord& star : StarPool) EXPECT_EQ(star.vy, 80.0f);
  SeedRandom(99);
  for (int i = 0; i < 4 * StarCount; ++i) NextRandom();
  const int next = NextRandom();
  SeedRandom(99);
  DropAllStars();
  DrawStarfield(0, 80);
  EXPECT_EQ(NextRandom(), next);
}

// A colour no reset or restart gives has no cell: its blit is asked for
// with the cell held inside the int range, and draws nothing.
TEST_F(StarfieldTest, AWildColourDrawsNothing) {
  FrameDelta = 0.0f;
  for (StarRecord& star : StarPool) {
    star.Colour = 0x41414141;
    star.x = static_cast<float>(layout::X0 + 100);
    star.y = 100.0f;
  }
  oxDraw::ClearScreen();
  BlitRecorder blits;
  DrawStarfield(80, 80);
  const std::vector<BlitCall> calls = blits.CallsOf(ImgMymy);
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(StarCount));
  EXPECT_EQ(calls[0].left, ScreenPixelLimit);
  int ink = 0;
  for (int y = 0; y < layout::H; ++y) {
    for (int x = 0; x < layout::W; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * BackSurface->pitch + x;
      ink += (BackSurface->pixels32 != nullptr ? BackSurface->pixels32[at] : BackSurface->pixels16[at]) != 0;
    }
  }
  EXPECT_EQ(ink, 0);
}

}  // namespace
