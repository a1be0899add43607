#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tests/draw/draw_fixture.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

using headless::LogKind;

class PresentTest : public DrawTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    config_.desktopDepth = GetParam();
    DrawTest::SetUp();
    oxDraw::SetClipRect(0, 0, layout::W, layout::H);
  }
};

TEST_P(PresentTest, ShowsTheBackBufferWithOrWithoutTheVerticalBlankWait) {
  const int object = MakeObject(30, 20, 0x00FF00);
  for (int wait : {0, 1}) {
    SCOPED_TRACE(wait);
    headless::ClearLog();
    oxDraw::SetVSyncWait(wait);
    oxDraw::ClearScreen();
    oxDraw::Blt(5 + wait, 7, object, 0, 0, 30, 20);
    EXPECT_EQ(oxDraw::Present(), 1);
    const auto presents = headless::LogOf(LogKind::Present);
    ASSERT_EQ(presents.size(), 1u);
    EXPECT_EQ(presents[0].a, wait);
    EXPECT_EQ(presents[0].b, 1);
    const headless::Frame frame = headless::LastFrame();
    ASSERT_TRUE(frame.valid);
    EXPECT_EQ(frame.width, layout::W);
    EXPECT_EQ(frame.format, GetParam() == 16 ? plat::PixelFormat::Rgb565 : plat::PixelFormat::Xrgb8888);
    for (int y = 0; y < layout::H; y += 2)
      for (int x = 0; x < layout::W; x += 2) ASSERT_EQ(ShownPixel(x, y), BackPixel(x, y));
    EXPECT_EQ(ShownPixel(5 + wait, 7), BackPixel(5 + wait, 7));
    EXPECT_NE(ShownPixel(5 + wait, 7), 0u);
    EXPECT_EQ(ShownPixel(4 + wait, 7), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Depth, PresentTest, ::testing::Values(32, 16),
                         [](const auto& info) { return "Depth" + std::to_string(info.param); });

class LostSurfaceTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    oxDraw::SetClipRect(0, 0, layout::W, layout::H);
    headless::AddFile("IMAGE/RED.BMP", SolidBitmap(4, 4, 0xFF0000));
    image_ = oxDraw::LoadObject("IMAGE/RED.BMP", 1);
    blank_ = MakeObject(4, 4, 0x0000FF);
    ASSERT_NE(image_, 0);
    ASSERT_NE(blank_, 0);
    oxDraw::ClearScreen();
    oxDraw::OnSurfacesLost();
  }

  int image_ = 0;
  int blank_ = 0;
};

// The first blit that meets a lost surface restores everything, reloads each
// image from its file (as it is now) and is itself dropped; the next draws.
TEST_F(LostSurfaceTest, TheFirstBlitRestoresEverySurfaceAndReloadsTheImages) {
  EXPECT_EQ(BackSurface->lost, 1);
  EXPECT_EQ(DrawObjectTable[image_].surface->lost, 1);
  headless::AddFile("IMAGE/RED.BMP", SolidBitmap(4, 4, 0x00FF00));
  oxDraw::Blt(0, 0, image_, 0, 0, 4, 4);
  EXPECT_EQ(InkIn(0, 0, 8, 8), 0);
  EXPECT_EQ(BackSurface->lost, 0);
  for (int object : {0, 1, 2, 3, image_, blank_}) EXPECT_EQ(DrawObjectTable[object].surface->lost, 0) << object;
  EXPECT_EQ(ObjectPixel(image_, 3, 3), 0x00FF00u);
  EXPECT_EQ(ObjectPixel(blank_, 3, 3), 0x0000FFu);  // "*" objects are not reloaded
  EXPECT_EQ(DrawObjectTable[image_].colorKey, 0);
  oxDraw::Blt(0, 0, image_, 0, 0, 4, 4);
  EXPECT_EQ(BackPixel(0, 0), 0x00FF00u);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
}

// Each reload sets the load colour key to its image's own key, and nothing
// puts the earlier one back: the key is left at the last reloaded image's.
TEST_F(LostSurfaceTest, TheReloadLeavesTheLoadColorKeyAtTheLastImagesKey) {
  oxDraw::SetLoadColorKey(Rgb(255, 0, 255));
  oxDraw::Blt(0, 0, image_, 0, 0, 4, 4);
  EXPECT_EQ(LoadColorKey, 0);
  oxDraw::SetLoadColorKey(0);
}

TEST_F(LostSurfaceTest, AFileThatVanishedMeanwhileShowsTheBoxAndItsObjectDrawsNothing) {
  headless::HideFile("IMAGE/RED.BMP");
  oxDraw::BltOpaque(0, 0, blank_, 0, 0, 4, 4);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpSwapObject, err::CannotReadBmp)});
  EXPECT_EQ(DrawObjectTable[image_].surface, nullptr);
  EXPECT_STREQ(DrawObjectTable[image_].name, "IMAGE/RED.BMP");
  oxDraw::Blt(0, 0, image_, 0, 0, 4, 4);
  oxDraw::BltOpaque(4, 0, blank_, 0, 0, 4, 4);
  EXPECT_EQ(InkIn(0, 0, 4, 4), 0);
  EXPECT_EQ(BackPixel(4, 0), 0x0000FFu);
}

TEST_F(LostSurfaceTest, PresentAndCaptureRestoreToo) {
  headless::ClearLog();
  oxDraw::Present();
  EXPECT_EQ(headless::LogCount(LogKind::Present), 0);
  EXPECT_EQ(BackSurface->lost, 0);
  EXPECT_EQ(oxDraw::Present(), 1);
  EXPECT_EQ(headless::LogCount(LogKind::Present), 1);

  oxDraw::OnSurfacesLost();
  oxDraw::CaptureToObject(1, 0, 0, layout::W, layout::H);
  EXPECT_EQ(DrawObjectTable[1].surface->lost, 0);
  // A clear does not restore: it only fails.
  oxDraw::OnSurfacesLost();
  EXPECT_NE(oxDraw::ClearScreen(), 0);
  EXPECT_EQ(BackSurface->lost, 1);
}

// The whole program: the display loses its contents between frames. The
// frame that follows restores and reloads at its first blit, is lost on its
// way to the display, and the frame after shows the image as its file now is.
class LostDisplayProgramTest : public ProgramTest {
 protected:
  static void DrawFirstImage() {
    oxDraw::ClearScreen();
    oxDraw::Blt(layout::X0, 0, FirstLoadedObject, 0, 0, 8, 8);
    oxDraw::Present();
  }
};

TEST_F(LostDisplayProgramTest, ImagesComeBackFromTheirFilesAfterALoss) {
  SceneTable[1] = DrawFirstImage;
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(harness::RunFrame());
  ASSERT_TRUE(headless::LastFrame().valid);
  const std::string name = DrawObjectTable[FirstLoadedObject].name;
  const int w = DrawObjectTable[FirstLoadedObject].width, h = DrawObjectTable[FirstLoadedObject].height;
  headless::AddFile(name, DrawTest::SolidBitmap(w, h, 0xFFFF00));
  headless::LoseSurfaces();
  headless::ClearLog();
  ASSERT_TRUE(harness::DrainEvents());
  ASSERT_TRUE(harness::RunFrame());
  const auto lost = headless::LogOf(headless::LogKind::Present);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].b, 0);
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(DrawTest::ShownPixel(layout::X0, 0), 0xFFFF00u);
  EXPECT_EQ(DrawTest::ShownPixel(layout::X0 + 7, 7), 0xFFFF00u);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MessageBox), 0);
}

}  // namespace
