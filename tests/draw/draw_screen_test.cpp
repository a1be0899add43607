/*
 * Checks display start-up through StartScreen and oxDraw::Screen, the pixel format and additive
 * tables chosen by the desktop depth, the error box for each start-up step, and Release.
 * ScreenTest leaves SetUp empty, so each test sets WindowX or config_ before starting the screen
 * itself. Each ScreenFault row makes one platform step fail, on its nth call, and checks the
 * return value, the box and the order of desktop and box, then runs every drawing call and Release
 * on what was left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "layouts/layout.h"
#include "platform/faults.h"
#include "platform/headless/headless.h"
#include "tests/draw/draw_fixture.h"

namespace {

using headless::LogKind;

class ScreenTest : public DrawTest {
 protected:
  // Empty so that no screen exists before the test body sets up its own.
  void SetUp() override {}
};

// Keeps the log entries of the wanted kinds in log order, repeats included, so a test can compare
// the sequence of events.
std::vector<LogKind> KindsOf(const std::vector<LogKind>& wanted) {
  std::vector<LogKind> seen;
  for (const headless::LogEntry& e : headless::Log()) {
    for (LogKind k : wanted) {
      if (e.kind == k) seen.push_back(k);
    }
  }
  return seen;
}

TEST_F(ScreenTest, ASuccessfulScreenMakesTheBufferTheFourInternalObjectsAndStartsTheEngine) {
  // With WindowX at 0, the right edge of the destination rectangle equals the layout width.
  WindowX = 0;
  ASSERT_EQ(StartScreen(), 1);
  EXPECT_EQ(DisplayReady, 1);
  EXPECT_EQ(ScreenWidth, layout::W);
  EXPECT_EQ(ScreenHeight, layout::H);
  EXPECT_EQ(ScreenDepth, 32);
  ASSERT_NE(BackSurface, nullptr);
  EXPECT_EQ(BackSurface->width, layout::W);
  EXPECT_EQ(BackSurface->height, layout::H);
  EXPECT_TRUE(headless::DisplayOpen());
  const char* names[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int object = 0; object < 4; ++object) {
    const DrawObject& slot = DrawObjectTable[object];
    ASSERT_NE(slot.surface, nullptr) << object;
    EXPECT_STREQ(slot.name, names[object]);
    EXPECT_EQ(slot.width, layout::W);
    EXPECT_EQ(slot.height, layout::H);
    EXPECT_EQ(slot.colorKey, 0);
    EXPECT_EQ(slot.surface->colorKey, 0u);
    EXPECT_EQ(slot.surface->hasColorKey, 1);
  }
  // Every slot from FirstLoadedObject on is empty after start-up.
  for (int object = FirstLoadedObject; object < DrawObjectCount; ++object) {
    EXPECT_EQ(DrawObjectTable[object].surface, nullptr);
    EXPECT_EQ(DrawObjectTable[object].name[0], '\0');
  }
  EXPECT_EQ(ClipRect.left, 0);
  EXPECT_EQ(ClipRect.right, layout::W);
  EXPECT_EQ(ClipRect.bottom, layout::H);
  EXPECT_EQ(PresentSrcRect.right, layout::W);
  EXPECT_EQ(PresentDestRect.right, WindowX + layout::W);
  // The additive tables are not built at 32 bits.
  EXPECT_EQ(AddTablesBuilt, 0);
  EXPECT_NE(FontBlock, nullptr);
  // The joysticks are asked by the main loop once the first frame is shown.
  EXPECT_EQ(KindsOf({LogKind::DisplayOpen, LogKind::SoundDeviceOpen, LogKind::TextInput, LogKind::JoystickRefresh}),
            (std::vector<LogKind>{LogKind::DisplayOpen, LogKind::SoundDeviceOpen, LogKind::TextInput}));
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
}

TEST_F(ScreenTest, TheDesktopDepthChoosesThePixelFormat) {
  struct Case {
    int depth;
    plat::PixelFormat format;
    int shifts[3], levels[3], places[3];
    int tables;
  };
  // At 32 bits each channel has 8 bits at shifts 16, 8 and 0; at 16 bits the 5-6-5 layout sits at
  // 11, 5 and 0 with levels 31, 63 and 31, and only the 16-bit row builds the additive tables.
  const Case cases[] = {
      {32, plat::PixelFormat::Xrgb8888, {16, 8, 0}, {255, 255, 255}, {16, 8, 0}, 0},
      {16, plat::PixelFormat::Rgb565, {11, 5, 0}, {31, 63, 31}, {11, 6, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    config_.desktopDepth = c.depth;
    ASSERT_EQ(StartScreen(), 1);
    EXPECT_EQ(ScreenDepth, c.depth);
    EXPECT_EQ(SurfaceFormat, c.format);
    EXPECT_EQ(headless::LastFrame().valid, false);
    EXPECT_EQ((c.depth == 16) ? BackSurface->pixels16 != nullptr : BackSurface->pixels32 != nullptr, true);
    EXPECT_EQ((std::vector<int>{RedShift, GreenShift, BlueShift}), std::vector<int>(c.shifts, c.shifts + 3));
    EXPECT_EQ((std::vector<int>{RedLevelMask, GreenLevelMask, BlueLevelMask}), std::vector<int>(c.levels, c.levels + 3));
    EXPECT_EQ((std::vector<int>{RedPlaceShift, GreenPlaceShift, BluePlaceShift}),
              std::vector<int>(c.places, c.places + 3));
    EXPECT_EQ(AddTablesBuilt, c.tables);
    // Released between cases, so the second StartScreen starts from nothing.
    oxDraw::Release();
  }
}

TEST_F(ScreenTest, TheAdditiveTablesSplitAndSaturateEveryLevel) {
  config_.desktopDepth = 16;
  ASSERT_EQ(StartScreen(), 1);
  // White, a green with its low bit set, and pure blue.
  EXPECT_EQ(PixelSplitTable[0xFFFF][0], 31);
  EXPECT_EQ(PixelSplitTable[0xFFFF][1], 31);
  EXPECT_EQ(PixelSplitTable[0xFFFF][2], 31);
  // 0x0020 is green's lowest bit and splits to 0, while 0x0040, the bit at green's place shift of
  // 6, splits to 1.
  EXPECT_EQ(PixelSplitTable[0x0020][1], 0);
  EXPECT_EQ(PixelSplitTable[0x0040][1], 1);
  EXPECT_EQ(PixelSplitTable[0x001F][2], 31);
  // 20 + 20 = 40 saturates at 31, placed at red's shift 11.
  EXPECT_EQ(AddTable[0][0][20][20], 31 << 11);
  // 3 + 4 = 7 at green's place shift of 6.
  EXPECT_EQ(AddTable[1][0][3][4], 7 << 6);
  // 1 + 2 = 3 in blue, which has shift 0.
  EXPECT_EQ(AddTable[2][0][1][2], 3);
  EXPECT_EQ(AddTable[2][5][3][4], 4);  // max(j - a, 0) + k
}

struct ScreenFault {
  const char* name;
  plat::Fault fault;
  // Which call of the step fails; the four sprite rows share SurfaceCreate and differ only here,
  // so they fail the first to fourth surface made.
  int nth;
  const char* message;
  int onlyFullScreen;  // 1: full-screen layouts only; 0: window layouts only; -1: both
  bool displayExists;  // the display device exists when the box opens
};

// DisplayMode is taken only in full-screen layouts and the three clipper steps only in window
// layouts; the other steps run in both.
const ScreenFault ScreenFaults[] = {
    {"DisplayDriver", plat::Fault::DisplayDriver, 1, err::NoDirectDraw, -1, false},
    {"CooperativeLevel", plat::Fault::CooperativeLevel, 1, err::NoFullScreen, -1, true},
    {"DisplayMode", plat::Fault::DisplayMode, 1, err::NoDisplayMode, 1, true},
    {"PrimarySurface", plat::Fault::PrimarySurface, 1, err::NoPrimarySurface, -1, true},
    {"BackBuffer", plat::Fault::BackBuffer, 1, err::NoBackBuffer, -1, true},
    {"ClipperCreate", plat::Fault::ClipperCreate, 1, err::NoClipper, 0, true},
    {"ClipperSetWindow", plat::Fault::ClipperSetWindow, 1, err::NoClipperWindow, 0, true},
    {"ClipperAttach", plat::Fault::ClipperAttach, 1, err::NoClipperAttach, 0, true},
    {"BufferSprite", plat::Fault::SurfaceCreate, 1, err::NoBufferSprite, -1, true},
    {"ScreenSprite", plat::Fault::SurfaceCreate, 2, err::NoScreenSprite, -1, true},
    {"FontSprite", plat::Fault::SurfaceCreate, 3, err::NoFontSprite, -1, true},
    {"FontBufferSprite", plat::Fault::SurfaceCreate, 4, err::NoFontBufferSprite, -1, true},
    {"PixelFormat", plat::Fault::PixelFormat, 1, err::NoPixelFormat, -1, true},
};

class ScreenFaultTest : public ScreenTest, public ::testing::WithParamInterface<ScreenFault> {};

// Each step's failure shows its own box once and returns 0; DisplayReady stays
// 0, and drawing through what does exist (or does not) is safe.
TEST_P(ScreenFaultTest, ShowsItsBoxAndLeavesNoDisplayReady) {
  const ScreenFault& c = GetParam();
  // The platform and globals are reset and the window mode is set from the layout before the fault
  // is armed, so the fault can hit only the Screen call.
  harness::ResetPlatform(config_);
  oxSystem::InitGlobals();
  SetWindowModeFromLayout();
  headless::FailAt(c.fault, c.nth);
  const bool applies = c.onlyFullScreen < 0 || c.onlyFullScreen == layout::FullScreen;
  const int result = oxDraw::Screen(layout::W, layout::H, 1);
  // A step this layout never takes cannot fail, so Screen succeeds and the step's call count stays
  // 0.
  if (!applies) {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(headless::FaultCallCount(c.fault), 0) << "the step is not taken in this layout";
    return;
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(DisplayReady, 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpScreen, c.message)});
  // One beep comes with the one box.
  EXPECT_EQ(headless::LogCount(LogKind::Beep), 1);
  // A full-screen display would hide the box: the desktop is shown first.
  const std::vector<LogKind> shown = KindsOf({LogKind::DesktopSurface, LogKind::MessageBox});
  EXPECT_EQ(shown, c.displayExists ? (std::vector<LogKind>{LogKind::DesktopSurface, LogKind::MessageBox})
                                   : std::vector<LogKind>{LogKind::MessageBox});

  // Every drawing entry point is called after the failure; the test passes only if none of them
  // crashes and Release still closes the display.
  oxDraw::ClearScreen();
  oxDraw::Blt(0, 0, 0, 0, 0, 10, 10);
  oxDraw::BltOpaque(0, 0, 1, 0, 0, 10, 10);
  oxDraw::CaptureToObject(1, 0, 0, 10, 10);
  oxDraw::BeginText(1, 12, 0, 0, 0, 0);
  oxDraw::PutText(0, 0, "x");
  oxDraw::EndText();
  oxDraw::Present();
  oxDraw::Release();
  EXPECT_FALSE(headless::DisplayOpen());
  EXPECT_EQ(DirectDrawObject, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, ScreenFaultTest, ::testing::ValuesIn(ScreenFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, ReleaseFreesEverythingAndMinimisesOnlyAFullScreenWindow) {
  ASSERT_EQ(StartScreen(), 1);
  const int object = MakeObject(8, 8, 0xFFFFFF);
  ASSERT_NE(object, 0);
  headless::ClearLog();
  oxDraw::Release();
  EXPECT_EQ(DisplayReady, 0);
  EXPECT_EQ(DirectDrawObject, 0);
  EXPECT_EQ(BackSurface, nullptr);
  EXPECT_FALSE(headless::DisplayOpen());
  for (const DrawObject& slot : DrawObjectTable) {
    EXPECT_EQ(slot.surface, nullptr);
    EXPECT_EQ(slot.name[0], '\0');
  }
  EXPECT_EQ(headless::LogCount(LogKind::DisplayClose), 1);
  // Only a full-screen layout minimises the window on release.
  EXPECT_EQ(headless::LogCount(LogKind::WindowMinimize), layout::FullScreen ? 1 : 0);
  // A second release (shutdown after a failed start) has nothing left to free.
  oxDraw::Release();
  EXPECT_EQ(headless::LogCount(LogKind::DisplayClose), 1);
}

}  // namespace
