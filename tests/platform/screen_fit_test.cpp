/*
 * Checks how a fixed-size frame is laid out full screen. FitFrameToScreen gives a centred
 * rectangle, a whole factor and the frame size, and FitIsWholePixels judges that result.
 * ScreenToFramePixel maps a screen pixel back through the same fit. The last test walks every
 * frame pixel of each unshrunk layout.
 */
#include "platform/common/screen_fit.h"

#include <gtest/gtest.h>

namespace {

// Each row holds four sizes, then the expected rectangle, factor and verdict. In every row the
// factor is the rectangle's scale rounded up and never below 1: 1440 / 640 = 2.25 gives 3, 1024 /
// 640 = 1.6 gives 2, and 640 / 800 gives 1.
struct FitCase {
  int frameWidth, frameHeight, screenWidth, screenHeight;
  int x, y, width, height, factor;
  bool wholePixels;
};

// The full-screen layouts on common desktops, and the odd cases: a screen
// smaller than the frame, one of another shape, one with no size.
const FitCase FitCases[] = {
    {640, 480, 1280, 960, 0, 0, 1280, 960, 2, true},
    {640, 480, 1920, 1080, 240, 0, 1440, 1080, 3, false},
    {800, 600, 1280, 960, 0, 0, 1280, 960, 2, false},
    {800, 600, 1920, 1080, 240, 0, 1440, 1080, 2, false},
    {800, 600, 800, 600, 0, 0, 800, 600, 1, true},
    {800, 600, 1024, 768, 0, 0, 1024, 768, 2, false},
    {640, 480, 1920, 1200, 160, 0, 1600, 1200, 3, false},
    {800, 600, 1280, 1024, 0, 32, 1280, 960, 2, false},
    {800, 600, 640, 480, 0, 0, 640, 480, 1, false},
    {640, 480, 2560, 1080, 560, 0, 1440, 1080, 3, false},
    {640, 480, 1366, 768, 171, 0, 1024, 768, 2, false},
    {640, 480, 1000, 1001, 0, 125, 1000, 750, 2, false},
    {640, 480, 0, 0, 0, 0, 640, 480, 1, true},
};

// The rectangle keeps the frame's shape and centres by truncation: 640 x 480 on 1000 x 1001 fills
// 1000 x 750, and the 251 spare rows give y = 125.
TEST(ScreenFitTest, FillsTheLargestRectangleOfTheFramesShapeCentred) {
  for (const FitCase& c : FitCases) {
    SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight << " on " << c.screenWidth << "x"
                                    << c.screenHeight);
    const plat::ScreenFit fit = plat::FitFrameToScreen(c.frameWidth, c.frameHeight, c.screenWidth, c.screenHeight);
    EXPECT_EQ(fit.x, c.x);
    EXPECT_EQ(fit.y, c.y);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    EXPECT_EQ(fit.factor, c.factor);
    // Only rows whose width is exactly factor times the frame width expect true, such as 1280 = 2
    // x 640.
    EXPECT_EQ(plat::FitIsWholePixels(fit), c.wholePixels);
  }
}

struct PointCase {
  int frameWidth, frameHeight, screenWidth, screenHeight;
  int screenX, screenY, frameX, frameY;
};

// The expected values agree with sampling the screen pixel's middle. With 640 x 480 on 1920 x
// 1080, x 242 lies 2.5 into the 1440-wide picture, and 2.5 x 640 / 1440 ≈ 1.11 gives frame pixel
// 1. Points on the bars or off screen clamp to the edge.
const PointCase PointCases[] = {
    {640, 480, 1920, 1080, 240, 0, 0, 0},
    {640, 480, 1920, 1080, 960, 540, 320, 240},
    {640, 480, 1920, 1080, 1679, 1079, 639, 479},
    {640, 480, 1920, 1080, 241, 1, 0, 0},
    {640, 480, 1920, 1080, 242, 3, 1, 1},
    {800, 600, 1280, 960, 8, 1279, 5, 599},
    {800, 600, 1280, 960, 1279, 0, 799, 0},
    {640, 480, 1280, 960, 3, 958, 1, 479},
    // Over the bars, and past the screen's edge while the cursor is held.
    {640, 480, 1920, 1080, 0, 500, 0, 222},
    {640, 480, 1920, 1080, 239, 500, 0, 222},
    {640, 480, 1920, 1080, 1680, 500, 639, 222},
    {640, 480, 1920, 1080, 1919, 1079, 639, 479},
    {800, 600, 1280, 1024, 640, 31, 400, 0},
    {800, 600, 1280, 1024, 640, 992, 400, 599},
    {800, 600, 1280, 960, -7, 2000, 0, 599},
};

TEST(ScreenFitTest, MapsAScreenPixelToTheFramePixelShownThere) {
  for (const PointCase& c : PointCases) {
    SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight << " on " << c.screenWidth << "x"
                                    << c.screenHeight << " at " << c.screenX << "," << c.screenY);
    const plat::ScreenFit fit = plat::FitFrameToScreen(c.frameWidth, c.frameHeight, c.screenWidth, c.screenHeight);
    int x = c.screenX;
    int y = c.screenY;
    plat::ScreenToFramePixel(fit, &x, &y);
    EXPECT_EQ(x, c.frameX);
    EXPECT_EQ(y, c.frameY);
  }
}

// The screen pixel at the middle of each frame pixel's area maps back to it,
// so the ship sits under the pointer wherever it is.
TEST(ScreenFitTest, EveryFramePixelIsFoundFromTheMiddleOfItsArea) {
  const int screens[][2] = {{1280, 960}, {1920, 1080}, {1366, 768}, {1024, 768}, {640, 480}};
  const int frames[][2] = {{640, 480}, {800, 600}};
  for (const auto& frame : frames) {
    for (const auto& screen : screens) {
      const plat::ScreenFit fit = plat::FitFrameToScreen(frame[0], frame[1], screen[0], screen[1]);
      SCOPED_TRACE(testing::Message() << frame[0] << "x" << frame[1] << " on " << screen[0] << "x" << screen[1]);
      if (fit.width < fit.frameWidth) continue;  // a shrunk frame shows only some of its pixels
      for (int f = 0; f < fit.frameWidth; ++f) {
        // This is the middle of frame pixel f's span in integer steps: for 640 on 1440, f = 0
        // gives 240 + 1440 / 1280 = 241.
        int x = fit.x + (2 * f + 1) * fit.width / (2 * fit.frameWidth);
        int y = fit.y;
        plat::ScreenToFramePixel(fit, &x, &y);
        ASSERT_EQ(x, f);
      }
      for (int f = 0; f < fit.frameHeight; ++f) {
        int x = fit.x;
        int y = fit.y + (2 * f + 1) * fit.height / (2 * fit.frameHeight);
        plat::ScreenToFramePixel(fit, &x, &y);
        ASSERT_EQ(y, f);
      }
    }
  }
}

}  // namespace
