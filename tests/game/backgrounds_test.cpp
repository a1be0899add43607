#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "game/backgrounds/background_state.h"
#include "game/backgrounds/backgrounds.h"
#include "game/resets/game_resets.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

using Drawer = void (*)();

const float X0 = static_cast<float>(layout::X0);
const float DY = static_cast<float>(layout::DY);

struct Layer {
  const char* name;
  Drawer draw;
  BackgroundStripRecord* strips;
  const int* picture;
  float speed;  // px/s at the clock the test sets
};

// Stage 3's clock is held at 250, where its speed is 140.
const Layer Layers[] = {
    {"DrawBackground1", DrawBackground1, BackgroundLayer1, &ImgBback1s, 130.0f},
    {"DrawBackground2", DrawBackground2, BackgroundLayer3, &ImgBback2s, 100.0f},
    {"DrawBackground3", DrawBackground3, BackgroundLayer4, &ImgBback3s, 140.0f},
};

Drawer sceneDrawer = nullptr;
std::vector<float> sceneDeltas;

// A stage frame cut down to its background: cleared, drawn, presented.
void BackgroundScene() {
  oxDraw::ClearScreen();
  sceneDrawer();
  sceneDeltas.push_back(FrameDelta);
  oxDraw::Present();
}

std::uint32_t BackPixel(int x, int y) {
  return BackSurface->pixels32 != nullptr ? BackSurface->pixels32[y * BackSurface->pitch + x]
                                          : BackSurface->pixels16[y * BackSurface->pitch + x];
}

std::uint32_t ObjectPixel(int object, int x, int y) {
  const Surface* s = DrawObjectTable[object].surface;
  return s->pixels32 != nullptr ? s->pixels32[y * s->pitch + x] : s->pixels16[y * s->pitch + x];
}

struct Placement {
  int left;
  int top;
};

// Pixels of the screen that differ from `picture` (width x height) placed at
// each of `at` in turn inside the play field over a cleared screen; a black
// picture pixel is transparent and shows what lies below it.
int WrongPixels(int picture, const std::vector<Placement>& at, int width, int height) {
  int wrong = 0;
  for (int y = 0; y < layout::H; ++y) {
    for (int x = 0; x < layout::W; ++x) {
      std::uint32_t expected = 0;
      const bool inField = x >= layout::X0 && x < layout::X0 + 360;
      for (const Placement& p : at) {
        const bool inPicture = inField && x >= p.left && x < p.left + width && y >= p.top && y < p.top + height;
        if (inPicture && ObjectPixel(picture, x - p.left, y - p.top) != 0) {
          expected = ObjectPixel(picture, x - p.left, y - p.top);
        }
      }
      if (BackPixel(x, y) != expected) ++wrong;
    }
  }
  return wrong;
}

int WrongPixels(int picture, int left, int top, int width, int height) {
  return WrongPixels(picture, {{left, top}}, width, height);
}

class BackgroundsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetBackgroundAndSession();
    StageClock = 250.0f;
    sceneDeltas.clear();
  }
};

// The reset's column: strip i at -480 i (plus DY), 40 pixels left of the field.
TEST_F(BackgroundsTest, EachLayerScrollsEveryStripAtItsSpeed) {
  constexpr int Frames = 12;
  for (const Layer& layer : Layers) {
    SCOPED_TRACE(layer.name);
    ResetBackgroundAndSession();
    sceneDeltas.clear();
    sceneDrawer = layer.draw;
    SceneTable[SceneTitle] = BackgroundScene;
    BlitRecorder blits;
    ASSERT_EQ(harness::RunFrames(Frames, 20.0), Frames);
    ASSERT_EQ(sceneDeltas.size(), static_cast<std::size_t>(Frames));

    // In every frame each strip that meets the play field (or touches its
    // top or bottom edge) was drawn, in order, at its truncated position:
    // the first frame at the reset's x, then at X0. The others, thousands of
    // tiles above the screen, are left out; the last frame shows the drawn
    // ones.
    const std::vector<BlitCall> calls = blits.CallsOf(*layer.picture);
    std::vector<BlitCall> expected;
    std::vector<Placement> lastFrame;
    std::vector<float> y(BackgroundStripCount);
    for (int i = 0; i < BackgroundStripCount; ++i) y[i] = static_cast<float>(-480 * i) + DY;
    for (int f = 0; f < Frames; ++f) {
      const int x = f == 0 ? layout::X0 - 40 : layout::X0;
      lastFrame.clear();
      for (int i = 0; i < BackgroundStripCount; ++i) {
        const int top = static_cast<int>(y[i]);
        if (top >= ClipRect.top - 480 && top <= ClipRect.bottom) {
          expected.push_back(KeyedBlit(x, top, *layer.picture, 0, 0, 360, 480));
          lastFrame.push_back({x, top});
        }
        y[i] += layer.speed * sceneDeltas[f];
      }
    }
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(lastFrame.size(), 2u);
    EXPECT_EQ(WrongPixels(*layer.picture, lastFrame, 360, 480), 0);
    int moved = 0;
    for (int i = 0; i < BackgroundStripCount; ++i) {
      if (layer.strips[i].x == X0 && layer.strips[i].y == y[i]) ++moved;
    }
    EXPECT_EQ(moved, BackgroundStripCount);
    float seconds = 0.0f;
    for (float delta : sceneDeltas) seconds += delta;
    EXPECT_NEAR(layer.strips[0].y - DY, layer.speed * seconds, 0.01f);
    EXPECT_GT(seconds, 0.2f);
  }
}

TEST_F(BackgroundsTest, EachDrawerMovesOnlyItsOwnLayer) {
  FrameDelta = 0.05f;
  DrawBackground1();
  DrawBackground2();
  DrawBackground3();
  for (BackgroundStripRecord* untouched : {BackgroundLayer2, BackgroundLayer5, BackgroundLayer6, BackgroundLayer7,
                                           BackgroundLayer8, BackgroundLayer9}) {
    EXPECT_EQ(untouched[10].y, -4800.0f + (untouched == BackgroundLayer2 ? 0.0f : DY));
  }
  EXPECT_EQ(BackgroundLayer2[0].x, -500.0f);
  EXPECT_EQ(BackgroundLayer7[0].x, X0 - 140.0f);
}

// Every row of the table whose closed interval holds the clock adds its own
// speed times FrameDelta, one after the other.
TEST_F(BackgroundsTest, StageThreeSpeedFollowsTheClockAndSharedBoundsAddBothRows) {
  struct Case {
    float clock;
    std::vector<float> speeds;
  };
  const Case cases[] = {
      {-0.5f, {}},          {0.0f, {140}},        {250.0f, {140}},      {500.0f, {140, 150}},
      {515.0f, {150}},      {530.0f, {150, 250}}, {545.0f, {250}},      {560.0f, {250, 350}},
      {575.0f, {350}},      {590.0f, {350, 450}}, {605.0f, {450}},      {620.0f, {450, 550}},
      {635.0f, {550}},      {650.0f, {550, 650}}, {800.0f, {650}},      {1000.0f, {650, 300}},
      {1100.0f, {300}},     {1150.0f, {300, 150}}, {1150.5f, {150}},    {20000.0f, {150}},
  };
  FrameDelta = 0.017f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    ResetBackgroundAndSession();
    StageClock = c.clock;
    DrawBackground3();
    for (int i : {0, 1, 2500, BackgroundStripCount - 1}) {
      float expected = static_cast<float>(-480 * i) + DY;
      for (float speed : c.speeds) expected += speed * FrameDelta;
      EXPECT_EQ(BackgroundLayer4[i].y, expected) << "strip " << i;
    }
  }
}

// At exactly 500 the tiles move by (140 + 150) x FrameDelta in that frame.
TEST_F(BackgroundsTest, StageThreeAtFiveHundredMovesAtBothSpeeds) {
  FrameDelta = 0.1f;
  StageClock = 500.0f;
  const float before = BackgroundLayer4[0].y;
  DrawBackground3();
  EXPECT_NEAR(BackgroundLayer4[0].y - before, 29.0f, 1e-4f);
}

// The wrap tests the last strip, 2.4 million pixels up: in play it is never
// on the screen. Once it is, every strip drawn after it is put back to
// -480 i at X0, without the reset's DY.
TEST_F(BackgroundsTest, TheWrapLooksOnlyAtTheLastStrip) {
  FrameDelta = 0.02f;  // 2.6 pixels at 130 px/s
  constexpr int Last = BackgroundStripCount - 1;

  BackgroundLayer1[Last].y = 1.0f;
  BackgroundLayer1[0].y = 300.0f;
  BackgroundLayer1[7].y = 55.5f;
  DrawBackground1();
  for (int i : {0, 7, 100, Last}) {
    EXPECT_EQ(BackgroundLayer1[i].y, static_cast<float>(-480 * i)) << "strip " << i;
    EXPECT_EQ(BackgroundLayer1[i].x, X0);
  }

  // The last strip reaches the screen during the call: only strips from it on
  // (itself) are put back; the ones before it had already moved on.
  ResetBackgroundAndSession();
  BackgroundLayer1[Last].y = -1.0f;
  DrawBackground1();
  EXPECT_EQ(BackgroundLayer1[0].y, DY + 130.0f * FrameDelta);
  EXPECT_EQ(BackgroundLayer1[Last - 1].y, static_cast<float>(-480 * (Last - 1)) + DY + 130.0f * FrameDelta);
  EXPECT_EQ(BackgroundLayer1[Last].y, static_cast<float>(-480 * Last));

  // At exactly 0 nothing wraps.
  ResetBackgroundAndSession();
  FrameDelta = 0.0f;
  BackgroundLayer1[Last].y = 0.0f;
  BackgroundLayer1[3].y = 12.0f;
  DrawBackground1();
  EXPECT_EQ(BackgroundLayer1[3].y, 12.0f);
}

// The tile fills the play field from the second frame; the first is drawn at
// the reset's x, 40 pixels to the left, and leaves the field's right edge
// black.
TEST_F(BackgroundsTest, TheFirstTileStandsFortyPixelsLeftThenFillsTheField) {
  FrameDelta = 0.0f;
  ASSERT_NE(ImgBback1s, 0);
  oxDraw::ClearScreen();
  DrawBackground1();
  EXPECT_EQ(WrongPixels(ImgBback1s, layout::X0 - 40, layout::DY, 360, 480), 0);
  oxDraw::ClearScreen();
  DrawBackground1();
  EXPECT_EQ(WrongPixels(ImgBback1s, layout::X0, layout::DY, 360, 480), 0);
}

// Drawing truncates toward zero: -0.9 draws at 0, 0.9 at 0, -1.5 at -1.
TEST_F(BackgroundsTest, StripsAreDrawnAtTheirPositionTruncatedTowardZero) {
  FrameDelta = 0.0f;
  BackgroundLayer3[0] = {140.9f, -0.9f};
  BackgroundLayer3[1] = {-0.5f, -1.5f};
  BackgroundLayer3[2] = {3.0e9f, -3.0e9f};  // past the int range: saturates, draws nothing
  BlitRecorder blits;
  oxDraw::ClearScreen();
  DrawBackground2();
  const std::vector<BlitCall> calls = blits.CallsOf(ImgBback2s);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].x, 140);
  EXPECT_EQ(calls[0].y, 0);
  EXPECT_EQ(calls[1].x, 0);
  EXPECT_EQ(calls[1].y, -1);
  EXPECT_EQ(WrongPixels(ImgBback2s, {{140, 0}, {0, -1}}, 360, 480), 0);
}

class Stage1PictureTest : public BackgroundsTest {};

// Before StageClock 140 the picture holds still; from 140 to 1000 it moves
// down at 150 px/s; past 650 it is parked for good.
TEST_F(Stage1PictureTest, HoldsThenScrollsThenStaysParked) {
  FrameDelta = 0.02f;  // 3 pixels a frame
  BlitRecorder blits;

  StageClock = 139.9f;
  DrawStage1Picture();
  EXPECT_EQ(Stage1Picture.x, X0);
  EXPECT_EQ(Stage1Picture.y, 120.0f + DY);
  DrawStage1Picture();
  EXPECT_EQ(Stage1Picture.y, 120.0f + DY);
  const std::vector<BlitCall> held = blits.CallsOf(ImgKiti01);
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0], KeyedBlit(layout::X0 - 40, 120 + layout::DY, ImgKiti01, 0, 0, 360, 360));
  EXPECT_EQ(held[1], KeyedBlit(layout::X0, 120 + layout::DY, ImgKiti01, 0, 0, 360, 360));

  // Both bounds of the window move it.
  for (float clock : {140.0f, 600.0f, 1000.0f}) {
    SCOPED_TRACE(clock);
    StageClock = clock;
    const float before = Stage1Picture.y;
    DrawStage1Picture();
    EXPECT_EQ(Stage1Picture.y, before + 150.0f * FrameDelta);
  }
  StageClock = 1000.5f;
  const float stopped = Stage1Picture.y;
  DrawStage1Picture();
  EXPECT_EQ(Stage1Picture.y, stopped);

  // 650 itself is still on the way; the next step past it parks.
  StageClock = 500.0f;
  Stage1Picture.y = 647.0f;
  DrawStage1Picture();
  EXPECT_EQ(Stage1Picture.y, 650.0f);
  EXPECT_EQ(Stage1Picture.x, X0);
  DrawStage1Picture();
  EXPECT_EQ(Stage1Picture.x, -100.0f);
  EXPECT_EQ(Stage1Picture.y, 2550.0f);

  // Parked, it is drawn far below the screen and parked again every call,
  // inside the window or out of it, until a new game.
  blits.Clear();
  for (float clock : {500.0f, 1200.0f, 0.0f}) {
    StageClock = clock;
    DrawStage1Picture();
    EXPECT_EQ(Stage1Picture.x, -100.0f);
    EXPECT_EQ(Stage1Picture.y, 2550.0f);
  }
  EXPECT_EQ(blits.CallsOf(ImgKiti01).front(), KeyedBlit(-100, 2550, ImgKiti01, 0, 0, 360, 360));
  ResetPlayerAndEnemies();
  EXPECT_EQ(Stage1Picture.y, 2550.0f);
  ResetBackgroundAndSession();
  EXPECT_EQ(Stage1Picture.x, X0 - 40.0f);
  EXPECT_EQ(Stage1Picture.y, 120.0f + DY);
}

// A whole stage-1 run of the picture through frames at 20 clock units a
// second: still for seven seconds, gone about three and a half seconds later.
TEST_F(Stage1PictureTest, InAStageItLeavesAfterAboutTenAndAHalfSeconds) {
  SceneTable[SceneTitle] = [] {
    StageClock += 20.0f * FrameDelta;
    DrawStage1Picture();
  };
  StageClock = 0.0f;
  ASSERT_EQ(harness::RunFrames(400, 1000.0 / 60.0), 400);  // 6.7 s
  EXPECT_EQ(Stage1Picture.y, 120.0f + DY);
  ASSERT_EQ(harness::RunFrames(200, 1000.0 / 60.0), 200);  // 10 s
  EXPECT_GT(Stage1Picture.y, 120.0f + DY);
  EXPECT_LE(Stage1Picture.y, 650.0f);
  ASSERT_EQ(harness::RunFrames(60, 1000.0 / 60.0), 60);  // 11 s
  EXPECT_EQ(Stage1Picture.y, 2550.0f);
}

TEST_F(Stage1PictureTest, ItSitsOverTheStageOneTiles) {
  FrameDelta = 0.0f;
  StageClock = 0.0f;
  DrawBackground1();
  DrawStage1Picture();
  oxDraw::ClearScreen();
  DrawBackground1();
  DrawStage1Picture();
  // Where the picture is not black it covers the tile.
  int wrong = 0;
  for (int y = 0; y < layout::H; ++y) {
    for (int x = layout::X0; x < layout::X0 + 360; ++x) {
      const int px = x - layout::X0, py = y - (120 + layout::DY);
      const int tileY = ((y - layout::DY) % 480 + 480) % 480;  // strip 1 shows above strip 0
      std::uint32_t expected = ObjectPixel(ImgBback1s, x - layout::X0, tileY);
      if (py >= 0 && py < 360 && ObjectPixel(ImgKiti01, px, py) != 0) expected = ObjectPixel(ImgKiti01, px, py);
      if (BackPixel(x, y) != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
